// The error dialog: translation through the server, technical text, the accounting branch.
#include "modalwatcher.h"
#include "module/ModuleFrame.h"
#include "module/U_Erro.h"
#include "module/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "scripteddialogs.h"
#include "testdb.h"
#include "platform/ui/Guard.h"

#include <QClipboard>
#include <array>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QToolButton>
#include <QtTest>

using namespace quaro::test;
namespace mod = quaro::module;

class TestErro : public QObject {
    Q_OBJECT
    std::unique_ptr<FreshDb> m_db;
    PgConnPtr m_host;

private slots:
    void init()
    {
        mod::ModuleLoad();
        m_db = std::make_unique<FreshDb>();
        m_host = m_db->connect("quaro_admin");   // the host's login
        mod::DBSync(nullptr, m_host.get(), nullptr);
    }
    void cleanup()
    {
        mod::ModuleUnload();
        m_host.reset();
        m_db.reset();
    }

    void constraintViolationShowsWhatTheServerFunctionReturns()
    {
        exec(m_host.get(), "insert into quaro_fis.empresa (codigo_empresa, razao_social) values (901, 'X')");
        QString shown;
        bool visible = false;
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* e = qobject_cast<TF_Erro*>(w)) {
                shown = e->Memo1->toPlainText();
                visible = e->isVisible();
            }
        });
        quaro::ui::guard(nullptr, [] {
            quaro::db::Query q;
            q.setDatabaseName("Data_Base");
            q.setSql("insert into quaro_fis.empresa (codigo_empresa, razao_social) values (901, 'Y')");
            q.execSQL();
        });
        QVERIFY(visible);
        // The raw text handed over is the server's whole report; the memo shows the answer.
        const QString raw = F_Erro->sMensagemTecnica;
        QVERIFY2(raw.contains("duplicate key value violates unique constraint"), qPrintable(raw));
        QVERIFY2(raw.contains("23505"), qPrintable(raw));
        QVERIFY(raw.contains("DETAIL"));
        QString expected;
        {
            PGresult* r = PQexecParams(m_host.get(), "select quaro.pkg_erro_mensagem_erro($1)", 1, nullptr,
                                       std::array<const char*, 1>{raw.toUtf8().constData()}.data(), nullptr, nullptr, 0);
            expected = QString::fromUtf8(PQgetvalue(r, 0, 0));
            PQclear(r);
        }
        QVERIFY(expected.startsWith("Registro já cadastrado!"));
        QCOMPARE(shown, expected);

        // "Copiar informações técnicas": the two markers, the message and the raw text.
        F_Erro->Copiarinformaestcnicas1->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "****** Mensagem Exibida ******\r\n" + expected + "\r\n\r\n****** Mensagem Técnica ******\r\n" + raw
                     + "\r\n");
    }

    void enterAndOkCloseTheDialog_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter in the memo") << 1;
        QTest::newRow("Fechar") << 2;
    }
    void enterAndOkCloseTheDialog()
    {
        QFETCH(int, how);
        bool closed = false;
        ModalWatcher watcher([&](QWidget*) {
            (void)QTest::qWaitForWindowActive(F_Erro); // shortcuts need the active window
            if (how == 0) F_Erro->SpeedButton1->click();
            else if (how == 1) QTest::keyClick(F_Erro->Memo1, Qt::Key_Return);
            else F_Erro->Fechar1->trigger();
            closed = !F_Erro->isVisible();
        });
        F_Erro->Translate(nullptr, std::runtime_error("qualquer erro"));
        QVERIFY(closed);
        QCOMPARE(F_Erro->Memo1->toPlainText(), QStringLiteral("qualquer erro"));
    }

    // The server cannot translate: the dialog still shows the error that happened, and the
    // technical text keeps both the error and why the translation failed.
    void failedTranslationShowsTheOriginalError_data()
    {
        QTest::addColumn<QString>("quebra");   // run on the host's session (the module's connection)
        QTest::newRow("translation routine missing") << "drop function quaro.pkg_erro_mensagem_erro(text)";
        QTest::newRow("transaction aborted") << "begin; select 1/0";
        QTest::newRow("connection lost") << "select pg_terminate_backend(pg_backend_pid())";
    }
    void failedTranslationShowsTheOriginalError()
    {
        QFETCH(QString, quebra);
        // dropping a routine is the owner's; the rest happens on the host's session
        auto dono = m_db->connect();
        PQclear(PQexec(quebra.startsWith(QLatin1String("drop")) ? dono.get() : m_host.get(), quebra.toUtf8().constData()));
        ScopedDialogs dialogs;
        QString shown;
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* e = qobject_cast<TF_Erro*>(w)) shown = e->Memo1->toPlainText();
        });
        quaro::ui::guard(nullptr, [] { throw std::runtime_error("Saldo insuficiente no almoxarifado 2."); });
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(shown, QStringLiteral("Saldo insuficiente no almoxarifado 2."));
        QVERIFY(F_Erro->sMensagemTecnica.startsWith("Saldo insuficiente no almoxarifado 2."));
        QVERIFY(F_Erro->sMensagemTecnica.size() > QStringLiteral("Saldo insuficiente no almoxarifado 2.").size());
        QVERIFY(dialogs->asked.isEmpty());
        PQclear(PQexec(m_host.get(), "rollback"));
    }

    // After LibExit the error dialog is gone: an error still reaching the handler is shown in a
    // plain box with its text.
    void errorAfterLibExitShowsAPlainBox()
    {
        ScopedDialogs dialogs;
        mod::LibExit();
        QVERIFY(!F_Erro);
        quaro::ui::guard(nullptr, [] { throw std::runtime_error("Tabela bloqueada por outro usuário."); });
        QCOMPARE(dialogs->texts(), QStringList{"Tabela bloqueada por outro usuário."});
        QCOMPARE(dialogs->asked[0].msgKind, quaro::ui::MsgKind::Error);
    }

    void silentAbortShowsNothing()
    {
        ScopedDialogs dialogs;
        ModalWatcher watcher;
        quaro::ui::guard(nullptr, [] { quaro::ui::Abort(); });
        QVERIFY(watcher.seen.isEmpty());
        QVERIFY(dialogs->asked.isEmpty());
    }

    void accountingErrorListsInconsistenciesAndEmptiesTheTable_data()
    {
        QTest::addColumn<int>("pending");
        QTest::newRow("no rows: nothing shown") << 0;
        QTest::newRow("rows: the window") << 2;
    }
    void accountingErrorListsInconsistenciesAndEmptiesTheTable()
    {
        QFETCH(int, pending);
        exec(m_host.get(), "delete from quaro_fis.contabilizacao_pendente");
        for (int i = 0; i < pending; ++i)
            exec(m_host.get(), QStringLiteral("insert into quaro_fis.contabilizacao_pendente (codigo_empresa, chave, especie,"
                                              " documento, descricao_erro) select min(codigo_empresa), 'K%1', 'NF', 'D%1',"
                                              " 'Conta contábil não informada' from quaro_fis.empresa").arg(i));
        QString footer;
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* f = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w)) {
                footer = f->cxGrid1Footer->text();
                QCOMPARE(f->cxGrid1DBTableView1->rowCount(), pending);
                QCOMPARE(f->cxGrid1DBTableView1->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
            }
        });
        quaro::ui::guard(nullptr, [] { throw std::runtime_error("ORA-20001: CTB_ONLINE lançamento sem conta"); });
        QCOMPARE(watcher.seen.size(), pending ? 1 : 0);
        if (pending) {
            QCOMPARE(watcher.seen[0].title, QStringLiteral("Inconsistências Contábeis"));
            QCOMPARE(footer, QStringLiteral("Total:%1").arg(pending));
        }
        QVERIFY(!F_ProcessarContabilizacaoInconsistencia);
        QCOMPARE(scalar(m_host.get(), "select count(*) from quaro_fis.inconsistencia_contabilizacao").toInt(), 0);
        QVERIFY(!F_Erro->isVisible());
    }

    void inconsistencyReportAndPrintPreview()
    {
        exec(m_host.get(), "delete from quaro_fis.contabilizacao_pendente");
        exec(m_host.get(), "insert into quaro_fis.contabilizacao_pendente (codigo_empresa, chave, especie, documento,"
                           " descricao_erro) select min(codigo_empresa), 'K1', 'NF', 'D1', repeat('Conta ausente. ', 40)"
                           " from quaro_fis.empresa");
        exec(m_host.get(), "select quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
        TF_ProcessarContabilizacaoInconsistencia form;
        QCOMPARE(form.B_Imprime->text(), QStringLiteral("&Imprime"));
        QCOMPARE(form.B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
        const QString empresa = scalar(m_host.get(), "select upper(razao_social) from quaro_fis.empresa where "
                                                     "codigo_empresa = quaro.pkg_quaro_get_empresa()").toString();
        QCOMPARE(form.sEmpresaContabil, empresa);
        QVERIFY(form.sPeriodoContabil.contains(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} a \\d\\d/\\d\\d/\\d{4}$")));
        const auto r = form.Relatorio();
        QCOMPARE(r.rows.size(), 1);
        QCOMPARE(r.rows[0].last(), QString("Conta ausente. ").repeated(40)); // the full text, not the grid's 250
        QCOMPARE(r.headerFields[0].second, empresa);
        QCOMPARE(r.headerFields[1].second, form.sPeriodoContabil);
        ModalWatcher watcher;
        form.B_Imprime->click();
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].className, QStringLiteral("QPrintPreviewDialog"));
    }
};

QTEST_MAIN(TestErro)
#include "test_erro.moc"
