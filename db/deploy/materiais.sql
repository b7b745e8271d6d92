-- Deploy quaro_suprimentos:materiais to pg
BEGIN;

-- Supplies (quaro_mat): stock master data, materials and the module's parameter tables.

CREATE TABLE quaro_mat.especie (
  codigo_especie       numeric PRIMARY KEY,
  descricao            varchar(60) NOT NULL,
  incide_valor_custo   numeric(1) NOT NULL DEFAULT 0 CHECK (incide_valor_custo IN (0, 1)),
  atribuir_valor_zero  numeric(1) NOT NULL DEFAULT 0 CHECK (atribuir_valor_zero IN (0, 1))
);

-- classificacao: E entrada, S saida, D devolucao, V venda/faturamento, T transferencia, R requisicao.
-- operacao: E entrada, S saida. ordem_servico: I manutencao industrial, F frota, N nenhuma.
CREATE TABLE quaro_mat.tipo_movimentacao (
  codigo_tipo_movimentacao  numeric PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  especie_relacionada       varchar(10),
  codigo_especie            numeric NOT NULL REFERENCES quaro_mat.especie,
  classificacao             varchar(1) NOT NULL,
  operacao                  varchar(1) NOT NULL CHECK (operacao IN ('E', 'S')),
  ordem_servico             varchar(1) NOT NULL DEFAULT 'N',
  informar_ordem_servico    numeric(1) NOT NULL DEFAULT 0 CHECK (informar_ordem_servico IN (0, 1)),
  ativo                     numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE quaro_mat.almoxarifado (
  codigo_almoxarifado  numeric PRIMARY KEY,
  nome                 varchar(100) NOT NULL,
  codigo_empresa       numeric NOT NULL REFERENCES quaro_fis.empresa,
  ativo                numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);
CREATE VIEW quaro_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, nome, codigo_empresa, ativo FROM quaro_mat.almoxarifado;

CREATE TABLE quaro_mat.familia (
  codigo_familia       numeric PRIMARY KEY,
  nome                 varchar(100) NOT NULL,
  codigo_almoxarifado  numeric REFERENCES quaro_mat.almoxarifado,
  ativo                numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE quaro_mat.grupo (
  codigo_familia    numeric NOT NULL REFERENCES quaro_mat.familia,
  codigo_grupo      numeric NOT NULL,
  nome              varchar(100) NOT NULL,
  ativo             numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  sequencial_linha  numeric REFERENCES quaro_ven.linha,
  PRIMARY KEY (codigo_familia, codigo_grupo)
);

-- situacao: D disponivel, I inativo, B bloqueado.
CREATE TABLE quaro_mat.material (
  codigo_material      numeric PRIMARY KEY,
  nome                 varchar(150) NOT NULL,
  codigo_familia       numeric NOT NULL,
  codigo_grupo         numeric NOT NULL,
  unidade              varchar(6) NOT NULL DEFAULT 'UN',
  situacao             varchar(1) NOT NULL DEFAULT 'D' CHECK (situacao IN ('D', 'I', 'B')),
  codigo_almoxarifado  numeric REFERENCES quaro_mat.almoxarifado,
  codigo_barras        varchar(30),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES quaro_mat.grupo
);
CREATE INDEX material_grupo_ix ON quaro_mat.material (codigo_familia, codigo_grupo);
CREATE SEQUENCE quaro_mat.sq_material START 100000;

CREATE VIEW quaro_mat.v_material AS
  SELECT m.codigo_material, m.nome, m.codigo_familia, f.nome AS familia,
         m.codigo_grupo, g.nome AS grupo, m.unidade, m.situacao,
         coalesce(m.codigo_almoxarifado, f.codigo_almoxarifado) AS codigo_almoxarifado
    FROM quaro_mat.material m
    JOIN quaro_mat.familia f ON f.codigo_familia = m.codigo_familia
    JOIN quaro_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo;

-- tipo: B bloqueio, L liberacao.
CREATE TABLE quaro_mat.motivo_bloqueio_material (
  id_motivo_bloqueio_material  numeric PRIMARY KEY,
  descricao                    varchar(100) NOT NULL,
  tipo                         varchar(1) NOT NULL,
  ativo                        numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE quaro_mat.fornecedor (
  codigo_fornecedor  numeric PRIMARY KEY,
  razao_social       varchar(100) NOT NULL,
  cnpj               varchar(18),
  id_entidade        numeric REFERENCES quaro_ven.entidade
);

-- Financial-return options of a goods return, with the texts shown to users.
CREATE TABLE quaro_mat.opcao_devolucao_financeira (
  codigo     varchar(2) PRIMARY KEY,
  descricao  varchar(60) NOT NULL,
  ordem      numeric NOT NULL
);
CREATE VIEW quaro_mat.v_devolucao_financeira_default AS
  SELECT codigo, descricao FROM quaro_mat.opcao_devolucao_financeira;

-- One parameter record per company. Codes referring to other tables carry no foreign key on
-- purpose: a record that refers to a removed code is still listed, with an empty description.
CREATE TABLE quaro_mat.parametro_materiais (
  id_parametro_materiais           numeric NOT NULL PRIMARY KEY,
  codigo_empresa                   numeric NOT NULL UNIQUE,
  porta_impressao_etiquetas        varchar(10),
  periodo_consumo_inicial          timestamp(0),
  periodo_consumo_final            timestamp(0),
  sequencia_exportacao_compra      numeric,
  imprime_etiqueta_cod_barra       numeric(1),
  complemento_titulo               varchar(100),
  isenta_ipi                       numeric(1),
  requisicao_saida                 numeric,
  aplicacao_direta                 numeric,
  entrada_balanco                  numeric,
  desconto_automatico_custo        numeric(1),
  percentual_desconto_custo        numeric,
  utiliza_alcada_minimo            numeric(1),
  visualiza_sugestao_compra        numeric,
  sequencial_especie_default       numeric,
  compra_atualiza_tabela_preco     numeric(1),
  dias_futuros_estoque             numeric,
  abatimento_titulo_devolucao      numeric(1),
  codigo_baixa_devolucao           numeric,
  devolucao_entrada                numeric,
  utiliza_devolucao_funcionario    numeric(1),
  tipo_mov_devolucao_entrada       numeric,
  tipo_mov_cancel_devol_entrada    numeric,
  tipo_mov_cancel_devol_saida      numeric,
  tipo_mov_saida_faturamento       numeric,
  formato_assunto_mail             varchar(200),
  formato_mensagem_mail            varchar(4000),
  formato_assunto_web              varchar(200),
  formato_mensagem_web             varchar(4000),
  link_cotacao_web                 varchar(500),
  data_inicio_transferencias       timestamp(0),
  assunto_mail_ordem_compra        varchar(200),
  mensagem_mail_ordem_compra       varchar(4000),
  empenho_objeto_compra_direta     varchar(1),
  id_layout_etq_material           numeric,
  utiliza_leitura_cracha           numeric(1),
  usuario_solicitacao_automatica   numeric,
  permite_varios_vencedores        numeric(1),
  imprime_vale_funcionario         numeric(1),
  estoque_seguranca                numeric,
  cancelar_requisicao_automatic    numeric(1),
  dias_requisicao                  numeric,
  saida_balanco                    numeric,
  considera_desc_oc_ne             numeric(1),
  obs_solicitacao_automatica       varchar(500),
  usuario_invoicecare              varchar(100),
  senha_invoicecare                varchar(100),
  email_invoicecare                varchar(200),
  url_invoicecare                  varchar(500),
  tipo_mov_ajuste_entrada          numeric,
  tipo_mov_ajuste_saida            numeric,
  unica_solicitacao_compra_mat     numeric(1),
  forma_gera_solicitacao_compra    varchar(1),
  id_auto_texto_cotacao            numeric,
  id_auto_texto_ordem_compra       numeric,
  validar_valor_combinado          numeric(1),
  utiliza_notify_follow_up         numeric(1),
  id_auto_texto_follow_up          numeric,
  devolucao_considera_desconto     numeric(1),
  tipo_mov_nota_referenciada       numeric,
  sequencial_categoria_dev         numeric,
  codigo_representante_dev         numeric,
  sequencial_tabela_preco_dev      numeric,
  sequencial_condicao_pagto_dev    numeric,
  id_especie_cobranca_dev          numeric,
  tp_mov_retorno_material          numeric,
  tp_mov_entrada_almox_destino     numeric,
  codigo_tipo_ligacao              numeric,
  codigo_grupo_tensao              numeric,
  permite_obj_custo_bem_baixado    numeric(1),
  utiliza_processo_web             numeric(1),
  url_processo_web                 varchar(500),
  id_auto_texto_processo_web       numeric,
  monitorar_processa_compra        numeric(1),
  id_auto_texto_monitorar          numeric,
  qtd_horas_solicitacao_urgente    numeric,
  qtd_horas_solicitacao_normal     numeric,
  qtd_horas_processo_compra        numeric,
  qtd_horas_requisicao_material    numeric,
  reenviar_monitorar               numeric(1),
  qtd_horas_reenvio_monitorar      numeric,
  email_destinatario               varchar(500),
  email_destinatario_cc            varchar(500),
  permite_baixar_divergencia_ne    numeric(1),
  tamanho_maximo_anexo             numeric,
  tipo_tolerancia_prazo_pagto      varchar(1),
  valor_tolerancia_prazo_pagto     numeric,
  url_criptografia_cotacao         varchar(500),
  gerar_titulo_receber             numeric(1),
  codigo_empresa_local_tit         numeric,
  codigo_indice_tit                numeric,
  codigo_conta_contabil_tit        numeric,
  id_especie_cobranca_tit          numeric,
  sequencial_especie_titulo_tit    numeric,
  codigo_representante_tit         numeric,
  dias_vencimento                  numeric,
  metodo_calc_prazo_entrega_oc     varchar(1),
  imprime_prazo_pgto_oc            varchar(1),
  permite_alterar_dev_financeira   numeric(1),
  devolucao_financeira_default     varchar(2),
  codigo_empresa_local_adto        numeric,
  sequencial_especie_titulo_adto   numeric,
  codigo_tipo_baixa_adto           numeric,
  codigo_conta_contabil_adto       numeric,
  codigo_objeto_custo_adto         numeric,
  gera_adiantamento_devolucao      numeric(1),
  gerar_ocorrencia                 numeric(1),
  id_ocorrencia_devolucao          numeric,
  devolucao_mt_prima_default       varchar(2),
  envia_notif_prazo_entrega        numeric(1),
  id_auto_texto_prazo_entrega      numeric,
  tempo_atingido_prazoentrega      numeric,
  numero_job_prazo_entrega         numeric,
  hr_execucao_prazo_entrega        varchar(8),
  notif_solicitacao_aprovada       numeric(1),
  id_auto_texto_sol_aprovada       numeric,
  notif_processo_liberado          numeric(1),
  id_auto_texto_proc_liberado      numeric,
  notif_compra_aprovada            numeric(1),
  id_autotexto_compraaprovada      numeric,
  notif_notaentrada_fechada        numeric(1),
  id_auto_texto_nota_fechada       numeric,
  tp_mov_os_manut_industrial       numeric,
  gera_reserva_preventiva          numeric(1),
  almoxarifado_reserva             numeric,
  dias_execucao_reserva            numeric,
  numero_job_reserva               numeric,
  hr_execucao_reserva              numeric,
  utiliza_workflow_produtos        numeric(1),
  id_motivo_inativar_inclusao      numeric,
  id_motivo_inativar_alteracao     numeric,
  notif_solicitacao_reprovada      numeric(1),
  id_auto_texto_sol_reprovada      numeric,
  notif_compra_reprovada           numeric(1),
  id_autotexto_comprareprovada     numeric,
  utiliza_normativa_brc            numeric(1),
  almoxarifado_recep_material      numeric,
  brc_controle_qualidade           numeric(1),
  brc_bloqueio_recepcao_setor      numeric,
  brc_bloqueio_recepcao_motivo     numeric,
  formato_condicao_pagamento       numeric,
  marcar_auto_nota_entrada_difal   numeric(1),
  gerar_titulo_pagar_difal         numeric(1),
  codigo_fornecedor_difal          numeric,
  conta_contabil_difal             numeric,
  busca_tipo_imposto_difal         varchar(1),
  codigo_objeto_custo_difal        numeric,
  prefixo_documento_difal          varchar(20),
  dia_vencimento_difal             numeric,
  fato_gerador_vencimento_difal    varchar(1),
  vencimento_proximo_mes_difal     numeric(1),
  antecipa_vencimento_difal        numeric(1),
  codigo_barras_saida_material     numeric(1),
  bloquear_requisi_erro_leitura    numeric(1)
);
CREATE SEQUENCE quaro_mat.sq_parametro_materiais START 1000;

CREATE TABLE quaro_mat.parametro_cotacao_participante (
  id_parametro_materiais         numeric NOT NULL
                                 REFERENCES quaro_mat.parametro_materiais ON DELETE CASCADE,
  id_param_cotacao_participante  numeric NOT NULL,
  valor_inicial                  numeric(15, 2) NOT NULL CHECK (valor_inicial BETWEEN 1 AND 999999999),
  valor_final                    numeric(15, 2) NOT NULL CHECK (valor_final BETWEEN 1 AND 999999999),
  quantidade_participante        numeric NOT NULL CHECK (quantidade_participante BETWEEN 1 AND 5),
  PRIMARY KEY (id_parametro_materiais, id_param_cotacao_participante),
  CHECK (valor_final > valor_inicial)
);
CREATE SEQUENCE quaro_mat.sq_param_cotacao_participante START 1000;

CREATE TABLE quaro_mat.parametro_materiais_usuario_cp (
  id_parametro_materiais_usuario  numeric PRIMARY KEY,
  usuario                         varchar(128) NOT NULL,
  codigo_empresa                  numeric NOT NULL REFERENCES quaro_fis.empresa,
  UNIQUE (codigo_empresa, usuario)
);
CREATE SEQUENCE quaro_mat.sq_parametro_materiais_usuario START 1000;

-- Its company and material must exist: checked per statement by triggers (92_referencias.sql),
-- not by foreign keys, because the material picker adds a whole catalogue in one statement.
CREATE TABLE quaro_mat.material_saida_codbarras (
  id_material_saida_codbarras  numeric PRIMARY KEY,
  codigo_empresa               numeric NOT NULL,
  codigo_material              numeric NOT NULL,
  tipo_codigo_barra            numeric(1) NOT NULL DEFAULT 0 CHECK (tipo_codigo_barra IN (0, 1)),
  UNIQUE (codigo_empresa, codigo_material)
);
-- The material picker offers only materials no company lists.
CREATE INDEX material_saida_codbarras_material_ix ON quaro_mat.material_saida_codbarras (codigo_material);
CREATE SEQUENCE quaro_mat.sq_material_saida_codbarras START 1000;

COMMIT;
