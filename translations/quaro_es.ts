<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>ModuleFrame</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la computadora local.</translation>
    </message>
</context>
<context>
    <name>RegrasGravacaoParametros</name>
    <message>
        <source>Gerar Titulo a Pagar para o Diferencial de Alíquota</source>
        <translation>Generar Título a Pagar por el Diferencial de Alícuota</translation>
    </message>
    <message>
        <source>Vencimento no Próximo Mês</source>
        <translation>Vencimiento en el Próximo Mes</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Layout (%1) está inactivo! Por favor, verifique. </translation>
    </message>
    <message>
        <source>Empresa Deve Ser Informada !</source>
        <translation>¡Debe informar la Empresa!</translation>
    </message>
    <message>
        <source>Porta Impressão Etiquetas Deve Ser Informado !</source>
        <translation>¡Debe informar el Puerto de Impresión de Etiquetas!</translation>
    </message>
    <message>
        <source>Dias Futuros Estoque Deve Ser Informado !</source>
        <translation>¡Debe informar los Días Futuros de Stock!</translation>
    </message>
    <message>
        <source>Devolução Nota Entrada Deve Ser Informado !</source>
        <translation>¡Debe informar la Devolución de Factura de Entrada!</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Entrada Deve Ser Informado !</source>
        <translation>¡Debe informar la Cancelación Dev. F. Entrada!</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Saída Deve Ser Informado !</source>
        <translation>¡Debe informar la Cancelación Dev. F. Salida!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório marcar ao menos uma opção para Devolução Financeira. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio marcar al menos una opción de Devolución Financiera. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Suprimentos. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio informar la Devolución Financiera Predeterminada de Suministros. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Matéria-Prima. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio informar la Devolución Financiera Predeterminada de Materia Prima. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Tipo Baixa Inválido !</source>
        <translation>¡Tipo de Baja inválido!</translation>
    </message>
    <message>
        <source>Tipo Baixa Deve Ser Informado !</source>
        <translation>¡Debe informar el Tipo de Baja!</translation>
    </message>
    <message>
        <source>Informe os dados corretamente ! Informe o campo &quot;Dias&quot; maior que zero &quot;0&quot; !</source>
        <translation>¡Informe los datos correctamente! ¡Informe el campo &quot;Días&quot; mayor que cero &quot;0&quot;!</translation>
    </message>
    <message>
        <source>Auto Texto para Follow-Up não foi informado!</source>
        <translation>¡No se informó el Texto Automático para Follow-Up!</translation>
    </message>
    <message>
        <source>Tipo de movimentação não permitido! Informe um tipo de movimentação de saída!</source>
        <translation>¡Tipo de movimiento no permitido! ¡Informe un tipo de movimiento de salida!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Categoria Saída não localizada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Categoría de Salida no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Agente não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Agente no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tabela Preço não localizada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Lista de Precios no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Condição Pagamento não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Condición de Pago no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Tipo de Cobro no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya Especie incida en el costo y cuya &quot;Operación&quot; sea de &quot;Entrada&quot;!</translation>
    </message>
    <message>
        <source>Auto Texto para Processo WEB não foi informado!</source>
        <translation>¡No se informó el Texto Automático para el Proceso WEB!</translation>
    </message>
    <message>
        <source>Auto Texto não é valido para o Processo WEB. Por favor verifique!</source>
        <translation>El Texto Automático no es válido para el Proceso WEB. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Link para Processo WEB não foi informado!</source>
        <translation>¡No se informó el Enlace para el Proceso WEB!</translation>
    </message>
    <message>
        <source>O campo Auto Texto não foi informado. Por favor, verifique.</source>
        <translation>No se informó el campo Texto Automático. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Urgente não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Solicitud Urgente no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Normal não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Solicitud Normal no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Processo Compra não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Proceso de Compra no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Requisição Material não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Requisición de Material no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Reenvio não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Reenvío no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo e-mail Destinatário deve estar preenchido. Por favor, verifique.</source>
        <translation>El campo e-mail Destinatario debe estar completo. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser menor ou igual a 0 Mb!</source>
        <translation>¡El tamaño del adjunto no puede ser menor o igual a 0 Mb!</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser maior que 100 Mb!</source>
        <translation>¡El tamaño del adjunto no puede ser mayor que 100 Mb!</translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Agente está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Agente (%1) não está cadastrado no Sistema. Verificar o Cadastro de Agentes! </source>
        <translation>¡Atención! Este Agente (%1) no está registrado en el Sistema. ¡Verifique el Registro de Agentes! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Empleado está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário (%1) não está cadastrado no Sistema. Verificar o Cadastro de Funcionários! </source>
        <translation>¡Atención! Este Empleado (%1) no está registrado en el Sistema. ¡Verifique el Registro de Empleados! </translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Empresa Local. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Empresa Local. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Moeda. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Moneda. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Conta Contabil. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Cuenta Contable. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie de Cobrança. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Tipo de Cobro. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie Título. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Especie de Título. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Agente. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Agente. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Empresa Local. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo se debe completar el campo Empresa Local. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Espécie Título. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo se debe completar el campo Especie de Título. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Tipo Baixa. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo se debe completar el campo Tipo de Baja. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Conta Conbábil. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo se debe completar el campo Cuenta Contable. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Objeto Custo. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo se debe completar el campo Objeto de Costo. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Ocorrência deve ser preenchido o campo Ocorrência. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Ocurrencia se debe completar el campo Ocurrencia. ¡Verifique!</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de notificação, o auto texto se torna obrigatório!</source>
        <translation>¡Al marcar la opción de envío de notificación, el texto automático es obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de &quot;Enviar Notificação Prazo Entrega&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Enviar Notificación Plazo de Entrega&quot;, el Horario de Ejecución es obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Almoxarifado para Reservas torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Generar Reserva de Materiales para Ejecución de Preventivas&quot;, el Almacén para Reservas es obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o campo de Dias para Reservas torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Generar Reserva de Materiales para Ejecución de Preventivas&quot;, el campo Días para Reservas es obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Generar Reserva de Materiales para Ejecución de Preventivas&quot;, el Horario de Ejecución es obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Inclusão torna-se obrigatório</source>
        <translation>Al marcar la opción &quot;Utiliza Workflow para Productos&quot;, el Motivo de Inactivación en la Inclusión es obligatorio</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de Bloqueo de Inclusión no encontrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Alteração torna-se obrigatório</source>
        <translation>Al marcar la opción &quot;Utiliza Workflow para Productos&quot;, el Motivo de Inactivación en la Modificación es obligatorio</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de Bloqueo de Modificación no encontrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Setor Responsável, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el Sector Responsable, pestaña Normativa BRC -&gt; Recepción de Materiales Rastreados. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Motivo Bloqueio, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el Motivo de Bloqueo, pestaña Normativa BRC -&gt; Recepción de Materiales Rastreados. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o Fornecedor torna-se obrigatório!</source>
        <translation>¡Atención! Al marcar la opción &quot;%1&quot;, el Proveedor es obligatorio!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, a Conta Contábil torna-se obrigatória!</source>
        <translation>¡Atención! Al marcar la opción &quot;%1&quot;, la Cuenta Contable es obligatoria!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar um &quot;Objeto Custo&quot; para a &quot;Conta Contábil&quot;!</source>
        <translation>¡Atención! ¡Es obligatorio informar un &quot;Objeto de Costo&quot; para la &quot;Cuenta Contable&quot;!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o Prefixo Documento torna-se obrigatória!</source>
        <translation>¡Atención! Al marcar la opción &quot;%1&quot;, el Prefijo del Documento es obligatorio!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o %2 torna-se obrigatório!</source>
        <translation>¡Atención! Al marcar la opción &quot;%1&quot;, &quot;%2&quot; es obligatorio!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>O filtro não está disponível neste módulo.</source>
        <translation>El filtro no está disponible en este módulo.</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Visualiza o registro corrente</source>
        <translation>Visualiza el registro actual</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>A listagem não está disponível neste módulo.</source>
        <translation>El listado no está disponible en este módulo.</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais</name>
    <message>
        <source>Parâmetros do Módulo Suprimentos</source>
        <translation>Parámetros del Módulo Suministros</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais_Detalhe</name>
    <message>
        <source>Detalhes de Parâmetros do Módulo Suprimentos</source>
        <translation>Detalles de Parámetros del Módulo Suministros</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Busca el texto en cualquier parte del campo</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Busca el texto al inicio del campo</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Busca el texto al final del campo</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalBase</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalColunas</name>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TParametros_Materiais_Dados</name>
    <message>
        <source>Não foi possível excluir! O Parâmetro desta empresa possui itens!
Por favor, verifique na aba compras, sub-aba Usuários.</source>
        <translation>¡No fue posible borrar! ¡El parámetro de esta empresa tiene ítems!
Por favor, verifique en la pestaña Compras, subpestaña Usuarios.</translation>
    </message>
    <message>
        <source>Serviço de monitoramento CRIADO com sucesso! (Job 200000)</source>
        <translation>¡Servicio de monitoreo CREADO con éxito! (Job 200000)</translation>
    </message>
    <message>
        <source>Serviço de monitoramento EXCLUÍDO com sucesso! (Job 200000)</source>
        <translation>¡Servicio de monitoreo BORRADO con éxito! (Job 200000)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma hora válida!</source>
        <translation>¡&apos;%1&apos; no es una hora válida!</translation>
    </message>
    <message>
        <source>Atenção! Já existe um outro JOB cadastrado no horário: %1  , deseja realmente alterar o horário do JOB?</source>
        <translation>¡Atención! Ya existe otro JOB registrado en el horario: %1. ¿Desea realmente cambiar el horario del JOB?</translation>
    </message>
</context>
<context>
    <name>U_Rotinas_Sessao</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
</context>
</TS>
