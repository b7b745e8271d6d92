<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>ModuleFrame</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>Server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>RegrasGravacaoParametros</name>
    <message>
        <source>Gerar Titulo a Pagar para o Diferencial de Alíquota</source>
        <translation>Create Payable for the Tax Rate Differential</translation>
    </message>
    <message>
        <source>Vencimento no Próximo Mês</source>
        <translation>Due Next Month</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check. </translation>
    </message>
    <message>
        <source>Empresa Deve Ser Informada !</source>
        <translation>Company must be entered!</translation>
    </message>
    <message>
        <source>Porta Impressão Etiquetas Deve Ser Informado !</source>
        <translation>Label Printing Port must be entered!</translation>
    </message>
    <message>
        <source>Dias Futuros Estoque Deve Ser Informado !</source>
        <translation>Future Stock Days must be entered!</translation>
    </message>
    <message>
        <source>Devolução Nota Entrada Deve Ser Informado !</source>
        <translation>Incoming Invoice Return must be entered!</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Entrada Deve Ser Informado !</source>
        <translation>Incoming Inv. Return Cancellation must be entered!</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Saída Deve Ser Informado !</source>
        <translation>Outgoing Inv. Return Cancellation must be entered!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório marcar ao menos uma opção para Devolução Financeira. Por favor verifique.</source>
        <translation>Attention! At least one Financial Return option must be selected. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Suprimentos. Por favor verifique.</source>
        <translation>Attention! The default Financial Return for Supplies is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Matéria-Prima. Por favor verifique.</source>
        <translation>Attention! The default Financial Return for Raw Materials is required. Please check.</translation>
    </message>
    <message>
        <source>Tipo Baixa Inválido !</source>
        <translation>Invalid Settlement Type!</translation>
    </message>
    <message>
        <source>Tipo Baixa Deve Ser Informado !</source>
        <translation>Settlement Type must be entered!</translation>
    </message>
    <message>
        <source>Informe os dados corretamente ! Informe o campo &quot;Dias&quot; maior que zero &quot;0&quot; !</source>
        <translation>Please enter the data correctly! The &quot;Days&quot; field must be greater than zero &quot;0&quot;!</translation>
    </message>
    <message>
        <source>Auto Texto para Follow-Up não foi informado!</source>
        <translation>Auto Text for Follow-Up was not entered!</translation>
    </message>
    <message>
        <source>Tipo de movimentação não permitido! Informe um tipo de movimentação de saída!</source>
        <translation>Movement type not allowed! Please enter an outgoing movement type!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Categoria Saída não localizada. Por favor verifique.</source>
        <translation>ATTENTION! Outgoing Category not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Agente não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Agent not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tabela Preço não localizada. Por favor verifique.</source>
        <translation>ATTENTION! Price List not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Condição Pagamento não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Payment Term not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Collection Type not found. Please check.</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>Please enter a movement type whose Kind affects cost and whose &quot;Operation&quot; is &quot;Incoming&quot;!</translation>
    </message>
    <message>
        <source>Auto Texto para Processo WEB não foi informado!</source>
        <translation>Auto Text for the WEB Process was not entered!</translation>
    </message>
    <message>
        <source>Auto Texto não é valido para o Processo WEB. Por favor verifique!</source>
        <translation>The Auto Text is not valid for the WEB Process. Please check!</translation>
    </message>
    <message>
        <source>Link para Processo WEB não foi informado!</source>
        <translation>Link for the WEB Process was not entered!</translation>
    </message>
    <message>
        <source>O campo Auto Texto não foi informado. Por favor, verifique.</source>
        <translation>The Auto Text field was not entered. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Urgente não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Urgent Request Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Normal não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Normal Request Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Processo Compra não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Purchase Process Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Requisição Material não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Material Requisition Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Reenvio não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Resend Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo e-mail Destinatário deve estar preenchido. Por favor, verifique.</source>
        <translation>The Recipient e-mail field must be filled in. Please check.</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser menor ou igual a 0 Mb!</source>
        <translation>Attachment size cannot be 0 MB or less!</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser maior que 100 Mb!</source>
        <translation>Attachment size cannot be greater than 100 MB!</translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Agent is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Agente (%1) não está cadastrado no Sistema. Verificar o Cadastro de Agentes! </source>
        <translation>Attention! This Agent (%1) is not registered in the System. Check the Agent Register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Employee is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário (%1) não está cadastrado no Sistema. Verificar o Cadastro de Funcionários! </source>
        <translation>Attention! This Employee (%1) is not registered in the System. Check the Employee Register! </translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Empresa Local. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Local Company field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Moeda. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Currency field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Conta Contabil. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Ledger Account field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie de Cobrança. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Collection Type field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie Título. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Document Kind field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Agente. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Agent field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Empresa Local. Verifique!</source>
        <translation>Attention! When Create Advance is checked, the Local Company field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Espécie Título. Verifique!</source>
        <translation>Attention! When Create Advance is checked, the Document Kind field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Tipo Baixa. Verifique!</source>
        <translation>Attention! When Create Advance is checked, the Settlement Type field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Conta Conbábil. Verifique!</source>
        <translation>Attention! When Create Advance is checked, the Ledger Account field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Objeto Custo. Verifique!</source>
        <translation>Attention! When Create Advance is checked, the Cost Object field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Ocorrência deve ser preenchido o campo Ocorrência. Verifique!</source>
        <translation>Attention! When Create Occurrence is checked, the Occurrence field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de notificação, o auto texto se torna obrigatório!</source>
        <translation>When the notification option is checked, the auto text is required!</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de &quot;Enviar Notificação Prazo Entrega&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>When &quot;Send Delivery Deadline Notification&quot; is checked, the Run Time is required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Almoxarifado para Reservas torna-se obrigatório!</source>
        <translation>When &quot;Reserve Materials for Preventive Maintenance&quot; is checked, the Reservation Warehouse is required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o campo de Dias para Reservas torna-se obrigatório!</source>
        <translation>When &quot;Reserve Materials for Preventive Maintenance&quot; is checked, the Reservation Days field is required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>When &quot;Reserve Materials for Preventive Maintenance&quot; is checked, the Run Time is required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Inclusão torna-se obrigatório</source>
        <translation>When &quot;Use Product Workflow&quot; is checked, the Block Reason on Creation is required</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!</source>
        <translation>Attention! Block Reason on Creation not found. Please check!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Alteração torna-se obrigatório</source>
        <translation>When &quot;Use Product Workflow&quot; is checked, the Block Reason on Change is required</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!</source>
        <translation>Attention! Block Reason on Change not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Setor Responsável, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>Attention! The Responsible Department is required, tab BRC Standard -&gt; Receipt of Traced Materials. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Motivo Bloqueio, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>Attention! The Block Reason is required, tab BRC Standard -&gt; Receipt of Traced Materials. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o Fornecedor torna-se obrigatório!</source>
        <translation>Attention! When &quot;%1&quot; is checked, the Supplier is required!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, a Conta Contábil torna-se obrigatória!</source>
        <translation>Attention! When &quot;%1&quot; is checked, the Ledger Account is required!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar um &quot;Objeto Custo&quot; para a &quot;Conta Contábil&quot;!</source>
        <translation>Attention! A &quot;Cost Object&quot; is required for the &quot;Ledger Account&quot;!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o Prefixo Documento torna-se obrigatória!</source>
        <translation>Attention! When &quot;%1&quot; is checked, the Document Prefix is required!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o %2 torna-se obrigatório!</source>
        <translation>Attention! When &quot;%1&quot; is checked, &quot;%2&quot; is required!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>The data has changed. Do you want to save the record?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>O filtro não está disponível neste módulo.</source>
        <translation>The filter is not available in this module.</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Visualiza o registro corrente</source>
        <translation>Views the current record</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>A listagem não está disponível neste módulo.</source>
        <translation>The listing is not available in this module.</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais</name>
    <message>
        <source>Parâmetros do Módulo Suprimentos</source>
        <translation>Supplies Module Parameters</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais_Detalhe</name>
    <message>
        <source>Detalhes de Parâmetros do Módulo Suprimentos</source>
        <translation>Supplies Module Parameter Details</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches for the text anywhere in the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches for the text at the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches for the text at the end of the field</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalBase</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalColunas</name>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TParametros_Materiais_Dados</name>
    <message>
        <source>Não foi possível excluir! O Parâmetro desta empresa possui itens!
Por favor, verifique na aba compras, sub-aba Usuários.</source>
        <translation>It could not be deleted! The parameters of this company have items!
Please check the Purchasing tab, Users sub-tab.</translation>
    </message>
    <message>
        <source>Serviço de monitoramento CRIADO com sucesso! (Job 200000)</source>
        <translation>Monitoring service CREATED successfully! (Job 200000)</translation>
    </message>
    <message>
        <source>Serviço de monitoramento EXCLUÍDO com sucesso! (Job 200000)</source>
        <translation>Monitoring service DELETED successfully! (Job 200000)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma hora válida!</source>
        <translation>&apos;%1&apos; is not a valid time!</translation>
    </message>
    <message>
        <source>Atenção! Já existe um outro JOB cadastrado no horário: %1  , deseja realmente alterar o horário do JOB?</source>
        <translation>Attention! Another JOB is already scheduled at: %1. Do you really want to change the JOB time?</translation>
    </message>
</context>
<context>
    <name>U_Rotinas_Sessao</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
</context>
</TS>
