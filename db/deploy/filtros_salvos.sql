-- Deploy quaro_suprimentos:filtros_salvos to pg
BEGIN;

-- Named filters of the list screens: each login keeps its own per screen (the criterion, the
-- screen's extra condition in force when it was saved, and the ordering's comma text). Row level
-- security keeps every login to its own rows, whatever statement it writes; the owner of the
-- table (the loader) is not a user of the suite.
CREATE TABLE quaro.filtro_salvo (
  usuario         varchar(63) NOT NULL DEFAULT session_user,
  tela            varchar(100) NOT NULL,
  nome            varchar(60) NOT NULL CHECK (btrim(nome) <> ''),
  criterio        text NOT NULL DEFAULT '',
  condicao_extra  text NOT NULL DEFAULT '',
  ordenacao       text NOT NULL DEFAULT '',
  alterado_em     timestamp(0) NOT NULL DEFAULT localtimestamp,
  PRIMARY KEY (usuario, tela, nome)
);

ALTER TABLE quaro.filtro_salvo ENABLE ROW LEVEL SECURITY;
ALTER TABLE quaro.filtro_salvo FORCE ROW LEVEL SECURITY;
CREATE POLICY filtro_salvo_do_usuario ON quaro.filtro_salvo
  USING (usuario = session_user) WITH CHECK (usuario = session_user);

REVOKE ALL ON quaro.filtro_salvo FROM PUBLIC;
GRANT SELECT, INSERT, UPDATE, DELETE ON quaro.filtro_salvo TO quaro_user;

COMMIT;
