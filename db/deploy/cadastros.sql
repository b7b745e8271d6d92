-- Deploy quaro_suprimentos:cadastros to pg
BEGIN;

-- Master data of the other areas that the supplies parameters refer to.

-- ===== quaro_fis: companies, branches, chart of accounts =====
CREATE TABLE quaro_fis.empresa (
  codigo_empresa  numeric PRIMARY KEY,
  razao_social    varchar(100) NOT NULL,
  fantasia        varchar(60),
  cnpj            varchar(18) UNIQUE,
  inscricao_estadual varchar(20),
  cidade          varchar(60),
  uf              varchar(2),
  telefone        varchar(20),
  email           varchar(100),
  logotipo        bytea,
  ativa           numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);

-- codigo_empresa_filial is a branch of codigo_empresa (the head company).
CREATE TABLE quaro_fis.filial (
  codigo_empresa         numeric NOT NULL REFERENCES quaro_fis.empresa,
  codigo_empresa_filial  numeric NOT NULL REFERENCES quaro_fis.empresa,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial),
  CHECK (codigo_empresa <> codigo_empresa_filial)
);

-- Which companies a database user may see (see quaro.permissao_empresa).
CREATE TABLE quaro.usuario_empresa (
  usuario         varchar(128) NOT NULL,
  codigo_empresa  numeric NOT NULL REFERENCES quaro_fis.empresa ON DELETE CASCADE,
  PRIMARY KEY (usuario, codigo_empresa)
);

-- ===== quaro_ger: cost objects and commitments =====
CREATE TABLE quaro_ger.objeto_custo (
  codigo_objeto_custo  numeric PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  ativo                numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE quaro_ger.empenho (
  codigo_empenho  numeric PRIMARY KEY,
  descricao       varchar(100) NOT NULL,
  ativo           numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE quaro_fis.conta_contabil (
  codigo_conta_contabil      numeric PRIMARY KEY,
  codigo_empresa             numeric NOT NULL REFERENCES quaro_fis.empresa,
  conta                      numeric NOT NULL,
  classificacao              varchar(30) NOT NULL,
  descricao                  varchar(100) NOT NULL,
  codigo_conta_contabil_pai  numeric REFERENCES quaro_fis.conta_contabil,
  ativa                      numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
  possui_centro_custo        numeric(1) NOT NULL DEFAULT 0 CHECK (possui_centro_custo IN (0, 1)),
  visivel_financeiro         numeric(1) NOT NULL DEFAULT 1 CHECK (visivel_financeiro IN (0, 1)),
  UNIQUE (codigo_empresa, conta)
);
CREATE INDEX conta_contabil_pai_ix ON quaro_fis.conta_contabil (codigo_conta_contabil_pai);
CREATE INDEX conta_contabil_conta_ix ON quaro_fis.conta_contabil (conta);
CREATE SEQUENCE quaro_fis.sq_conta_contabil START 100000;

CREATE TABLE quaro_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil  numeric NOT NULL REFERENCES quaro_fis.conta_contabil ON DELETE CASCADE,
  codigo_objeto_custo    numeric NOT NULL REFERENCES quaro_ger.objeto_custo,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

-- Connection types and voltage groups of electricity invoices (read through the V_ views).
CREATE TABLE quaro_fis.tipo_ligacao_energia (
  codigo     numeric PRIMARY KEY,
  descricao  varchar(60) NOT NULL
);
CREATE TABLE quaro_fis.grupo_tensao_energia (
  codigo     numeric PRIMARY KEY,
  descricao  varchar(60) NOT NULL
);
CREATE VIEW quaro_fis.v_tipo_ligacao AS SELECT codigo, descricao FROM quaro_fis.tipo_ligacao_energia;
CREATE VIEW quaro_fis.v_grupo_tensao AS SELECT codigo, descricao FROM quaro_fis.grupo_tensao_energia;

-- Online accounting posting: postings that failed wait here until someone resolves them.
CREATE TABLE quaro_fis.contabilizacao_pendente (
  id_contabilizacao_pendente  bigserial PRIMARY KEY,
  codigo_empresa  numeric NOT NULL REFERENCES quaro_fis.empresa,
  data            timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  chave           varchar(100),
  especie         varchar(20),
  documento       varchar(60),
  descricao_erro  varchar(4000) NOT NULL
);

-- Inconsistencies recorded for the session that asked for them (session-private like clausula_in).
CREATE TABLE quaro_fis.inconsistencia_contabilizacao_sessao (
  sessao          text NOT NULL DEFAULT quaro.sessao_atual(),
  codigo_empresa  numeric,
  data            timestamp(0),
  chave           varchar(100),
  especie         varchar(20),
  documento       varchar(60),
  descricao_erro  varchar(4000)
);
CREATE INDEX inconsistencia_contab_sessao_ix ON quaro_fis.inconsistencia_contabilizacao_sessao (sessao);
CREATE VIEW quaro_fis.inconsistencia_contabilizacao AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM quaro_fis.inconsistencia_contabilizacao_sessao
   WHERE sessao = quaro.sessao_atual();

-- ===== quaro_ven: entities, label layouts, sales master data =====
CREATE TABLE quaro_ven.entidade (
  id_entidade   numeric PRIMARY KEY,
  razao_social  varchar(100) NOT NULL,
  fantasia      varchar(60),
  cnpj_cpf      varchar(18),
  tipo_pessoa   varchar(1) NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('F', 'J')),
  cidade        varchar(60),
  uf            varchar(2),
  ativa         numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);
CREATE SEQUENCE quaro_ven.sq_entidade START 100000;
CREATE VIEW quaro_ven.v_entidade AS
  SELECT id_entidade, razao_social, fantasia, cnpj_cpf, tipo_pessoa, cidade, uf, ativa
    FROM quaro_ven.entidade;

CREATE TABLE quaro_ven.layout_exp (
  id_layout_exp  numeric PRIMARY KEY,
  descricao      varchar(100) NOT NULL,
  tipo           varchar(20),
  ativo          numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE quaro_ven.categoria_pedido (
  sequencial_categoria_pedido  numeric PRIMARY KEY,
  descricao          varchar(100) NOT NULL,
  operacao           varchar(1) NOT NULL,
  ativa              numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
  categoria_default  numeric(1) NOT NULL DEFAULT 0 CHECK (categoria_default IN (0, 1))
);

CREATE TABLE quaro_ven.tabela_preco (
  sequencial_tabela_preco  numeric PRIMARY KEY,
  numero_tabela            numeric NOT NULL UNIQUE,
  descricao                varchar(100) NOT NULL,
  cancelado                numeric(1) NOT NULL DEFAULT 0 CHECK (cancelado IN (0, 1))
);

CREATE TABLE quaro_ven.condicao_pagamento (
  sequencial_condicao_pagamento  numeric PRIMARY KEY,
  codigo_condicao_pagamento      numeric NOT NULL UNIQUE,
  descricao                      varchar(100) NOT NULL
);

CREATE TABLE quaro_ven.linha (
  sequencial_linha  numeric PRIMARY KEY,
  codigo_linha      numeric NOT NULL UNIQUE,
  descricao         varchar(100) NOT NULL
);

-- ===== quaro_fin: financial master data =====
CREATE TABLE quaro_fin.especie_titulo (
  sequencial_especie_titulo  numeric PRIMARY KEY,
  codigo_especie             varchar(5) NOT NULL UNIQUE,
  descricao                  varchar(60) NOT NULL
);

CREATE TABLE quaro_fin.tipo_baixa (
  codigo_tipo_baixa  numeric PRIMARY KEY,
  descricao          varchar(60) NOT NULL,
  tipo               varchar(1) NOT NULL
);

CREATE TABLE quaro_fin.indice (
  codigo_indice  numeric PRIMARY KEY,
  descricao      varchar(60) NOT NULL,
  simbolo        varchar(5)
);

CREATE TABLE quaro_fin.especie_cobranca (
  id_especie_cobranca  numeric PRIMARY KEY,
  descricao            varchar(60) NOT NULL,
  tipo                 varchar(2) NOT NULL
);

CREATE TABLE quaro_fin.representante (
  codigo_representante  numeric PRIMARY KEY,
  razao_social          varchar(100) NOT NULL,
  id_entidade           numeric NOT NULL REFERENCES quaro_ven.entidade
);

CREATE TABLE quaro_fin.ocorrencia_pagar (
  id_ocorrencia_pagar  numeric PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  tipo_modificacao     varchar(1) NOT NULL
);

-- ===== quaro_rh =====
CREATE TABLE quaro_rh.funcionario (
  codigo_funcionario  numeric PRIMARY KEY,
  nome                varchar(100) NOT NULL,
  id_entidade         numeric NOT NULL REFERENCES quaro_ven.entidade,
  codigo_empresa      numeric REFERENCES quaro_fis.empresa,
  cargo               varchar(60)
);

-- ===== quaro_pcp =====
CREATE TABLE quaro_pcp.setor_industria (
  id_setor_industria  numeric PRIMARY KEY,
  codigo_setor        numeric NOT NULL UNIQUE,
  descricao           varchar(100) NOT NULL,
  ativo               numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE quaro_pcp.motivo_bloqueio (
  id_motivo_bloqueio      numeric PRIMARY KEY,
  codigo_motivo_bloqueio  numeric NOT NULL UNIQUE,
  descricao               varchar(100) NOT NULL,
  tipo                    varchar(1) NOT NULL,
  ativo                   numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

COMMIT;
