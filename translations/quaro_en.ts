<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Comparacao_Parametros</name>
    <message>
        <source>Comparação de Parâmetros</source>
        <translation>Parameter Comparison</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copia as configurações marcadas da origem para o destino</source>
        <translation>Copies the ticked settings from the source to the target</translation>
    </message>
    <message>
        <source>Exporta &amp;Arquivo</source>
        <translation>Export Fi&amp;le</translation>
    </message>
    <message>
        <source>Grava as configurações da empresa de origem num arquivo de parâmetros</source>
        <translation>Writes the source company&apos;s settings to a parameters file</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime a comparação mostrada</source>
        <translation>Prints the comparison shown</translation>
    </message>
    <message>
        <source>E&amp;xporta CSV</source>
        <translation>E&amp;xport CSV</translation>
    </message>
    <message>
        <source>Grava a comparação mostrada num arquivo CSV</source>
        <translation>Writes the comparison shown to a CSV file</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Fecha a comparação</source>
        <translation>Closes the comparison</translation>
    </message>
    <message>
        <source>&amp;Origem:</source>
        <translation>&amp;Source:</translation>
    </message>
    <message>
        <source>A&amp;rquivo...</source>
        <translation>&amp;File...</translation>
    </message>
    <message>
        <source>&amp;Destino:</source>
        <translation>&amp;Target:</translation>
    </message>
    <message>
        <source>Co&amp;mparar</source>
        <translation>Co&amp;mpare</translation>
    </message>
    <message>
        <source>&amp;Localizar:</source>
        <translation>F&amp;ind:</translation>
    </message>
    <message>
        <source>parte do nome da configuração</source>
        <translation>part of the setting&apos;s name</translation>
    </message>
    <message>
        <source>Somente di&amp;ferenças</source>
        <translation>Only &amp;differences</translation>
    </message>
</context>
<context>
    <name>Corpo_Parametros_Materiais_Detalhe</name>
    <message>
        <source>Detalhes de Parâmetros do Módulo Suprimentos</source>
        <translation>Supplies Module Parameter Details</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>F_PesquisaMaterialFamiliaGrupo</name>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Pesquisa Família (F3)</source>
        <translation>Search Family (F3)</translation>
    </message>
    <message>
        <source>Pesquisa Grupo (F3)</source>
        <translation>Search Group (F3)</translation>
    </message>
    <message>
        <source>Pesquisa Material</source>
        <translation>Material Search</translation>
    </message>
    <message>
        <source>Pesquisa Material (F3)</source>
        <translation>Search Material (F3)</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Expandir Itens</source>
        <translation>Expand Items</translation>
    </message>
    <message>
        <source>Retrair Itens</source>
        <translation>Collapse Items</translation>
    </message>
</context>
<context>
    <name>Historico_Parametros</name>
    <message>
        <source>&amp;Até:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>&amp;Campo:</source>
        <translation>&amp;Field:</translation>
    </message>
    <message>
        <source>&amp;De:</source>
        <translation>Fro&amp;m:</translation>
    </message>
    <message>
        <source>&amp;Filtrar</source>
        <translation>Fi&amp;lter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>E&amp;xporta CSV</source>
        <translation>E&amp;xport CSV</translation>
    </message>
    <message>
        <source>Grava o histórico mostrado num arquivo CSV</source>
        <translation>Saves the history shown to a CSV file</translation>
    </message>
    <message>
        <source>Histórico de Alterações</source>
        <translation>Change history</translation>
    </message>
    <message>
        <source>Imprime o histórico mostrado</source>
        <translation>Prints the history shown</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Fecha o histórico</source>
        <translation>Closes the history</translation>
    </message>
</context>
<context>
    <name>Legendas</name>
    <message>
        <source>%1 - descrição</source>
        <translation>%1 - description</translation>
    </message>
</context>
<context>
    <name>ModuleFrame</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>Server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>Pagina_Alcada</name>
    <message>
        <source>Alçada</source>
        <translation>Approval Limits</translation>
    </message>
    <message>
        <source>Utiliza Alçada Mínimo</source>
        <translation>Use Minimum Approval Limit</translation>
    </message>
</context>
<context>
    <name>Pagina_Compras</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Auto Texto</source>
        <translation>Auto Text</translation>
    </message>
    <message>
        <source>Compras</source>
        <translation>Purchasing</translation>
    </message>
    <message>
        <source>Considerar Desconto O.C. na Nota de Entrada</source>
        <translation>Apply P.O. Discount on the Purchase Invoice</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Quotation</translation>
    </message>
    <message>
        <source>Cálculo Prazo Entrega da Ordem Compra a partir</source>
        <translation>Purchase Order Delivery Time Calculated from</translation>
    </message>
    <message>
        <source>Data Aprovação da O.C.</source>
        <translation>P.O. Approval Date</translation>
    </message>
    <message>
        <source>Data Emissão da O.C.</source>
        <translation>P.O. Issue Date</translation>
    </message>
    <message>
        <source>Data Envio da O.C.</source>
        <translation>P.O. Sending Date</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Direta</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Financial Distribution</translation>
    </message>
    <message>
        <source>Enquanto Não Tiver Aprovada</source>
        <translation>Until Approved</translation>
    </message>
    <message>
        <source>Enquanto Não Tiver Gerado O.C</source>
        <translation>Until a P.O. Is Created</translation>
    </message>
    <message>
        <source>Enviar Notificação Prazo Entrega</source>
        <translation>Send Delivery Deadline Notification</translation>
    </message>
    <message>
        <source>Envio Manual Pendências Entrega</source>
        <translation>Manual Sending of Pending Deliveries</translation>
    </message>
    <message>
        <source>Exclui Usuário</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fator Estoque Segurança</source>
        <translation>Safety Stock Factor</translation>
    </message>
    <message>
        <source>Follow-Up</source>
        <translation>Follow-Up</translation>
    </message>
    <message>
        <source>Formato Condição Pagamento</source>
        <translation>Payment Terms Format</translation>
    </message>
    <message>
        <source>Formato E-Mail / Web</source>
        <translation>E-Mail / Web Format</translation>
    </message>
    <message>
        <source>Funcionário Responsável</source>
        <translation>Responsible Employee</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Horário Execução</source>
        <translation>Run Time</translation>
    </message>
    <message>
        <source>ID Job</source>
        <translation>Job ID</translation>
    </message>
    <message>
        <source>Imprime Prazo de Pagamento na Ordem Compra</source>
        <translation>Payment Terms Printed on the Purchase Order</translation>
    </message>
    <message>
        <source>Inclui Usuário</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Monitorar Processo Compra</source>
        <translation>Monitor Purchasing Process</translation>
    </message>
    <message>
        <source>Notificar Nota de Entrada Fechada</source>
        <translation>Notify Closed Purchase Invoice</translation>
    </message>
    <message>
        <source>Notificar Ordem de Compra Aprovada</source>
        <translation>Notify Approved Purchase Order</translation>
    </message>
    <message>
        <source>Notificar Ordem de Compra Reprovada</source>
        <translation>Notify Rejected Purchase Order</translation>
    </message>
    <message>
        <source>Notificar Processo de Compra Liberado para Aprovação</source>
        <translation>Notify Purchasing Process Released for Approval</translation>
    </message>
    <message>
        <source>Notificar Solicitação de Compra Aprovada</source>
        <translation>Notify Approved Purchase Request</translation>
    </message>
    <message>
        <source>Notificar Solicitação de Compra Reprovada</source>
        <translation>Notify Rejected Purchase Request</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Instalments</translation>
    </message>
    <message>
        <source>Participantes</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Percentual Tempo Atingido</source>
        <translation>Time Elapsed Percentage</translation>
    </message>
    <message>
        <source>Percentual Tolerância para Alteração de Prazo de Pagamento (Baseado no Prazo Médio)</source>
        <translation>Tolerance for Payment Term Changes (Based on the Average Term)</translation>
    </message>
    <message>
        <source>Permissão para Baixar Divergência Nota Entrada Suprimentos</source>
        <translation>Permission to Clear Supplies Purchase Invoice Discrepancies</translation>
    </message>
    <message>
        <source>Permitir mais que um Vencedor para o mesmo Material</source>
        <translation>Allow more than one Winner for the same Material</translation>
    </message>
    <message>
        <source>Por Data Vencimento</source>
        <translation>By Due Date</translation>
    </message>
    <message>
        <source>Por Dias Vencimento</source>
        <translation>By Days to Due Date</translation>
    </message>
    <message>
        <source>Por Item</source>
        <translation>Per Item</translation>
    </message>
    <message>
        <source>Prazo Pagamento em Dias</source>
        <translation>Payment Term in Days</translation>
    </message>
    <message>
        <source>Processo Web</source>
        <translation>Web Process</translation>
    </message>
    <message>
        <source>Próxima Execução</source>
        <translation>Next Run</translation>
    </message>
    <message>
        <source>Qtd. Horas Processo Compra</source>
        <translation>Hours for Purchasing Process</translation>
    </message>
    <message>
        <source>Qtd. Horas Reenvio</source>
        <translation>Hours before Resending</translation>
    </message>
    <message>
        <source>Qtd. Horas Requisição Material</source>
        <translation>Hours for Material Requisition</translation>
    </message>
    <message>
        <source>Qtd. Horas Solicitação Normal</source>
        <translation>Hours for Normal Request</translation>
    </message>
    <message>
        <source>Qtd. Horas Solicitação Urgente</source>
        <translation>Hours for Urgent Request</translation>
    </message>
    <message>
        <source>Reenviar Monitoramento</source>
        <translation>Resend Monitoring</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Solicitação Automática</source>
        <translation>Automatic Request</translation>
    </message>
    <message>
        <source>Tamanho Máximo Anexo(Mega)</source>
        <translation>Maximum Attachment Size (MB)</translation>
    </message>
    <message>
        <source>URL Aplicação WEB</source>
        <translation>WEB Application URL</translation>
    </message>
    <message>
        <source>URL Criptografia</source>
        <translation>Encryption URL</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Utiliza Notify</source>
        <translation>Use Notify</translation>
    </message>
    <message>
        <source>Utiliza Processo WEB</source>
        <translation>Use WEB Process</translation>
    </message>
    <message>
        <source>e-Mail Destinatário</source>
        <translation>Recipient e-Mail</translation>
    </message>
    <message>
        <source>e-Mail Destinatário C.C</source>
        <translation>Recipient e-Mail C.C</translation>
    </message>
    <message>
        <source>Última Execução</source>
        <translation>Last Run</translation>
    </message>
    <message>
        <source>Única</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Única Solicitação de Compra por Material</source>
        <translation>Single Purchase Request per Material</translation>
    </message>
    <message>
        <source>Permite Objeto de Custo Relacionado a bem baixado</source>
        <translation>Allow a Cost Object Related to a written-off asset</translation>
    </message>
    <message>
        <source>Inclui Faixa de Participantes</source>
        <translation>Adds a participants range</translation>
    </message>
    <message>
        <source>Exclui Faixa de Participantes</source>
        <translation>Deletes the participants range</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
</context>
<context>
    <name>Pagina_CustoMedio</name>
    <message>
        <source>Custo Médio</source>
        <translation>Average Cost</translation>
    </message>
    <message>
        <source>Desconto Produtos com Substituição PIS/COFINS</source>
        <translation>Discount on Products under PIS/COFINS Substitution</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
</context>
<context>
    <name>Pagina_DIFAL</name>
    <message>
        <source>Antecipa dia vencimento caso este não seja dia útil</source>
        <translation>Bring the due day forward when it is not a business day</translation>
    </message>
    <message>
        <source>Competência</source>
        <translation>Accrual Period</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>DIFAL</source>
        <translation>DIFAL</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Dia Vencimento</source>
        <translation>Due Day</translation>
    </message>
    <message>
        <source>Fato Gerador Vencimento</source>
        <translation>Due Date Trigger</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Marcar automaticamente o Diferencial de Alíquota do Grupo Estoque da Nota de Entrada</source>
        <translation>Automatically tick the Tax Rate Differential of the Purchase Invoice Stock Group</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Purchase Invoice</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Parametrizado</source>
        <translation>Configured</translation>
    </message>
    <message>
        <source>Prefixo Documento</source>
        <translation>Document Prefix</translation>
    </message>
    <message>
        <source>Vencimento no Próximo Mês</source>
        <translation>Due in the Following Month</translation>
    </message>
    <message>
        <source>Gerar Título a Pagar para o Diferencial de Alíquota</source>
        <translation>Generate Payable Title for the Rate Differential</translation>
    </message>
</context>
<context>
    <name>Pagina_Devolucao</name>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Categoria Saída</source>
        <translation>Outbound Category</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Default Matéria-Prima</source>
        <translation>Raw Material Default</translation>
    </message>
    <message>
        <source>Default Suprimento</source>
        <translation>Supply Default</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Returns</translation>
    </message>
    <message>
        <source>Devolução Financeira</source>
        <translation>Financial Return</translation>
    </message>
    <message>
        <source>Devolução de Nota de Entrada com Recepção Física</source>
        <translation>Purchase Invoice Return with Physical Receipt</translation>
    </message>
    <message>
        <source>Dias para Vencimento</source>
        <translation>Days until Due</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Local Company</translation>
    </message>
    <message>
        <source>Empresa local</source>
        <translation>Local company</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Collection Type</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Title Type</translation>
    </message>
    <message>
        <source>Financeiro</source>
        <translation>Financial</translation>
    </message>
    <message>
        <source>Gerar Adiantamento</source>
        <translation>Create Advance</translation>
    </message>
    <message>
        <source>Gerar Ocorrência</source>
        <translation>Create Occurrence</translation>
    </message>
    <message>
        <source>Gerar Título Receber</source>
        <translation>Create Receivable Title</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Permite alterar Devolução Financeira</source>
        <translation>Allow Changing the Financial Return</translation>
    </message>
    <message>
        <source>Tabela Preço</source>
        <translation>Price List</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
    </message>
    <message>
        <source>Utiliza Abatimento de Título</source>
        <translation>Use Title Abatement</translation>
    </message>
</context>
<context>
    <name>Pagina_FiltroGlobal</name>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Open Parenthesis</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sort Order</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Not equal to</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Close Parenthesis</translation>
    </message>
    <message>
        <source>Filtros &amp;salvos</source>
        <translation>&amp;Saved filters</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Equal to</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Sal&amp;var...</source>
        <translation>Sa&amp;ve...</translation>
    </message>
</context>
<context>
    <name>Pagina_Geral</name>
    <message>
        <source>Ativar</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Complemento Título</source>
        <translation>Title Complement</translation>
    </message>
    <message>
        <source>Data Início Transferências</source>
        <translation>Transfers Start Date</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Title Type</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Imprime Etiqueta Código de Barras</source>
        <translation>Print Barcode Label</translation>
    </message>
    <message>
        <source>Isenta IPI</source>
        <translation>IPI Exempt</translation>
    </message>
    <message>
        <source>Layout Etiqueta Material</source>
        <translation>Material Label Layout</translation>
    </message>
    <message>
        <source>Motivo Bloqueio Alteração</source>
        <translation>Block Reason on Change</translation>
    </message>
    <message>
        <source>Motivo Bloqueio Inclusão</source>
        <translation>Block Reason on Creation</translation>
    </message>
    <message>
        <source>Período Consumo Compra</source>
        <translation>Purchase Consumption Period</translation>
    </message>
    <message>
        <source>Porta Impressão Etiquetas</source>
        <translation>Label Printer Port</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>Utiliza Workflow para Produtos</source>
        <translation>Use Workflow for Products</translation>
    </message>
    <message>
        <source>Validar Valor Combinado CTe na Nota de Entrada</source>
        <translation>Validate the Agreed CTe Amount on the Purchase Invoice</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Utiliza Devolução Funcionário (Requisições)</source>
        <translation>Uses Employee Return (Requisitions)</translation>
    </message>
    <message>
        <source>Controle de Faixas Numéricas para Código de Suprimentos, Produtos e Serviços</source>
        <translation>Numeric Ranges Control for Supplies, Products and Services Codes</translation>
    </message>
</context>
<context>
    <name>Pagina_NormativaBRC</name>
    <message>
        <source>Almoxarifado Recepção</source>
        <translation>Receiving Warehouse</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alterar Configurações</source>
        <translation>Change Settings</translation>
    </message>
    <message>
        <source>Configuração conversão Material para Produto</source>
        <translation>Material to Product Conversion Settings</translation>
    </message>
    <message>
        <source>Enviar itens recepcionados ao Controle de Qualidade</source>
        <translation>Send received items to Quality Control</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Block Reason</translation>
    </message>
    <message>
        <source>Normativa BRC</source>
        <translation>BRC Standard</translation>
    </message>
    <message>
        <source>Recepção de Materiais Rastreados</source>
        <translation>Receipt of Traced Materials</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Responsible Department</translation>
    </message>
    <message>
        <source>Utiliza Normativa BRC na Rastreabilidade do Recebimento</source>
        <translation>Use the BRC Standard for Receipt Traceability</translation>
    </message>
</context>
<context>
    <name>Pagina_NotaEnergia</name>
    <message>
        <source>Grupo Tensão</source>
        <translation>Voltage Group</translation>
    </message>
    <message>
        <source>Nota Energia Elétrica</source>
        <translation>Electricity Invoice</translation>
    </message>
    <message>
        <source>Tipo Ligação</source>
        <translation>Connection Type</translation>
    </message>
</context>
<context>
    <name>Pagina_Requisicoes</name>
    <message>
        <source>Almoxarifado para Reservas</source>
        <translation>Warehouse for Reservations</translation>
    </message>
    <message>
        <source>Bloquear requisição caso Código de Barras lido seja de material não presente na Requisição</source>
        <translation>Block the requisition when the barcode read belongs to a material not in the requisition</translation>
    </message>
    <message>
        <source>Cancelar Requisições Pendentes após</source>
        <translation>Cancel Pending Requisitions after</translation>
    </message>
    <message>
        <source>Exclui Material com leitura de Código de Barras Obrigatória</source>
        <translation>Delete Material with Mandatory Barcode Reading</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Gerar Reserva Materiais para Execução Preventivas</source>
        <translation>Reserve Materials for Preventive Maintenance</translation>
    </message>
    <message>
        <source>Horário Execução</source>
        <translation>Run Time</translation>
    </message>
    <message>
        <source>ID Job</source>
        <translation>Job ID</translation>
    </message>
    <message>
        <source>Imprime Vale Funcionário na Saída do Material</source>
        <translation>Print Employee Voucher at Material Issue</translation>
    </message>
    <message>
        <source>Inclui Material com leitura de Código de Barras Obrigatória</source>
        <translation>Add Material with Mandatory Barcode Reading</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Próxima Execução</source>
        <translation>Next Run</translation>
    </message>
    <message>
        <source>Requisições</source>
        <translation>Requisitions</translation>
    </message>
    <message>
        <source>Reservar Materiais para Preventivas com até</source>
        <translation>Reserve Materials for Preventive Maintenance up to</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Utiliza Saída de Materiais com Leitura de Código de Barras</source>
        <translation>Use Material Issue with Barcode Reading</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>dias execução</source>
        <translation>days before execution</translation>
    </message>
    <message>
        <source>Última Execução</source>
        <translation>Last Run</translation>
    </message>
    <message>
        <source>Utiliza Leitura Crachá</source>
        <translation>Uses Badge Reading</translation>
    </message>
    <message>
        <source>Materiais com leitura de Código de Barras Obrigatória</source>
        <translation>Materials with Mandatory Barcode Reading</translation>
    </message>
</context>
<context>
    <name>Pagina_TipoMovimentacao</name>
    <message>
        <source>Ajuste Entrada (Recepção Física)</source>
        <translation>Inbound Adjustment (Physical Receipt)</translation>
    </message>
    <message>
        <source>Ajuste Saída (Recepção Física)</source>
        <translation>Outbound Adjustment (Physical Receipt)</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Direct Application</translation>
    </message>
    <message>
        <source>Baixa automática Faturamento</source>
        <translation>Automatic Invoicing Issue</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Entrada</source>
        <translation>Purchase Inv. Return Cancellation</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Saída</source>
        <translation>Sales Inv. Return Cancellation</translation>
    </message>
    <message>
        <source>Devolução Nota Entrada</source>
        <translation>Purchase Invoice Return</translation>
    </message>
    <message>
        <source>Devolução Requisição</source>
        <translation>Requisition Return</translation>
    </message>
    <message>
        <source>Dias Futuros Estoque</source>
        <translation>Future Stock Days</translation>
    </message>
    <message>
        <source>Entrada Balanço</source>
        <translation>Stock Count Inbound</translation>
    </message>
    <message>
        <source>Entrada Requisição Almoxarifado</source>
        <translation>Warehouse Requisition Inbound</translation>
    </message>
    <message>
        <source>Notas Referenciadas</source>
        <translation>Referenced Invoices</translation>
    </message>
    <message>
        <source>Ordem Serviço (Manut. Industrial)</source>
        <translation>Work Order (Industrial Maint.)</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Retorno de Material Requisição</source>
        <translation>Requisition Material Return</translation>
    </message>
    <message>
        <source>Saída Balanço</source>
        <translation>Stock Count Outbound</translation>
    </message>
    <message>
        <source>Tipo Movimentação Estoque</source>
        <translation>Stock Movement Type</translation>
    </message>
</context>
<context>
    <name>RegrasGravacaoParametros</name>
    <message>
        <source>ATENÇÃO! Agente não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Agent not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Categoria Saída não localizada. Por favor verifique.</source>
        <translation>ATTENTION! Outgoing Category not found. Please check.</translation>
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
        <source>ATENÇÃO! Tabela Preço não localizada. Por favor verifique.</source>
        <translation>ATTENTION! Price List not found. Please check.</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Almoxarifado para Reservas torna-se obrigatório!</source>
        <translation>When &quot;Reserve Materials for Preventive Maintenance&quot; is checked, the Reservation Warehouse is required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>When &quot;Reserve Materials for Preventive Maintenance&quot; is checked, the Run Time is required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o campo de Dias para Reservas torna-se obrigatório!</source>
        <translation>When &quot;Reserve Materials for Preventive Maintenance&quot; is checked, the Reservation Days field is required!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Alteração torna-se obrigatório</source>
        <translation>When &quot;Use Product Workflow&quot; is checked, the Block Reason on Change is required</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Inclusão torna-se obrigatório</source>
        <translation>When &quot;Use Product Workflow&quot; is checked, the Block Reason on Creation is required</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de &quot;Enviar Notificação Prazo Entrega&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>When &quot;Send Delivery Deadline Notification&quot; is checked, the Run Time is required!</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de notificação, o auto texto se torna obrigatório!</source>
        <translation>When the notification option is checked, the auto text is required!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, a Conta Contábil torna-se obrigatória!</source>
        <translation>Attention! When &quot;%1&quot; is checked, the Ledger Account is required!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o %2 torna-se obrigatório!</source>
        <translation>Attention! When &quot;%1&quot; is checked, &quot;%2&quot; is required!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o Fornecedor torna-se obrigatório!</source>
        <translation>Attention! When &quot;%1&quot; is checked, the Supplier is required!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o Prefixo Documento torna-se obrigatória!</source>
        <translation>Attention! When &quot;%1&quot; is checked, the Document Prefix is required!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Conta Conbábil. Verifique!</source>
        <translation>Attention! When Create Advance is checked, the Ledger Account field must be filled in. Please check!</translation>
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
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Objeto Custo. Verifique!</source>
        <translation>Attention! When Create Advance is checked, the Cost Object field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Tipo Baixa. Verifique!</source>
        <translation>Attention! When Create Advance is checked, the Settlement Type field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Ocorrência deve ser preenchido o campo Ocorrência. Verifique!</source>
        <translation>Attention! When Create Occurrence is checked, the Occurrence field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Agente. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Agent field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Conta Contabil. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Ledger Account field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Empresa Local. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Local Company field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie Título. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Document Kind field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie de Cobrança. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Collection Type field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Moeda. Verifique!</source>
        <translation>Attention! When Create Receivable is checked, the Currency field must be filled in. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Esse Agente (%1) não está cadastrado no Sistema. Verificar o Cadastro de Agentes! </source>
        <translation>Attention! This Agent (%1) is not registered in the System. Check the Agent Register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Agent is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário (%1) não está cadastrado no Sistema. Verificar o Cadastro de Funcionários! </source>
        <translation>Attention! This Employee (%1) is not registered in the System. Check the Employee Register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Employee is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!</source>
        <translation>Attention! Block Reason on Change not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!</source>
        <translation>Attention! Block Reason on Creation not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Matéria-Prima. Por favor verifique.</source>
        <translation>Attention! The default Financial Return for Raw Materials is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Suprimentos. Por favor verifique.</source>
        <translation>Attention! The default Financial Return for Supplies is required. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Motivo Bloqueio, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>Attention! The Block Reason is required, tab BRC Standard -&gt; Receipt of Traced Materials. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Setor Responsável, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>Attention! The Responsible Department is required, tab BRC Standard -&gt; Receipt of Traced Materials. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar um &quot;Objeto Custo&quot; para a &quot;Conta Contábil&quot;!</source>
        <translation>Attention! A &quot;Cost Object&quot; is required for the &quot;Ledger Account&quot;!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório marcar ao menos uma opção para Devolução Financeira. Por favor verifique.</source>
        <translation>Attention! At least one Financial Return option must be selected. Please check.</translation>
    </message>
    <message>
        <source>Auto Texto não é valido para o Processo WEB. Por favor verifique!</source>
        <translation>The Auto Text is not valid for the WEB Process. Please check!</translation>
    </message>
    <message>
        <source>Auto Texto para Follow-Up não foi informado!</source>
        <translation>Auto Text for Follow-Up was not entered!</translation>
    </message>
    <message>
        <source>Auto Texto para Processo WEB não foi informado!</source>
        <translation>Auto Text for the WEB Process was not entered!</translation>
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
        <source>Devolução Nota Entrada Deve Ser Informado !</source>
        <translation>Incoming Invoice Return must be entered!</translation>
    </message>
    <message>
        <source>Dias Futuros Estoque Deve Ser Informado !</source>
        <translation>Future Stock Days must be entered!</translation>
    </message>
    <message>
        <source>Empresa Deve Ser Informada !</source>
        <translation>Company must be entered!</translation>
    </message>
    <message>
        <source>Informe os dados corretamente ! Informe o campo &quot;Dias&quot; maior que zero &quot;0&quot; !</source>
        <translation>Please enter the data correctly! The &quot;Days&quot; field must be greater than zero &quot;0&quot;!</translation>
    </message>
    <message>
        <source>Link para Processo WEB não foi informado!</source>
        <translation>Link for the WEB Process was not entered!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check. </translation>
    </message>
    <message>
        <source>O campo Auto Texto não foi informado. Por favor, verifique.</source>
        <translation>The Auto Text field was not entered. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Processo Compra não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Purchase Process Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Reenvio não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Resend Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Requisição Material não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Material Requisition Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Normal não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Normal Request Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Urgente não pode ser menor que 1. Por favor, verifique.</source>
        <translation>The Urgent Request Hours field cannot be less than 1. Please check.</translation>
    </message>
    <message>
        <source>O campo e-mail Destinatário deve estar preenchido. Por favor, verifique.</source>
        <translation>The Recipient e-mail field must be filled in. Please check.</translation>
    </message>
    <message>
        <source>Porta Impressão Etiquetas Deve Ser Informado !</source>
        <translation>Label Printing Port must be entered!</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser maior que 100 Mb!</source>
        <translation>Attachment size cannot be greater than 100 MB!</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser menor ou igual a 0 Mb!</source>
        <translation>Attachment size cannot be 0 MB or less!</translation>
    </message>
    <message>
        <source>Tipo Baixa Deve Ser Informado !</source>
        <translation>Settlement Type must be entered!</translation>
    </message>
    <message>
        <source>Tipo Baixa Inválido !</source>
        <translation>Invalid Settlement Type!</translation>
    </message>
    <message>
        <source>Tipo de movimentação não permitido! Informe um tipo de movimentação de saída!</source>
        <translation>Movement type not allowed! Please enter an outgoing movement type!</translation>
    </message>
    <message>
        <source>Vencimento no Próximo Mês</source>
        <translation>Due Next Month</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>Please enter a movement type whose Kind affects cost and whose &quot;Operation&quot; is &quot;Incoming&quot;!</translation>
    </message>
    <message>
        <source>Gerar Título a Pagar para o Diferencial de Alíquota</source>
        <translation>Generate Payable Title for the Rate Differential</translation>
    </message>
</context>
<context>
    <name>TCatalogoHistorico</name>
    <message>
        <source>Desmarcado</source>
        <translation>Unticked</translation>
    </message>
    <message>
        <source>Faixas de Participantes da Cotação</source>
        <translation>Quotation participant ranges</translation>
    </message>
    <message>
        <source>Linha de Produto do Grupo</source>
        <translation>Product line of the group</translation>
    </message>
    <message>
        <source>Linha de Produto do Grupo %1</source>
        <translation>Product line of group %1</translation>
    </message>
    <message>
        <source>Marcado</source>
        <translation>Ticked</translation>
    </message>
    <message>
        <source>Materiais com Leitura Obrigatória do Código de Barras</source>
        <translation>Materials that require a barcode scan</translation>
    </message>
    <message>
        <source>Quantidade de Participantes</source>
        <translation>Number of participants</translation>
    </message>
    <message>
        <source>Tipo do Código de Barras</source>
        <translation>Barcode type</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Usuários Liberação Divergência NF</source>
        <translation>Users who release invoice discrepancies</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Ending value</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Starting value</translation>
    </message>
    <message>
        <source>Identificação do Registro</source>
        <translation>Record Identifier</translation>
    </message>
    <message>
        <source>Sequência Exportação Compra</source>
        <translation>Purchase Export Sequence</translation>
    </message>
    <message>
        <source>Visualiza Sugestão de Compra</source>
        <translation>Shows Purchase Suggestion</translation>
    </message>
    <message>
        <source>Compra Atualiza Tabela de Preço</source>
        <translation>Purchase Updates Price List</translation>
    </message>
    <message>
        <source>Devolução Considera Desconto</source>
        <translation>Return Considers Discount</translation>
    </message>
    <message>
        <source>Assunto do E-mail de Pedido de Cotação</source>
        <translation>Quotation Request E-mail Subject</translation>
    </message>
    <message>
        <source>Texto do E-mail de Pedido de Cotação</source>
        <translation>Quotation Request E-mail Text</translation>
    </message>
    <message>
        <source>Assunto do Convite de Cotação Web</source>
        <translation>Web Quotation Invitation Subject</translation>
    </message>
    <message>
        <source>Texto do Convite de Cotação Web</source>
        <translation>Web Quotation Invitation Text</translation>
    </message>
    <message>
        <source>Assunto do E-mail da Ordem de Compra</source>
        <translation>Purchase Order E-mail Subject</translation>
    </message>
    <message>
        <source>Texto do E-mail da Ordem de Compra</source>
        <translation>Purchase Order E-mail Text</translation>
    </message>
    <message>
        <source>Usuário InvoiceCare</source>
        <translation>InvoiceCare User</translation>
    </message>
    <message>
        <source>Senha InvoiceCare</source>
        <translation>InvoiceCare Password</translation>
    </message>
    <message>
        <source>E-mail InvoiceCare</source>
        <translation>InvoiceCare E-mail</translation>
    </message>
    <message>
        <source>Endereço InvoiceCare</source>
        <translation>InvoiceCare Address</translation>
    </message>
    <message>
        <source>Tolerância Alteração Prazo Pagamento (unidade)</source>
        <translation>Payment Term Change Tolerance (unit)</translation>
    </message>
    <message>
        <source>Tolerância Alteração Prazo Pagamento</source>
        <translation>Payment Term Change Tolerance</translation>
    </message>
    <message>
        <source>Período Consumo Compra (início)</source>
        <translation>Purchase Consumption Period (start)</translation>
    </message>
    <message>
        <source>Período Consumo Compra (fim)</source>
        <translation>Purchase Consumption Period (end)</translation>
    </message>
    <message>
        <source>Origem do Objeto Custo DIFAL</source>
        <translation>DIFAL Cost Object Source</translation>
    </message>
    <message>
        <source>Identificação da Configuração</source>
        <translation>Configuration Identifier</translation>
    </message>
    <message>
        <source>Nome da Instalação</source>
        <translation>Installation Name</translation>
    </message>
    <message>
        <source>Plano de Contas Unificado</source>
        <translation>Unified Chart of Accounts</translation>
    </message>
    <message>
        <source>Cadastro de Produtos pelos Suprimentos</source>
        <translation>Product Registration by Supplies</translation>
    </message>
    <message>
        <source>Utiliza Workflow</source>
        <translation>Uses Workflow</translation>
    </message>
    <message>
        <source>Casas Decimais de Quantidade</source>
        <translation>Quantity Decimal Places</translation>
    </message>
    <message>
        <source>Casas Decimais de Valor</source>
        <translation>Value Decimal Places</translation>
    </message>
    <message>
        <source>Faixa Numérica: Ativar</source>
        <translation>Numeric Range: Enable</translation>
    </message>
    <message>
        <source>Faixa Numérica Suprimentos (início)</source>
        <translation>Supplies Numeric Range (start)</translation>
    </message>
    <message>
        <source>Faixa Numérica Suprimentos (fim)</source>
        <translation>Supplies Numeric Range (end)</translation>
    </message>
    <message>
        <source>Faixa Numérica Produtos (início)</source>
        <translation>Products Numeric Range (start)</translation>
    </message>
    <message>
        <source>Faixa Numérica Produtos (fim)</source>
        <translation>Products Numeric Range (end)</translation>
    </message>
    <message>
        <source>Faixa Numérica Serviços (início)</source>
        <translation>Services Numeric Range (start)</translation>
    </message>
    <message>
        <source>Faixa Numérica Serviços (fim)</source>
        <translation>Services Numeric Range (end)</translation>
    </message>
    <message>
        <source>Faixa Numérica: Usuário da Ativação</source>
        <translation>Numeric Range: Enabled By</translation>
    </message>
    <message>
        <source>Faixa Numérica: Data da Ativação</source>
        <translation>Numeric Range: Enabled On</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Linha de Produto</source>
        <translation>Product Line</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Simples</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Prefixo 2</source>
        <translation>Prefix 2</translation>
    </message>
    <message>
        <source>De %1 a %2</source>
        <translation>From %1 to %2</translation>
    </message>
    <message>
        <source>%1: %2 participante(s)</source>
        <translation>%1: %2 participant(s)</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 dia(s)</source>
        <translation>%1 day(s)</translation>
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
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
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
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>The data has changed. Do you want to save the record?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>Deseja ler o registro novamente? O que foi digitado será descartado.</source>
        <translation>Do you want to read the record again? What was typed will be discarded.</translation>
    </message>
    <message>
        <source>O registro não existe mais: outro usuário o excluiu.</source>
        <translation>The record no longer exists: another user deleted it.</translation>
    </message>
    <message>
        <source>Deseja ler o registro novamente para ver o que foi gravado?</source>
        <translation>Do you want to read the record again to see what was saved?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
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
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>A listagem não está disponível neste módulo.</source>
        <translation>The listing is not available in this module.</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
    <message>
        <source>O filtro não está disponível neste módulo.</source>
        <translation>The filter is not available in this module.</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Visualiza o registro corrente</source>
        <translation>Views the current record</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Remover filtro</source>
        <translation>Remove filter</translation>
    </message>
    <message>
        <source>Mostra a lista sem o critério do filtro</source>
        <translation>Shows the list without the filter criterion</translation>
    </message>
    <message>
        <source>Filtro aplicado: %1</source>
        <translation>Filter applied: %1</translation>
    </message>
    <message>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <source>sim</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Permissões nesta tela:</source>
        <translation>Permissions on this screen:</translation>
    </message>
    <message>
        <source>Incluir: %1</source>
        <translation>Insert: %1</translation>
    </message>
    <message>
        <source>Alterar: não (os registros abrem só para visualização)</source>
        <translation>Change: no (records open for viewing only)</translation>
    </message>
    <message>
        <source>Alterar: sim</source>
        <translation>Change: yes</translation>
    </message>
    <message>
        <source>Excluir: %1</source>
        <translation>Delete: %1</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>A conexão com o banco de dados foi perdida e já foi restabelecida. A operação não foi concluída: tente novamente.</source>
        <translation>The connection to the database was lost and has been restored. The operation was not completed: please try again.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.</source>
        <translation>The connection to the database was lost. Close the system and sign in again.</translation>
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
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Copiar informações técnicas</source>
        <translation>&amp;Copy technical information</translation>
    </message>
    <message>
        <source>Copia a mensagem e o texto técnico do erro, para enviar ao suporte</source>
        <translation>Copies the message and the technical text of the error, to send to support</translation>
    </message>
    <message>
        <source>Conexão perdida</source>
        <translation>Connection lost</translation>
    </message>
    <message>
        <source>Sem conexão com o banco de dados</source>
        <translation>No connection to the database</translation>
    </message>
    <message>
        <source>Operação não concluída</source>
        <translation>Operation not completed</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados. Verifique se o servidor está disponível e tente novamente.</source>
        <translation>Could not connect to the database. Check that the server is available and try again.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>(nenhum)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>Invalid date!</translation>
    </message>
    <message>
        <source>Deseja abri-lo para correção?</source>
        <translation>Do you want to open it and correct it?</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Not equal to</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
    <message>
        <source>Estilo válido : DD/MM/AAAA</source>
        <translation>Valid format: DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Excluir o filtro salvo &quot;%1&quot;?</source>
        <translation>Delete the saved filter &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Já existe um filtro salvo com o nome &quot;%1&quot;. Deseja substituí-lo?</source>
        <translation>A saved filter named &quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field was selected!</translation>
    </message>
    <message>
        <source>Nome do filtro:</source>
        <translation>Filter name:</translation>
    </message>
    <message>
        <source>O filtro &quot;%1&quot; não existe mais.</source>
        <translation>The filter &quot;%1&quot; no longer exists.</translation>
    </message>
    <message>
        <source>O filtro salvo &quot;%1&quot; não pode mais ser aplicado.</source>
        <translation>The saved filter &quot;%1&quot; can no longer be applied.</translation>
    </message>
    <message>
        <source>O nome do filtro pode ter no máximo 60 caracteres.</source>
        <translation>The filter name can have at most 60 characters.</translation>
    </message>
    <message>
        <source>Salvar filtro</source>
        <translation>Save filter</translation>
    </message>
    <message>
        <source>Selecione o filtro salvo a excluir.</source>
        <translation>Select the saved filter to delete.</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final Value</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial Value</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.</source>
        <translation>Check the SELECTION CRITERIA for errors.</translation>
    </message>
    <message>
        <source>%1 (decrescente)</source>
        <translation>%1 (descending)</translation>
    </message>
    <message>
        <source>O critério tenta gravar dados (por exemplo, chamando uma rotina que grava). Um filtro só pode ler.</source>
        <translation>The criterion tries to write data (for example, by calling a routine that writes). A filter can only read.</translation>
    </message>
    <message>
        <source>O critério cita o campo &quot;%1&quot;, que esta lista não tem.</source>
        <translation>The criterion names the field &quot;%1&quot;, which this list does not have.</translation>
    </message>
    <message>
        <source>O critério cita um campo que esta lista não tem.</source>
        <translation>The criterion names a field this list does not have.</translation>
    </message>
    <message>
        <source>O critério não está escrito corretamente: confira as aspas, os parênteses e os operadores.</source>
        <translation>The criterion is not written correctly: check the quotes, the parentheses and the operators.</translation>
    </message>
    <message>
        <source>Um valor do critério não combina com o tipo do campo (por exemplo, um texto num campo numérico).</source>
        <translation>A value of the criterion does not match the type of its field (for example, text in a numeric field).</translation>
    </message>
    <message>
        <source>Uma data ou hora do critério não é válida.</source>
        <translation>A date or time in the criterion is not valid.</translation>
    </message>
    <message>
        <source>O critério usa uma função ou um operador que não existe para estes tipos de valor.</source>
        <translation>The criterion uses a function or an operator that does not exist for these kinds of value.</translation>
    </message>
    <message>
        <source>Você não tem permissão para ler um dado que o critério usa.</source>
        <translation>You are not allowed to read data the criterion uses.</translation>
    </message>
    <message>
        <source>O critério divide um valor por zero.</source>
        <translation>The criterion divides a value by zero.</translation>
    </message>
    <message>
        <source>O critério cita uma tabela que não existe.</source>
        <translation>The criterion names a table that does not exist.</translation>
    </message>
    <message>
        <source>O critério demorou demais e foi cancelado.</source>
        <translation>The criterion took too long and was cancelled.</translation>
    </message>
    <message>
        <source>O banco de dados recusou o critério.</source>
        <translation>The database refused the criterion.</translation>
    </message>
    <message>
        <source>O critério não pode ter comentários (&quot;--&quot; ou &quot;/*&quot;).</source>
        <translation>The criterion cannot hold comments (&quot;--&quot; or &quot;/*&quot;).</translation>
    </message>
    <message>
        <source>O critério não pode ter ponto e vírgula (;): ele é uma única condição.</source>
        <translation>The criterion cannot hold a semicolon (;): it is a single condition.</translation>
    </message>
    <message>
        <source>O critério fecha um parêntese que ele não abriu.</source>
        <translation>The criterion closes a parenthesis it did not open.</translation>
    </message>
    <message>
        <source>O critério abre um parêntese que ele não fecha.</source>
        <translation>The criterion opens a parenthesis it does not close.</translation>
    </message>
    <message>
        <source>O critério abre aspas que ele não fecha.</source>
        <translation>The criterion opens a quote it does not close.</translation>
    </message>
    <message>
        <source>Campo: %1</source>
        <translation>Field: %1</translation>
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
        <source>&amp;Histórico</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Histórico de alterações dos parâmetros da empresa (Ctrl+H)</source>
        <translation>Change history of the company&apos;s parameters (Ctrl+H)</translation>
    </message>
    <message>
        <source>Parâmetros do Módulo Suprimentos</source>
        <translation>Supplies Module Parameters</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Co&amp;mparar</source>
        <translation>Co&amp;mpare</translation>
    </message>
    <message>
        <source>Compara os parâmetros de duas empresas e copia configurações de uma para outra</source>
        <translation>Compares two companies&apos; parameters and copies settings from one to the other</translation>
    </message>
    <message>
        <source>Comparar</source>
        <translation>Compare</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais_Comparacao</name>
    <message>
        <source>Arquivo de parâmetros</source>
        <translation>Parameters file</translation>
    </message>
    <message>
        <source>Arquivos de parâmetros (*.json)</source>
        <translation>Parameters files (*.json)</translation>
    </message>
    <message>
        <source>Configuração</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Arquivo %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Escolha a empresa de destino.</source>
        <translation>Choose the target company.</translation>
    </message>
    <message>
        <source>Escolha a empresa de origem.</source>
        <translation>Choose the source company.</translation>
    </message>
    <message>
        <source>Escolha empresas diferentes para origem e destino.</source>
        <translation>Choose different companies as source and target.</translation>
    </message>
    <message>
        <source>Outras</source>
        <translation>Others</translation>
    </message>
    <message numerus="yes">
        <source>%n diferença(s)</source>
        <translation>
            <numerusform>%n difference</numerusform>
            <numerusform>%n differences</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n linha(s) mostrada(s)</source>
        <translation>
            <numerusform>%n line shown</numerusform>
            <numerusform>%n lines shown</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare as empresas antes de copiar.</source>
        <translation>Compare the companies before copying.</translation>
    </message>
    <message>
        <source>Marque as configurações que serão copiadas.</source>
        <translation>Tick the settings to copy.</translation>
    </message>
    <message numerus="yes">
        <source>Copiar %n configuração(ões) marcada(s) para a empresa %1?</source>
        <translation>
            <numerusform>Copy %n ticked setting into company %1?</numerusform>
            <numerusform>Copy %n ticked settings into company %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nada foi gravado.</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>Configurações copiadas para a empresa %1.</source>
        <translation>Settings copied into company %1.</translation>
    </message>
    <message>
        <source>A origem é um arquivo: escolha uma empresa para exportar.</source>
        <translation>The source is a file: choose a company to export.</translation>
    </message>
    <message>
        <source>Exporta Arquivo</source>
        <translation>Export File</translation>
    </message>
    <message>
        <source>A empresa %1 não tem parâmetros cadastrados.</source>
        <translation>Company %1 has no parameters.</translation>
    </message>
    <message>
        <source>Parâmetros gravados em %1.</source>
        <translation>Parameters written to %1.</translation>
    </message>
    <message>
        <source>A listagem não está disponível neste módulo.</source>
        <translation>The listing is not available in this module.</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
    <message>
        <source>Exporta CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Arquivos CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Comparação gravada em %1.</source>
        <translation>Comparison written to %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais_Detalhe</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor válido.</source>
        <translation>&apos;%1&apos; is not a valid value.</translation>
    </message>
    <message>
        <source>.:: Adivertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Agente não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Agent not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Auto Texto não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Auto text not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Categoria Saída não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Outbound category not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Condição Pagamento não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Payment terms not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contabil não encontrada!</source>
        <translation>ATTENTION! Ledger account not found!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contabil não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Ledger account not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contábil Desativada!</source>
        <translation>ATTENTION! Ledger account deactivated!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Empresa Local não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Local company not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Collection type not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Collection type not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Título não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Document type not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Fornecedor não encontrado.</source>
        <translation>ATTENTION! Supplier not found.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Moeda não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Currency not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Objeto Custo não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Cost object not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Objeto de Custo não encontrado.</source>
        <translation>ATTENTION! Cost object not found.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Ocorrência não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Occurrence not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tabela Preço não encontrado. Por favor verifique.</source>
        <translation>ATTENTION! Price list not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tipo Baixa não encontrada. Por favor verifique.</source>
        <translation>ATTENTION! Settlement type not found. Please check.</translation>
    </message>
    <message>
        <source>Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!</source>
        <translation>When the notification option is ticked, the auto text is required!</translation>
    </message>
    <message>
        <source>As requisições não atendidas serão canceladas automaticamente a partir do próximo dia. Confirma a operação ?</source>
        <translation>Unfulfilled requisitions will be cancelled automatically from the next day on. Do you confirm?</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Produtos %1 a %2 conflita com a Faixa de Serviços.</source>
        <translation>Attention! The Products numeric range %1 to %2 conflicts with the Services range.</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Produtos %1 a %2 conflita com a Faixa de Suprimentos.</source>
        <translation>Attention! The Products numeric range %1 to %2 conflicts with the Supplies range.</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Serviços %1 a %2 conflita com a Faixa de Produtos.</source>
        <translation>Attention! The Services numeric range %1 to %2 conflicts with the Products range.</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Serviços %1 a %2 conflita com a Faixa de Suprimentos.</source>
        <translation>Attention! The Services numeric range %1 to %2 conflicts with the Supplies range.</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Suprimentos %1 a %2 conflita com a Faixa de Produtos.</source>
        <translation>Attention! The Supplies numeric range %1 to %2 conflicts with the Products range.</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Suprimentos %1 a %2 conflita com a Faixa de Serviços.</source>
        <translation>Attention! The Supplies numeric range %1 to %2 conflicts with the Services range.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não localizado. Por favor verifique!</source>
        <translation>Attention! Warehouse not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This agent is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This employee is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <source>Atenção! Informe as Faixas Numéricas para Suprimentos, Produtos e Serviços!</source>
        <translation>Attention! Enter the numeric ranges for Supplies, Products and Services!</translation>
    </message>
    <message>
        <source>Atenção! Linha de Produto não Encontrada no Sistema! </source>
        <translation>Attention! Product Line not Found in the System! </translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!</source>
        <translation>Attention! Blocking reason for changes not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!</source>
        <translation>Attention! Blocking reason for new items not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio não localizado. Por favor verifique!</source>
        <translation>Attention! Blocking reason not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! Setor Responsável não localizado. Por favor verifique!</source>
        <translation>Attention! Responsible department not found. Please check!</translation>
    </message>
    <message>
        <source>Atenção! para ativar o controle de faixas numéricas é necessario que esteja ativa a utilização da versão mais recente do cadastro de Produtos, Suprimentos e Serviços.</source>
        <translation>Attention! To activate the numeric range control, the latest version of the Products, Supplies and Services register must be in use.</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Deseja excluir o registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Detalhes de Parâmetros do Módulo Suprimentos</source>
        <translation>Supplies Module Parameter Details</translation>
    </message>
    <message>
        <source>Escolha a empresa antes de incluir materiais.</source>
        <translation>Choose the company before adding materials.</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Funcionário Inexistente !</source>
        <translation>Employee does not exist!</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Já existe cadastro de Parâmetros Materiais para esta empresa !</source>
        <translation>Materials Parameters already exist for this company!</translation>
    </message>
    <message>
        <source>Linha Produto</source>
        <translation>Product Line</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>O código informado não é um número inteiro válido: %1</source>
        <translation>The code entered is not a valid whole number: %1</translation>
    </message>
    <message>
        <source>O valor %1 está fora da faixa permitida para &quot;%2&quot;: de %3 a %4.</source>
        <translation>The value %1 is outside the allowed range for &quot;%2&quot;: %3 to %4.</translation>
    </message>
    <message>
        <source>O valor %1 tem mais casas decimais do que &quot;%2&quot; aceita: %3.</source>
        <translation>The value %1 has more decimal places than &quot;%2&quot; takes: %3.</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost object is not active!!</translation>
    </message>
    <message>
        <source>Operação não realizada! Dados conflitante com registros já cadastrados.</source>
        <translation>Operation not performed! The data conflicts with records already entered.</translation>
    </message>
    <message>
        <source>Para marcar Gerar Adiantamento os parâmetros Utiliza Abatimento de Título, Gerar Título Receber e Gerar Ocorrência precisam estar desmarcados! Verifique!</source>
        <translation>To tick Create Advance, the Use Title Abatement, Create Receivable Title and Create Occurrence parameters must be unticked! Please check!</translation>
    </message>
    <message>
        <source>Para marcar Gerar Ocorrência os parâmetros Utiliza Abatimento de Título, Gerar Título Receber e Gerar Adiantamento precisam estar desmarcados! Verifique!</source>
        <translation>To tick Create Occurrence, the Use Title Abatement, Create Receivable Title and Create Advance parameters must be unticked! Please check!</translation>
    </message>
    <message>
        <source>Para marcar Gerar Título Receber o parâmetro Utiliza Abatimento de Título precisa estar desmarcado! Verifique!</source>
        <translation>To tick Create Receivable Title, the Use Title Abatement parameter must be unticked! Please check!</translation>
    </message>
    <message>
        <source>Para marcar Utiliza Abatimento de Título o parâmetro Gerar Título Receber precisa estar desmarcado! Verifique!</source>
        <translation>To tick Use Title Abatement, the Create Receivable Title parameter must be unticked! Please check!</translation>
    </message>
    <message>
        <source>Prefixo 2</source>
        <translation>Prefix 2</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Quantidade Participantes</source>
        <translation>Number of Participants</translation>
    </message>
    <message>
        <source>Quantidade participantes deve ser informado.</source>
        <translation>The number of participants must be entered.</translation>
    </message>
    <message>
        <source>Simples</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Tipo Código Barras</source>
        <translation>Barcode Type</translation>
    </message>
    <message>
        <source>Tipo de movimentação informado para a entrada dos materiais da requisição no almoxarifado de destino inválido! Por favor verifique se o Tipo de Movimentação Informado é de Entrada!</source>
        <translation>The movement type entered for receiving requisition materials at the destination warehouse is invalid! Please check that it is a receipt type!</translation>
    </message>
    <message>
        <source>Tipo de movimentação informado para o Retorno dos materiais da requisição inválido! Por favor verifique se o Tipo de Movimentação Informado é de Entrada!</source>
        <translation>The movement type entered for returning requisition materials is invalid! Please check that it is a receipt type!</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>VALOR INICIAL %1  -  VALOR FINAL %2  -  PARTICIPANTES %3</source>
        <translation>INITIAL VALUE %1  -  FINAL VALUE %2  -  PARTICIPANTS %3</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final Value</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial Value</translation>
    </message>
    <message>
        <source>Valor final deve ser informado.</source>
        <translation>The final value must be entered.</translation>
    </message>
    <message>
        <source>Valor final deve ser maior que o valor inicial.</source>
        <translation>The final value must be greater than the initial value.</translation>
    </message>
    <message>
        <source>Valor inicial deve ser informado.</source>
        <translation>The initial value must be entered.</translation>
    </message>
    <message>
        <source>não é uma hora válida!</source>
        <translation>Not a valid time!</translation>
    </message>
    <message>
        <source>É Necessário Informar um Tipo de Movimentação que esteja marcado: &quot;Saída&quot;, &quot;Manutenção Industrial&quot; e &quot;Informar Ordem de Serviço&quot;!</source>
        <translation>Enter a movement type marked &quot;Issue&quot;, &quot;Industrial Maintenance&quot; and &quot;Enter Work Order&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação para Notas Referenciadas!</source>
        <translation>A movement type for referenced invoices is required!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que a &quot;Classificação&quot; seja &quot;Devolução&quot; e a &quot;Operação&quot; de &quot;Entrada&quot; !</source>
        <translation>Enter a movement type whose &quot;Classification&quot; is &quot;Return&quot; and whose &quot;Operation&quot; is &quot;Receipt&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que a &quot;Classificação&quot; seja &quot;Devolução&quot; e a &quot;Operação&quot; de &quot;Saída&quot; !</source>
        <translation>Enter a movement type whose &quot;Classification&quot; is &quot;Return&quot; and whose &quot;Operation&quot; is &quot;Issue&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>Enter a movement type whose kind affects the cost and whose &quot;Operation&quot; is &quot;Receipt&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo, atribua valor zero e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>Enter a movement type whose kind affects the cost, assigns a zero value and whose &quot;Operation&quot; is &quot;Receipt&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie não incida valor no custo e a &quot;Operação&quot; seja de &quot;Saída&quot; !</source>
        <translation>Enter a movement type whose kind does not affect the cost and whose &quot;Operation&quot; is &quot;Issue&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação!</source>
        <translation>A stock movement type is required!</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Lista das páginas: escolha uma para mostrá-la</source>
        <translation>List of the pages: choose one to show it</translation>
    </message>
    <message>
        <source>Localizar configuração...</source>
        <translation>Find setting...</translation>
    </message>
    <message>
        <source>Digite parte do nome de uma configuração e escolha-a na lista para ir até ela</source>
        <translation>Type part of a setting&apos;s name and choose it in the list to go to it</translation>
    </message>
    <message>
        <source>Não agendado</source>
        <translation>Not scheduled</translation>
    </message>
    <message>
        <source>As alterações do registro serão gravadas antes de alterar as linhas de produto. Deseja continuar?</source>
        <translation>The record&apos;s changes will be saved before the product lines are changed. Do you want to continue?</translation>
    </message>
    <message>
        <source>Incluindo os materiais escolhidos...</source>
        <translation>Adding the chosen materials...</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais_Historico</name>
    <message>
        <source>(Todos)</source>
        <translation>(All)</translation>
    </message>
    <message>
        <source>A data inicial do período é posterior à data final.</source>
        <translation>The start date of the period is after its end date.</translation>
    </message>
    <message>
        <source>A listagem não está disponível neste módulo.</source>
        <translation>Listings are not available in this module.</translation>
    </message>
    <message>
        <source>Arquivos CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Exporta CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Histórico de Alterações - Empresa %1</source>
        <translation>Change history - Company %1</translation>
    </message>
    <message>
        <source>Histórico gravado em %1.</source>
        <translation>History saved to %1.</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Old value</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>(valor protegido)</source>
        <translation>(protected value)</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches for the text anywhere in the field</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches for the text at the end of the field</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches for the text at the start of the field</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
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
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>A pesquisa de seleção múltipla precisa da coluna SEL.</source>
        <translation>A multiple-selection search needs the SEL column.</translation>
    </message>
    <message>
        <source>A pesquisa não tem a coluna %1.</source>
        <translation>The search has no column %1.</translation>
    </message>
    <message>
        <source>A pesquisa retorna %1 colunas; a grade mostra no máximo %2.</source>
        <translation>The search returns %1 columns; the grid shows at most %2.</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the statuses, &quot;Active&quot; or &quot;Inactive&quot;.</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalBase</name>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>Nenhum registro encontrado.</source>
        <translation>No records found.</translation>
    </message>
    <message>
        <source>Pesquisa de %1</source>
        <translation>Search for %1</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalColunas</name>
    <message>
        <source>Informe o valor a pesquisar em %1.</source>
        <translation>Enter the value to search for in %1.</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaMaterialFamiliaGrupo</name>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Marcados: %1 de %2</source>
        <translation>Ticked: %1 of %2</translation>
    </message>
    <message>
        <source>Nenhum material está listado. Use &quot;Localiza&quot; para listar os materiais antes de marcá-los ou desmarcá-los.</source>
        <translation>No materials are listed. Use &quot;Find&quot; to list the materials before ticking or clearing them.</translation>
    </message>
    <message>
        <source>Lendo os materiais...</source>
        <translation>Reading the materials...</translation>
    </message>
    <message>
        <source>Desmarcando os materiais...</source>
        <translation>Clearing the materials...</translation>
    </message>
    <message>
        <source>Marcando os materiais...</source>
        <translation>Ticking the materials...</translation>
    </message>
    <message>
        <source>Guardando a escolha...</source>
        <translation>Keeping the choice...</translation>
    </message>
    <message>
        <source>Este campo aceita somente um código numérico, de até 15 algarismos.</source>
        <translation>This field takes only a numeric code of up to 15 digits.</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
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
        <source>&apos;%1&apos; não é uma hora válida!</source>
        <translation>&apos;%1&apos; is not a valid time!</translation>
    </message>
    <message>
        <source>Atenção! Já existe um outro JOB cadastrado no horário: %1  , deseja realmente alterar o horário do JOB?</source>
        <translation>Attention! Another JOB is already scheduled at: %1. Do you really want to change the JOB time?</translation>
    </message>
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
</context>
<context>
    <name>TRelatorioPadrao</name>
    <message>
        <source>Exportar para CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Exportar para CSV...</source>
        <translation>Export to CSV...</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Planilha CSV (*.csv)</source>
        <translation>CSV spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>Salvar como PDF...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>Salvar como PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TituloDaColuna</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>TransferenciaParametros</name>
    <message>
        <source>O valor de %1 no arquivo não é um número válido.</source>
        <translation>The value of %1 in the file is not a valid number.</translation>
    </message>
    <message>
        <source>O valor de %1 no arquivo não é um texto.</source>
        <translation>The value of %1 in the file is not a text.</translation>
    </message>
    <message>
        <source>O valor de %1 no arquivo passa de %2 caracteres.</source>
        <translation>The value of %1 in the file is longer than %2 characters.</translation>
    </message>
    <message>
        <source>O valor de %1 no arquivo não é uma data válida.</source>
        <translation>The value of %1 in the file is not a valid date.</translation>
    </message>
    <message>
        <source>Uma linha da lista %1 no arquivo não tem um número válido em %2.</source>
        <translation>A row of the list %1 in the file has no valid number in %2.</translation>
    </message>
    <message>
        <source>A lista %1 do arquivo não é uma lista.</source>
        <translation>The list %1 in the file is not a list.</translation>
    </message>
    <message>
        <source>A lista %1 do arquivo tem mais de %2 linhas.</source>
        <translation>The list %1 in the file has more than %2 rows.</translation>
    </message>
    <message>
        <source>Uma linha da lista %1 do arquivo não é um objeto.</source>
        <translation>A row of the list %1 in the file is not an object.</translation>
    </message>
    <message>
        <source>Valor final deve ser maior que o valor inicial.</source>
        <translation>The final value must be greater than the initial value.</translation>
    </message>
    <message>
        <source>As faixas de participantes do arquivo se sobrepõem: %1 a %2 e %3 a %4.</source>
        <translation>The file&apos;s participant ranges overlap: %1 to %2 and %3 to %4.</translation>
    </message>
    <message>
        <source>Uma linha da lista %1 do arquivo não tem um usuário válido.</source>
        <translation>A row of the list %1 in the file has no valid user.</translation>
    </message>
    <message>
        <source>Uma linha da lista %1 do arquivo tem um tipo de código de barras inválido.</source>
        <translation>A row of the list %1 in the file has an invalid barcode type.</translation>
    </message>
    <message>
        <source>Uma linha da lista %1 do arquivo tem uma linha de produto inválida.</source>
        <translation>A row of the list %1 in the file has an invalid product line.</translation>
    </message>
    <message>
        <source>A lista %1 do arquivo repete a linha %2.</source>
        <translation>The list %1 in the file repeats the row %2.</translation>
    </message>
    <message>
        <source>O arquivo traz a tabela desconhecida %1.</source>
        <translation>The file names the unknown table %1.</translation>
    </message>
    <message>
        <source>O arquivo traz a configuração desconhecida %1.</source>
        <translation>The file names the unknown setting %1.</translation>
    </message>
    <message>
        <source>O arquivo traz a configuração %1 mais de uma vez.</source>
        <translation>The file names the setting %1 more than once.</translation>
    </message>
    <message>
        <source>O código de %1 no arquivo é inválido.</source>
        <translation>The code of %1 in the file is invalid.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: %2</source>
        <translation>The file %1 could not be opened: %2</translation>
    </message>
    <message>
        <source>O arquivo %1 é grande demais para um arquivo de parâmetros (%2 MB; o limite é %3 MB).</source>
        <translation>The file %1 is too large for a parameters file (%2 MB; the limit is %3 MB).</translation>
    </message>
    <message>
        <source>O arquivo é grande demais para um arquivo de parâmetros (o limite é %1 MB).</source>
        <translation>The file is too large for a parameters file (the limit is %1 MB).</translation>
    </message>
    <message>
        <source>O arquivo está vazio.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>O arquivo está incompleto ou danificado (termina antes do fim, posição %1).</source>
        <translation>The file is incomplete or damaged (it ends too early, position %1).</translation>
    </message>
    <message>
        <source>O arquivo não é um arquivo JSON válido (posição %1: %2).</source>
        <translation>The file is not a valid JSON file (position %1: %2).</translation>
    </message>
    <message>
        <source>O arquivo não é um arquivo de parâmetros do módulo Suprimentos.</source>
        <translation>The file is not a parameters file of the Supplies module.</translation>
    </message>
    <message>
        <source>O arquivo não informa a versão do seu formato.</source>
        <translation>The file does not state its format&apos;s version.</translation>
    </message>
    <message>
        <source>O arquivo foi gravado no formato %1, mais novo que o deste módulo (até %2). Atualize o módulo para importá-lo.</source>
        <translation>The file was written in format %1, newer than this module&apos;s (up to %2). Update the module to import it.</translation>
    </message>
    <message>
        <source>O arquivo não traz as configurações.</source>
        <translation>The file holds no settings.</translation>
    </message>
    <message>
        <source>O arquivo traz configurações demais.</source>
        <translation>The file holds too many settings.</translation>
    </message>
    <message>
        <source>Uma configuração do arquivo não é um objeto.</source>
        <translation>A setting in the file is not an object.</translation>
    </message>
    <message>
        <source>Uma configuração do arquivo não diz sua tabela e coluna.</source>
        <translation>A setting in the file does not name its table and column.</translation>
    </message>
    <message>
        <source>As listas do arquivo não estão no formato esperado.</source>
        <translation>The file&apos;s lists are not in the expected format.</translation>
    </message>
    <message>
        <source>pertence a outra empresa</source>
        <translation>belongs to another company</translation>
    </message>
    <message>
        <source>é uma empresa que o usuário não pode ver</source>
        <translation>is a company the user may not see</translation>
    </message>
    <message>
        <source>está inativo</source>
        <translation>is inactive</translation>
    </message>
    <message>
        <source>Empresa de destino</source>
        <translation>Target company</translation>
    </message>
    <message>
        <source>não existe</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>linha de produto que não existe no destino</source>
        <translation>product line the target does not have</translation>
    </message>
    <message>
        <source>código ambíguo no destino</source>
        <translation>code ambiguous in the target</translation>
    </message>
    <message>
        <source>não é um usuário do sistema no destino</source>
        <translation>is not a user of the system in the target</translation>
    </message>
    <message>
        <source>não existe no destino</source>
        <translation>does not exist in the target</translation>
    </message>
    <message>
        <source>%1: o código %2 %3.</source>
        <translation>%1: the code %2 %3.</translation>
    </message>
    <message>
        <source>%1 (configuração: %2)</source>
        <translation>%1 (setting: %2)</translation>
    </message>
    <message>
        <source>A cópia foi cancelada; nada foi gravado.</source>
        <translation>The copy was cancelled; nothing was written.</translation>
    </message>
    <message>
        <source>A empresa %1 não tem parâmetros cadastrados ou o usuário não pode vê-la.</source>
        <translation>Company %1 has no parameters or the user may not see it.</translation>
    </message>
    <message>
        <source>Parâmetros da empresa %1 gravados em %2.</source>
        <translation>Parameters of company %1 written to %2.</translation>
    </message>
    <message>
        <source>Nada foi gravado.</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>O arquivo %1 pode ser importado na empresa %2; nada foi gravado.</source>
        <translation>The file %1 can be imported into company %2; nothing was written.</translation>
    </message>
    <message>
        <source>Parâmetros do arquivo %1 importados na empresa %2.</source>
        <translation>Parameters of the file %1 imported into company %2.</translation>
    </message>
    <message>
        <source>O banco de dados recusou a gravação: o usuário não tem permissão para alterar os parâmetros desta empresa.</source>
        <translation>The database refused the write: the user may not change this company&apos;s parameters.</translation>
    </message>
    <message>
        <source>O banco de dados recusou a operação.</source>
        <translation>The database refused the operation.</translation>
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
    <message>
        <source>Sem permissão para usar a sequência %1.</source>
        <translation>No permission to use the sequence %1.</translation>
    </message>
</context>
<context>
    <name>quaro::db::Field</name>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>quaro::db::Query</name>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário.</source>
        <translation>The record was changed or deleted by another user.</translation>
    </message>
</context>
<context>
    <name>quaro::db::Values</name>
    <message>
        <source>&apos;%1&apos; não é um número válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
</context>
<context>
    <name>quaro::db::sql</name>
    <message>
        <source>O texto informado contém um caractere nulo (código 0), que o banco de dados não aceita. Remova esse caractere e tente novamente.</source>
        <translation>The text entered contains a null character (code 0), which the database does not accept. Remove that character and try again.</translation>
    </message>
    <message>
        <source>comentário na posição %1</source>
        <translation>comment at position %1</translation>
    </message>
    <message>
        <source>separador de instruções (;) na posição %1</source>
        <translation>statement separator (;) at position %1</translation>
    </message>
    <message>
        <source>parêntese fechado na posição %1 sem um aberto antes</source>
        <translation>closing parenthesis at position %1 without an opening one before it</translation>
    </message>
    <message>
        <source>parêntese aberto na posição %1 sem fechamento</source>
        <translation>opening parenthesis at position %1 that is never closed</translation>
    </message>
    <message>
        <source>aspas abertas na posição %1 sem fechamento</source>
        <translation>quotes opened at position %1 that are never closed</translation>
    </message>
    <message>
        <source>Texto recusado no filtro: %1.</source>
        <translation>Text refused in the filter: %1.</translation>
    </message>
</context>
<context>
    <name>quaro::lookup::TCampoCodificado</name>
    <message>
        <source>Pesquisar (F3)</source>
        <translation>Search (F3)</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>quaro::ui::DBEdit</name>
    <message>
        <source>&apos;%1&apos; não é um número válido</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida!</source>
        <translation>&apos;%1&apos; is not a valid date!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma hora válida!</source>
        <translation>&apos;%1&apos; is not a valid time!</translation>
    </message>
    <message>
        <source>Este campo aceita uma data na forma dd/mm/aaaa, somente com algarismos.</source>
        <translation>This field takes a date as dd/mm/yyyy, digits only.</translation>
    </message>
    <message>
        <source>Este campo aceita uma hora na forma hh:mm, somente com algarismos.</source>
        <translation>This field takes a time as hh:mm, digits only.</translation>
    </message>
    <message>
        <source>Este campo aceita no máximo %1 caracteres: o que passou disso ficou de fora.</source>
        <translation>This field takes at most %1 characters: whatever went past that was left out.</translation>
    </message>
    <message>
        <source>Este campo aceita somente algarismos.</source>
        <translation>This field takes digits only.</translation>
    </message>
    <message>
        <source>Este campo aceita somente algarismos e a vírgula, com até %1 casas decimais.</source>
        <translation>This field takes digits and the decimal comma only, with up to %1 decimal places.</translation>
    </message>
</context>
<context>
    <name>quaro::ui::DBMemo</name>
    <message>
        <source>Este campo aceita no máximo %1 caracteres: o que passou disso ficou de fora.</source>
        <translation>This field takes at most %1 characters: whatever went past that was left out.</translation>
    </message>
</context>
<context>
    <name>quaro::ui::DBSpinEdit</name>
    <message>
        <source>Este campo aceita um número inteiro de %1 a %2.</source>
        <translation>This field takes a whole number from %1 to %2.</translation>
    </message>
</context>
</TS>
