// Session routines and session-private work tables of the database.
#include "dbhelpers.h"
#include "parameters/U_Parametros_Materiais_Dados.h"
#include <QtTest>

using namespace quaro::test;
using namespace quaro::test::db;

// Drives the database through several live connections at once and checks what one session can see
// of another's work rows, current company, handshake rows and recorded inconsistencies, along with
// permission rules and scalar routines. Each test builds its own FreshDb, per data row where there
// are rows, so nothing written in one case reaches the next. Connections are declared after the
// database object and are therefore destroyed before it. A typical test writes through one
// connection, then reads the session's view through another, while the administrator's connection
// looks at the shared table underneath.
class TestDbSessao : public QObject {
    Q_OBJECT
private slots:
    // Both connections use the same login and the same chave, 1, so neither the user name nor the
    // key can be what separates the rows; only the session itself can.
    void clausulaInIsPrivatePerSession()
    {
        FreshDb db;
        auto a = db.connect("ana_souza");
        auto b = db.connect("ana_souza");   // the same login in another session
        const QString ins = "INSERT INTO QUARO.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( $1 , $2 )";
        must(a.get(), ins, {"1", "1001"});
        must(a.get(), ins, {"1", "2001"});
        must(b.get(), ins, {"1", "4001"});

        // Joins the work table the way an IN list uses it, so a code is returned only if it also
        // exists in material. The ordering makes the exact list comparison stable.
        const QString membros =
            "select m.codigo_material from quaro_mat.material m"
            " where m.codigo_material in (select numero from quaro.clausula_in where chave = 1)"
            " order by 1";
        QCOMPARE(column(a.get(), membros), QStringList({"1001", "2001"}));
        QCOMPARE(column(b.get(), membros), QStringList({"4001"}));

        // Deletes with the very key the other session also uses. If the delete reached the shared
        // rows, the last comparison would lose 1001 and 2001.
        must(b.get(), "DELETE FROM QUARO.CLAUSULA_IN WHERE CHAVE = $1", {"1"});
        QCOMPARE(column(b.get(), membros), QStringList());
        QCOMPARE(column(a.get(), membros), QStringList({"1001", "2001"}));
    }

    void clausulaInConvertsBoundTexts_data()
    {
        // coluna becomes part of the SQL text, texto is the bound parameter, and lido is what the
        // stored value gives when cast back to text.
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("lido");
        // With the next row this pins the numeric format: 12.5 keeps its fraction, while 1001
        // comes back without padding zeros, which a column of fixed scale would add.
        QTest::newRow("numero decimal") << "NUMERO" << "12.5" << "12.5";
        QTest::newRow("numero inteiro") << "NUMERO" << "1001" << "1001";
        // The time of day has to survive; a column holding dates only would read back as
        // 2024-03-15.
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
        // A column name cannot be a bound parameter, so it is concatenated from the data row, and
        // only the value travels as $2.
        must(c.get(), "INSERT INTO QUARO.CLAUSULA_IN ( CHAVE , " + coluna + " ) VALUES ( $1 , $2 )", {"10", texto});
        QCOMPARE(value(c.get(), "select " + coluna + "::text from quaro.clausula_in where chave = 10"), lido);
    }

    void clausulaInHidesRowsOfEndedSessions()
    {
        FreshDb db;
        auto admin = db.connect();
        auto c = db.connect("ana_souza");
        // The pid of the live session is used on purpose: the planted row then agrees with it in
        // the part before the @ and differs only in what follows.
        const QString pid = value(c.get(), "select pg_backend_pid()");
        // a row left by an earlier backend that had the same pid
        must(admin.get(), "insert into quaro.clausula_in_sessao (sessao, chave, numero) values ($1, 1, 99)",
             {pid + "@915148800000000"});
        // Key 1 matches the planted row, so a count of 0 means the view compares the whole session
        // mark and not just the pid.
        QCOMPARE(value(c.get(), "select count(*) from quaro.clausula_in where chave = 1"), QString("0"));
        // The cleanup must also remove the row although a backend with that pid is running, so a
        // live pid alone does not protect a row.
        must(admin.get(), "select quaro.limpa_clausula_in()");
        QCOMPARE(value(admin.get(), "select count(*) from quaro.clausula_in_sessao"), QString("0"));
    }

    // After a bulk fill any login may have the work table analysed (only its owner could), so the
    // next statement plans for the rows it holds; while another session analyses, it returns at once.
    void clausulaInIsAnalysedAfterABulkFill()
    {
        FreshDb db;
        auto admin = db.connect();
        auto c = db.connect("ana_souza");
        // reltuples is the planner's stored row estimate. An insert does not change it but ANALYZE
        // does, so comparing it before and after tells whether an analysis really ran.
        const QString linhas = "select reltuples::bigint from pg_class where oid = 'quaro.clausula_in_sessao'::regclass";
        const QString antes = value(admin.get(), linhas);
        // The insert commits on its own, so the analysis can count its rows. With default
        // statistics settings 5000 rows fit in the sample, which is why the estimate can be
        // compared exactly.
        must(c.get(), "insert into quaro.clausula_in (chave, numero) select 1, g from generate_series(1, 5000) g");
        must(c.get(), "analyze quaro.clausula_in_sessao");   // not the owner: skipped with a warning
        QCOMPARE(value(admin.get(), linhas), antes);
        must(c.get(), "select quaro.clausula_in_analisa()");
        QCOMPARE(value(admin.get(), linhas), QString("5000"));
        must(admin.get(), "begin");
        // ANALYZE takes this same lock mode, which conflicts with itself, so the open transaction
        // stands for another session's analysis. Inserts do not conflict with it, and the next
        // statement can still add rows.
        must(admin.get(), "lock table quaro.clausula_in_sessao in share update exclusive mode");
        must(c.get(), "insert into quaro.clausula_in (chave, numero) select 2, g from generate_series(1, 5000) g");
        // The lock is released only further down in this same thread, so a call that waited for it
        // would hang the test. The timeout turns such a wait into an error that must reports.
        must(c.get(), "set statement_timeout = '5s'");
        must(c.get(), "select quaro.clausula_in_analisa()");   // skipped, not waited for
        must(admin.get(), "rollback");
        // The table now holds 10000 rows, so an estimate still at 5000 proves that the second call
        // skipped the analysis.
        QCOMPARE(value(admin.get(), linhas), QString("5000"));
    }

    // Values are set in one session and then in the other, with both read back each time, so a
    // company kept in a shared place would show up in either direction.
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
        // regraExtra is a ready tuple for the VALUES clause, in the order usuario, tela,
        // no_insert, no_update, no_delete; empty means no rule is added. In esperado a 1 forbids
        // the action and a 0 allows it.
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("regraExtra");
        QTest::addColumn<QString>("esperado"); // no_insert, no_update, no_delete
        QTest::newRow("consulta apenas") << "diego_ferreira" << "PARAMETROS_MATERIAIS" << "" << "1,1,1";
        QTest::newRow("outra tela livre") << "diego_ferreira" << "OUTRA_TELA" << "" << "0,0,0";
        // An empty tela makes the test skip pkg_quaro_set_tela, so this covers a session that
        // never named its screen: nothing is forbidden, even for a user restricted on another row.
        QTest::newRow("tela nao informada") << "diego_ferreira" << "" << "" << "0,0,0";
        QTest::newRow("sem excluir em tudo") << "carla_mendes" << "PARAMETROS_MATERIAIS" << "" << "0,0,1";
        QTest::newRow("sem regra") << "ana_souza" << "PARAMETROS_MATERIAIS" << "" << "0,0,0";
        // The '*' in the user column applies to everyone. The previous row gives this login 0,0,0
        // on the same screen, so the 1 for insert can come only from the added rule.
        QTest::newRow("regra de todos na tela")
            << "ana_souza" << "PARAMETROS_MATERIAIS" << "('*', 'PARAMETROS_MATERIAIS', 1, 0, 0)" << "1,0,0";
        // The general rule would allow everything, giving 0,0,0. Getting 1,1,1 shows that the
        // user's own rule is taken instead of being merged or overridden.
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
        // Concatenating a null would make the entire text null, so NVL turns a missing flag into
        // 0. NVL and DUAL are not built into PostgreSQL; the database has to provide both.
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
        // Only the first selected column, codigo_empresa, is compared. The permission function is
        // evaluated for the rows of empresa, so a restricted login gets a shorter list rather than
        // an error.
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
        // The pattern % matches every name, so the absence checks below cover the complete view
        // and not a filtered part.
        const QStringList nomes = column(c.get(), "select name from quaro.usuarios_quaro where name like $1 order by name",
                                         {"%"});
        // Membership is tested name by name because PostgreSQL roles belong to the whole server,
        // and further role holders there should not break the test.
        for (const char* n : {"ana_souza", "bruno_lima", "carla_mendes", "diego_ferreira", "quaro_admin"})
            QVERIFY2(nomes.contains(n), n);
        QVERIFY(!nomes.contains("visitante_bi"));
        QVERIFY(!nomes.contains("postgres"));
    }

    void scalarRoutines_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado");
        // The argument is a fraction of a day: 0.25 × 24 = 6 hours. Cutting at ten characters
        // leaves the eight of 06:00:00 whole.
        QTest::newRow("horas 0.25") << "select substr(QUARO.CONVERTE_NUMERO_EM_HORAS(0.25),1,10)" << "06:00:00";
        // 13.75 / 24 has no finite decimal form, yet the result must land exactly on 13 hours and
        // 45 minutes, with no second lost.
        QTest::newRow("horas 13:45") << "select QUARO.CONVERTE_NUMERO_EM_HORAS(13.75/24)" << "13:45:00";
        QTest::newRow("horas zero") << "select QUARO.CONVERTE_NUMERO_EM_HORAS(0)" << "00:00:00";
        // The result is a number of accounts, not a yes/no flag: 3 for this one and 0 for the leaf
        // below.
        QTest::newRow("conta pai") << "select quaro_fis.pkg_conta_contabil_possui_filhos(1001)" << "3";
        QTest::newRow("conta folha") << "select quaro_fis.pkg_conta_contabil_possui_filhos(1002)" << "0";
        // information_schema lists only columns the current login has access to, so this count
        // depends on the grants of quaro_admin as well as on the table. Adding a column to the
        // table means changing the number here.
        QTest::newRow("156 colunas e a versao") << "select count(*) from information_schema.columns "
                                                   "where table_schema = 'quaro_mat' and table_name = 'parametro_materiais'"
                                                << "157";
        // nextval uses up a number on each call, so the test asks only for a value above 2.
        // PostgreSQL prints a true boolean as t.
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
        // OUTRO lacks the prefix and must outlive the delete below. In LIKE the asterisks are
        // plain characters; only the % is a wildcard here.
        must(c.get(), "insert into quaro.quaro_session (name, c_value, n_value) values "
                      "('*BDE*LANGUAGE', '2', 1), ('*BDE*DEFAULT COMPANY', '3', 2), ('OUTRO', 'x', 3)");
        QCOMPARE(column(c.get(), "select replace(name, '*BDE*', '') || '=' || c_value from quaro.quaro_session "
                                 "where name like '*BDE*%' order by n_value"),
                 QStringList({"LANGUAGE=2", "DEFAULT COMPANY=3"}));
        must(c.get(), "delete from quaro.quaro_session where name like '*BDE*%'");
        QCOMPARE(value(c.get(), "select count(*) from quaro.quaro_session"), QString("1"));
    }

    // Two hosts handing over their connections at the same time: each sees and deletes only the
    // rows its own session wrote.
    void handshakeRowsArePrivateToTheSession()
    {
        FreshDb db;
        auto a = db.connect("quaro_admin");
        auto b = db.connect("ana_souza");
        must(a.get(), "insert into quaro.quaro_session (name, c_value, n_value) values "
                      "('*BDE*LANGUAGE', '2', 1), ('*BDE*USER NAME', 'quaro_admin', 2)");
        must(b.get(), "insert into quaro.quaro_session (name, c_value, n_value) values "
                      "('*BDE*LANGUAGE', '3', 1), ('*BDE*DEFAULT COMPANY', '4', 2)");
        // Strips the prefix and joins name and value, so '*BDE*LANGUAGE' with '2' reads
        // LANGUAGE=2; n_value fixes the order.
        const QString le = "select replace(name, '*BDE*', '') || '=' || c_value from quaro.quaro_session "
                           "where name like '*BDE*%' order by n_value";
        QCOMPARE(column(b.get(), le), QStringList({"LANGUAGE=3", "DEFAULT COMPANY=4"}));
        must(b.get(), "delete from quaro.quaro_session where name like '*BDE*%'");
        QCOMPARE(column(a.get(), le), QStringList({"LANGUAGE=2", "USER NAME=quaro_admin"}));
        QCOMPARE(value(b.get(), "select count(*) from quaro.quaro_session"), QString("0"));

        // rows of a session that ended are purged by the job runner (in any owner's session), the
        // live session's stay
        auto c = db.connect("carla_mendes");
        must(c.get(), "insert into quaro.quaro_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '1', 1)");
        // Closes the connection without deleting its row, which leaves an orphan for the purge.
        c.reset();
        auto admin = db.connect();
        // The server ends a backend some time after the client disconnects, so this polls until it
        // is gone. A purge started earlier could still find the session alive and keep its row.
        QTRY_COMPARE(value(admin.get(), "select count(*) from pg_stat_activity where usename = 'carla_mendes' "
                                          "and datname = current_database()"),
                     QString("0"));
        auto runner = db.connect("bruno_lima");
        must(runner.get(), "CALL quaro.executa_jobs_pendentes()");
        // Counted in the table beneath the view, across sessions: the first session's two rows
        // remain, the second deleted its own, and the orphan has been purged.
        QCOMPARE(value(admin.get(), "select count(*) from quaro.quaro_session_sessao"), QString("2"));
        QCOMPARE(column(a.get(), le), QStringList({"LANGUAGE=2", "USER NAME=quaro_admin"}));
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
        // The documents sort as text, so 4512 comes before 88 because the character 4 precedes 8.
        QCOMPARE(column(a.get(), "select i.documento from quaro_fis.inconsistencia_contabilizacao i order by i.documento"),
                 QStringList({"4512", "88"}));
        // Same login, other session: the pending entries are shared input, but the list recorded
        // from them belongs to the session that ran the routine.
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
        // The module's own statement, as the list screen runs it.
        const QString sql = TParametros_Materiais_Dados::SqlParametros().join(QLatin1Char('\n'));
        auto r = must(c.get(), sql);
        QStringList lidas;
        // Reads the second result column by position, so moving the company code in the module's
        // statement breaks this test. Row order counts too, since the lists are compared in
        // sequence.
        for (int i = 0; i < PQntuples(r.get()); ++i) lidas << QString::fromUtf8(PQgetvalue(r.get(), i, 1));
        QCOMPARE(lidas, empresas);
        // Row 0 exists here because the comparison above has already matched a non-empty list. If
        // the column were missing, PQfnumber would give -1 and the text would come out empty,
        // failing the comparison.
        QCOMPARE(QString::fromUtf8(PQgetvalue(r.get(), 0, PQfnumber(r.get(), "descricao_requisicao"))),
                 QString("Requisição de Material"));
    }
};

// Starts a QCoreApplication without any GUI, so the module's SqlParametros has to work without one
// as well.
QTEST_GUILESS_MAIN(TestDbSessao)
#include "test_db_sessao.moc"
