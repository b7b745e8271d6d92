-- Revert quaro_suprimentos:rotinas from pg
BEGIN;

DROP VIEW quaro.usuarios_quaro;
DROP FUNCTION quaro_mat.versao_parametro(quaro_mat.parametro_materiais), quaro.limpa_clausula_in(),
  quaro.pkg_notificacao_monitorar_processo_compra(),
  quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado(),
  quaro_mat.pkg_ordem_compra_notificar_prazo_oc(numeric),
  quaro_fis.pkg_inconsistencia_contabil_zera_inconsistencia(),
  quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia(),
  quaro_fis.pkg_conta_contabil_possui_filhos(numeric), quaro.pkg_erro_mensagem_erro(text),
  quaro.converte_numero_em_horas(numeric), quaro.set_nls_parameters(), quaro.permissao_empresa(numeric),
  quaro.pkg_quaro_get_no_delete(), quaro.pkg_quaro_get_no_update(), quaro.pkg_quaro_get_no_insert(),
  quaro.regra_permissao(), quaro.pkg_quaro_get_tela(), quaro.pkg_quaro_set_tela(text),
  quaro.pkg_quaro_get_empresa(), quaro.pkg_quaro_set_empresa(numeric);

COMMIT;
