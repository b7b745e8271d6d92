<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Comparacao_Parametros</name>
    <message>
        <source>Comparação de Parâmetros</source>
        <translation>Comparación de Parámetros</translation>
    </message>
    <message>
        <source>&amp;Copia</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copia as configurações marcadas da origem para o destino</source>
        <translation>Copia las configuraciones marcadas del origen al destino</translation>
    </message>
    <message>
        <source>Exporta &amp;Arquivo</source>
        <translation>Exporta &amp;Archivo</translation>
    </message>
    <message>
        <source>Grava as configurações da empresa de origem num arquivo de parâmetros</source>
        <translation>Graba las configuraciones de la empresa de origen en un archivo de parámetros</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime a comparação mostrada</source>
        <translation>Imprime la comparación mostrada</translation>
    </message>
    <message>
        <source>E&amp;xporta CSV</source>
        <translation>E&amp;xporta CSV</translation>
    </message>
    <message>
        <source>Grava a comparação mostrada num arquivo CSV</source>
        <translation>Graba la comparación mostrada en un archivo CSV</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fecha a comparação</source>
        <translation>Cierra la comparación</translation>
    </message>
    <message>
        <source>&amp;Origem:</source>
        <translation>&amp;Origen:</translation>
    </message>
    <message>
        <source>A&amp;rquivo...</source>
        <translation>A&amp;rchivo...</translation>
    </message>
    <message>
        <source>&amp;Destino:</source>
        <translation>&amp;Destino:</translation>
    </message>
    <message>
        <source>Co&amp;mparar</source>
        <translation>Co&amp;mparar</translation>
    </message>
    <message>
        <source>&amp;Localizar:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>parte do nome da configuração</source>
        <translation>parte del nombre de la configuración</translation>
    </message>
    <message>
        <source>Somente di&amp;ferenças</source>
        <translation>Solo di&amp;ferencias</translation>
    </message>
</context>
<context>
    <name>Corpo_Parametros_Materiais_Detalhe</name>
    <message>
        <source>Detalhes de Parâmetros do Módulo Suprimentos</source>
        <translation>Detalles de Parámetros del Módulo Suministros</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>F_PesquisaMaterialFamiliaGrupo</name>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Pesquisa Família (F3)</source>
        <translation>Buscar Familia (F3)</translation>
    </message>
    <message>
        <source>Pesquisa Grupo (F3)</source>
        <translation>Buscar Grupo (F3)</translation>
    </message>
    <message>
        <source>Pesquisa Material</source>
        <translation>Búsqueda de Material</translation>
    </message>
    <message>
        <source>Pesquisa Material (F3)</source>
        <translation>Buscar Material (F3)</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Expandir Itens</source>
        <translation>Expandir Ítems</translation>
    </message>
    <message>
        <source>Retrair Itens</source>
        <translation>Contraer Ítems</translation>
    </message>
</context>
<context>
    <name>Historico_Parametros</name>
    <message>
        <source>&amp;Até:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>&amp;Campo:</source>
        <translation>&amp;Campo:</translation>
    </message>
    <message>
        <source>&amp;De:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;Filtrar</source>
        <translation>&amp;Filtrar</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xporta CSV</source>
        <translation>E&amp;xportar CSV</translation>
    </message>
    <message>
        <source>Grava o histórico mostrado num arquivo CSV</source>
        <translation>Guarda el historial mostrado en un archivo CSV</translation>
    </message>
    <message>
        <source>Histórico de Alterações</source>
        <translation>Historial de cambios</translation>
    </message>
    <message>
        <source>Imprime o histórico mostrado</source>
        <translation>Imprime el historial mostrado</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fecha o histórico</source>
        <translation>Cierra el historial</translation>
    </message>
</context>
<context>
    <name>Legendas</name>
    <message>
        <source>%1 - descrição</source>
        <translation>%1 - descripción</translation>
    </message>
</context>
<context>
    <name>ModuleFrame</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la computadora local.</translation>
    </message>
</context>
<context>
    <name>Pagina_Alcada</name>
    <message>
        <source>Alçada</source>
        <translation>Nivel de Aprobación</translation>
    </message>
    <message>
        <source>Utiliza Alçada Mínimo</source>
        <translation>Utiliza Nivel de Aprobación Mínimo</translation>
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
        <translation>Texto Automático</translation>
    </message>
    <message>
        <source>Compras</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Considerar Desconto O.C. na Nota de Entrada</source>
        <translation>Considerar Descuento O.C. en la Factura de Entrada</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Cotización</translation>
    </message>
    <message>
        <source>Cálculo Prazo Entrega da Ordem Compra a partir</source>
        <translation>Cálculo Plazo de Entrega de la Orden de Compra a partir de</translation>
    </message>
    <message>
        <source>Data Aprovação da O.C.</source>
        <translation>Fecha Aprobación de la O.C.</translation>
    </message>
    <message>
        <source>Data Emissão da O.C.</source>
        <translation>Fecha Emisión de la O.C.</translation>
    </message>
    <message>
        <source>Data Envio da O.C.</source>
        <translation>Fecha Envío de la O.C.</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Direta</source>
        <translation>Directa</translation>
    </message>
    <message>
        <source>Distribuição Financeira</source>
        <translation>Distribución Financiera</translation>
    </message>
    <message>
        <source>Enquanto Não Tiver Aprovada</source>
        <translation>Mientras No Esté Aprobada</translation>
    </message>
    <message>
        <source>Enquanto Não Tiver Gerado O.C</source>
        <translation>Mientras No Haya Generado O.C</translation>
    </message>
    <message>
        <source>Enviar Notificação Prazo Entrega</source>
        <translation>Enviar Notificación Plazo de Entrega</translation>
    </message>
    <message>
        <source>Envio Manual Pendências Entrega</source>
        <translation>Envío Manual Pendientes de Entrega</translation>
    </message>
    <message>
        <source>Exclui Usuário</source>
        <translation>Borra Usuario</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Fator Estoque Segurança</source>
        <translation>Factor Stock de Seguridad</translation>
    </message>
    <message>
        <source>Follow-Up</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Formato Condição Pagamento</source>
        <translation>Formato Condición de Pago</translation>
    </message>
    <message>
        <source>Formato E-Mail / Web</source>
        <translation>Formato E-Mail / Web</translation>
    </message>
    <message>
        <source>Funcionário Responsável</source>
        <translation>Empleado Responsable</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Horário Execução</source>
        <translation>Horario de Ejecución</translation>
    </message>
    <message>
        <source>ID Job</source>
        <translation>ID Job</translation>
    </message>
    <message>
        <source>Imprime Prazo de Pagamento na Ordem Compra</source>
        <translation>Imprime Plazo de Pago en la Orden de Compra</translation>
    </message>
    <message>
        <source>Inclui Usuário</source>
        <translation>Incluye Usuario</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Mb</source>
        <translation>Mb</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoreo</translation>
    </message>
    <message>
        <source>Monitorar Processo Compra</source>
        <translation>Monitorear Proceso de Compra</translation>
    </message>
    <message>
        <source>Notificar Nota de Entrada Fechada</source>
        <translation>Notificar Factura de Entrada Cerrada</translation>
    </message>
    <message>
        <source>Notificar Ordem de Compra Aprovada</source>
        <translation>Notificar Orden de Compra Aprobada</translation>
    </message>
    <message>
        <source>Notificar Ordem de Compra Reprovada</source>
        <translation>Notificar Orden de Compra Rechazada</translation>
    </message>
    <message>
        <source>Notificar Processo de Compra Liberado para Aprovação</source>
        <translation>Notificar Proceso de Compra Liberado para Aprobación</translation>
    </message>
    <message>
        <source>Notificar Solicitação de Compra Aprovada</source>
        <translation>Notificar Solicitud de Compra Aprobada</translation>
    </message>
    <message>
        <source>Notificar Solicitação de Compra Reprovada</source>
        <translation>Notificar Solicitud de Compra Rechazada</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Participantes</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Percentual Tempo Atingido</source>
        <translation>Porcentaje Tiempo Alcanzado</translation>
    </message>
    <message>
        <source>Percentual Tolerância para Alteração de Prazo de Pagamento (Baseado no Prazo Médio)</source>
        <translation>Tolerancia para Cambio de Plazo de Pago (Basada en el Plazo Promedio)</translation>
    </message>
    <message>
        <source>Permissão para Baixar Divergência Nota Entrada Suprimentos</source>
        <translation>Permiso para Dar de Baja Divergencia Factura de Entrada Suministros</translation>
    </message>
    <message>
        <source>Permitir mais que um Vencedor para o mesmo Material</source>
        <translation>Permitir más de un Ganador para el mismo Material</translation>
    </message>
    <message>
        <source>Por Data Vencimento</source>
        <translation>Por Fecha de Vencimiento</translation>
    </message>
    <message>
        <source>Por Dias Vencimento</source>
        <translation>Por Días de Vencimiento</translation>
    </message>
    <message>
        <source>Por Item</source>
        <translation>Por Ítem</translation>
    </message>
    <message>
        <source>Prazo Pagamento em Dias</source>
        <translation>Plazo de Pago en Días</translation>
    </message>
    <message>
        <source>Processo Web</source>
        <translation>Proceso Web</translation>
    </message>
    <message>
        <source>Próxima Execução</source>
        <translation>Próxima Ejecución</translation>
    </message>
    <message>
        <source>Qtd. Horas Processo Compra</source>
        <translation>Cant. Horas Proceso de Compra</translation>
    </message>
    <message>
        <source>Qtd. Horas Reenvio</source>
        <translation>Cant. Horas Reenvío</translation>
    </message>
    <message>
        <source>Qtd. Horas Requisição Material</source>
        <translation>Cant. Horas Requisición Material</translation>
    </message>
    <message>
        <source>Qtd. Horas Solicitação Normal</source>
        <translation>Cant. Horas Solicitud Normal</translation>
    </message>
    <message>
        <source>Qtd. Horas Solicitação Urgente</source>
        <translation>Cant. Horas Solicitud Urgente</translation>
    </message>
    <message>
        <source>Reenviar Monitoramento</source>
        <translation>Reenviar Monitoreo</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Solicitação Automática</source>
        <translation>Solicitud Automática</translation>
    </message>
    <message>
        <source>Tamanho Máximo Anexo(Mega)</source>
        <translation>Tamaño Máximo Adjunto(Mega)</translation>
    </message>
    <message>
        <source>URL Aplicação WEB</source>
        <translation>URL Aplicación WEB</translation>
    </message>
    <message>
        <source>URL Criptografia</source>
        <translation>URL Cifrado</translation>
    </message>
    <message>
        <source>Usuários</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Utiliza Notify</source>
        <translation>Utiliza Notify</translation>
    </message>
    <message>
        <source>Utiliza Processo WEB</source>
        <translation>Utiliza Proceso WEB</translation>
    </message>
    <message>
        <source>e-Mail Destinatário</source>
        <translation>e-Mail Destinatario</translation>
    </message>
    <message>
        <source>e-Mail Destinatário C.C</source>
        <translation>e-Mail Destinatario C.C</translation>
    </message>
    <message>
        <source>Última Execução</source>
        <translation>Última Ejecución</translation>
    </message>
    <message>
        <source>Única</source>
        <translation>Única</translation>
    </message>
    <message>
        <source>Única Solicitação de Compra por Material</source>
        <translation>Única Solicitud de Compra por Material</translation>
    </message>
    <message>
        <source>Permite Objeto de Custo Relacionado a bem baixado</source>
        <translation>Permite Objeto de Costo Relacionado a bien dado de baja</translation>
    </message>
    <message>
        <source>Inclui Faixa de Participantes</source>
        <translation>Incluye Rango de Participantes</translation>
    </message>
    <message>
        <source>Exclui Faixa de Participantes</source>
        <translation>Borra Rango de Participantes</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
</context>
<context>
    <name>Pagina_CustoMedio</name>
    <message>
        <source>Custo Médio</source>
        <translation>Costo Promedio</translation>
    </message>
    <message>
        <source>Desconto Produtos com Substituição PIS/COFINS</source>
        <translation>Descuento Productos con Sustitución PIS/COFINS</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
</context>
<context>
    <name>Pagina_DIFAL</name>
    <message>
        <source>Antecipa dia vencimento caso este não seja dia útil</source>
        <translation>Anticipa día de vencimiento si no es día hábil</translation>
    </message>
    <message>
        <source>Competência</source>
        <translation>Competencia</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>DIFAL</source>
        <translation>DIFAL</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha de Pago</translation>
    </message>
    <message>
        <source>Dia Vencimento</source>
        <translation>Día de Vencimiento</translation>
    </message>
    <message>
        <source>Fato Gerador Vencimento</source>
        <translation>Hecho Generador Vencimiento</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Marcar automaticamente o Diferencial de Alíquota do Grupo Estoque da Nota de Entrada</source>
        <translation>Marcar automáticamente el Diferencial de Alícuota del Grupo Stock de la Factura de Entrada</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Factura de Entrada</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Parametrizado</source>
        <translation>Parametrizado</translation>
    </message>
    <message>
        <source>Prefixo Documento</source>
        <translation>Prefijo Documento</translation>
    </message>
    <message>
        <source>Vencimento no Próximo Mês</source>
        <translation>Vencimiento en el Próximo Mes</translation>
    </message>
    <message>
        <source>Gerar Título a Pagar para o Diferencial de Alíquota</source>
        <translation>Generar Título a Pagar para el Diferencial de Alícuota</translation>
    </message>
</context>
<context>
    <name>Pagina_Devolucao</name>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Categoria Saída</source>
        <translation>Categoría Salida</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Default Matéria-Prima</source>
        <translation>Predeterminado Materia Prima</translation>
    </message>
    <message>
        <source>Default Suprimento</source>
        <translation>Predeterminado Suministro</translation>
    </message>
    <message>
        <source>Devolução</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Devolução Financeira</source>
        <translation>Devolución Financiera</translation>
    </message>
    <message>
        <source>Devolução de Nota de Entrada com Recepção Física</source>
        <translation>Devolución de Factura de Entrada con Recepción Física</translation>
    </message>
    <message>
        <source>Dias para Vencimento</source>
        <translation>Días para Vencimiento</translation>
    </message>
    <message>
        <source>Empresa Local</source>
        <translation>Empresa Local</translation>
    </message>
    <message>
        <source>Empresa local</source>
        <translation>Empresa local</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie de Cobro</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Especie Título</translation>
    </message>
    <message>
        <source>Financeiro</source>
        <translation>Financiero</translation>
    </message>
    <message>
        <source>Gerar Adiantamento</source>
        <translation>Generar Anticipo</translation>
    </message>
    <message>
        <source>Gerar Ocorrência</source>
        <translation>Generar Ocurrencia</translation>
    </message>
    <message>
        <source>Gerar Título Receber</source>
        <translation>Generar Título a Cobrar</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Permite alterar Devolução Financeira</source>
        <translation>Permite modificar Devolución Financiera</translation>
    </message>
    <message>
        <source>Tabela Preço</source>
        <translation>Tabla de Precios</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo de Baja</translation>
    </message>
    <message>
        <source>Utiliza Abatimento de Título</source>
        <translation>Utiliza Descuento de Título</translation>
    </message>
</context>
<context>
    <name>Pagina_FiltroGlobal</name>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Añade &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre Paréntesis</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Distinto</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>E&amp;xcluir</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra Paréntesis</translation>
    </message>
    <message>
        <source>Filtros &amp;salvos</source>
        <translation>Filtros guardado&amp;s</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o Igual</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o Igual</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Sal&amp;var...</source>
        <translation>&amp;Guardar...</translation>
    </message>
</context>
<context>
    <name>Pagina_Geral</name>
    <message>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Complemento Título</source>
        <translation>Complemento Título</translation>
    </message>
    <message>
        <source>Data Início Transferências</source>
        <translation>Fecha Inicio Transferencias</translation>
    </message>
    <message>
        <source>Espécie Título</source>
        <translation>Especie Título</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Imprime Etiqueta Código de Barras</source>
        <translation>Imprime Etiqueta Código de Barras</translation>
    </message>
    <message>
        <source>Isenta IPI</source>
        <translation>Exento IPI</translation>
    </message>
    <message>
        <source>Layout Etiqueta Material</source>
        <translation>Diseño Etiqueta Material</translation>
    </message>
    <message>
        <source>Motivo Bloqueio Alteração</source>
        <translation>Motivo Bloqueo Modificación</translation>
    </message>
    <message>
        <source>Motivo Bloqueio Inclusão</source>
        <translation>Motivo Bloqueo Inclusión</translation>
    </message>
    <message>
        <source>Período Consumo Compra</source>
        <translation>Período Consumo Compra</translation>
    </message>
    <message>
        <source>Porta Impressão Etiquetas</source>
        <translation>Puerto Impresión Etiquetas</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Suprimentos</source>
        <translation>Suministros</translation>
    </message>
    <message>
        <source>Utiliza Workflow para Produtos</source>
        <translation>Utiliza Workflow para Productos</translation>
    </message>
    <message>
        <source>Validar Valor Combinado CTe na Nota de Entrada</source>
        <translation>Validar Valor Acordado CTe en la Factura de Entrada</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Utiliza Devolução Funcionário (Requisições)</source>
        <translation>Utiliza Devolución Empleado (Requisiciones)</translation>
    </message>
    <message>
        <source>Controle de Faixas Numéricas para Código de Suprimentos, Produtos e Serviços</source>
        <translation>Control de Rangos Numéricos para Código de Suministros, Productos y Servicios</translation>
    </message>
</context>
<context>
    <name>Pagina_NormativaBRC</name>
    <message>
        <source>Almoxarifado Recepção</source>
        <translation>Almacén Recepción</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Alterar Configurações</source>
        <translation>Modificar Configuraciones</translation>
    </message>
    <message>
        <source>Configuração conversão Material para Produto</source>
        <translation>Configuración conversión Material a Producto</translation>
    </message>
    <message>
        <source>Enviar itens recepcionados ao Controle de Qualidade</source>
        <translation>Enviar ítems recibidos al Control de Calidad</translation>
    </message>
    <message>
        <source>Motivo Bloqueio</source>
        <translation>Motivo Bloqueo</translation>
    </message>
    <message>
        <source>Normativa BRC</source>
        <translation>Normativa BRC</translation>
    </message>
    <message>
        <source>Recepção de Materiais Rastreados</source>
        <translation>Recepción de Materiales Rastreados</translation>
    </message>
    <message>
        <source>Setor Responsável</source>
        <translation>Sector Responsable</translation>
    </message>
    <message>
        <source>Utiliza Normativa BRC na Rastreabilidade do Recebimento</source>
        <translation>Utiliza Normativa BRC en la Trazabilidad de la Recepción</translation>
    </message>
</context>
<context>
    <name>Pagina_NotaEnergia</name>
    <message>
        <source>Grupo Tensão</source>
        <translation>Grupo Tensión</translation>
    </message>
    <message>
        <source>Nota Energia Elétrica</source>
        <translation>Factura Energía Eléctrica</translation>
    </message>
    <message>
        <source>Tipo Ligação</source>
        <translation>Tipo de Conexión</translation>
    </message>
</context>
<context>
    <name>Pagina_Requisicoes</name>
    <message>
        <source>Almoxarifado para Reservas</source>
        <translation>Almacén para Reservas</translation>
    </message>
    <message>
        <source>Bloquear requisição caso Código de Barras lido seja de material não presente na Requisição</source>
        <translation>Bloquear requisición si el Código de Barras leído es de un material que no está en la Requisición</translation>
    </message>
    <message>
        <source>Cancelar Requisições Pendentes após</source>
        <translation>Cancelar Requisiciones Pendientes después de</translation>
    </message>
    <message>
        <source>Exclui Material com leitura de Código de Barras Obrigatória</source>
        <translation>Borra Material con lectura de Código de Barras Obligatoria</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Gerar Reserva Materiais para Execução Preventivas</source>
        <translation>Generar Reserva de Materiales para Ejecución de Preventivas</translation>
    </message>
    <message>
        <source>Horário Execução</source>
        <translation>Horario de Ejecución</translation>
    </message>
    <message>
        <source>ID Job</source>
        <translation>ID Job</translation>
    </message>
    <message>
        <source>Imprime Vale Funcionário na Saída do Material</source>
        <translation>Imprime Vale de Empleado en la Salida del Material</translation>
    </message>
    <message>
        <source>Inclui Material com leitura de Código de Barras Obrigatória</source>
        <translation>Incluye Material con lectura de Código de Barras Obligatoria</translation>
    </message>
    <message>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <source>Próxima Execução</source>
        <translation>Próxima Ejecución</translation>
    </message>
    <message>
        <source>Requisições</source>
        <translation>Requisiciones</translation>
    </message>
    <message>
        <source>Reservar Materiais para Preventivas com até</source>
        <translation>Reservar Materiales para Preventivas con hasta</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Utiliza Saída de Materiais com Leitura de Código de Barras</source>
        <translation>Utiliza Salida de Materiales con Lectura de Código de Barras</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <source>dias execução</source>
        <translation>días de ejecución</translation>
    </message>
    <message>
        <source>Última Execução</source>
        <translation>Última Ejecución</translation>
    </message>
    <message>
        <source>Utiliza Leitura Crachá</source>
        <translation>Utiliza Lectura de Credencial</translation>
    </message>
    <message>
        <source>Materiais com leitura de Código de Barras Obrigatória</source>
        <translation>Materiales con lectura de Código de Barras Obligatoria</translation>
    </message>
</context>
<context>
    <name>Pagina_TipoMovimentacao</name>
    <message>
        <source>Ajuste Entrada (Recepção Física)</source>
        <translation>Ajuste Entrada (Recepción Física)</translation>
    </message>
    <message>
        <source>Ajuste Saída (Recepção Física)</source>
        <translation>Ajuste Salida (Recepción Física)</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <source>Baixa automática Faturamento</source>
        <translation>Baja automática Facturación</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Entrada</source>
        <translation>Cancelación Dev. F. Entrada</translation>
    </message>
    <message>
        <source>Cancelamento Dev. N. Saída</source>
        <translation>Cancelación Dev. F. Salida</translation>
    </message>
    <message>
        <source>Devolução Nota Entrada</source>
        <translation>Devolución Factura de Entrada</translation>
    </message>
    <message>
        <source>Devolução Requisição</source>
        <translation>Devolución Requisición</translation>
    </message>
    <message>
        <source>Dias Futuros Estoque</source>
        <translation>Días Futuros Stock</translation>
    </message>
    <message>
        <source>Entrada Balanço</source>
        <translation>Entrada Inventario</translation>
    </message>
    <message>
        <source>Entrada Requisição Almoxarifado</source>
        <translation>Entrada Requisición Almacén</translation>
    </message>
    <message>
        <source>Notas Referenciadas</source>
        <translation>Facturas Referenciadas</translation>
    </message>
    <message>
        <source>Ordem Serviço (Manut. Industrial)</source>
        <translation>Orden de Servicio (Mant. Industrial)</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisición</translation>
    </message>
    <message>
        <source>Retorno de Material Requisição</source>
        <translation>Retorno de Material Requisición</translation>
    </message>
    <message>
        <source>Saída Balanço</source>
        <translation>Salida Inventario</translation>
    </message>
    <message>
        <source>Tipo Movimentação Estoque</source>
        <translation>Tipo Movimiento de Stock</translation>
    </message>
</context>
<context>
    <name>RegrasGravacaoParametros</name>
    <message>
        <source>ATENÇÃO! Agente não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Agente no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Categoria Saída não localizada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Categoría de Salida no encontrada. Por favor, verifique.</translation>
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
        <source>ATENÇÃO! Tabela Preço não localizada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Lista de Precios no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Almoxarifado para Reservas torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Generar Reserva de Materiales para Ejecución de Preventivas&quot;, el Almacén para Reservas es obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Generar Reserva de Materiales para Ejecución de Preventivas&quot;, el Horario de Ejecución es obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Gerar Reserva Materiais para Execução Preventivas&quot;, o campo de Dias para Reservas torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Generar Reserva de Materiales para Ejecución de Preventivas&quot;, el campo Días para Reservas es obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Alteração torna-se obrigatório</source>
        <translation>Al marcar la opción &quot;Utiliza Workflow para Productos&quot;, el Motivo de Inactivación en la Modificación es obligatorio</translation>
    </message>
    <message>
        <source>Ao marcar a opção &quot;Utiliza Workflow para Produtos&quot;, o Motivo Inativar Inclusão torna-se obrigatório</source>
        <translation>Al marcar la opción &quot;Utiliza Workflow para Productos&quot;, el Motivo de Inactivación en la Inclusión es obligatorio</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de &quot;Enviar Notificação Prazo Entrega&quot;, o Horário Execução torna-se obrigatório!</source>
        <translation>¡Al marcar la opción &quot;Enviar Notificación Plazo de Entrega&quot;, el Horario de Ejecución es obligatorio!</translation>
    </message>
    <message>
        <source>Ao marcar opção de envio de notificação, o auto texto se torna obrigatório!</source>
        <translation>¡Al marcar la opción de envío de notificación, el texto automático es obligatorio!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, a Conta Contábil torna-se obrigatória!</source>
        <translation>¡Atención! Al marcar la opción &quot;%1&quot;, la Cuenta Contable es obligatoria!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o %2 torna-se obrigatório!</source>
        <translation>¡Atención! Al marcar la opción &quot;%1&quot;, &quot;%2&quot; es obligatorio!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o Fornecedor torna-se obrigatório!</source>
        <translation>¡Atención! Al marcar la opción &quot;%1&quot;, el Proveedor es obligatorio!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar a opção &quot;%1&quot;, o Prefixo Documento torna-se obrigatória!</source>
        <translation>¡Atención! Al marcar la opción &quot;%1&quot;, el Prefijo del Documento es obligatorio!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Conta Conbábil. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo se debe completar el campo Cuenta Contable. ¡Verifique!</translation>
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
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Objeto Custo. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo se debe completar el campo Objeto de Costo. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Tipo Baixa. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Anticipo se debe completar el campo Tipo de Baja. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Ocorrência deve ser preenchido o campo Ocorrência. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Ocurrencia se debe completar el campo Ocurrencia. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Agente. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Agente. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Conta Contabil. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Cuenta Contable. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Empresa Local. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Empresa Local. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie Título. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Especie de Título. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie de Cobrança. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Tipo de Cobro. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Moeda. Verifique!</source>
        <translation>¡Atención! Al marcar el campo Generar Título a Cobrar se debe completar el campo Moneda. ¡Verifique!</translation>
    </message>
    <message>
        <source>Atenção! Esse Agente (%1) não está cadastrado no Sistema. Verificar o Cadastro de Agentes! </source>
        <translation>¡Atención! Este Agente (%1) no está registrado en el Sistema. ¡Verifique el Registro de Agentes! </translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Agente está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário (%1) não está cadastrado no Sistema. Verificar o Cadastro de Funcionários! </source>
        <translation>¡Atención! Este Empleado (%1) no está registrado en el Sistema. ¡Verifique el Registro de Empleados! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Empleado está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de Bloqueo de Modificación no encontrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de Bloqueo de Inclusión no encontrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Matéria-Prima. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio informar la Devolución Financiera Predeterminada de Materia Prima. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Devolução Financeira Default Suprimentos. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio informar la Devolución Financiera Predeterminada de Suministros. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Motivo Bloqueio, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el Motivo de Bloqueo, pestaña Normativa BRC -&gt; Recepción de Materiales Rastreados. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Setor Responsável, aba Normativa BRC -&gt; Recepção de Materiais Rastreados. Por favor verifique!</source>
        <translation>¡Atención! Es obligatorio informar el Sector Responsable, pestaña Normativa BRC -&gt; Recepción de Materiales Rastreados. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar um &quot;Objeto Custo&quot; para a &quot;Conta Contábil&quot;!</source>
        <translation>¡Atención! ¡Es obligatorio informar un &quot;Objeto de Costo&quot; para la &quot;Cuenta Contable&quot;!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório marcar ao menos uma opção para Devolução Financeira. Por favor verifique.</source>
        <translation>¡Atención! Es obligatorio marcar al menos una opción de Devolución Financiera. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Auto Texto não é valido para o Processo WEB. Por favor verifique!</source>
        <translation>El Texto Automático no es válido para el Proceso WEB. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Auto Texto para Follow-Up não foi informado!</source>
        <translation>¡No se informó el Texto Automático para Follow-Up!</translation>
    </message>
    <message>
        <source>Auto Texto para Processo WEB não foi informado!</source>
        <translation>¡No se informó el Texto Automático para el Proceso WEB!</translation>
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
        <source>Devolução Nota Entrada Deve Ser Informado !</source>
        <translation>¡Debe informar la Devolución de Factura de Entrada!</translation>
    </message>
    <message>
        <source>Dias Futuros Estoque Deve Ser Informado !</source>
        <translation>¡Debe informar los Días Futuros de Stock!</translation>
    </message>
    <message>
        <source>Empresa Deve Ser Informada !</source>
        <translation>¡Debe informar la Empresa!</translation>
    </message>
    <message>
        <source>Informe os dados corretamente ! Informe o campo &quot;Dias&quot; maior que zero &quot;0&quot; !</source>
        <translation>¡Informe los datos correctamente! ¡Informe el campo &quot;Días&quot; mayor que cero &quot;0&quot;!</translation>
    </message>
    <message>
        <source>Link para Processo WEB não foi informado!</source>
        <translation>¡No se informó el Enlace para el Proceso WEB!</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Layout (%1) está inactivo! Por favor, verifique. </translation>
    </message>
    <message>
        <source>O campo Auto Texto não foi informado. Por favor, verifique.</source>
        <translation>No se informó el campo Texto Automático. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Processo Compra não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Proceso de Compra no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Reenvio não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Reenvío no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Requisição Material não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Requisición de Material no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Normal não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Solicitud Normal no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Qtde. Horas Solicitação Urgente não pode ser menor que 1. Por favor, verifique.</source>
        <translation>El campo Cant. Horas Solicitud Urgente no puede ser menor que 1. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo e-mail Destinatário deve estar preenchido. Por favor, verifique.</source>
        <translation>El campo e-mail Destinatario debe estar completo. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Porta Impressão Etiquetas Deve Ser Informado !</source>
        <translation>¡Debe informar el Puerto de Impresión de Etiquetas!</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser maior que 100 Mb!</source>
        <translation>¡El tamaño del adjunto no puede ser mayor que 100 Mb!</translation>
    </message>
    <message>
        <source>Tamanho do anexo não pode ser menor ou igual a 0 Mb!</source>
        <translation>¡El tamaño del adjunto no puede ser menor o igual a 0 Mb!</translation>
    </message>
    <message>
        <source>Tipo Baixa Deve Ser Informado !</source>
        <translation>¡Debe informar el Tipo de Baja!</translation>
    </message>
    <message>
        <source>Tipo Baixa Inválido !</source>
        <translation>¡Tipo de Baja inválido!</translation>
    </message>
    <message>
        <source>Tipo de movimentação não permitido! Informe um tipo de movimentação de saída!</source>
        <translation>¡Tipo de movimiento no permitido! ¡Informe un tipo de movimiento de salida!</translation>
    </message>
    <message>
        <source>Vencimento no Próximo Mês</source>
        <translation>Vencimiento en el Próximo Mes</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya Especie incida en el costo y cuya &quot;Operación&quot; sea de &quot;Entrada&quot;!</translation>
    </message>
    <message>
        <source>Gerar Título a Pagar para o Diferencial de Alíquota</source>
        <translation>Generar Título a Pagar para el Diferencial de Alícuota</translation>
    </message>
</context>
<context>
    <name>TCatalogoHistorico</name>
    <message>
        <source>Desmarcado</source>
        <translation>Desmarcado</translation>
    </message>
    <message>
        <source>Faixas de Participantes da Cotação</source>
        <translation>Rangos de participantes de la cotización</translation>
    </message>
    <message>
        <source>Linha de Produto do Grupo</source>
        <translation>Línea de producto del grupo</translation>
    </message>
    <message>
        <source>Linha de Produto do Grupo %1</source>
        <translation>Línea de producto del grupo %1</translation>
    </message>
    <message>
        <source>Marcado</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>Materiais com Leitura Obrigatória do Código de Barras</source>
        <translation>Materiales con lectura obligatoria del código de barras</translation>
    </message>
    <message>
        <source>Quantidade de Participantes</source>
        <translation>Cantidad de participantes</translation>
    </message>
    <message>
        <source>Tipo do Código de Barras</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Usuários Liberação Divergência NF</source>
        <translation>Usuarios que liberan divergencias de factura</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Identificação do Registro</source>
        <translation>Identificación del Registro</translation>
    </message>
    <message>
        <source>Sequência Exportação Compra</source>
        <translation>Secuencia Exportación Compra</translation>
    </message>
    <message>
        <source>Visualiza Sugestão de Compra</source>
        <translation>Visualiza Sugerencia de Compra</translation>
    </message>
    <message>
        <source>Compra Atualiza Tabela de Preço</source>
        <translation>Compra Actualiza Lista de Precios</translation>
    </message>
    <message>
        <source>Devolução Considera Desconto</source>
        <translation>Devolución Considera Descuento</translation>
    </message>
    <message>
        <source>Assunto do E-mail de Pedido de Cotação</source>
        <translation>Asunto del E-mail de Pedido de Cotización</translation>
    </message>
    <message>
        <source>Texto do E-mail de Pedido de Cotação</source>
        <translation>Texto del E-mail de Pedido de Cotización</translation>
    </message>
    <message>
        <source>Assunto do Convite de Cotação Web</source>
        <translation>Asunto de la Invitación de Cotización Web</translation>
    </message>
    <message>
        <source>Texto do Convite de Cotação Web</source>
        <translation>Texto de la Invitación de Cotización Web</translation>
    </message>
    <message>
        <source>Assunto do E-mail da Ordem de Compra</source>
        <translation>Asunto del E-mail de la Orden de Compra</translation>
    </message>
    <message>
        <source>Texto do E-mail da Ordem de Compra</source>
        <translation>Texto del E-mail de la Orden de Compra</translation>
    </message>
    <message>
        <source>Usuário InvoiceCare</source>
        <translation>Usuario InvoiceCare</translation>
    </message>
    <message>
        <source>Senha InvoiceCare</source>
        <translation>Contraseña InvoiceCare</translation>
    </message>
    <message>
        <source>E-mail InvoiceCare</source>
        <translation>E-mail InvoiceCare</translation>
    </message>
    <message>
        <source>Endereço InvoiceCare</source>
        <translation>Dirección InvoiceCare</translation>
    </message>
    <message>
        <source>Tolerância Alteração Prazo Pagamento (unidade)</source>
        <translation>Tolerancia Cambio Plazo de Pago (unidad)</translation>
    </message>
    <message>
        <source>Tolerância Alteração Prazo Pagamento</source>
        <translation>Tolerancia Cambio Plazo de Pago</translation>
    </message>
    <message>
        <source>Período Consumo Compra (início)</source>
        <translation>Período Consumo Compra (inicio)</translation>
    </message>
    <message>
        <source>Período Consumo Compra (fim)</source>
        <translation>Período Consumo Compra (fin)</translation>
    </message>
    <message>
        <source>Origem do Objeto Custo DIFAL</source>
        <translation>Origen del Objeto de Costo DIFAL</translation>
    </message>
    <message>
        <source>Identificação da Configuração</source>
        <translation>Identificación de la Configuración</translation>
    </message>
    <message>
        <source>Nome da Instalação</source>
        <translation>Nombre de la Instalación</translation>
    </message>
    <message>
        <source>Plano de Contas Unificado</source>
        <translation>Plan de Cuentas Unificado</translation>
    </message>
    <message>
        <source>Cadastro de Produtos pelos Suprimentos</source>
        <translation>Registro de Productos por Suministros</translation>
    </message>
    <message>
        <source>Utiliza Workflow</source>
        <translation>Utiliza Workflow</translation>
    </message>
    <message>
        <source>Casas Decimais de Quantidade</source>
        <translation>Decimales de Cantidad</translation>
    </message>
    <message>
        <source>Casas Decimais de Valor</source>
        <translation>Decimales de Valor</translation>
    </message>
    <message>
        <source>Faixa Numérica: Ativar</source>
        <translation>Rango Numérico: Activar</translation>
    </message>
    <message>
        <source>Faixa Numérica Suprimentos (início)</source>
        <translation>Rango Numérico Suministros (inicio)</translation>
    </message>
    <message>
        <source>Faixa Numérica Suprimentos (fim)</source>
        <translation>Rango Numérico Suministros (fin)</translation>
    </message>
    <message>
        <source>Faixa Numérica Produtos (início)</source>
        <translation>Rango Numérico Productos (inicio)</translation>
    </message>
    <message>
        <source>Faixa Numérica Produtos (fim)</source>
        <translation>Rango Numérico Productos (fin)</translation>
    </message>
    <message>
        <source>Faixa Numérica Serviços (início)</source>
        <translation>Rango Numérico Servicios (inicio)</translation>
    </message>
    <message>
        <source>Faixa Numérica Serviços (fim)</source>
        <translation>Rango Numérico Servicios (fin)</translation>
    </message>
    <message>
        <source>Faixa Numérica: Usuário da Ativação</source>
        <translation>Rango Numérico: Usuario de la Activación</translation>
    </message>
    <message>
        <source>Faixa Numérica: Data da Ativação</source>
        <translation>Rango Numérico: Fecha de la Activación</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Linha de Produto</source>
        <translation>Línea de Producto</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Simples</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Prefixo 2</source>
        <translation>Prefijo 2</translation>
    </message>
    <message>
        <source>De %1 a %2</source>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>%1: %2 participante(s)</source>
        <translation>%1: %2 participante(s)</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 dia(s)</source>
        <translation>%1 día(s)</translation>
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
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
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
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>Deseja ler o registro novamente? O que foi digitado será descartado.</source>
        <translation>¿Desea leer el registro nuevamente? Lo que fue digitado será descartado.</translation>
    </message>
    <message>
        <source>O registro não existe mais: outro usuário o excluiu.</source>
        <translation>El registro ya no existe: otro usuario lo borró.</translation>
    </message>
    <message>
        <source>Deseja ler o registro novamente para ver o que foi gravado?</source>
        <translation>¿Desea leer el registro nuevamente para ver lo que se grabó?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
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
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>A listagem não está disponível neste módulo.</source>
        <translation>El listado no está disponible en este módulo.</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
    <message>
        <source>O filtro não está disponível neste módulo.</source>
        <translation>El filtro no está disponible en este módulo.</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Visualiza o registro corrente</source>
        <translation>Visualiza el registro actual</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Remover filtro</source>
        <translation>Quitar filtro</translation>
    </message>
    <message>
        <source>Mostra a lista sem o critério do filtro</source>
        <translation>Muestra la lista sin el criterio del filtro</translation>
    </message>
    <message>
        <source>Filtro aplicado: %1</source>
        <translation>Filtro aplicado: %1</translation>
    </message>
    <message>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <source>sim</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Permissões nesta tela:</source>
        <translation>Permisos en esta pantalla:</translation>
    </message>
    <message>
        <source>Incluir: %1</source>
        <translation>Incluir: %1</translation>
    </message>
    <message>
        <source>Alterar: não (os registros abrem só para visualização)</source>
        <translation>Modificar: no (los registros se abren solo para visualización)</translation>
    </message>
    <message>
        <source>Alterar: sim</source>
        <translation>Modificar: sí</translation>
    </message>
    <message>
        <source>Excluir: %1</source>
        <translation>Borrar: %1</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>A conexão com o banco de dados foi perdida e já foi restabelecida. A operação não foi concluída: tente novamente.</source>
        <translation>Se perdió la conexión con la base de datos y ya fue restablecida. La operación no se completó: intente nuevamente.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.</source>
        <translation>Se perdió la conexión con la base de datos. Cierre el sistema e ingrese nuevamente.</translation>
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
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Copiar informações técnicas</source>
        <translation>&amp;Copiar información técnica</translation>
    </message>
    <message>
        <source>Copia a mensagem e o texto técnico do erro, para enviar ao suporte</source>
        <translation>Copia el mensaje y el texto técnico del error, para enviar al soporte</translation>
    </message>
    <message>
        <source>Conexão perdida</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>Sem conexão com o banco de dados</source>
        <translation>Sin conexión con la base de datos</translation>
    </message>
    <message>
        <source>Operação não concluída</source>
        <translation>Operación no concluida</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados. Verifique se o servidor está disponível e tente novamente.</source>
        <translation>No fue posible conectar a la base de datos. Verifique si el servidor está disponible e intente nuevamente.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>(nenhum)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha inválida!</translation>
    </message>
    <message>
        <source>Deseja abri-lo para correção?</source>
        <translation>¿Desea abrirlo para corregirlo?</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Distinto de</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>Estilo válido : DD/MM/AAAA</source>
        <translation>Formato válido: DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Excluir o filtro salvo &quot;%1&quot;?</source>
        <translation>¿Borrar el filtro guardado &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Já existe um filtro salvo com o nome &quot;%1&quot;. Deseja substituí-lo?</source>
        <translation>Ya existe un filtro guardado con el nombre &quot;%1&quot;. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡Ningún campo fue seleccionado!</translation>
    </message>
    <message>
        <source>Nome do filtro:</source>
        <translation>Nombre del filtro:</translation>
    </message>
    <message>
        <source>O filtro &quot;%1&quot; não existe mais.</source>
        <translation>El filtro &quot;%1&quot; ya no existe.</translation>
    </message>
    <message>
        <source>O filtro salvo &quot;%1&quot; não pode mais ser aplicado.</source>
        <translation>El filtro guardado &quot;%1&quot; ya no puede aplicarse.</translation>
    </message>
    <message>
        <source>O nome do filtro pode ter no máximo 60 caracteres.</source>
        <translation>El nombre del filtro puede tener como máximo 60 caracteres.</translation>
    </message>
    <message>
        <source>Salvar filtro</source>
        <translation>Guardar filtro</translation>
    </message>
    <message>
        <source>Selecione o filtro salvo a excluir.</source>
        <translation>Seleccione el filtro guardado que desea borrar.</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor Final</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor Inicial</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.</source>
        <translation>Verifique que el CRITERIO DE SELECCIÓN no tenga errores.</translation>
    </message>
    <message>
        <source>%1 (decrescente)</source>
        <translation>%1 (descendente)</translation>
    </message>
    <message>
        <source>O critério tenta gravar dados (por exemplo, chamando uma rotina que grava). Um filtro só pode ler.</source>
        <translation>El criterio intenta grabar datos (por ejemplo, llamando a una rutina que graba). Un filtro solo puede leer.</translation>
    </message>
    <message>
        <source>O critério cita o campo &quot;%1&quot;, que esta lista não tem.</source>
        <translation>El criterio cita el campo &quot;%1&quot;, que esta lista no tiene.</translation>
    </message>
    <message>
        <source>O critério cita um campo que esta lista não tem.</source>
        <translation>El criterio cita un campo que esta lista no tiene.</translation>
    </message>
    <message>
        <source>O critério não está escrito corretamente: confira as aspas, os parênteses e os operadores.</source>
        <translation>El criterio no está escrito correctamente: revise las comillas, los paréntesis y los operadores.</translation>
    </message>
    <message>
        <source>Um valor do critério não combina com o tipo do campo (por exemplo, um texto num campo numérico).</source>
        <translation>Un valor del criterio no corresponde al tipo del campo (por ejemplo, un texto en un campo numérico).</translation>
    </message>
    <message>
        <source>Uma data ou hora do critério não é válida.</source>
        <translation>Una fecha u hora del criterio no es válida.</translation>
    </message>
    <message>
        <source>O critério usa uma função ou um operador que não existe para estes tipos de valor.</source>
        <translation>El criterio usa una función o un operador que no existe para estos tipos de valor.</translation>
    </message>
    <message>
        <source>Você não tem permissão para ler um dado que o critério usa.</source>
        <translation>Usted no tiene permiso para leer un dato que el criterio usa.</translation>
    </message>
    <message>
        <source>O critério divide um valor por zero.</source>
        <translation>El criterio divide un valor por cero.</translation>
    </message>
    <message>
        <source>O critério cita uma tabela que não existe.</source>
        <translation>El criterio cita una tabla que no existe.</translation>
    </message>
    <message>
        <source>O critério demorou demais e foi cancelado.</source>
        <translation>El criterio tardó demasiado y fue cancelado.</translation>
    </message>
    <message>
        <source>O banco de dados recusou o critério.</source>
        <translation>La base de datos rechazó el criterio.</translation>
    </message>
    <message>
        <source>O critério não pode ter comentários (&quot;--&quot; ou &quot;/*&quot;).</source>
        <translation>El criterio no puede tener comentarios (&quot;--&quot; o &quot;/*&quot;).</translation>
    </message>
    <message>
        <source>O critério não pode ter ponto e vírgula (;): ele é uma única condição.</source>
        <translation>El criterio no puede tener punto y coma (;): es una única condición.</translation>
    </message>
    <message>
        <source>O critério fecha um parêntese que ele não abriu.</source>
        <translation>El criterio cierra un paréntesis que no abrió.</translation>
    </message>
    <message>
        <source>O critério abre um parêntese que ele não fecha.</source>
        <translation>El criterio abre un paréntesis que no cierra.</translation>
    </message>
    <message>
        <source>O critério abre aspas que ele não fecha.</source>
        <translation>El criterio abre comillas que no cierra.</translation>
    </message>
    <message>
        <source>Campo: %1</source>
        <translation>Campo: %1</translation>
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
        <source>&amp;Histórico</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Histórico de alterações dos parâmetros da empresa (Ctrl+H)</source>
        <translation>Historial de cambios de los parámetros de la empresa (Ctrl+H)</translation>
    </message>
    <message>
        <source>Parâmetros do Módulo Suprimentos</source>
        <translation>Parámetros del Módulo Suministros</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Co&amp;mparar</source>
        <translation>Com&amp;parar</translation>
    </message>
    <message>
        <source>Compara os parâmetros de duas empresas e copia configurações de uma para outra</source>
        <translation>Compara los parámetros de dos empresas y copia configuraciones de una a otra</translation>
    </message>
    <message>
        <source>Comparar</source>
        <translation>Comparar</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais_Comparacao</name>
    <message>
        <source>Arquivo de parâmetros</source>
        <translation>Archivo de parámetros</translation>
    </message>
    <message>
        <source>Arquivos de parâmetros (*.json)</source>
        <translation>Archivos de parámetros (*.json)</translation>
    </message>
    <message>
        <source>Configuração</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Arquivo %1</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Escolha a empresa de destino.</source>
        <translation>Elija la empresa de destino.</translation>
    </message>
    <message>
        <source>Escolha a empresa de origem.</source>
        <translation>Elija la empresa de origen.</translation>
    </message>
    <message>
        <source>Escolha empresas diferentes para origem e destino.</source>
        <translation>Elija empresas diferentes para origen y destino.</translation>
    </message>
    <message>
        <source>Outras</source>
        <translation>Otras</translation>
    </message>
    <message numerus="yes">
        <source>%n diferença(s)</source>
        <translation>
            <numerusform>%n diferencia</numerusform>
            <numerusform>%n diferencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n linha(s) mostrada(s)</source>
        <translation>
            <numerusform>%n línea mostrada</numerusform>
            <numerusform>%n líneas mostradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare as empresas antes de copiar.</source>
        <translation>Compare las empresas antes de copiar.</translation>
    </message>
    <message>
        <source>Marque as configurações que serão copiadas.</source>
        <translation>Marque las configuraciones que se copiarán.</translation>
    </message>
    <message numerus="yes">
        <source>Copiar %n configuração(ões) marcada(s) para a empresa %1?</source>
        <translation>
            <numerusform>¿Copiar %n configuración marcada a la empresa %1?</numerusform>
            <numerusform>¿Copiar %n configuraciones marcadas a la empresa %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nada foi gravado.</source>
        <translation>No se grabó nada.</translation>
    </message>
    <message>
        <source>Configurações copiadas para a empresa %1.</source>
        <translation>Configuraciones copiadas a la empresa %1.</translation>
    </message>
    <message>
        <source>A origem é um arquivo: escolha uma empresa para exportar.</source>
        <translation>El origen es un archivo: elija una empresa para exportar.</translation>
    </message>
    <message>
        <source>Exporta Arquivo</source>
        <translation>Exporta Archivo</translation>
    </message>
    <message>
        <source>A empresa %1 não tem parâmetros cadastrados.</source>
        <translation>La empresa %1 no tiene parámetros registrados.</translation>
    </message>
    <message>
        <source>Parâmetros gravados em %1.</source>
        <translation>Parámetros grabados en %1.</translation>
    </message>
    <message>
        <source>A listagem não está disponível neste módulo.</source>
        <translation>El listado no está disponible en este módulo.</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
    <message>
        <source>Exporta CSV</source>
        <translation>Exporta CSV</translation>
    </message>
    <message>
        <source>Arquivos CSV (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Comparação gravada em %1.</source>
        <translation>Comparación grabada en %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais_Detalhe</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor válido.</source>
        <translation>&apos;%1&apos; no es un valor válido.</translation>
    </message>
    <message>
        <source>.:: Adivertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Agente não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Agente no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Auto Texto não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Texto automático no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Categoria Saída não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Categoría de salida no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Condição Pagamento não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Condición de pago no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contabil não encontrada!</source>
        <translation>¡ATENCIÓN! ¡Cuenta contable no encontrada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contabil não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Cuenta contable no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Conta Contábil Desativada!</source>
        <translation>¡ATENCIÓN! ¡Cuenta contable desactivada!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Empresa Local não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Empresa local no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Tipo de cobro no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Cobrança não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Tipo de cobro no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Espécie Título não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Tipo de título no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Fornecedor não encontrado.</source>
        <translation>¡ATENCIÓN! Proveedor no encontrado.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Moeda não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Moneda no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Objeto Custo não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Objeto de costo no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Objeto de Custo não encontrado.</source>
        <translation>¡ATENCIÓN! Objeto de costo no encontrado.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Ocorrência não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ocurrencia no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tabela Preço não encontrado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Lista de precios no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Tipo Baixa não encontrada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Tipo de baja no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!</source>
        <translation>¡Al marcar la opción de envío de notificación, el texto automático es obligatorio!</translation>
    </message>
    <message>
        <source>As requisições não atendidas serão canceladas automaticamente a partir do próximo dia. Confirma a operação ?</source>
        <translation>Las requisiciones no atendidas se cancelarán automáticamente a partir del día siguiente. ¿Confirma la operación?</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Produtos %1 a %2 conflita com a Faixa de Serviços.</source>
        <translation>¡Atención! El rango numérico de Productos %1 a %2 entra en conflicto con el rango de Servicios.</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Produtos %1 a %2 conflita com a Faixa de Suprimentos.</source>
        <translation>¡Atención! El rango numérico de Productos %1 a %2 entra en conflicto con el rango de Suministros.</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Serviços %1 a %2 conflita com a Faixa de Produtos.</source>
        <translation>¡Atención! El rango numérico de Servicios %1 a %2 entra en conflicto con el rango de Productos.</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Serviços %1 a %2 conflita com a Faixa de Suprimentos.</source>
        <translation>¡Atención! El rango numérico de Servicios %1 a %2 entra en conflicto con el rango de Suministros.</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Suprimentos %1 a %2 conflita com a Faixa de Produtos.</source>
        <translation>¡Atención! El rango numérico de Suministros %1 a %2 entra en conflicto con el rango de Productos.</translation>
    </message>
    <message>
        <source>Atenção! A Faixa numérica de Suprimentos %1 a %2 conflita com a Faixa de Serviços.</source>
        <translation>¡Atención! El rango numérico de Suministros %1 a %2 entra en conflicto con el rango de Servicios.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não localizado. Por favor verifique!</source>
        <translation>¡Atención! Almacén no encontrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este agente está inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este empleado está inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Atenção! Informe as Faixas Numéricas para Suprimentos, Produtos e Serviços!</source>
        <translation>¡Atención! ¡Informe los rangos numéricos de Suministros, Productos y Servicios!</translation>
    </message>
    <message>
        <source>Atenção! Linha de Produto não Encontrada no Sistema! </source>
        <translation>¡Atención! ¡Línea de Producto no Encontrada en el Sistema! </translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de bloqueo de modificación no encontrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de bloqueo de inclusión no encontrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Motivo Bloqueio não localizado. Por favor verifique!</source>
        <translation>¡Atención! Motivo de bloqueo no encontrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Setor Responsável não localizado. Por favor verifique!</source>
        <translation>¡Atención! Sector responsable no encontrado. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! para ativar o controle de faixas numéricas é necessario que esteja ativa a utilização da versão mais recente do cadastro de Produtos, Suprimentos e Serviços.</source>
        <translation>¡Atención! Para activar el control de rangos numéricos es necesario que esté activo el uso de la versión más reciente del registro de Productos, Suministros y Servicios.</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Deseja excluir o registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Detalhes de Parâmetros do Módulo Suprimentos</source>
        <translation>Detalles de Parámetros del Módulo Suministros</translation>
    </message>
    <message>
        <source>Escolha a empresa antes de incluir materiais.</source>
        <translation>Elija la empresa antes de incluir materiales.</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Funcionário Inexistente !</source>
        <translation>¡Empleado inexistente!</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Já existe cadastro de Parâmetros Materiais para esta empresa !</source>
        <translation>¡Ya existe un registro de Parámetros de Materiales para esta empresa!</translation>
    </message>
    <message>
        <source>Linha Produto</source>
        <translation>Línea de Producto</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El diseño (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>O código informado não é um número inteiro válido: %1</source>
        <translation>El código informado no es un número entero válido: %1</translation>
    </message>
    <message>
        <source>O valor %1 está fora da faixa permitida para &quot;%2&quot;: de %3 a %4.</source>
        <translation>El valor %1 está fuera del rango permitido para &quot;%2&quot;: de %3 a %4.</translation>
    </message>
    <message>
        <source>O valor %1 tem mais casas decimais do que &quot;%2&quot; aceita: %3.</source>
        <translation>El valor %1 tiene más decimales de los que &quot;%2&quot; admite: %3.</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡El objeto de costo no está activo!!</translation>
    </message>
    <message>
        <source>Operação não realizada! Dados conflitante com registros já cadastrados.</source>
        <translation>¡Operación no realizada! Los datos entran en conflicto con registros ya existentes.</translation>
    </message>
    <message>
        <source>Para marcar Gerar Adiantamento os parâmetros Utiliza Abatimento de Título, Gerar Título Receber e Gerar Ocorrência precisam estar desmarcados! Verifique!</source>
        <translation>¡Para marcar Generar Anticipo, los parámetros Utiliza Descuento de Título, Generar Título a Cobrar y Generar Ocurrencia deben estar desmarcados! ¡Verifique!</translation>
    </message>
    <message>
        <source>Para marcar Gerar Ocorrência os parâmetros Utiliza Abatimento de Título, Gerar Título Receber e Gerar Adiantamento precisam estar desmarcados! Verifique!</source>
        <translation>¡Para marcar Generar Ocurrencia, los parámetros Utiliza Descuento de Título, Generar Título a Cobrar y Generar Anticipo deben estar desmarcados! ¡Verifique!</translation>
    </message>
    <message>
        <source>Para marcar Gerar Título Receber o parâmetro Utiliza Abatimento de Título precisa estar desmarcado! Verifique!</source>
        <translation>¡Para marcar Generar Título a Cobrar, el parámetro Utiliza Descuento de Título debe estar desmarcado! ¡Verifique!</translation>
    </message>
    <message>
        <source>Para marcar Utiliza Abatimento de Título o parâmetro Gerar Título Receber precisa estar desmarcado! Verifique!</source>
        <translation>¡Para marcar Utiliza Descuento de Título, el parámetro Generar Título a Cobrar debe estar desmarcado! ¡Verifique!</translation>
    </message>
    <message>
        <source>Prefixo 2</source>
        <translation>Prefijo 2</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Quantidade Participantes</source>
        <translation>Cantidad de Participantes</translation>
    </message>
    <message>
        <source>Quantidade participantes deve ser informado.</source>
        <translation>Debe informar la cantidad de participantes.</translation>
    </message>
    <message>
        <source>Simples</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Tipo Código Barras</source>
        <translation>Tipo Código de Barras</translation>
    </message>
    <message>
        <source>Tipo de movimentação informado para a entrada dos materiais da requisição no almoxarifado de destino inválido! Por favor verifique se o Tipo de Movimentação Informado é de Entrada!</source>
        <translation>¡El tipo de movimiento informado para la entrada de los materiales de la requisición en el almacén de destino no es válido! ¡Por favor, verifique que el tipo de movimiento informado sea de entrada!</translation>
    </message>
    <message>
        <source>Tipo de movimentação informado para o Retorno dos materiais da requisição inválido! Por favor verifique se o Tipo de Movimentação Informado é de Entrada!</source>
        <translation>¡El tipo de movimiento informado para la devolución de los materiales de la requisición no es válido! ¡Por favor, verifique que el tipo de movimiento informado sea de entrada!</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>VALOR INICIAL %1  -  VALOR FINAL %2  -  PARTICIPANTES %3</source>
        <translation>VALOR INICIAL %1  -  VALOR FINAL %2  -  PARTICIPANTES %3</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor Final</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor Inicial</translation>
    </message>
    <message>
        <source>Valor final deve ser informado.</source>
        <translation>Debe informar el valor final.</translation>
    </message>
    <message>
        <source>Valor final deve ser maior que o valor inicial.</source>
        <translation>El valor final debe ser mayor que el valor inicial.</translation>
    </message>
    <message>
        <source>Valor inicial deve ser informado.</source>
        <translation>Debe informar el valor inicial.</translation>
    </message>
    <message>
        <source>não é uma hora válida!</source>
        <translation>¡No es una hora válida!</translation>
    </message>
    <message>
        <source>É Necessário Informar um Tipo de Movimentação que esteja marcado: &quot;Saída&quot;, &quot;Manutenção Industrial&quot; e &quot;Informar Ordem de Serviço&quot;!</source>
        <translation>¡Es necesario informar un tipo de movimiento marcado como &quot;Salida&quot;, &quot;Mantenimiento industrial&quot; e &quot;Informar orden de servicio&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação para Notas Referenciadas!</source>
        <translation>¡Es necesario informar un tipo de movimiento para las facturas referenciadas!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que a &quot;Classificação&quot; seja &quot;Devolução&quot; e a &quot;Operação&quot; de &quot;Entrada&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya &quot;Clasificación&quot; sea &quot;Devolución&quot; y cuya &quot;Operación&quot; sea de &quot;Entrada&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que a &quot;Classificação&quot; seja &quot;Devolução&quot; e a &quot;Operação&quot; de &quot;Saída&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya &quot;Clasificación&quot; sea &quot;Devolución&quot; y cuya &quot;Operación&quot; sea de &quot;Salida&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya especie incida en el costo y cuya &quot;Operación&quot; sea de &quot;Entrada&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie incida valor no custo, atribua valor zero e a &quot;Operação&quot; seja de &quot;Entrada&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya especie incida en el costo, asigne valor cero y cuya &quot;Operación&quot; sea de &quot;Entrada&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação que na Espécie não incida valor no custo e a &quot;Operação&quot; seja de &quot;Saída&quot; !</source>
        <translation>¡Es necesario informar un tipo de movimiento cuya especie no incida en el costo y cuya &quot;Operación&quot; sea de &quot;Salida&quot;!</translation>
    </message>
    <message>
        <source>É necessário informar um tipo de movimentação!</source>
        <translation>¡Es necesario informar un tipo de movimiento!</translation>
    </message>
    <message>
        <source>Páginas</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Lista das páginas: escolha uma para mostrá-la</source>
        <translation>Lista de las páginas: elija una para mostrarla</translation>
    </message>
    <message>
        <source>Localizar configuração...</source>
        <translation>Buscar configuración...</translation>
    </message>
    <message>
        <source>Digite parte do nome de uma configuração e escolha-a na lista para ir até ela</source>
        <translation>Digite parte del nombre de una configuración y elíjala en la lista para ir hasta ella</translation>
    </message>
    <message>
        <source>Não agendado</source>
        <translation>No programado</translation>
    </message>
    <message>
        <source>As alterações do registro serão gravadas antes de alterar as linhas de produto. Deseja continuar?</source>
        <translation>Los cambios del registro serán guardados antes de cambiar las líneas de producto. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Incluindo os materiais escolhidos...</source>
        <translation>Incluyendo los materiales elegidos...</translation>
    </message>
</context>
<context>
    <name>TF_Parametros_Materiais_Historico</name>
    <message>
        <source>(Todos)</source>
        <translation>(Todos)</translation>
    </message>
    <message>
        <source>A data inicial do período é posterior à data final.</source>
        <translation>La fecha inicial del período es posterior a la fecha final.</translation>
    </message>
    <message>
        <source>A listagem não está disponível neste módulo.</source>
        <translation>El listado no está disponible en este módulo.</translation>
    </message>
    <message>
        <source>Arquivos CSV (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Exporta CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Histórico de Alterações - Empresa %1</source>
        <translation>Historial de cambios - Empresa %1</translation>
    </message>
    <message>
        <source>Histórico gravado em %1.</source>
        <translation>Historial guardado en %1.</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible guardar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Valor anterior</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>Valor nuevo</translation>
    </message>
    <message>
        <source>(valor protegido)</source>
        <translation>(valor protegido)</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Busca el texto en cualquier parte del campo</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Busca el texto al final del campo</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Busca el texto al inicio del campo</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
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
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>A pesquisa de seleção múltipla precisa da coluna SEL.</source>
        <translation>La búsqueda de selección múltiple necesita la columna SEL.</translation>
    </message>
    <message>
        <source>A pesquisa não tem a coluna %1.</source>
        <translation>La búsqueda no tiene la columna %1.</translation>
    </message>
    <message>
        <source>A pesquisa retorna %1 colunas; a grade mostra no máximo %2.</source>
        <translation>La búsqueda devuelve %1 columnas; la tabla muestra como máximo %2.</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Indique una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalBase</name>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>Nenhum registro encontrado.</source>
        <translation>No se encontró ningún registro.</translation>
    </message>
    <message>
        <source>Pesquisa de %1</source>
        <translation>Búsqueda de %1</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobalColunas</name>
    <message>
        <source>Informe o valor a pesquisar em %1.</source>
        <translation>Informe el valor a buscar en %1.</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaMaterialFamiliaGrupo</name>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Marcados: %1 de %2</source>
        <translation>Marcados: %1 de %2</translation>
    </message>
    <message>
        <source>Nenhum material está listado. Use &quot;Localiza&quot; para listar os materiais antes de marcá-los ou desmarcá-los.</source>
        <translation>Ningún material está listado. Use &quot;Localiza&quot; para listar los materiales antes de marcarlos o desmarcarlos.</translation>
    </message>
    <message>
        <source>Lendo os materiais...</source>
        <translation>Leyendo los materiales...</translation>
    </message>
    <message>
        <source>Desmarcando os materiais...</source>
        <translation>Desmarcando los materiales...</translation>
    </message>
    <message>
        <source>Marcando os materiais...</source>
        <translation>Marcando los materiales...</translation>
    </message>
    <message>
        <source>Guardando a escolha...</source>
        <translation>Guardando la selección...</translation>
    </message>
    <message>
        <source>Este campo aceita somente um código numérico, de até 15 algarismos.</source>
        <translation>Este campo acepta solo un código numérico, de hasta 15 dígitos.</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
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
        <source>&apos;%1&apos; não é uma hora válida!</source>
        <translation>¡&apos;%1&apos; no es una hora válida!</translation>
    </message>
    <message>
        <source>Atenção! Já existe um outro JOB cadastrado no horário: %1  , deseja realmente alterar o horário do JOB?</source>
        <translation>¡Atención! Ya existe otro JOB registrado en el horario: %1. ¿Desea realmente cambiar el horario del JOB?</translation>
    </message>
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
</context>
<context>
    <name>TRelatorioPadrao</name>
    <message>
        <source>Exportar para CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Exportar para CSV...</source>
        <translation>Exportar a CSV...</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>Planilha CSV (*.csv)</source>
        <translation>Planilla CSV (*.csv)</translation>
    </message>
    <message>
        <source>Salvar como PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Salvar como PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TituloDaColuna</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
</context>
<context>
    <name>TransferenciaParametros</name>
    <message>
        <source>O valor de %1 no arquivo não é um número válido.</source>
        <translation>El valor de %1 en el archivo no es un número válido.</translation>
    </message>
    <message>
        <source>O valor de %1 no arquivo não é um texto.</source>
        <translation>El valor de %1 en el archivo no es un texto.</translation>
    </message>
    <message>
        <source>O valor de %1 no arquivo passa de %2 caracteres.</source>
        <translation>El valor de %1 en el archivo pasa de %2 caracteres.</translation>
    </message>
    <message>
        <source>O valor de %1 no arquivo não é uma data válida.</source>
        <translation>El valor de %1 en el archivo no es una fecha válida.</translation>
    </message>
    <message>
        <source>Uma linha da lista %1 no arquivo não tem um número válido em %2.</source>
        <translation>Una línea de la lista %1 en el archivo no tiene un número válido en %2.</translation>
    </message>
    <message>
        <source>A lista %1 do arquivo não é uma lista.</source>
        <translation>La lista %1 del archivo no es una lista.</translation>
    </message>
    <message>
        <source>A lista %1 do arquivo tem mais de %2 linhas.</source>
        <translation>La lista %1 del archivo tiene más de %2 líneas.</translation>
    </message>
    <message>
        <source>Uma linha da lista %1 do arquivo não é um objeto.</source>
        <translation>Una línea de la lista %1 del archivo no es un objeto.</translation>
    </message>
    <message>
        <source>Valor final deve ser maior que o valor inicial.</source>
        <translation>El valor final debe ser mayor que el valor inicial.</translation>
    </message>
    <message>
        <source>As faixas de participantes do arquivo se sobrepõem: %1 a %2 e %3 a %4.</source>
        <translation>Los rangos de participantes del archivo se superponen: %1 a %2 y %3 a %4.</translation>
    </message>
    <message>
        <source>Uma linha da lista %1 do arquivo não tem um usuário válido.</source>
        <translation>Una línea de la lista %1 del archivo no tiene un usuario válido.</translation>
    </message>
    <message>
        <source>Uma linha da lista %1 do arquivo tem um tipo de código de barras inválido.</source>
        <translation>Una línea de la lista %1 del archivo tiene un tipo de código de barras inválido.</translation>
    </message>
    <message>
        <source>Uma linha da lista %1 do arquivo tem uma linha de produto inválida.</source>
        <translation>Una línea de la lista %1 del archivo tiene una línea de producto inválida.</translation>
    </message>
    <message>
        <source>A lista %1 do arquivo repete a linha %2.</source>
        <translation>La lista %1 del archivo repite la línea %2.</translation>
    </message>
    <message>
        <source>O arquivo traz a tabela desconhecida %1.</source>
        <translation>El archivo trae la tabla desconocida %1.</translation>
    </message>
    <message>
        <source>O arquivo traz a configuração desconhecida %1.</source>
        <translation>El archivo trae la configuración desconocida %1.</translation>
    </message>
    <message>
        <source>O arquivo traz a configuração %1 mais de uma vez.</source>
        <translation>El archivo trae la configuración %1 más de una vez.</translation>
    </message>
    <message>
        <source>O código de %1 no arquivo é inválido.</source>
        <translation>El código de %1 en el archivo es inválido.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1: %2</source>
        <translation>No fue posible abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>O arquivo %1 é grande demais para um arquivo de parâmetros (%2 MB; o limite é %3 MB).</source>
        <translation>El archivo %1 es demasiado grande para un archivo de parámetros (%2 MB; el límite es %3 MB).</translation>
    </message>
    <message>
        <source>O arquivo é grande demais para um arquivo de parâmetros (o limite é %1 MB).</source>
        <translation>El archivo es demasiado grande para un archivo de parámetros (el límite es %1 MB).</translation>
    </message>
    <message>
        <source>O arquivo está vazio.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>O arquivo está incompleto ou danificado (termina antes do fim, posição %1).</source>
        <translation>El archivo está incompleto o dañado (termina antes del fin, posición %1).</translation>
    </message>
    <message>
        <source>O arquivo não é um arquivo JSON válido (posição %1: %2).</source>
        <translation>El archivo no es un archivo JSON válido (posición %1: %2).</translation>
    </message>
    <message>
        <source>O arquivo não é um arquivo de parâmetros do módulo Suprimentos.</source>
        <translation>El archivo no es un archivo de parámetros del módulo Suministros.</translation>
    </message>
    <message>
        <source>O arquivo não informa a versão do seu formato.</source>
        <translation>El archivo no informa la versión de su formato.</translation>
    </message>
    <message>
        <source>O arquivo foi gravado no formato %1, mais novo que o deste módulo (até %2). Atualize o módulo para importá-lo.</source>
        <translation>El archivo fue grabado en el formato %1, más nuevo que el de este módulo (hasta %2). Actualice el módulo para importarlo.</translation>
    </message>
    <message>
        <source>O arquivo não traz as configurações.</source>
        <translation>El archivo no trae las configuraciones.</translation>
    </message>
    <message>
        <source>O arquivo traz configurações demais.</source>
        <translation>El archivo trae demasiadas configuraciones.</translation>
    </message>
    <message>
        <source>Uma configuração do arquivo não é um objeto.</source>
        <translation>Una configuración del archivo no es un objeto.</translation>
    </message>
    <message>
        <source>Uma configuração do arquivo não diz sua tabela e coluna.</source>
        <translation>Una configuración del archivo no dice su tabla y columna.</translation>
    </message>
    <message>
        <source>As listas do arquivo não estão no formato esperado.</source>
        <translation>Las listas del archivo no están en el formato esperado.</translation>
    </message>
    <message>
        <source>pertence a outra empresa</source>
        <translation>pertenece a otra empresa</translation>
    </message>
    <message>
        <source>é uma empresa que o usuário não pode ver</source>
        <translation>es una empresa que el usuario no puede ver</translation>
    </message>
    <message>
        <source>está inativo</source>
        <translation>está inactivo</translation>
    </message>
    <message>
        <source>Empresa de destino</source>
        <translation>Empresa de destino</translation>
    </message>
    <message>
        <source>não existe</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>linha de produto que não existe no destino</source>
        <translation>línea de producto que no existe en el destino</translation>
    </message>
    <message>
        <source>código ambíguo no destino</source>
        <translation>código ambiguo en el destino</translation>
    </message>
    <message>
        <source>não é um usuário do sistema no destino</source>
        <translation>no es un usuario del sistema en el destino</translation>
    </message>
    <message>
        <source>não existe no destino</source>
        <translation>no existe en el destino</translation>
    </message>
    <message>
        <source>%1: o código %2 %3.</source>
        <translation>%1: el código %2 %3.</translation>
    </message>
    <message>
        <source>%1 (configuração: %2)</source>
        <translation>%1 (configuración: %2)</translation>
    </message>
    <message>
        <source>A cópia foi cancelada; nada foi gravado.</source>
        <translation>La copia fue cancelada; no se grabó nada.</translation>
    </message>
    <message>
        <source>A empresa %1 não tem parâmetros cadastrados ou o usuário não pode vê-la.</source>
        <translation>La empresa %1 no tiene parámetros registrados o el usuario no puede verla.</translation>
    </message>
    <message>
        <source>Parâmetros da empresa %1 gravados em %2.</source>
        <translation>Parámetros de la empresa %1 grabados en %2.</translation>
    </message>
    <message>
        <source>Nada foi gravado.</source>
        <translation>No se grabó nada.</translation>
    </message>
    <message>
        <source>O arquivo %1 pode ser importado na empresa %2; nada foi gravado.</source>
        <translation>El archivo %1 puede importarse en la empresa %2; no se grabó nada.</translation>
    </message>
    <message>
        <source>Parâmetros do arquivo %1 importados na empresa %2.</source>
        <translation>Parámetros del archivo %1 importados en la empresa %2.</translation>
    </message>
    <message>
        <source>O banco de dados recusou a gravação: o usuário não tem permissão para alterar os parâmetros desta empresa.</source>
        <translation>La base de datos rechazó la grabación: el usuario no tiene permiso para modificar los parámetros de esta empresa.</translation>
    </message>
    <message>
        <source>O banco de dados recusou a operação.</source>
        <translation>La base de datos rechazó la operación.</translation>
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
    <message>
        <source>Sem permissão para usar a sequência %1.</source>
        <translation>Sin permiso para usar la secuencia %1.</translation>
    </message>
</context>
<context>
    <name>quaro::db::Field</name>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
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
        <translation>El registro fue modificado o borrado por otro usuario.</translation>
    </message>
</context>
<context>
    <name>quaro::db::Values</name>
    <message>
        <source>&apos;%1&apos; não é um número válido</source>
        <translation>&apos;%1&apos; no es un número válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>quaro::db::sql</name>
    <message>
        <source>O texto informado contém um caractere nulo (código 0), que o banco de dados não aceita. Remova esse caractere e tente novamente.</source>
        <translation>El texto informado contiene un carácter nulo (código 0), que la base de datos no acepta. Quite ese carácter e intente nuevamente.</translation>
    </message>
    <message>
        <source>comentário na posição %1</source>
        <translation>comentario en la posición %1</translation>
    </message>
    <message>
        <source>separador de instruções (;) na posição %1</source>
        <translation>separador de instrucciones (;) en la posición %1</translation>
    </message>
    <message>
        <source>parêntese fechado na posição %1 sem um aberto antes</source>
        <translation>paréntesis cerrado en la posición %1 sin uno abierto antes</translation>
    </message>
    <message>
        <source>parêntese aberto na posição %1 sem fechamento</source>
        <translation>paréntesis abierto en la posición %1 sin cierre</translation>
    </message>
    <message>
        <source>aspas abertas na posição %1 sem fechamento</source>
        <translation>comillas abiertas en la posición %1 sin cierre</translation>
    </message>
    <message>
        <source>Texto recusado no filtro: %1.</source>
        <translation>Texto rechazado en el filtro: %1.</translation>
    </message>
</context>
<context>
    <name>quaro::lookup::TCampoCodificado</name>
    <message>
        <source>Pesquisar (F3)</source>
        <translation>Buscar (F3)</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>quaro::ui::DBEdit</name>
    <message>
        <source>&apos;%1&apos; não é um número válido</source>
        <translation>&apos;%1&apos; no es un número válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida!</source>
        <translation>¡&apos;%1&apos; no es una fecha válida!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma hora válida!</source>
        <translation>¡&apos;%1&apos; no es una hora válida!</translation>
    </message>
    <message>
        <source>Este campo aceita uma data na forma dd/mm/aaaa, somente com algarismos.</source>
        <translation>Este campo acepta una fecha en la forma dd/mm/aaaa, solo con dígitos.</translation>
    </message>
    <message>
        <source>Este campo aceita uma hora na forma hh:mm, somente com algarismos.</source>
        <translation>Este campo acepta una hora en la forma hh:mm, solo con dígitos.</translation>
    </message>
    <message>
        <source>Este campo aceita no máximo %1 caracteres: o que passou disso ficou de fora.</source>
        <translation>Este campo acepta como máximo %1 caracteres: lo que pasó de eso quedó fuera.</translation>
    </message>
    <message>
        <source>Este campo aceita somente algarismos.</source>
        <translation>Este campo acepta solo dígitos.</translation>
    </message>
    <message>
        <source>Este campo aceita somente algarismos e a vírgula, com até %1 casas decimais.</source>
        <translation>Este campo acepta solo dígitos y la coma, con hasta %1 decimales.</translation>
    </message>
</context>
<context>
    <name>quaro::ui::DBMemo</name>
    <message>
        <source>Este campo aceita no máximo %1 caracteres: o que passou disso ficou de fora.</source>
        <translation>Este campo acepta como máximo %1 caracteres: lo que pasó de eso quedó fuera.</translation>
    </message>
</context>
<context>
    <name>quaro::ui::DBSpinEdit</name>
    <message>
        <source>Este campo aceita um número inteiro de %1 a %2.</source>
        <translation>Este campo acepta un número entero de %1 a %2.</translation>
    </message>
</context>
</TS>
