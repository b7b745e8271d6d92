// The error dialog: translation through the server, technical text, the accounting branch.
#include "modalwatcher.h"
#include "module/ModuleFrame.h"
#include "module/U_Erro.h"
#include "module/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/i18n/LangDispatcher.h"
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

namespace {
// What the error dialog showed for the error `acao` raises inside a guarded action.
struct Mostrado {
    // The texts hold what the last error dialog showed, while vezes counts how many appeared;
    // callers check for 1 so that a second dialog does not hide behind the first.
    QString mensagem, titulo, tecnico;
    int vezes = 0;
};
// guard catches what acao throws and shows the dialog modally. The watcher's timer fires inside
// that modal loop, copies the texts and then closes the window, so the watcher must exist before
// guard is called. The technical text is read afterwards, as F_Erro outlives its closing; the
// helper therefore cannot be used once LibExit has removed F_Erro.
Mostrado mostra(const std::function<void()>& acao)
{
    Mostrado m;
    ModalWatcher watcher([&](QWidget* w) {
        // Other modal windows are closed by the watcher too but are not counted here.
        if (auto* e = qobject_cast<TF_Erro*>(w)) {
            m.mensagem = e->Memo1->toPlainText();
            m.titulo = e->titulo();
            ++m.vezes;
        }
    });
    quaro::ui::guard(nullptr, acao);
    m.tecnico = F_Erro->sMensagemTecnica;
    return m;
}

// Runs the statement through the data layer on the module's database, so that a failure arrives as
// the application would see it. It throws on error and is meant to be called inside a guarded
// action.
void executa(const QString& sql)
{
    quaro::db::Query q;
    q.setDatabaseName("Data_Base");
    q.setSql(sql);
    q.execSQL();
}
} // namespace

// Each test and each data row gets a newly loaded module and a new database, so a test may drop
// routines or kill its session without touching the next one.
class TestErro : public QObject {
    Q_OBJECT
    std::unique_ptr<FreshDb> m_db;
    // The module works on this very session, so a test can disturb the module by acting on m_host.
    PgConnPtr m_host;

private slots:
    // The module is loaded first and then given the host's open connection as a bare pointer.
    // Ownership stays with m_host, which must outlive the module's use of it.
    void init()
    {
        mod::ModuleLoad();
        m_db = std::make_unique<FreshDb>();
        m_host = m_db->connect("quaro_admin");   // the host's login
        mod::DBSync(nullptr, m_host.get(), nullptr);
    }
    // The reverse of init: the module lets go of the session before it is closed, and the session
    // is closed before the database goes.
    void cleanup()
    {
        mod::ModuleUnload();
        m_host.reset();
        m_db.reset();
    }

    // The same key, 901, is inserted twice: first directly on the host's session, then through the
    // data layer inside guard. The dialog must show the server's own translation while the raw
    // report stays available.
    void constraintViolationShowsWhatTheServerFunctionReturns()
    {
        exec(m_host.get(), "insert into quaro_fis.empresa (codigo_empresa, razao_social) values (901, 'X')");
        QString shown;
        bool visible = false;
        // Visibility is noted while the window is up, since the watcher closes it as soon as this
        // lambda returns.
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
        // 23505 is PostgreSQL's code for a unique violation. The wording is compared in English,
        // so the server has to report in that language.
        QVERIFY2(raw.contains("duplicate key value violates unique constraint"), qPrintable(raw));
        QVERIFY2(raw.contains("23505"), qPrintable(raw));
        QVERIFY(raw.contains("DETAIL"));
        QString expected;
        {
            // Asks the server for the translation of the same raw text, so the dialog is compared
            // with the routine's real answer and not with a copy of it. The temporary byte array
            // and the array of parameters live until the end of the full statement, so the pointer
            // stays valid during the call. The value belongs to r and is copied into the QString
            // before PQclear frees it.
            PGresult* r = PQexecParams(m_host.get(), "select quaro.pkg_erro_mensagem_erro($1)", 1, nullptr,
                                       std::array<const char*, 1>{raw.toUtf8().constData()}.data(), nullptr, nullptr, 0);
            expected = QString::fromUtf8(PQgetvalue(r, 0, 0));
            PQclear(r);
        }
        // Makes sure the routine did translate; otherwise two equal but useless texts would
        // satisfy the comparison below.
        QVERIFY(expected.startsWith("Registro já cadastrado!"));
        QCOMPARE(shown, expected);

        // "Copiar informações técnicas": the two markers, the message and the raw text.
        F_Erro->Copiarinformaestcnicas1->trigger();
        // The copied text has CRLF line ends, with a blank line between the two parts and one line
        // end after the raw text.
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
    // Translate is called directly, without guard, and returns when the dialog closes. The same
    // error is closed in three ways, one per row.
    void enterAndOkCloseTheDialog()
    {
        QFETCH(int, how);
        bool closed = false;
        // The watcher rejects the dialog itself after this lambda, so closed has to be read in
        // here; read later it would be true even if the button or key did nothing.
        ModalWatcher watcher([&](QWidget*) {
            (void)QTest::qWaitForWindowActive(F_Erro); // shortcuts need the active window
            if (how == 0) F_Erro->SpeedButton1->click();
            else if (how == 1) QTest::keyClick(F_Erro->Memo1, Qt::Key_Return);
            else F_Erro->Fechar1->trigger();
            closed = !F_Erro->isVisible();
        });
        F_Erro->Translate(nullptr, std::runtime_error("qualquer erro"));
        QVERIFY(closed);
        // The memo keeps its text after closing. An error without a translation is shown as it
        // came.
        QCOMPARE(F_Erro->Memo1->toPlainText(), QStringLiteral("qualquer erro"));
    }

    // A record another user changed, as the data layer reports it: a sentence in the user's
    // language under a heading that says what happened; the technical text keeps everything.
    void lostUpdateIsASentenceInTheUsersLanguage_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("Portuguese") << int(quaro::i18n::Portuguese)
                                    << "O registro foi alterado ou excluído por outro usuário." << "Operação não concluída";
        QTest::newRow("Spanish") << int(quaro::i18n::Spanish) << "El registro fue modificado o borrado por otro usuario."
                                 << "Operación no concluida";
        QTest::newRow("English") << int(quaro::i18n::English) << "The record was changed or deleted by another user."
                                 << "Operation not completed";
    }
    // Makes a real lost update: the row is read, another session deletes it, and the update then
    // finds nothing to change. The message and the heading must both follow the active language.
    void lostUpdateIsASentenceInTheUsersLanguage()
    {
        QFETCH(int, idioma);
        QFETCH(QString, mensagem);
        QFETCH(QString, titulo);
        // The table is created on a separate connection, so the grant is needed for the host's
        // login to read and change it.
        exec(m_db->connect().get(), "create table public.nota (id integer primary key, texto text);"
                                    "insert into public.nota values (1, 'a'); grant all on public.nota to public");
        quaro::i18n::LangDispatcher::main()->setActiveLanguage(idioma);
        quaro::db::Query q;
        q.setDatabaseName("Data_Base");
        q.setSql("select id, texto from public.nota");
        quaro::db::UpdateSQL upd;
        // The row is found by the id it had when it was read, which is what :old_id stands for.
        upd.setModifySQL({"update public.nota set texto = :texto where id = :old_id"});
        // With cached updates post keeps the change in memory; the statement goes to the server at
        // applyUpdates.
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.open();
        // The deletion comes after open and before applyUpdates. Done any earlier, there would be
        // no row to edit.
        PgConnPtr outro = m_db->connect();
        exec(outro.get(), "delete from public.nota");
        const Mostrado m = mostra([&] {
            q.edit();
            q.fieldByName("texto").setValue("b");
            q.post();
            q.applyUpdates();
        });
        // Put back before the checks, because a failing QCOMPARE returns at once and would leave
        // the next test running in another language.
        quaro::i18n::LangDispatcher::main()->setActiveLanguage(quaro::i18n::Portuguese);
        QCOMPARE(m.vezes, 1);
        QCOMPARE(m.mensagem, mensagem);
        QCOMPARE(m.titulo, titulo);
        // The prefix, with its two spaces, is kept in the technical text and absent from the
        // message shown.
        QCOMPARE(m.tecnico, "ERROR:  " + mensagem);
    }

    // What reaches the user: no "ERROR:" prefix, no SQLSTATE line, the detail and hint a routine
    // gives on lines of their own, the whole of a message holding a NUL; the technical text keeps
    // it all.
    void shownWithoutTheServersPrefix_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QStringList>("tecnico");
        QTest::newRow("server error") << 0 << "division by zero"
                                      << QStringList{"ERROR:  division by zero", "SQLSTATE: 22012"};
        // Message, detail and hint become three lines in the dialog, without their labels. P0001
        // is the code PostgreSQL gives to a raise exception that names none.
        QTest::newRow("routine with detail and hint")
            << 1 << "Saldo insuficiente\nAlmoxarifado 2 tem 3 unidades\nFaça uma entrada antes"
            << QStringList{"ERROR:  Saldo insuficiente", "DETAIL:  Almoxarifado 2 tem 3 unidades",
                           "HINT:  Faça uma entrada antes", "SQLSTATE: P0001"};
        QTest::newRow("a text with the prefix") << 2 << "Tabela bloqueada." << QStringList{"ERROR:  Tabela bloqueada."};
        // In the memo the NUL is replaced by U+2400, the visible symbol for it, while the
        // technical text keeps the real character.
        QTest::newRow("a message holding a NUL")
            << 3 << QStringLiteral("'Zq") + QChar(0x2400) + QStringLiteral("x' não é um número válido")
            << QStringList{QStringLiteral("'Zq") + QChar(0) + QStringLiteral("x' não é um número válido")};
    }
    void shownWithoutTheServersPrefix()
    {
        QFETCH(int, caso);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, tecnico);
        // Cases 0 and 1 are raised by the server and carry its labelled report. Cases 2 and 3 are
        // thrown locally, so the prefix and the NUL are dealt with in the dialog's own path,
        // whoever raised the error.
        const Mostrado m = mostra([caso] {
            switch (caso) {
            case 0: executa("select 1 / 0"); break;
            case 1:
                executa("do $$ begin raise exception 'Saldo insuficiente' using detail = 'Almoxarifado 2 tem 3 unidades',"
                        " hint = 'Faça uma entrada antes'; end $$");
                break;
            case 2: throw std::runtime_error("ERROR:  Tabela bloqueada.");
            case 3:
                throw quaro::db::DatabaseError(QStringLiteral("'Zq") + QChar(0) + QStringLiteral("x' não é um número válido"));
            }
        });
        QCOMPARE(m.vezes, 1);
        QCOMPARE(m.mensagem, mensagem);
        QCOMPARE(m.titulo, QStringLiteral("Operação não concluída"));
        // Each expected piece is looked for separately, as the technical text may hold further
        // lines.
        for (const QString& t : tecnico) QVERIFY2(m.tecnico.contains(t), qPrintable(m.tecnico));
        // What is copied shows the NUL as its symbol: the text after it is not lost.
        QVERIFY(!F_Erro->informacoesTecnicas().contains(QChar(0)));
        // For the NUL case mensagem contains the symbol, so this also shows that the text after it
        // was copied.
        QVERIFY(F_Erro->informacoesTecnicas().contains(mensagem));
    }

    // A connection that could not be opened is said so, not "lost".
    void failedConnectionHasItsOwnText()
    {
        quaro::db::Connection outra;
        outra.setDatabaseName("Outra");
        // libpq takes a host that starts with a slash as the directory of a Unix socket. This one
        // does not exist, so opening fails at once without waiting for a network.
        outra.setParams({"SERVER NAME=/nonexistent/quaro", "PORT=1"});
        const Mostrado m = mostra([&] { outra.open(); });
        QCOMPARE(m.vezes, 1);
        QCOMPARE(m.titulo, QStringLiteral("Sem conexão com o banco de dados"));
        QCOMPARE(m.mensagem, QStringLiteral("Não foi possível conectar ao banco de dados. Verifique se o servidor está "
                                            "disponível e tente novamente."));
        // 08001 is the SQLSTATE for a connection that could not be established; the server's name
        // has to be in the text as well.
        QVERIFY2(m.tecnico.contains("08001") && m.tecnico.contains("/nonexistent/quaro"), qPrintable(m.tecnico));
        // A session that ended is told apart.
        const Mostrado perdida = mostra([&] {
            // Shows that the host's session is still alive, so the loss that follows comes from
            // the termination and not from the failed connection above.
            exec(m_host.get(), "select 1");
            // The session ends itself, so this command is expected to fail and its result is just
            // cleared. The next statement runs on the same session and meets the loss.
            PQclear(PQexec(m_host.get(), "select pg_terminate_backend(pg_backend_pid())"));
            executa("select 1");
        });
        QCOMPARE(perdida.titulo, QStringLiteral("Conexão perdida"));
        QVERIFY2(perdida.mensagem.startsWith("A conexão com o banco de dados foi perdida"), qPrintable(perdida.mensagem));
    }

    // "Copiar informações técnicas" is a button beside OK, whole, where a user sees it.
    void copyButtonBesideOk()
    {
        QRect copia, ok;
        bool visivel = false;
        ModalWatcher watcher([&](QWidget* w) {
            auto* e = qobject_cast<TF_Erro*>(w);
            if (!e) return;
            visivel = e->B_CopiaInformacoes->isVisible();
            copia = e->B_CopiaInformacoes->geometry();
            ok = e->SpeedButton1->geometry();
            // Both buttons must lie wholly inside the dialog, and the next check makes the copy
            // button at least as wide as its caption asks for.
            QVERIFY(e->rect().contains(copia) && e->rect().contains(ok));
            QVERIFY(e->B_CopiaInformacoes->width() >= e->B_CopiaInformacoes->sizeHint().width());
            e->B_CopiaInformacoes->click();
        });
        quaro::ui::guard(nullptr, [] { throw std::runtime_error("Falha ao gravar o parâmetro."); });
        QVERIFY(visivel);
        QCOMPARE(copia.top(), ok.top());
        QVERIFY(copia.right() < ok.left());
        // The click in the lambda filled the clipboard. A local error has no further detail, so
        // both parts hold the same sentence.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("****** Mensagem Exibida ******\r\nFalha ao gravar o parâmetro.\r\n\r\n"
                                "****** Mensagem Técnica ******\r\nFalha ao gravar o parâmetro.\r\n"));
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
    // Breaks the translation in three ways and then raises an ordinary error. The user must still
    // see that error, in one dialog, with the reason for the failed translation added behind it in
    // the technical text.
    void failedTranslationShowsTheOriginalError()
    {
        QFETCH(QString, quebra);
        // dropping a routine is the owner's; the rest happens on the host's session
        auto dono = m_db->connect();
        // The result is not checked, since two of the three commands end in an error by design.
        // After "begin; select 1/0" the session stays in an aborted transaction, and PostgreSQL
        // refuses further queries until it is rolled back.
        PQclear(PQexec(quebra.startsWith(QLatin1String("drop")) ? dono.get() : m_host.get(), quebra.toUtf8().constData()));
        ScopedDialogs dialogs;
        QString shown;
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* e = qobject_cast<TF_Erro*>(w)) shown = e->Memo1->toPlainText();
        });
        quaro::ui::guard(nullptr, [] { throw std::runtime_error("Saldo insuficiente no almoxarifado 2."); });
        // One window in all: the failed translation must not open an error dialog of its own.
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(shown, QStringLiteral("Saldo insuficiente no almoxarifado 2."));
        // The original error comes first and the text is longer than it, so something about the
        // translation was added.
        QVERIFY(F_Erro->sMensagemTecnica.startsWith("Saldo insuficiente no almoxarifado 2."));
        QVERIFY(F_Erro->sMensagemTecnica.size() > QStringLiteral("Saldo insuficiente no almoxarifado 2.").size());
        QVERIFY(dialogs->asked.isEmpty());
        // Ends the aborted transaction before cleanup unloads the module. In the other two rows
        // there is nothing to end, and the outcome is ignored.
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

    // Abort ends an action on purpose. guard has to swallow it, so both the window list and the
    // message boxes are checked for silence.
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
    // The error thrown is a plain runtime_error, so the accounting branch is chosen by the text of
    // the message and not by the exception's type. The pending rows decide whether a window
    // appears.
    void accountingErrorListsInconsistenciesAndEmptiesTheTable()
    {
        QFETCH(int, pending);
        // Clears whatever the database already holds, so the number of rows is exactly pending.
        exec(m_host.get(), "delete from quaro_fis.contabilizacao_pendente");
        // arg fills both %1 markers with i, so two pending rows become K0 with D0 and K1 with D1.
        // The company is taken from an existing record.
        for (int i = 0; i < pending; ++i)
            exec(m_host.get(), QStringLiteral("insert into quaro_fis.contabilizacao_pendente (codigo_empresa, chave, especie,"
                                              " documento, descricao_erro) select min(codigo_empresa), 'K%1', 'NF', 'D%1',"
                                              " 'Conta contábil não informada' from quaro_fis.empresa").arg(i));
        QString footer;
        // Footer, rows and caption are read while the window is open, because the form is gone
        // once guard returns.
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* f = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w)) {
                footer = f->cxGrid1Footer->text();
                QCOMPARE(f->cxGrid1DBTableView1->rowCount(), pending);
                QCOMPARE(f->cxGrid1DBTableView1->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
            }
        });
        quaro::ui::guard(nullptr, [] { throw std::runtime_error("ORA-20001: CTB_ONLINE lançamento sem conta"); });
        // With no rows pending neither the list nor the error dialog appears.
        QCOMPARE(watcher.seen.size(), pending ? 1 : 0);
        if (pending) {
            QCOMPARE(watcher.seen[0].title, QStringLiteral("Inconsistências Contábeis"));
            QCOMPARE(footer, QStringLiteral("Total:%1").arg(pending));
        }
        QVERIFY(!F_ProcessarContabilizacaoInconsistencia);
        // The listing table must end up empty in both cases, so the next accounting error does not
        // show old rows.
        QCOMPARE(scalar(m_host.get(), "select count(*) from quaro_fis.inconsistencia_contabilizacao").toInt(), 0);
        QVERIFY(!F_Erro->isVisible());
    }

    // Tests the form on its own, without an error to open it: its captions, the report data and
    // the print preview.
    void inconsistencyReportAndPrintPreview()
    {
        exec(m_host.get(), "delete from quaro_fis.contabilizacao_pendente");
        // The description is 15 characters repeated 40 times, 600 in all, well over the 250 the
        // grid shows, so a cut in the report would be noticed.
        exec(m_host.get(), "insert into quaro_fis.contabilizacao_pendente (codigo_empresa, chave, especie, documento,"
                           " descricao_erro) select min(codigo_empresa), 'K1', 'NF', 'D1', repeat('Conta ausente. ', 40)"
                           " from quaro_fis.empresa");
        // Fills the table the form lists from the pending rows. It must run before the form is
        // constructed, and on the session the module uses.
        exec(m_host.get(), "select quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
        TF_ProcessarContabilizacaoInconsistencia form;
        QCOMPARE(form.B_Imprime->text(), QStringLiteral("&Imprime"));
        QCOMPARE(form.B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
        // The expected name is asked on the same session, because the current company comes from a
        // server function and is compared in capitals.
        const QString empresa = scalar(m_host.get(), "select upper(razao_social) from quaro_fis.empresa where "
                                                     "codigo_empresa = quaro.pkg_quaro_get_empresa()").toString();
        QCOMPARE(form.sEmpresaContabil, empresa);
        QVERIFY(form.sPeriodoContabil.contains(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} a \\d\\d/\\d\\d/\\d{4}$")));
        // Gives the report as data, so rows and header fields can be checked without printing.
        const auto r = form.Relatorio();
        QCOMPARE(r.rows.size(), 1);
        QCOMPARE(r.rows[0].last(), QString("Conta ausente. ").repeated(40)); // the full text, not the grid's 250
        QCOMPARE(r.headerFields[0].second, empresa);
        QCOMPARE(r.headerFields[1].second, form.sPeriodoContabil);
        // The preview is modal and would hold click() until closed. The watcher is created just
        // before it, records the window's class and closes it.
        ModalWatcher watcher;
        form.B_Imprime->click();
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].className, QStringLiteral("QPrintPreviewDialog"));
    }
};

QTEST_MAIN(TestErro)
#include "test_erro.moc"
