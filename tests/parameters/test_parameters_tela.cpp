// The list screen "Parâmetros do Módulo Suprimentos" on real widgets: its grid, the editor it
// opens for New and Change (also by double click), the delete check, a refused save that keeps
// the editor open, and the listing of the grid.
#include "framework/ListagemIntf.h"
#include "module/ModuleFrame.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "editor_modal.h"
#include "parametros_ambiente.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QHeaderView>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;
using quaro::ui::Answer;

namespace {

// Drives the list screen with simulated clicks against a test database and compares the screen's
// dataset, the rows read back by SQL and the dialogs raised. Grid and editor share one dataset,
// Q_Parametros: comEditor triggers the opening click and runs a callback with the open editor,
// where values are set on that dataset and saved by a click on B_Grava. Environment, dialog
// recorder and screen are declared in that order, so the screen is destroyed first. A failed
// QVERIFY inside a callback leaves just the callback, so results that decide the test are often
// carried out in bool flags.
QWidget* divisor(TF_Parametros_Materiais& tela, const char* nome)
{
    // findChild gives null when no child has that name, so callers test the pointer before they
    // ask about visibility.
    return tela.ToolBar1->findChild<QWidget*>(QString::fromLatin1(nome));
}

// Cell of the grid's model for a row and a field (the model has one column per field).
QModelIndex celula(TF_Parametros_Materiais& tela, int linha, const char* campo)
{
    // The field's position in the dataset serves as the model column, so a test can read a value
    // by name without knowing which columns the grid displays.
    return tela.DBGrid1->model()->index(linha, tela.Q_Parametros->fieldByName(QLatin1String(campo)).index());
}

// Codes come in the row order of the model, so a comparison with {1, 3} checks the order as well
// as the content.
QList<int> empresasDaGrade(TF_Parametros_Materiais& tela)
{
    QList<int> out;
    for (int r = 0; r < tela.DBGrid1->model()->rowCount(); ++r)
        out << celula(tela, r, "CODIGO_EMPRESA").data(Qt::EditRole).toInt();
    return out;
}

// Dialogs that record, with every box, what the database showed at that moment: whether the
// module's connection was inside a transaction and how many jobs another session saw.
class DialogosComEstado final : public quaro::ui::Dialogs {
public:
    // A snapshot taken while the box is being raised; later commits or rollbacks don't change it.
    struct Visto {
        QString texto;
        bool emTransacao;
        int jobs;
    };
    // Keeps a reference to the environment and queries it at every box, so the environment has to
    // outlive this object.
    explicit DialogosComEstado(Ambiente& a) : m_a(a) {}
    void message(quaro::ui::MsgKind, const QString& t, const QString&) override { registra(t); }
    // The box is recorded before an answer is taken, so it shows up in vistos even when no answer
    // was queued. Anything but Yes counts as refusal.
    bool confirm(const QString& t, const QString&) override { registra(t); return proxima() == Answer::Yes; }
    Answer question(const QString& t, const QString&) override { registra(t); return proxima(); }
    // Returns no value and leaves the queue of answers untouched.
    std::optional<QString> input(const QString&, const QString& t, const QString&) override
    {
        registra(t);
        return std::nullopt;
    }
    QStringList textos() const
    {
        QStringList out;
        for (const Visto& v : vistos) out << v.texto;
        return out;
    }
    QList<Visto> vistos;
    // Consumed from the front by confirm and question, one answer per box, so answers must be
    // queued in the order the boxes appear.
    std::deque<Answer> respostas;

private:
    // Both readings are needed together: a job count of 1 seen from another session shows that the
    // job is committed, and inTransaction shows whether the module is still in the middle of its
    // work.
    void registra(const QString& t) { vistos.append({t, m_a.conexao->inTransaction(), m_a.jobs()}); }
    // With the queue empty the answer is No, so a question that a test did not plan for is
    // declined instead of letting the operation go on unnoticed.
    Answer proxima()
    {
        if (respostas.empty()) return Answer::No;
        // Copied before pop_front, which destroys the element that front refers to.
        const Answer r = respostas.front();
        respostas.pop_front();
        return r;
    }
    Ambiente& m_a;
};

// Installs the recording dialogs for the lifetime of the object and puts the earlier ones back at
// the end, also when a failed check returns early from the test.
struct ComDialogos {
    explicit ComDialogos(Ambiente& a)
    {
        auto d = std::make_unique<DialogosComEstado>(a);
        // Taken before the move, which leaves d empty; afterwards this raw pointer is the way to
        // reach the recorder.
        dlg = d.get();
        anterior = quaro::ui::setDialogs(std::move(d));
    }
    // From here on dlg must not be used, because the recorder is no longer the installed handler.
    ~ComDialogos() { quaro::ui::setDialogs(std::move(anterior)); }
    DialogosComEstado* operator->() const { return dlg; }
    // Not owned: ownership went to setDialogs in the constructor.
    DialogosComEstado* dlg;
    std::unique_ptr<quaro::ui::Dialogs> anterior;
};

// Saves the record of a company through the editor (Change, set the fields, Grava).
void gravaPeloEditor(TF_Parametros_Materiais& tela, int empresa, const std::function<void(Query&)>& altera)
{
    // The editor works on the current record, so the cursor has to be on the company first. If the
    // company is missing, this check leaves the helper but not the calling test, which goes on
    // already marked as failed.
    QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {empresa}));
    // The helper doesn't check whether the save went through, because it also serves tests where
    // the save is refused; callers look at the table, the jobs and the dialogs afterwards.
    comEditor(tela, [&] { QTest::mouseClick(tela.B_Altera, Qt::LeftButton); },
              [&](TF_Parametros_Materiais_Detalhe& ed) {
                  altera(*tela.Q_Parametros);
                  QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
              });
}

// What the save rules require once monitoring, the reservation or the delivery notice is on.
void ligaMonitoramento(Query& q)
{
    q.fieldByName("MONITORAR_PROCESSA_COMPRA").setAsFloat(1);
    q.fieldByName("ID_AUTO_TEXTO_MONITORAR").setAsFloat(4);
    // These four fields all get the same value through one loop; a field name added here must
    // exist in the dataset.
    for (const char* horas : {"QTD_HORAS_SOLICITACAO_URGENTE", "QTD_HORAS_SOLICITACAO_NORMAL",
                              "QTD_HORAS_PROCESSO_COMPRA", "QTD_HORAS_REQUISICAO_MATERIAL"})
        q.fieldByName(horas).setAsFloat(1);
    q.fieldByName("EMAIL_DESTINATARIO").setAsString("compras@valedoaco.com.br");
}
// The time is a fraction of a day: 0.25 is 06:00 (0.25 × 24 = 6) and 0.5 is 12:00.
void ligaReserva(Query& q, double hora)
{
    q.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
    q.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(hora);
    q.fieldByName("ALMOXARIFADO_RESERVA").setAsFloat(4);
    q.fieldByName("DIAS_EXECUCAO_RESERVA").setAsFloat(1);
}
// Unlike the reservation time, the delivery time is text in the form "07:30".
void ligaPrazoEntrega(Query& q, const QString& hora)
{
    q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(1);
    q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString(hora);
    q.fieldByName("ID_AUTO_TEXTO_PRAZO_ENTREGA").setAsFloat(6);
}

// Makes the server refuse the write itself, after the earlier statements of the same transaction
// have run. The trigger fires on UPDATE and DELETE of existing rows, so a test has to finish its
// own updates of this table before installing it. The raised text is what the tests look for in
// the dialog.
const char* const kRecusaGravacao =
    "CREATE FUNCTION public.recusa() RETURNS trigger LANGUAGE plpgsql AS "
    "$$ BEGIN RAISE EXCEPTION 'Gravação recusada pelo servidor.'; END $$;"
    "CREATE TRIGGER recusa BEFORE UPDATE OR DELETE ON quaro_mat.parametro_materiais "
    "FOR EACH ROW EXECUTE FUNCTION public.recusa()";

// No company reserves or monitors yet.
const char* const kNadaCompartilhado =
    "update quaro_mat.parametro_materiais set gera_reserva_preventiva = 0, monitorar_processa_compra = 0";

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table for the test of
// the same name, which then runs once per row and builds its environment and screen anew each
// time, so rows don't affect each other.
class TestParametersTela : public QObject {
    Q_OBJECT
private slots:
    void telaMostraAGradeDasEmpresas()
    {
        Ambiente a;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QCOMPARE(tela.windowTitle(), QStringLiteral("Parâmetros do Módulo Suprimentos"));
        QVERIFY(tela.Q_Parametros->active());
        // MainTable and the data source must both lead to the same query object; with two separate
        // queries the grid and the buttons could act on different records.
        QCOMPARE(tela.MainTable.data(), tela.Q_Parametros);
        QCOMPARE(tela.DS_Parametros->dataSet(), tela.Q_Parametros);
        // The starting data has records for companies 1 and 3 and none for 2, which other tests
        // rely on.
        QCOMPARE(empresasDaGrade(tela), (QList<int>{1, 3}));
        QCOMPARE(tela.DBGrid1->visibleColumnCount(), 2);
        QCOMPARE(tela.DBGrid1->columnTitle(0), QStringLiteral("Empresa"));
        QCOMPARE(tela.DBGrid1->columnTitle(1), QStringLiteral("Razão Social"));
        QCOMPARE(celula(tela, 1, "RAZAO_SOCIAL").data().toString(), QStringLiteral("Alimentos Serra Gaúcha S.A."));
        // The company name is at least as wide as declared and fills the rest of the grid.
        const int razao = tela.DBGrid1->dataSet()->fieldByName("RAZAO_SOCIAL").index();
        QVERIFY(tela.DBGrid1->columnWidth(razao) >= 520);
        // Left edge plus width equals the viewport width: the last pixel of the column meets the
        // edge, with neither a gap nor an overflow.
        QCOMPARE(tela.DBGrid1->columnViewportPosition(razao) + tela.DBGrid1->columnWidth(razao),
                 tela.DBGrid1->viewport()->width());
        QVERIFY(tela.DBGrid1->readOnly());
        QVERIFY(tela.B_Print->isEnabled());
        QVERIFY(tela.B_Novo->isEnabled());
        // The pointer is tested first, so a missing separator fails the check instead of crashing
        // it or passing as hidden.
        QVERIFY(divisor(tela, "ToolButton5") && !divisor(tela, "ToolButton5")->isVisible());
        QVERIFY(divisor(tela, "ToolButton6") && !divisor(tela, "ToolButton6")->isVisible());
        QVERIFY(tela.B_Filtro->isVisible());

        // The one editor belongs to the screen.
        QCOMPARE(F_Parametros_Materiais_Detalhe, tela.detalhe());
        // Being a child of the screen is what makes Qt delete the editor along with it.
        QCOMPARE(tela.detalhe()->parent(), &tela);
        QCOMPARE(tela.detalhe()->windowTitle(), QStringLiteral("Detalhes de Parâmetros do Módulo Suprimentos"));
        QCOMPARE(tela.detalhe()->DS_Parametros.data(), tela.DS_Parametros);
    }

    // Follows the route a host program takes: load the module, hand over the host's connection,
    // then call the exported function that opens the screen. The screen is reached through its
    // global pointer, since the test doesn't create it.
    void abertaPeloModuloComOsDadosDeExemplo()
    {
        FreshDb db;
        auto host = db.connect("quaro_admin");   // the host's login
        quaro::module::ModuleLoad();
        // Unloads the module on every way out, including a failed QVERIFY. It is declared after
        // host and so destroyed before it, which means the unload runs while the host's connection
        // object still exists.
        struct Descarrega {
            ~Descarrega() { quaro::module::ModuleUnload(); }
        } descarrega;
        // Has to come before the screen is opened, because the screen reads its data on opening.
        quaro::module::DBSync(nullptr, host.get(), nullptr);
        quaro::module::ex_F_Parametros_Materiais(nullptr, false);
        // QPointer becomes null when the object is deleted, so the test can observe the deletion
        // without touching freed memory.
        QPointer<TF_Parametros_Materiais> tela = F_Parametros_Materiais;
        QVERIFY(tela && tela->isVisible());
        QCOMPARE(empresasDaGrade(*tela), (QList<int>{1, 3}));
        tela->close();
        // Closing may delete the screen later, from the event loop; QTRY_VERIFY keeps processing
        // events until the pointer is null or the time limit is reached.
        QTRY_VERIFY(tela.isNull());
        QVERIFY(!F_Parametros_Materiais_Detalhe);
    }

    void editorVaiComATela()
    {
        Ambiente a;
        // Declared outside the inner block so that it can still be asked after the screen is gone.
        // The global pointer must be cleared too, or it would dangle.
        QPointer<TF_Parametros_Materiais_Detalhe> editor;
        {
            TF_Parametros_Materiais tela;
            editor = tela.detalhe();
        }
        QVERIFY(editor.isNull());
        QVERIFY(!F_Parametros_Materiais_Detalhe);
    }

    // Inserts a record for company 2 through the New button and follows its key from the open
    // editor to the table.
    void novoPeloEditor()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Novo, Qt::LeftButton); },
                  [&](TF_Parametros_Materiais_Detalhe& ed) {
                      QCOMPARE(ed.modo(), TF_DetailGrid2::Modo::Insercao);
                      Query& q = *tela.Q_Parametros;
                      QCOMPARE(q.state(), Query::State::Insert);
                      // The key and the default attachment size are already present when the
                      // editor opens, before anything is typed. The same key, 1000, is expected in
                      // the table after the save.
                      QCOMPARE(q.fieldByName("ID_PARAMETRO_MATERIAIS").asInteger(), 1000);
                      QCOMPARE(q.fieldByName("TAMANHO_MAXIMO_ANEXO").asFloat(), 5.0);
                      q.fieldByName("CODIGO_EMPRESA").setAsFloat(2);
                      exigidosDeUmRegistroNovo(q);
                      QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                      QVERIFY(!ed.isVisible());
                  });
        QCOMPARE(a.valor("select id_parametro_materiais from quaro_mat.parametro_materiais where codigo_empresa = 2").toInt(),
                 1000);
        QCOMPARE(tela.Q_Parametros->state(), Query::State::Browse);
        QCOMPARE(empresasDaGrade(tela).size(), 3);
        // An ordinary insert must pass without any question, warning or error.
        QVERIFY(dlg->asked.isEmpty());
    }

    void duploCliqueAlteraECriaJob()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        // visualRect returns viewport coordinates, which is why the clicks go to viewport() and
        // not to the grid itself.
        const QRect linha = tela.DBGrid1->visualRect(celula(tela, 1, "RAZAO_SOCIAL"));
        QVERIFY(linha.isValid());
        // Row 1 holds company 3. The plain click selects it and the double click hits the same
        // point, so an editor that opened on the first record would be caught by the company check
        // below.
        QTest::mouseClick(tela.DBGrid1->viewport(), Qt::LeftButton, {}, linha.center());
        comEditor(tela, [&] { QTest::mouseDClick(tela.DBGrid1->viewport(), Qt::LeftButton, {}, linha.center()); },
                  [&](TF_Parametros_Materiais_Detalhe& ed) {
                      QCOMPARE(ed.modo(), TF_DetailGrid2::Modo::Edicao);
                      Query& q = *tela.Q_Parametros;
                      QCOMPARE(q.state(), Query::State::Edit);
                      QCOMPARE(q.fieldByName("CODIGO_EMPRESA").asInteger(), 3);
                      q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(1);
                      q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("07:30");
                      q.fieldByName("ID_AUTO_TEXTO_PRAZO_ENTREGA").setAsFloat(6);
                      QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                  });
        QCOMPARE(a.jobs(), 1);
        // The 07:30 typed in the editor becomes the time of the next run. The day is compared as
        // well, so this depends on the test environment keeping its day fixed.
        QCOMPARE(a.valor("select next_date::text from quaro.job").toString(), QStringLiteral("2024-05-11 07:30:00"));
        // Read from the dataset without reopening it: the job number assigned during the save must
        // already be visible on the screen.
        QCOMPARE(tela.Q_Parametros->fieldByName("NUMERO_JOB_PRAZO_ENTREGA").asInteger(),
                 a.valor("select job from quaro.job").toInt());
    }

    void exclusao_data()
    {
        // The columns are the company to delete, the exact dialog texts in order, and the
        // companies left afterwards in both grid and table.
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QStringList>("perguntas");
        QTest::addColumn<QList<int>>("restam");
        QTest::newRow("com usuários de compra: recusada")
            << 1
            << QStringList{"Não foi possível excluir! O Parâmetro desta empresa possui itens!\n"
                           "Por favor, verifique na aba compras, sub-aba Usuários."}
            << QList<int>{1, 3};
        QTest::newRow("sem usuários: confirmada") << 3 << QStringList{"Deseja excluir registro?"} << QList<int>{1};
    }
    void exclusao()
    {
        QFETCH(int, empresa);
        QFETCH(QStringList, perguntas);
        QFETCH(QList<int>, restam);
        Ambiente a;
        ScopedDialogs dlg;
        // The Yes is queued for both rows. For company 1 it must not matter: the list of texts
        // holds just the refusal, so no confirmation was asked that the Yes could have accepted.
        dlg->answers.push_back(Answer::Yes);
        TF_Parametros_Materiais tela;
        mostra(tela);
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {empresa}));
        QTest::mouseClick(tela.B_Exclui, Qt::LeftButton);
        QCOMPARE(dlg->texts(), perguntas);
        QCOMPARE(empresasDaGrade(tela), restam);
        QCOMPARE(a.valor("select string_agg(codigo_empresa::text, ',' order by 1) from quaro_mat.parametro_materiais")
                     .toString(),
                 [&] {
                     // Turns the expected list into text for the comparison: {1, 3} becomes "1,3"
                     // and {1} becomes "1".
                     QStringList t;
                     for (int e : restam) t << QString::number(e);
                     return t.join(',');
                 }());
        // Deleting works from the list alone and must not bring up the editor.
        QVERIFY(!tela.detalhe()->isVisible());
    }

    void gravacaoRecusadaMantemEditorAberto()
    {
        Ambiente a;
        // Set by SQL before the screen loads its data. Company 1 now reserves at 0.25, that is
        // 06:00, so company 3 asking for 0.5 meets a different existing time and the question
        // appears.
        a.executa("update quaro_mat.parametro_materiais set gera_reserva_preventiva = 1, hr_execucao_reserva = 0.25 "
                  "where codigo_empresa = 1");
        ScopedDialogs dlg;
        // Answering No to the question about the existing time is what stops this save.
        dlg->answers.push_back(Answer::No);
        TF_Parametros_Materiais tela;
        mostra(tela);
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {3}));
        bool abertoDepois = false;
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Altera, Qt::LeftButton); },
                  [&](TF_Parametros_Materiais_Detalhe& ed) {
                      Query& q = *tela.Q_Parametros;
                      q.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
                      q.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.5);
                      q.fieldByName("ALMOXARIFADO_RESERVA").setAsFloat(4);
                      q.fieldByName("DIAS_EXECUCAO_RESERVA").setAsFloat(1);
                      QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                      // Evaluated inside the callback, while the editor is still up: the typed 0.5
                      // must survive, the dataset must stay in edit state and no transaction may
                      // be left open.
                      abertoDepois = ed.isVisible() && q.state() == Query::State::Edit
                                     && q.fieldByName("HR_EXECUCAO_RESERVA").asFloat() == 0.5
                                     && !q.connection()->inTransaction();
                  });
        QVERIFY(abertoDepois);
        QCOMPARE(dlg->asked.size(), 1);
        QVERIFY(dlg->asked[0].text.startsWith(QStringLiteral("Atenção! Já existe um outro JOB cadastrado no horário: 06:00:00")));
        // The refusal comes with nothing written: neither the record nor a job has changed.
        QCOMPARE(a.valor("select gera_reserva_preventiva from quaro_mat.parametro_materiais where codigo_empresa = 3").toInt(), 0);
        QCOMPARE(a.jobs(), 0);
    }

    // Saves the table refuses after the jobs were already written, through the editor's own save:
    // everything goes back (jobs and the job numbers written into the row), the editor stays open
    // in edit state with the typed values, and the corrected save does the work once.
    void gravacaoRecusadaDesfazJobs()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        Query& q = *tela.Q_Parametros;
        // Company 3 reserves at 0.25 with a job and has its delivery job at 07:00.
        QVERIFY(q.locate("CODIGO_EMPRESA", {3}));
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Altera, Qt::LeftButton); },
                  [&](TF_Parametros_Materiais_Detalhe& ed) {
                      q.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
                      q.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.25);
                      q.fieldByName("ALMOXARIFADO_RESERVA").setAsFloat(4);
                      q.fieldByName("DIAS_EXECUCAO_RESERVA").setAsFloat(1);
                      q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(1);
                      q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("07:00");
                      q.fieldByName("ID_AUTO_TEXTO_PRAZO_ENTREGA").setAsFloat(6);
                      QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                      QVERIFY(!ed.isVisible());
                  });
        QCOMPARE(a.jobs(), 2);
        // Joins number, command and next run of each job in job order, so a job that was dropped
        // and created again under another number changes the text even if the count stays at 2.
        const QString jobsAntes =
            a.valor("select string_agg(job || what || next_date, ';' order by job) from quaro.job").toString();

        // Company 1 switches everything on and takes company 3's code: the table refuses it.
        QVERIFY(q.locate("CODIGO_EMPRESA", {1}));
        bool recusada = false, gravada = false;
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Altera, Qt::LeftButton); },
                  [&](TF_Parametros_Materiais_Detalhe& ed) {
                      q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(1);
                      q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("08:00");
                      q.fieldByName("ID_AUTO_TEXTO_PRAZO_ENTREGA").setAsFloat(6);
                      q.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
                      q.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.5);
                      q.fieldByName("ALMOXARIFADO_RESERVA").setAsFloat(4);
                      q.fieldByName("DIAS_EXECUCAO_RESERVA").setAsFloat(1);
                      // Company 3 already has a record, so the table rejects the second one with a
                      // duplicate key error.
                      q.fieldByName("CODIGO_EMPRESA").setAsFloat(3);
                      // Answers the question about the reservation time: company 3 holds 0.25 and
                      // this save wants 0.5. Without the Yes the save would stop before reaching
                      // the table.
                      dlg->answers.push_back(Answer::Yes);
                      QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                      // The first conditions cover the editor and the typed values, the last ones
                      // the database: jobs text unchanged and company 3 still at 0.25, although
                      // the accepted question would have moved it to 0.5.
                      recusada = ed.isVisible() && q.state() == Query::State::Edit
                                 && q.fieldByName("CODIGO_EMPRESA").asInteger() == 3
                                 && q.fieldByName("HR_EXECUCAO_RESERVA").asFloat() == 0.5
                                 && !q.connection()->inTransaction()
                                 && a.valor("select string_agg(job || what || next_date, ';' order by job) from quaro.job")
                                            .toString() == jobsAntes
                                 && registro(a, 3, "hr_execucao_reserva") == QStringLiteral("0.25");
                      q.fieldByName("CODIGO_EMPRESA").setAsFloat(1);
                      // The rollback left the old 0.25 in place, so the same question comes up
                      // again and needs its own answer.
                      dlg->answers.push_back(Answer::Yes);
                      QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                      gravada = !ed.isVisible();
                  });
        QVERIFY(recusada);
        QVERIFY(gravada);
        bool erroMostrado = false;
        for (const auto& p : dlg->asked) erroMostrado |= p.text.contains(QStringLiteral("duplicate key"));
        QVERIFY(erroMostrado);
        QCOMPARE(a.jobs(), 3);   // 3's delivery job, 1's delivery job, the shared reservation job
        // The refused attempt must leave no second job for company 1 behind.
        QCOMPARE(a.valor("select count(*) from quaro.job where what like '%notificar_prazo_oc(1)%'").toInt(), 1);
        QCOMPARE(job(a, registro(a, 1, "numero_job_prazo_entrega"), "next_date"), QStringLiteral("2024-05-11 08:00:00"));
        // The reservation time is shared, so company 1's save moved company 3 from 0.25 to 0.5
        // too.
        QCOMPARE(registro(a, 3, "hr_execucao_reserva"), QStringLiteral("0.5"));
        // The dataset must hold the number of the job that exists, not one assigned in the attempt
        // that was rolled back.
        QCOMPARE(q.fieldByName("NUMERO_JOB_PRAZO_ENTREGA").asString(), registro(a, 1, "numero_job_prazo_entrega"));
    }

    // A refused save that had dropped and re-created the delivery job leaves the old job; the
    // corrected save replaces it, so one job remains.
    void novaTentativaDepoisDeFalhaNaoDeixaJobAntigo()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        Query& q = *tela.Q_Parametros;
        QVERIFY(q.locate("CODIGO_EMPRESA", {3}));
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Altera, Qt::LeftButton); },
                  [&](TF_Parametros_Materiais_Detalhe& ed) {
                      q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(1);
                      q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("07:00");
                      q.fieldByName("ID_AUTO_TEXTO_PRAZO_ENTREGA").setAsFloat(6);
                      QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                  });
        QCOMPARE(a.jobs(), 1);
        // Kept so that the job can be looked up by its old number after the refused save.
        const QString numeroAntes = registro(a, 3, "numero_job_prazo_entrega");
        bool recusada = false, gravada = false;
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Altera, Qt::LeftButton); },
                  [&](TF_Parametros_Materiais_Detalhe& ed) {
                      q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("09:00");
                      q.fieldByName("CODIGO_EMPRESA").setAsFloat(1);   // refused by the table
                      QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                      // The count alone would not tell the old job from a replacement, so the old
                      // number is also checked to still run at 07:00.
                      recusada = ed.isVisible() && q.state() == Query::State::Edit && a.jobs() == 1
                                 && job(a, numeroAntes, "next_date") == QStringLiteral("2024-05-11 07:00:00");
                      q.fieldByName("CODIGO_EMPRESA").setAsFloat(3);
                      QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                      gravada = !ed.isVisible();
                  });
        QVERIFY(recusada);
        QVERIFY(gravada);
        QCOMPARE(a.jobs(), 1);
        QCOMPARE(job(a, registro(a, 3, "numero_job_prazo_entrega"), "next_date"), QStringLiteral("2024-05-11 09:00:00"));
    }

    // The monitoring notice is told once the save is committed, never for a save that a later
    // step rolled back.
    void avisoDeMonitoramentoDepoisDoCommit_data()
    {
        QTest::addColumn<bool>("falhaDepois");
        QTest::newRow("save committed") << false;
        QTest::newRow("save refused after the job statement") << true;
    }
    void avisoDeMonitoramentoDepoisDoCommit()
    {
        QFETCH(bool, falhaDepois);
        Ambiente a;
        // With nobody monitoring, company 3's save has to create the job, which is what raises the
        // notice.
        a.executa(kNadaCompartilhado);
        ComDialogos dlg(a);
        TF_Parametros_Materiais tela;
        mostra(tela);
        // Installed after the update above, which it would refuse, and before the save it is meant
        // to stop.
        if (falhaDepois) a.executa(kRecusaGravacao);
        gravaPeloEditor(tela, 3, ligaMonitoramento);
        if (falhaDepois) {
            // Exactly one box, carrying the server's message: a creation notice for a job that was
            // rolled back would make it two.
            QCOMPARE(dlg->textos().size(), 1);
            QVERIFY2(dlg->textos()[0].contains("Gravação recusada pelo servidor."), qPrintable(dlg->textos()[0]));
            QCOMPARE(a.jobs(), 0);
            // Once the helper has returned the editor is off the screen, even though the save was
            // refused.
            QVERIFY(tela.detalhe()->isVisible() == false);
            QCOMPARE(a.valor("select monitorar_processa_compra from quaro_mat.parametro_materiais where codigo_empresa = 3")
                         .toInt(),
                     0);
            return;
        }
        QCOMPARE(dlg->textos(), QStringList{"Serviço de monitoramento CRIADO com sucesso! (Job 200000)"});
        // Together with the job count this proves the order: the commit came first and the notice
        // after it.
        QVERIFY(!dlg->vistos[0].emTransacao);
        QCOMPARE(dlg->vistos[0].jobs, 1);   // committed: another session sees the job

        gravaPeloEditor(tela, 3, [](Query& q) { q.fieldByName("MONITORAR_PROCESSA_COMPRA").setAsFloat(0); });
        // The same number as in the creation notice, so the job removed is the one that was
        // created.
        QCOMPARE(dlg->textos().last(), QStringLiteral("Serviço de monitoramento EXCLUÍDO com sucesso! (Job 200000)"));
        QVERIFY(!dlg->vistos.last().emTransacao);
        QCOMPARE(dlg->vistos.last().jobs, 0);
    }

    // Moving the shared reservation time changes the other reserving companies in the table; the
    // list shows their new time at once, so a later save of one of them neither asks about the
    // time nor writes the old one back.
    void outrasEmpresasDaReservaSaoRelidas()
    {
        Ambiente a;
        a.executa(kNadaCompartilhado);
        ComDialogos dlg(a);
        TF_Parametros_Materiais tela;
        mostra(tela);
        // Builds the change function for a given time. hora is captured by value because the inner
        // function is called after the outer one has returned.
        const auto reserva = [](double hora) {
            return [hora](Query& q) { ligaReserva(q, hora); };
        };
        gravaPeloEditor(tela, 1, reserva(0.25));
        gravaPeloEditor(tela, 3, reserva(0.25));
        // The second company takes the time already in use, so there is nothing to ask, and it
        // joins the existing job instead of adding another.
        QVERIFY(dlg->vistos.isEmpty());
        QCOMPARE(a.jobs(), 1);

        dlg->respostas = {Answer::Yes};
        gravaPeloEditor(tela, 1, reserva(0.5));
        QCOMPARE(dlg->textos().size(), 1);
        QVERIFY(dlg->textos()[0].startsWith("Atenção! Já existe um outro JOB cadastrado no horário: 06:00:00"));
        QCOMPARE(a.valor("select hr_execucao_reserva from quaro_mat.parametro_materiais where codigo_empresa = 3").toDouble(), 0.5);
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {3}));
        // Checked on the dataset as well as in the table above: a row still holding 0.25 would
        // write that value back or raise the question at its next save.
        QCOMPARE(tela.Q_Parametros->fieldByName("HR_EXECUCAO_RESERVA").asFloat(), 0.5);
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {1}));

        gravaPeloEditor(tela, 3, [](Query& q) { q.fieldByName("TAMANHO_MAXIMO_ANEXO").setAsFloat(7); });
        // The one box is still the earlier question. A new one would have found the queue of
        // answers empty and received No.
        QCOMPARE(dlg->vistos.size(), 1);   // no question this time
        // Shows both halves in one value: the new attachment size 7 was saved and the time 0.5 was
        // not overwritten.
        QCOMPARE(a.valor("select hr_execucao_reserva || '/' || tamanho_maximo_anexo from quaro_mat.parametro_materiais "
                         "where codigo_empresa = 3").toString(),
                 QStringLiteral("0.5/7"));
        QCOMPARE(a.valor("select hr_execucao_reserva from quaro_mat.parametro_materiais where codigo_empresa = 1").toDouble(), 0.5);
        QCOMPARE(a.jobs(), 1);
        // 0.5 of a day is 12:00, and the single shared job has moved there.
        QCOMPARE(a.valor("select to_char(next_date, 'HH24:MI') from quaro.job").toString(), QStringLiteral("12:00"));
    }

    // Deleting a record takes its jobs with it, in the delete's transaction: its delivery job
    // always, the shared reservation and monitoring jobs when no other company needs them.
    void exclusaoLevaOsJobs_data()
    {
        QTest::addColumn<bool>("outraEmpresaUsa");
        QTest::addColumn<bool>("falha");
        QTest::addColumn<int>("jobsDepois");
        QTest::newRow("last company: every job goes") << false << false << 0;
        // Of the three jobs the delivery one goes and the reservation and monitoring ones stay,
        // hence 2.
        QTest::newRow("another company reserves and monitors: the shared jobs stay") << true << false << 2;
        QTest::newRow("delete refused by the server: every job stays") << false << true << 3;
    }
    void exclusaoLevaOsJobs()
    {
        QFETCH(bool, outraEmpresaUsa);
        QFETCH(bool, falha);
        QFETCH(int, jobsDepois);
        Ambiente a;
        a.executa(kNadaCompartilhado);
        ComDialogos dlg(a);
        TF_Parametros_Materiais tela;
        mostra(tela);
        // One save switches on all three services, which gives three jobs to start from.
        gravaPeloEditor(tela, 3, [](Query& q) {
            ligaPrazoEntrega(q, "07:30");
            ligaReserva(q, 0.25);
            ligaMonitoramento(q);
        });
        QCOMPARE(a.jobs(), 3);
        // Read before the delete, because afterwards the record that holds the number may be gone.
        const QString prazo = a.valor("select numero_job_prazo_entrega from quaro_mat.parametro_materiais "
                                      "where codigo_empresa = 3").toString();
        // Written straight to the table after the screen loaded its rows, so the expected 2 can't
        // come from the values loaded at that time.
        if (outraEmpresaUsa)
            a.executa("update quaro_mat.parametro_materiais set gera_reserva_preventiva = 1, hr_execucao_reserva = 0.25, "
                      "monitorar_processa_compra = 1 where codigo_empresa = 1");
        // Comes last, as the trigger would also refuse the update of company 1 above.
        if (falha) a.executa(kRecusaGravacao);
        // Drops the boxes raised by the preparing save, so that first() below refers to the
        // delete.
        dlg->vistos.clear();
        dlg->respostas = {Answer::Yes};
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {3}));
        QTest::mouseClick(tela.B_Exclui, Qt::LeftButton);
        // Just the first box is compared, since others may follow the confirmation, such as the
        // server's error in the refused case.
        QCOMPARE(dlg->textos().first(), QStringLiteral("Deseja excluir registro?"));
        QCOMPARE(a.jobs(), jobsDepois);
        // Record and delivery job must share the same fate: both gone after a delete, both present
        // after a refused one.
        QCOMPARE(a.valor("select count(*) from quaro.job where job = " + prazo).toInt(), falha ? 1 : 0);
        QCOMPARE(a.valor("select count(*) from quaro_mat.parametro_materiais where codigo_empresa = 3").toInt(),
                 falha ? 1 : 0);
        QVERIFY(!a.conexao->inTransaction());
    }

    void imprimeAGrade()
    {
        Ambiente a;
        quaro::framework::TipoGridListagem tipo{};
        QAbstractItemView* grade = nullptr;
        QString titulo;
        // Replaces the listing routine with one that stores its arguments, so the test sees what
        // the Print button hands over.
        quaro::framework::setImprimeListagem([&](quaro::framework::TipoGridListagem t, QAbstractItemView* g,
                                                 const QString& tt) {
            tipo = t;
            grade = g;
            titulo = tt;
        });
        TF_Parametros_Materiais tela;
        mostra(tela);
        QTest::mouseClick(tela.B_Print, Qt::LeftButton);
        // Removed before the comparisons, which can return early: the stored function refers to
        // local variables that die with this test.
        quaro::framework::setImprimeListagem({});
        QCOMPARE(tipo, quaro::framework::TipoGridListagem::Grid);
        // QCOMPARE needs both sides of the same type, hence the cast to the base class pointer.
        QCOMPARE(grade, static_cast<QAbstractItemView*>(tela.DBGrid1));
        QCOMPARE(titulo, QStringLiteral("Listagem Parâmetros do Módulo Suprimentos"));
    }
};

// Supplies main with an application object for widgets. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestParametersTela)
#include "test_parameters_tela.moc"
