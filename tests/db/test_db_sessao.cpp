// Session routines and session-private work tables of the database.
#include "dbhelpers.h"
#include <QtTest>

using namespace quaro::test;
using namespace quaro::test::db;

class TestDbSessao : public QObject {
    Q_OBJECT
private slots:
    void clausulaInIsPrivatePerSession()
    {
        FreshDb db;
        auto a = db.connect();
        auto b = db.connect();
        const QString ins = "INSERT INTO QUARO.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( $1 , $2 )";
        must(a.get(), ins, {"1", "1001"});
        must(a.get(), ins, {"1", "2001"});
        must(b.get(), ins, {"1", "4001"});

        const QString membros =
            "select m.codigo_material from quaro_mat.material m"
            " where m.codigo_material in (select numero from quaro.clausula_in where chave = 1)"
            " order by 1";
        QCOMPARE(column(a.get(), membros), QStringList({"1001", "2001"}));
        QCOMPARE(column(b.get(), membros), QStringList({"4001"}));

        must(b.get(), "DELETE FROM QUARO.CLAUSULA_IN WHERE CHAVE = $1", {"1"});
        QCOMPARE(column(b.get(), membros), QStringList());
        QCOMPARE(column(a.get(), membros), QStringList({"1001", "2001"}));
    }

    void clausulaInConvertsBoundTexts_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("lido");
        QTest::newRow("numero decimal") << "NUMERO" << "12.5" << "12.5";
        QTest::newRow("numero inteiro") << "NUMERO" << "1001" << "1001";
        QTest::newRow("data ISO") << "DATA" << "2024-03-15 10:30:00" << "2024-03-15 10:30:00";
        QTest::newRow("caracter") << "CARACTER" << "AB" << "AB";
    }
    void clausulaInConvertsBoundTexts()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, texto);
        QFETCH(QString, lido);
        FreshDb db;
        auto c = db.connect();
        must(c.get(), "INSERT INTO QUARO.CLAUSULA_IN ( CHAVE , " + coluna + " ) VALUES ( $1 , $2 )", {"10", texto});
        QCOMPARE(value(c.get(), "select " + coluna + "::text from quaro.clausula_in where chave = 10"), lido);
    }

    void clausulaInHidesRowsOfEndedSessions()
    {
        FreshDb db;
        auto admin = db.connect();
        auto c = db.connect();
        const QString pid = value(c.get(), "select pg_backend_pid()");
        // a row left by an earlier backend that had the same pid
        must(admin.get(), "insert into quaro.clausula_in_sessao (sessao, chave, numero) values ($1, 1, 99)",
             {pid + "@19990101000000000000"});
        QCOMPARE(value(c.get(), "select count(*) from quaro.clausula_in where chave = 1"), QString("0"));
        must(admin.get(), "select quaro.limpa_clausula_in()");
        QCOMPARE(value(admin.get(), "select count(*) from quaro.clausula_in_sessao"), QString("0"));
    }

    void currentCompanyIsPerSession()
    {
        FreshDb db;
        auto a = db.connect();
        auto b = db.connect();
        QCOMPARE(value(a.get(), "select quaro.pkg_quaro_get_empresa()"), QString("1")); // default
        must(a.get(), "select quaro.pkg_quaro_set_empresa($1)", {"3"});
        QCOMPARE(value(a.get(), "select quaro.pkg_quaro_get_empresa()"), QString("3"));
        QCOMPARE(value(b.get(), "select quaro.pkg_quaro_get_empresa()"), QString("1"));
        must(b.get(), "select quaro.pkg_quaro_set_empresa($1)", {"2"});
        QCOMPARE(value(a.get(), "select quaro.pkg_quaro_get_empresa()"), QString("3"));
        QCOMPARE(value(b.get(), "select quaro.pkg_quaro_get_empresa()"), QString("2"));
    }

    void screenPermissionsFollowRules_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("regraExtra");
        QTest::addColumn<QString>("esperado"); // no_insert, no_update, no_delete
        QTest::newRow("consulta apenas") << "diego_ferreira" << "PARAMETROS_MATERIAIS" << "" << "1,1,1";
        QTest::newRow("outra tela livre") << "diego_ferreira" << "OUTRA_TELA" << "" << "0,0,0";
        QTest::newRow("tela nao informada") << "diego_ferreira" << "" << "" << "0,0,0";
        QTest::newRow("sem excluir em tudo") << "carla_mendes" << "PARAMETROS_MATERIAIS" << "" << "0,0,1";
        QTest::newRow("sem regra") << "ana_souza" << "PARAMETROS_MATERIAIS" << "" << "0,0,0";
        QTest::newRow("regra de todos na tela")
            << "ana_souza" << "PARAMETROS_MATERIAIS" << "('*', 'PARAMETROS_MATERIAIS', 1, 0, 0)" << "1,0,0";
        QTest::newRow("regra do usuario vence a geral")
            << "diego_ferreira" << "PARAMETROS_MATERIAIS" << "('*', '*', 0, 0, 0)" << "1,1,1";
    }
    void screenPermissionsFollowRules()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, tela);
        QFETCH(QString, regraExtra);
        QFETCH(QString, esperado);
        FreshDb db;
        if (!regraExtra.isEmpty()) {
            auto admin = db.connect();
            must(admin.get(), "insert into quaro.permissao_usuario (usuario, tela, no_insert, no_update, no_delete) values "
                                  + regraExtra);
        }
        auto c = db.connect(usuario);
        if (!tela.isEmpty()) must(c.get(), "select quaro.pkg_quaro_set_tela($1)", {tela});
        QCOMPARE(value(c.get(), "SELECT NVL(quaro.pkg_quaro_get_no_insert(),0) || ',' || "
                                "NVL(quaro.pkg_quaro_get_no_update(),0) || ',' || "
                                "NVL(quaro.pkg_quaro_get_no_delete(),0) from DUAL"),
                 esperado);
    }

    void companyPermission_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QStringList>("empresas"); // companies listed by the company combo's statement
        QTest::newRow("administrador ve todas") << "quaro_admin" << QStringList({"1", "2", "3", "4"});
        QTest::newRow("restrito a uma") << "bruno_lima" << QStringList({"3"});
        QTest::newRow("matriz e filial") << "carla_mendes" << QStringList({"1", "2"});
    }
    void companyPermission()
    {
        QFETCH(QString, usuario);
        QFETCH(QStringList, empresas);
        FreshDb db;
        auto c = db.connect(usuario);
        QCOMPARE(column(c.get(), "select /*PRG #4773*/ codigo_empresa, razao_social nome, "
                                 "'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social "
                                 "from quaro_fis.empresa where QUARO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1 "
                                 "order by empresa.codigo_empresa"),
                 empresas);
    }

    void usersHoldingTheSuiteRole()
    {
        FreshDb db;
        auto c = db.connect("quaro_admin");
        const QStringList nomes = column(c.get(), "select name from quaro.usuarios_quaro where name like $1 order by name",
                                         {"%"});
        for (const char* n : {"ana_souza", "bruno_lima", "carla_mendes", "diego_ferreira", "quaro_admin"})
            QVERIFY2(nomes.contains(n), n);
        QVERIFY(!nomes.contains("visitante_bi"));
        QVERIFY(!nomes.contains("postgres"));
    }

    void scalarRoutines_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("horas 0.25") << "select substr(QUARO.CONVERTE_NUMERO_EM_HORAS(0.25),1,10)" << "06:00:00";
        QTest::newRow("horas 13:45") << "select QUARO.CONVERTE_NUMERO_EM_HORAS(13.75/24)" << "13:45:00";
        QTest::newRow("horas zero") << "select QUARO.CONVERTE_NUMERO_EM_HORAS(0)" << "00:00:00";
        QTest::newRow("conta pai") << "select quaro_fis.pkg_conta_contabil_possui_filhos(1001)" << "3";
        QTest::newRow("conta folha") << "select quaro_fis.pkg_conta_contabil_possui_filhos(1002)" << "0";
        QTest::newRow("156 colunas") << "select count(*) from information_schema.columns "
                                        "where table_schema = 'quaro_mat' and table_name = 'parametro_materiais'"
                                     << "156";
        QTest::newRow("sequencia") << "select nextval('QUARO_MAT.SQ_PARAMETRO_MATERIAIS') > 2" << "t";
        QTest::newRow("configuracao") << "SELECT plano_contas_unificado FROM QUARO.CONFIG_QUARO" << "1";
    }
    void scalarRoutines()
    {
        QFETCH(QString, sql);
        QFETCH(QString, esperado);
        FreshDb db;
        auto c = db.connect("quaro_admin");
        QCOMPARE(value(c.get(), sql), esperado);
    }

    void handshakeRowsAreReadAndDeleted()
    {
        FreshDb db;
        auto c = db.connect("quaro_admin");
        must(c.get(), "insert into quaro.quaro_session (name, c_value, n_value) values "
                      "('*BDE*LANGUAGE', '2', 1), ('*BDE*DEFAULT COMPANY', '3', 2), ('OUTRO', 'x', 3)");
        QCOMPARE(column(c.get(), "select replace(name, '*BDE*', '') || '=' || c_value from quaro.quaro_session "
                                 "where name like '*BDE*%' order by n_value"),
                 QStringList({"LANGUAGE=2", "DEFAULT COMPANY=3"}));
        must(c.get(), "delete from quaro.quaro_session where name like '*BDE*%'");
        QCOMPARE(value(c.get(), "select count(*) from quaro.quaro_session"), QString("1"));
    }

    void inconsistenciesAreRecordedPerSession()
    {
        FreshDb db;
        auto a = db.connect("quaro_admin");
        auto b = db.connect("quaro_admin");
        must(a.get(), "insert into quaro_fis.contabilizacao_pendente (codigo_empresa, chave, especie, documento, descricao_erro) "
                      "values (1, 'NFE 4512', 'NFE', '4512', 'Conta contábil não informada para o CFOP 1102'), "
                      "(3, 'NFS 88', 'NFS', '88', 'Centro de custo obrigatório')");
        must(a.get(), "select quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
        QCOMPARE(column(a.get(), "select i.documento from quaro_fis.inconsistencia_contabilizacao i order by i.documento"),
                 QStringList({"4512", "88"}));
        QCOMPARE(value(b.get(), "select count(*) from quaro_fis.inconsistencia_contabilizacao"), QString("0"));
        must(a.get(), "select quaro_fis.pkg_inconsistencia_contabil_zera_inconsistencia()");
        must(a.get(), "DELETE FROM QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO");
        QCOMPARE(value(a.get(), "select count(*) from quaro_fis.inconsistencia_contabilizacao"), QString("0"));
    }

    // Every table, view and column the parameter list reads, joined the way the list joins them.
    void parametersReadStatementRuns_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QStringList>("empresas");
        QTest::newRow("administrador") << "quaro_admin" << QStringList({"1", "3"});
        QTest::newRow("restrito") << "bruno_lima" << QStringList({"3"});
    }
    void parametersReadStatementRuns()
    {
        QFETCH(QString, usuario);
        QFETCH(QStringList, empresas);
        FreshDb db;
        auto c = db.connect(usuario);
        const QString sql = R"SQL(
SELECT P.*, E.RAZAO_SOCIAL,
  TM1.DESCRICAO DESCRICAO_REQUISICAO, TM2.DESCRICAO DESCRICAO_APLICACAO, TM3.DESCRICAO DESCRICAO_ENTRADA,
  TM4.DESCRICAO DESCRICAO_DEVOLUCAO, TM5.DESCRICAO DESCRICAO_DEVOL_ENTRADA, TM6.DESCRICAO DESCRICAO_CANCEL_DEVOL_ENT,
  TM7.DESCRICAO DESCRICAO_CANCEL_DEVOL_SAI, TM8.DESCRICAO DESCRICAO_SAIDA_FATURAMENTO, TM9.DESCRICAO DESCRICAO_AJUSTE_ENTRADA,
  TM10.DESCRICAO DESCRICAO_AJUSTE_SAIDA, TM11.DESCRICAO DESCRICAO_SAIDA, TM12.DESCRICAO DESC_TIPO_MOVIMENTO_REF,
  TM13.DESCRICAO DESC_TIPO_ENT, TM14.DESCRICAO DESC_TIPO_RETMAT, TM15.DESCRICAO DESCRICAO_MV_MANUTENCAO,
  ET.CODIGO_ESPECIE, ET.DESCRICAO, TB.DESCRICAO TIPO_BAIXA, LE.DESCRICAO DESCRICAO_LAYOUT_EXP,
  F.NOME NOME_FUNCIONARIO_SOLIC_AUTOM, AT1.NOME DESC_AUTO_TEXTO_COTACAO, AT2.NOME DESC_AUTO_TEXTO_NOTIF,
  CP.DESCRICAO DESCRICAO_CATEGORIA_DEV, R.RAZAO_SOCIAL RAZAO_SOCIAL_AGENTE, TP.NUMERO_TABELA NUMERO_TABELA_DEV,
  TP.DESCRICAO DESC_TABELA_DEV, CPG.CODIGO_CONDICAO_PAGAMENTO CODIGO_CONDICAO_PAGTO_DEV, CPG.DESCRICAO DESC_CONDICAO_PAGTO_DEV,
  EC.DESCRICAO DESC_ESPECIE_COBRANCA_DEV, TL.DESCRICAO DESC_TIPO_LIGACAO, GT.DESCRICAO DESC_GRUPO_TENSAO,
  0 PERC_TOLERANCIA_PRAZO_PAGTO, 0 DIAS_TOLERANCIA_PRAZO_PAGTO,
  EL.RAZAO_SOCIAL EMPRESA_LOCAL_TIT, I.DESCRICAO DESC_MOEDA_TIT, CC.CONTA CONTA_CONTABIL_TIT, CC.DESCRICAO DESC_CONTA_CONTABIL_TIT,
  ECT.DESCRICAO DESC_ESPECIE_COBRANCA_TIT, ETT.CODIGO_ESPECIE CODIGO_ESPECIE_TITULO_TIT, RT.RAZAO_SOCIAL DESC_REPRESENTANTE_TIT,
  CCA.CONTA CONTA_CONTABIL_ADTO, CCA.POSSUI_CENTRO_CUSTO POSSUI_CENTRO_CUSTO_ADTO, OCA.DESCRICAO DESC_OBJTO_CUSTO_ADTO,
  OP.DESCRICAO DESCRICAO_OCORRENCIA_DEVOLUCAO, J1.LAST_DATE DESC_ULTIMA_EXEC, J1.NEXT_DATE DESC_PROXIMA_EXEC,
  substr(QUARO.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_RESERVA),1,10) DESC_HR_EXECUCAO_JOB_RESERVA,
  AR.NOME DESCRICAO_ALMOXARIFADO_RESERVA, J2.LAST_DATE ULTIMA_EXEC_JOB_RESERVA, J2.NEXT_DATE PROXIMA_EXEC_JOB_RESERVA,
  MB1.DESCRICAO DESC_MOTIVO_INATIVAR_INCLUSAO, SI.CODIGO_SETOR CODIGO_BRC_BLOQ_REC_SETOR, MB.CODIGO_MOTIVO_BLOQUEIO CODIGO_BRC_BLOQ_REC_MOTIVO,
  FD.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR_DIFAL, CCD.CONTA CODIGO_CONTA_CONTABIL_DIFAL, OCD.DESCRICAO DESCRICAO_OBJETO_CUSTO_DIFAL,
  NVL(P.PREFIXO_DOCUMENTO_DIFAL, 'DIFAL NF:') PREFIXO_DIFAL_LIDO, NVL(P.DIA_VENCIMENTO_DIFAL, 10) DIA_DIFAL_LIDO
FROM QUARO_MAT.PARAMETRO_MATERIAIS P
JOIN QUARO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM1 ON TM1.CODIGO_TIPO_MOVIMENTACAO = P.REQUISICAO_SAIDA
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM2 ON TM2.CODIGO_TIPO_MOVIMENTACAO = P.APLICACAO_DIRETA
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM3 ON TM3.CODIGO_TIPO_MOVIMENTACAO = P.ENTRADA_BALANCO
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM4 ON TM4.CODIGO_TIPO_MOVIMENTACAO = P.DEVOLUCAO_ENTRADA
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM5 ON TM5.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOV_DEVOLUCAO_ENTRADA
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM6 ON TM6.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOV_CANCEL_DEVOL_ENTRADA
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM7 ON TM7.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOV_CANCEL_DEVOL_SAIDA
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM8 ON TM8.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOV_SAIDA_FATURAMENTO
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM9 ON TM9.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOV_AJUSTE_ENTRADA
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM10 ON TM10.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOV_AJUSTE_SAIDA
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM11 ON TM11.CODIGO_TIPO_MOVIMENTACAO = P.SAIDA_BALANCO
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM12 ON TM12.CODIGO_TIPO_MOVIMENTACAO = P.TIPO_MOV_NOTA_REFERENCIADA
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM13 ON TM13.CODIGO_TIPO_MOVIMENTACAO = P.TP_MOV_ENTRADA_ALMOX_DESTINO
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM14 ON TM14.CODIGO_TIPO_MOVIMENTACAO = P.TP_MOV_RETORNO_MATERIAL
LEFT JOIN QUARO_MAT.TIPO_MOVIMENTACAO TM15 ON TM15.CODIGO_TIPO_MOVIMENTACAO = P.TP_MOV_OS_MANUT_INDUSTRIAL
LEFT JOIN QUARO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_DEFAULT
LEFT JOIN QUARO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_BAIXA_DEVOLUCAO
LEFT JOIN QUARO_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = P.ID_LAYOUT_ETQ_MATERIAL
LEFT JOIN QUARO_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = P.USUARIO_SOLICITACAO_AUTOMATICA
LEFT JOIN QUARO.AUTO_TEXTO AT1 ON AT1.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_COTACAO
LEFT JOIN QUARO.AUTO_TEXTO AT2 ON AT2.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_PRAZO_ENTREGA
LEFT JOIN QUARO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_DEV
LEFT JOIN QUARO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE_DEV
LEFT JOIN QUARO_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO_DEV
LEFT JOIN QUARO_VEN.CONDICAO_PAGAMENTO CPG ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGTO_DEV
LEFT JOIN QUARO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA_DEV
LEFT JOIN QUARO_FIS.V_TIPO_LIGACAO TL ON TL.CODIGO = P.CODIGO_TIPO_LIGACAO
LEFT JOIN QUARO_FIS.V_GRUPO_TENSAO GT ON GT.CODIGO = P.CODIGO_GRUPO_TENSAO
LEFT JOIN QUARO_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL_TIT
LEFT JOIN QUARO_FIN.INDICE I ON I.CODIGO_INDICE = P.CODIGO_INDICE_TIT
LEFT JOIN QUARO_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL_TIT
LEFT JOIN QUARO_FIN.ESPECIE_COBRANCA ECT ON ECT.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA_TIT
LEFT JOIN QUARO_FIN.ESPECIE_TITULO ETT ON ETT.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_TITULO_TIT
LEFT JOIN QUARO_FIN.REPRESENTANTE RT ON RT.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE_TIT
LEFT JOIN QUARO_FIS.CONTA_CONTABIL CCA ON CCA.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL_ADTO
LEFT JOIN QUARO_GER.OBJETO_CUSTO OCA ON OCA.CODIGO_OBJETO_CUSTO = P.CODIGO_OBJETO_CUSTO_ADTO
LEFT JOIN QUARO_FIN.OCORRENCIA_PAGAR OP ON OP.ID_OCORRENCIA_PAGAR = P.ID_OCORRENCIA_DEVOLUCAO
LEFT JOIN DBA_JOBS J1 ON J1.JOB = P.NUMERO_JOB_PRAZO_ENTREGA
LEFT JOIN DBA_JOBS J2 ON J2.JOB = P.NUMERO_JOB_RESERVA
LEFT JOIN QUARO_MAT.ALMOXARIFADO AR ON AR.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_RESERVA
LEFT JOIN QUARO_MAT.MOTIVO_BLOQUEIO_MATERIAL MB1 ON MB1.ID_MOTIVO_BLOQUEIO_MATERIAL = P.ID_MOTIVO_INATIVAR_INCLUSAO
LEFT JOIN QUARO_PCP.SETOR_INDUSTRIA SI ON SI.ID_SETOR_INDUSTRIA = BRC_BLOQUEIO_RECEPCAO_SETOR
LEFT JOIN QUARO_PCP.MOTIVO_BLOQUEIO MB ON MB.ID_MOTIVO_BLOQUEIO = BRC_BLOQUEIO_RECEPCAO_MOTIVO
LEFT JOIN QUARO_MAT.FORNECEDOR FD ON FD.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR_DIFAL
LEFT JOIN QUARO_FIS.CONTA_CONTABIL CCD ON CCD.CODIGO_CONTA_CONTABIL = P.CONTA_CONTABIL_DIFAL
LEFT JOIN QUARO_GER.OBJETO_CUSTO OCD ON OCD.CODIGO_OBJETO_CUSTO = P.CODIGO_OBJETO_CUSTO_DIFAL
WHERE QUARO.PERMISSAO_EMPRESA(P.CODIGO_EMPRESA) = 1
ORDER BY P.CODIGO_EMPRESA)SQL";
        auto r = must(c.get(), sql);
        QStringList lidas;
        for (int i = 0; i < PQntuples(r.get()); ++i) lidas << QString::fromUtf8(PQgetvalue(r.get(), i, 1));
        QCOMPARE(lidas, empresas);
        QCOMPARE(QString::fromUtf8(PQgetvalue(r.get(), 0, PQfnumber(r.get(), "descricao_requisicao"))),
                 QString("Requisição de Material"));
    }
};

QTEST_GUILESS_MAIN(TestDbSessao)
#include "test_db_sessao.moc"
