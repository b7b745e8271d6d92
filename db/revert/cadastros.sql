-- Revert quaro_suprimentos:cadastros from pg
BEGIN;

DROP VIEW quaro_fis.inconsistencia_contabilizacao, quaro_fis.v_tipo_ligacao, quaro_fis.v_grupo_tensao,
  quaro_ven.v_entidade;
DROP SEQUENCE quaro_fis.sq_conta_contabil, quaro_ven.sq_entidade;
DROP TABLE quaro_pcp.motivo_bloqueio, quaro_pcp.setor_industria, quaro_rh.funcionario,
  quaro_fin.ocorrencia_pagar, quaro_fin.representante, quaro_fin.especie_cobranca, quaro_fin.indice,
  quaro_fin.tipo_baixa, quaro_fin.especie_titulo, quaro_ven.linha, quaro_ven.condicao_pagamento,
  quaro_ven.tabela_preco, quaro_ven.categoria_pedido, quaro_ven.layout_exp, quaro_ven.entidade,
  quaro_fis.inconsistencia_contabilizacao_sessao, quaro_fis.contabilizacao_pendente,
  quaro_fis.grupo_tensao_energia, quaro_fis.tipo_ligacao_energia, quaro_fis.conta_contabil_objeto_custo,
  quaro_fis.conta_contabil, quaro_ger.empenho, quaro_ger.objeto_custo, quaro.usuario_empresa,
  quaro_fis.filial, quaro_fis.empresa;

COMMIT;
