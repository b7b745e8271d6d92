// Two companion lists of the parameters editor on real widgets against a fresh database: the
// materials whose issue requires a barcode reading (include through the material picker, exclude
// with confirmation, the kind posted at once, groups expanded) and the BRC product line of each
// material group (the line-code cell, its search, the unknown code, the row kept current).
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "dialogo_erro.h"
#include "editor_modal.h"
#include "parametros_ambiente.h"
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/C_PesquisaGlobal2.h"
#include "lookup/C_PesquisaGlobal5.h"
#include "lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GroupedView.h"
#include "platform/ui/Guard.h"
#include "session/U_Rotinas_Sessao.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QCheckBox>
#include <QtTest>
#include <chrono>
#include <functional>
#include <thread>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;
using quaro::ui::Answer;

namespace {

// "codigo material:tipo" of a company's barcode list, ordered by material.
QString listaNoBanco(const Ambiente& a, int empresa)
{
    // string_agg yields null over no rows, so coalesce turns a company without listed materials
    // into an empty string. With the sample data company 1 gives "1001:0 2001:1"; the tests show
    // kind 0 as "Simples" and kind 1 as "Prefixo 2".
    return a.valor(QStringLiteral("select coalesce(string_agg(codigo_material || ':' || tipo_codigo_barra, ' ' "
                                  "order by codigo_material), '') from quaro_mat.material_saida_codbarras "
                                  "where codigo_empresa = %1").arg(empresa)).toString();
}

QString linhaDoGrupo(const Ambiente& a, int familia, int grupo)
{
    // The sequence is cast to text so that a group without a line can be compared as the word
    // null. This is the internal sequence, not the code typed in the grid: code 10 is stored as 1,
    // 30 as 3 and 40 as 4.
    return a.valor(QStringLiteral("select coalesce(sequencial_linha::text, 'null') from quaro_mat.grupo "
                                  "where codigo_familia = %1 and codigo_grupo = %2").arg(familia).arg(grupo)).toString();
}

bool tudoExpandido(quaro::ui::GroupedView* g)
{
    // Checks two levels of the tree, the top nodes and their direct children, and stops at the
    // first one found collapsed.
    auto* m = g->groupingModel();
    // An empty list has nothing to collapse and counts as expanded, so a true result says
    // something about the groups only when the list has rows.
    if (m->rowCount() == 0) return true;
    for (int f = 0; f < m->rowCount(); ++f) {
        const QModelIndex familia = m->index(f, 0);
        if (!g->isExpanded(familia)) return false;
        for (int r = 0; r < m->rowCount(familia); ++r)
            if (!g->isExpanded(m->index(r, 0, familia))) return false;
    }
    return true;
}

// Drives the material picker the include button opens.
void escolhe(TF_PesquisaMaterialFamiliaGrupo& p, const QList<qint64>& marcar, const QList<double>& extra, bool ok)
{
    // The search has to run before the loop below, because locate looks among the rows Q_Material
    // holds.
    p.Edit2->setText(QStringLiteral("1"));
    p.B_Localiza->click();
    for (qint64 codigo : marcar) {
        // QVERIFY expands to a plain return, so this helper has to return void, and a failure here
        // leaves this function but not its caller.
        QVERIFY(p.Q_Material->locate(QStringLiteral("CODIGO_MATERIAL"), {codigo}));
        // The grouped view has header nodes between the records, so a dataset position is not a
        // view row and has to be translated by indexOfRow.
        const QModelIndex i = p.grd_Materiais->groupingModel()->indexOfRow(p.Q_Material->recNo());
        // Ticks the row through the model's check state, as a click on its check box would; a
        // false return means the model refused the tick.
        QVERIFY(p.grd_Materiais->model()->setData(i, Qt::Checked, Qt::CheckStateRole));
    }
    // Codes another session listed meanwhile reach the choice too.
    for (double codigo : extra) InsereClausulaIn(1, codigo);
    (ok ? p.B_OK : p.B_Cancela)->click();
}

void incluiPelaPesquisa(TF_Parametros_Materiais_Detalhe& ed, const QList<qint64>& marcar, const QList<double>& extra,
                        bool ok = true)
{
    // The handler must be in place before the button is clicked, because the picker is driven and
    // closed while that click is still running. By the time click returns, roteiro.vezes already
    // holds the number of dialogs handled.
    Roteiro roteiro([&](QDialog& d) {
        auto* p = qobject_cast<TF_PesquisaMaterialFamiliaGrupo*>(&d);
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Pesquisa Material"));
        escolhe(*p, marcar, extra, ok);
    });
    controle<QPushButton>(ed, "btnIncluiMaterialLeituraCodBarrasObrigatorio")->click();
    // Exactly one dialog is expected: zero would mean that the picker did not open, more that
    // something else came up during the include.
    QCOMPARE(roteiro.vezes, 1);
}

// The grid's index of a dataset row of the BRC list, on the named column.
QModelIndex celulaBRC(TF_Parametros_Materiais_Detalhe& ed, int familia, int grupo, const char* campo)
{
    // Finding the cell also moves the dataset's cursor to that group, which callers rely on when
    // they read q's fields or recNo afterwards. A group that is not listed gives an invalid index.
    Query* q = ed.Q_MateriaisBRC;
    if (!q->locate(QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"), {familia, grupo})) return {};
    auto* grade = controle<quaro::ui::DBGrid>(ed, "cxGrid2");
    // This grid has no group nodes, so recNo serves directly as the model row and the field's
    // index as the model column.
    return grade->model()->index(q->recNo(), q->fieldByName(QString::fromLatin1(campo)).index());
}

// Opens the line-code cell's editor; null when the cell cannot be edited.
QLineEdit* editaLinha(TF_Parametros_Materiais_Detalhe& ed, const QModelIndex& celula)
{
    // Qt deletes a closed cell editor later, through the event loop. Without this flush the
    // findChild below could return the line edit of the previous call instead of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // a closed cell editor is gone
    auto* grade = controle<quaro::ui::DBGrid>(ed, "cxGrid2");
    grade->setCurrentIndex(celula);
    // On a read-only cell this creates no editor, so the lookup by object name below finds nothing
    // and the function returns null; the test with the BRC switch off depends on that.
    grade->edit(celula);
    QCoreApplication::processEvents();
    return grade->findChild<QLineEdit*>(QStringLiteral("grdMateriaisBRCCodigoLinha"));
}

// Chooses a kind in the drop-down of a material's row, as the user does.
void escolheTipo(TF_Parametros_Materiais_Detalhe& ed, qint64 material, int tipo)
{
    // Column 1 of the grouped view holds the kind, and the position in the drop-down equals the
    // stored number: choosing 1 for material 1001 gives "1001:1" in the database.
    auto* grade = controle<quaro::ui::GroupedView>(ed, "grd_MateriaisLeituraCodBarrasObrigatorio");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the last drop-down is gone
    Query* q = ed.Q_MaterialSaidaCodBarras;
    QVERIFY(q->locate(QStringLiteral("CODIGO_MATERIAL"), {material}));
    const QModelIndex celula = grade->groupingModel()->indexOfRow(q->recNo()).siblingAtColumn(1);
    grade->setCurrentIndex(celula);
    grade->edit(celula);
    auto* combo = grade->findChild<QComboBox*>();
    QVERIFY(combo);
    combo->setCurrentIndex(tipo);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the signal is emitted by hand to trigger the write.
    emit combo->activated(tipo);
    // Lets work queued by the choice run before the caller looks at the list.
    QCoreApplication::processEvents();
}

// The materials the barcode list shows, "material:kind" by material.
QString listaNaGrade(TF_Parametros_Materiais_Detalhe& ed)
{
    // Reads by row number through valueAt and so leaves the dataset's cursor where it was. The
    // text has the same form as listaNoBanco's, which lets the shown and the stored list be held
    // against the same expected value.
    Query* q = ed.Q_MaterialSaidaCodBarras;
    QStringList out;
    for (int r = 0; r < q->recordCount(); ++r)
        out << q->valueAt(r, q->fieldByName("CODIGO_MATERIAL").index()).toString() + QLatin1Char(':')
                   + q->valueAt(r, q->fieldByName("TIPO_CODIGO_BARRA").index()).toString();
    // The sort is by text; it agrees with the order of the codes as long as they have the same
    // number of digits, as the four-digit sample codes do.
    out.sort();
    return out.join(QLatin1Char(' '));
}

void mostraPaginaBRC(TF_Parametros_Materiais_Detalhe& ed)
{
    ed.PageControl1->setCurrentIndex(6);
    // The page is picked by a fixed position, so this check makes the tests fail here, and not
    // somewhere later, when a tab is added or moved in front of it.
    QCOMPARE(static_cast<QScrollArea*>(ed.PageControl1->currentWidget())->widget(), ed.tbNomativaBRC);
}

} // namespace

// Each test builds its own Ambiente first and the screen last. Locals are destroyed in reverse
// order, so the screen goes before the dialog answers and the database environment it works with;
// keep that order in new tests.
class TestListasMateriais : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The search forms are reached through global pointers, so they have to exist before a
        // test opens a search. They are created here and not as static objects because widgets
        // need the QApplication that QTEST_MAIN makes first.
        F_PesquisaGlobal = new TF_PesquisaGlobal;
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    }
    void cleanupTestCase()
    {
        delete F_PesquisaGlobal;
        delete F_PesquisaGlobal2;
        delete F_PesquisaGlobal5;
    }
    // Qt Test calls this after each test, also after a failed one, so an exception handler set
    // during one test does not reach the next.
    void cleanup() { quaro::ui::setExceptionHandler({}); }

    // ---- barcode materials ----------------------------------------------------------------------

    // Three chosen, one already listed: the other two are added once, as "Simples"; the listed one
    // keeps its kind; choosing them again adds nothing.
    void incluiEscolhidosUmaVez()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QCOMPARE(listaNoBanco(a, 1), QStringLiteral("1001:0 2001:1"));
        // Kind 1 differs from the 0 that new rows receive, so an include that overwrote the row
        // already listed would show up as "1001:0".
        a.executa("update quaro_mat.material_saida_codbarras set tipo_codigo_barra = 1 where codigo_material = 1001");
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* grade = controle<quaro::ui::GroupedView>(ed, "grd_MateriaisLeituraCodBarrasObrigatorio");
            // 1002 and 1011 are ticked in the picker while 1001, already listed, is added straight
            // to the choice. Three codes chosen on a list of two must give four rows, not five.
            incluiPelaPesquisa(ed, {1002, 1011}, {1001});
            QCOMPARE(listaNoBanco(a, 1), QStringLiteral("1001:1 1002:0 1011:0 2001:1"));
            Query* q = ed.Q_MaterialSaidaCodBarras;
            QCOMPARE(q->recordCount(), 4);
            for (qint64 codigo : {1002, 1011}) {
                QVERIFY(q->locate(QStringLiteral("CODIGO_MATERIAL"), {codigo}));
                // The cell shows the kind's name while the database comparison above sees its
                // number, so both sides of the new row are covered.
                QCOMPARE(grade->groupingModel()->indexOfRow(q->recNo()).siblingAtColumn(1).data().toString(),
                         QStringLiteral("Simples"));
            }
            // The include changes the rows of the list, and the user must still see the materials
            // without opening the groups again.
            QVERIFY(tudoExpandido(grade));
            QCOMPARE(grade->groupingModel()->index(0, 0).data().toString(), QStringLiteral("Família : 1 - Materiais de Manutenção"));
            // Again, with a code the list holds: nothing doubles.
            incluiPelaPesquisa(ed, {}, {1002, 1011});
            QCOMPARE(listaNoBanco(a, 1), QStringLiteral("1001:1 1002:0 1011:0 2001:1"));
            QCOMPARE(q->recordCount(), 4);
        });
        // Neither the include nor the repeated code may have raised a question or a message.
        QVERIFY(dlg->asked.isEmpty());
        // Written at once: cancelling the editor kept them.
        QCOMPARE(listaNoBanco(a, 1), QStringLiteral("1001:1 1002:0 1011:0 2001:1"));
    }

    // Two materials are ticked and the picker is left through its cancel button: the ticks must
    // have no effect on the shown list or on the stored one.
    void cancelarNaPesquisaNaoIncluiNada()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            incluiPelaPesquisa(ed, {1002, 1011}, {}, false);
            QCOMPARE(ed.Q_MaterialSaidaCodBarras->recordCount(), 2);
        });
        QCOMPARE(listaNoBanco(a, 1), QStringLiteral("1001:0 2001:1"));
    }

    // Another session deletes a chosen material while the user picks: the include waits for that
    // session, and once it commits the module's error dialog tells what the foreign key's refusal
    // always told; the list shows what is stored.
    void inclusaoDeMaterialExcluidoNoMeioTempo()
    {
        Ambiente a;
        ScopedDialogs dlg;
        DialogoDeErro erro;
        TF_Parametros_Materiais tela;
        mostra(tela);
        // Two extra sessions are needed: one keeps the delete open, the other watches for the
        // wait. Until the join both are used by the helper thread alone, since a libpq connection
        // must not be used by two threads at once.
        PgConnPtr exclui = a.db.connect(QStringLiteral("quaro_admin"));   // materials are the administrator's
        PgConnPtr observa = a.db.connect();
        exec(exclui.get(), "begin");
        // The uncommitted delete keeps the material's row locked, and the foreign key check of the
        // insert has to wait for it. Material 1002 is not in the barcode list, so the key does not
        // stop the delete itself.
        exec(exclui.get(), "delete from quaro_mat.material where codigo_material = 1002");
        // Written by the helper thread and read by the test after join, which orders the two
        // accesses, so a plain bool is enough.
        bool esperou = false;
        // The include blocks the test's own thread inside the click, so the commit that releases
        // it has to come from another one.
        std::thread confirma([&] {
            // An exception that left the thread's function would end the whole process through
            // std::terminate, so it is caught inside.
            try {
                // At 20 ms a turn, 3000 turns give up after about a minute plus the time of the
                // queries. The commit below is then made anyway, and the test fails on esperou
                // instead of hanging.
                for (int i = 0; i < 3000 && !esperou; ++i) {
                    // Looks for exactly one session waiting on a lock, which is the include. The
                    // filter on the current database keeps sessions of other databases on the same
                    // server out of the count.
                    esperou = scalar(observa.get(), "select count(*) from pg_stat_activity where wait_event_type = 'Lock' "
                                                    "and datname = current_database()").toInt() == 1;
                    if (!esperou) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                exec(exclui.get(), "commit");
            } catch (const std::exception&) {
                exclui.reset();   // the delete goes with its session: the include does not wait for ever
            }
        });
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            incluiPelaPesquisa(ed, {1002, 1011}, {});
            // 1011 still exists, yet it is not added either: a refusal for one chosen material
            // leaves the whole choice out.
            QCOMPARE(ed.Q_MaterialSaidaCodBarras->recordCount(), 2);
        });
        // The join must come before esperou is read, and before the connections and the flag that
        // the thread uses go out of scope.
        confirma.join();
        QVERIFY2(esperou, "the include did not wait for the delete");
        QCOMPARE(erro.mostradas, QStringList{QStringLiteral(
                                     "O código informado não está cadastrado! Verifique o valor informado (tabela "
                                     "material_saida_codbarras, restrição material_saida_codbarras_codigo_material_fkey).")});
        QCOMPARE(listaNoBanco(a, 1), QStringLiteral("1001:0 2001:1"));
        // Confirms that the delete was really committed, so the refusal came from a missing
        // material and not from a lock that was given up.
        QCOMPARE(a.valor(QStringLiteral("select count(*) from quaro_mat.material where codigo_material = 1002")).toInt(), 0);
    }

    void excluiComConfirmacao_data()
    {
        // sim is the answer given to the confirmation, and resta is the stored list expected after
        // it, in listaNoBanco's form.
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QString>("resta");
        QTest::newRow("Sim") << true << "1001:0";
        QTest::newRow("Não") << false << "1001:0 2001:1";
    }
    void excluiComConfirmacao()
    {
        QFETCH(bool, sim);
        QFETCH(QString, resta);
        Ambiente a;
        ScopedDialogs dlg;
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click runs.
        dlg->answers.push_back(sim ? Answer::Yes : Answer::No);
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* grade = controle<quaro::ui::GroupedView>(ed, "grd_MateriaisLeituraCodBarrasObrigatorio");
            Query* q = ed.Q_MaterialSaidaCodBarras;
            QVERIFY(q->locate(QStringLiteral("CODIGO_MATERIAL"), {2001}));
            // The delete button acts on the grid's current row, so 2001 is made current there and
            // not just in the dataset.
            grade->setCurrentIndex(grade->groupingModel()->indexOfRow(q->recNo()));
            // Collapsing first makes the two outcomes distinguishable: a delete opens the groups
            // again, a refused confirmation leaves the view as it was.
            grade->collapseAllGroups();
            controle<QPushButton>(ed, "btnExcluiMaterialLeituraCodBarrasObrigatorio")->click();
            QCOMPARE(dlg->texts(), QStringList{QStringLiteral("Deseja excluir o registro?")});
            QCOMPARE(dlg->asked[0].kind, Asked::Confirm);
            QCOMPARE(listaNoBanco(a, 1), resta);
            QCOMPARE(q->recordCount(), sim ? 1 : 2);
            // The delete must be complete at this point and not wait for the save of the
            // parameters record.
            QVERIFY(!q->updatesPending());
            QCOMPARE(tudoExpandido(grade), sim);
        });
    }

    // The kind drop-down writes the row as soon as a kind is chosen.
    void tipoGravadoNaHora()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* grade = controle<quaro::ui::GroupedView>(ed, "grd_MateriaisLeituraCodBarrasObrigatorio");
            // The tab's page is a scroll area around tbRequisicoes: the first parent is the area's
            // viewport, the second the area itself, which is what setCurrentWidget needs.
            ed.PageControl1->setCurrentWidget(ed.tbRequisicoes->parentWidget()->parentWidget());
            Query* q = ed.Q_MaterialSaidaCodBarras;
            QVERIFY(q->locate(QStringLiteral("CODIGO_MATERIAL"), {1001}));
            const QModelIndex tipo = grade->groupingModel()->indexOfRow(q->recNo()).siblingAtColumn(1);
            QCOMPARE(tipo.data().toString(), QStringLiteral("Simples"));
            grade->setCurrentIndex(tipo);
            grade->edit(tipo);
            auto* combo = grade->findChild<QComboBox*>();
            QVERIFY(combo);
            QCOMPARE(combo->count(), 2);
            combo->setCurrentIndex(1);
            emit combo->activated(1);
            // Checked with the editor still open, so the write is known to come from the choice
            // and not from closing or saving.
            QCOMPARE(listaNoBanco(a, 1), QStringLiteral("1001:1 2001:1"));
            // The index taken before the choice is read again: the row has to keep its place, and
            // the new name has to appear without reopening the editor.
            QCOMPARE(tipo.data().toString(), QStringLiteral("Prefixo 2"));
            QVERIFY(!q->updatesPending());
        });
        QVERIFY(dlg->asked.isEmpty());
        QCOMPARE(listaNoBanco(a, 1), QStringLiteral("1001:1 2001:1"));
    }

    // Another user removed a material from the list meanwhile: changing its kind is refused once and
    // the list shows what is stored; changing another material's kind is written by itself, without
    // the refused change coming back.
    void tipoRecusadoSeguidoDeOutraAlteracao()
    {
        Ambiente a;
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QCOMPARE(listaNoBanco(a, 1), QStringLiteral("1001:0 2001:1"));
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            ed.PageControl1->setCurrentWidget(ed.tbRequisicoes->parentWidget()->parentWidget());
            QCOMPARE(listaNaGrade(ed), QStringLiteral("1001:0 2001:1"));
            // Removes the row behind the editor's back. The grid still shows 1001, so the change
            // made next is aimed at a record that is no longer stored.
            a.executa("delete from quaro_mat.material_saida_codbarras where codigo_empresa = 1 and codigo_material = 1001");
            escolheTipo(ed, 1001, 1);
            QCOMPARE(erros.textos.size(), 1);
            QVERIFY2(erros.textos[0].contains("O registro foi alterado ou excluído por outro usuário."), qPrintable(erros.textos[0]));
            // The refused change has to be dropped from the dataset; left pending, it would be
            // sent again with the next material's change and raise a second error.
            QVERIFY(!ed.Q_MaterialSaidaCodBarras->updatesPending());
            // The list was read again after the refusal, so the material removed elsewhere
            // disappears from it.
            QCOMPARE(listaNaGrade(ed), QStringLiteral("2001:1"));
            QVERIFY(tudoExpandido(controle<quaro::ui::GroupedView>(ed, "grd_MateriaisLeituraCodBarrasObrigatorio")));
            // 2001 goes from kind 1 to 0, and the error count must stay at one, which shows that
            // this write went out alone.
            escolheTipo(ed, 2001, 0);
            QCOMPARE(erros.textos.size(), 1);
            QCOMPARE(listaNaGrade(ed), QStringLiteral("2001:0"));
            QVERIFY(!ed.Q_MaterialSaidaCodBarras->updatesPending());
        });
        QCOMPARE(erros.textos.size(), 1);
        QCOMPARE(listaNoBanco(a, 1), QStringLiteral("2001:0"));
    }

    // Enter and Tab move through the barcode list's cells (the editor's Enter rule leaves the key
    // to the grouped grid); in the kind's drop-down Enter writes the choice and moves on.
    void enterETabAndamPelasCelulasDaLista()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* grade = controle<quaro::ui::GroupedView>(ed, "grd_MateriaisLeituraCodBarrasObrigatorio");
            ed.PageControl1->setCurrentWidget(ed.tbRequisicoes->parentWidget()->parentWidget());
            // Visibility and, below, focus depend on window events, so they are waited for; keys
            // sent earlier could miss the grid.
            QTRY_VERIFY(grade->isVisible());
            Query* q = ed.Q_MaterialSaidaCodBarras;
            QVERIFY(q->locate(QStringLiteral("CODIGO_MATERIAL"), {1001}));
            const QModelIndex codigo = grade->groupingModel()->indexOfRow(q->recNo());
            grade->setFocus();
            QTRY_VERIFY(grade->hasFocus());
            grade->setCurrentIndex(codigo);
            // Enter moves from column 0 to the kind in column 1 with the focus still on the grid.
            // Tab and Shift+Tab then go to column 2 and back.
            QTest::keyClick(grade, Qt::Key_Return);
            QVERIFY(grade->hasFocus());
            QCOMPARE(grade->currentIndex(), codigo.siblingAtColumn(1));
            QTest::keyClick(grade, Qt::Key_Tab);
            QCOMPARE(grade->currentIndex(), codigo.siblingAtColumn(2));
            QTest::keyClick(grade, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(grade->currentIndex(), codigo.siblingAtColumn(1));
            grade->edit(grade->currentIndex());
            auto* combo = grade->findChild<QComboBox*>();
            QVERIFY(combo);
            combo->setCurrentIndex(1);
            // No activated signal is emitted by hand here: the Enter key alone must write the
            // index that was set.
            QTest::keyClick(combo, Qt::Key_Return);
            QCOMPARE(listaNoBanco(a, 1), QStringLiteral("1001:1 2001:1"));
            QCOMPARE(grade->currentIndex().column(), 2);
            // Writing the kind must not move the grid to another record; the cursor goes one
            // column on, in the same row.
            QCOMPARE(grade->currentDatasetRow(), q->recNo());
            // Enter inside the list must not reach a button that would close the editor.
            QVERIFY(ed.isVisible());
        });
        QVERIFY(dlg->asked.isEmpty());
    }

    void paginaRequisicoesExpandeOsGrupos()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* grade = controle<quaro::ui::GroupedView>(ed, "grd_MateriaisLeituraCodBarrasObrigatorio");
            grade->collapseAllGroups();
            // Proves the starting point, and also that the list has rows, since tudoExpandido
            // answers true for an empty one.
            QVERIFY(!tudoExpandido(grade));
            ed.PageControl1->setCurrentWidget(ed.tbRequisicoes->parentWidget()->parentWidget());
            QVERIFY(tudoExpandido(grade));
        });
    }

    // A new record has no company yet: including asks for one and opens nothing.
    void incluirSemEmpresa()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Novo, Qt::LeftButton); }, [&](TF_Parametros_Materiais_Detalhe& ed) {
            // An empty handler that is there to count: any dialog opened through the include
            // button would raise vezes above zero.
            Roteiro roteiro([](QDialog&) {});
            // the list's buttons follow the barcode switch
            controle<QCheckBox>(ed, "cbUtilizaSaidaMateriaisLeituraCodBarras")->click();
            auto* inclui = controle<QPushButton>(ed, "btnIncluiMaterialLeituraCodBarrasObrigatorio");
            // click does nothing on a disabled button, so without this check the test could find
            // no dialog for the wrong reason.
            QVERIFY(inclui->isEnabled());
            inclui->click();
            QCOMPARE(roteiro.vezes, 0);
            QCOMPARE(dlg->texts(), QStringList{QStringLiteral("Escolha a empresa antes de incluir materiais.")});
        });
    }

    // ---- BRC product lines ------------------------------------------------------------------------

    void celulaDaLinha_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");    // sequencial_linha of group 1/1 afterwards
        QTest::addColumn<QString>("codigo");     // shown afterwards
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("mensagem");
        // Clearing the cell is a valid entry, not an unknown code: the stored sequence becomes
        // null, both shown fields go empty and no message appears.
        QTest::newRow("limpar o código tira a linha do grupo") << "" << "null" << "" << "" << "";
        // The blanks around 10 are ignored in the search for the line, and code 10 is stored as
        // sequence 1.
        QTest::newRow("código existente") << " 10 " << "1" << "10" << "Laticínios" << "";
        QTest::newRow("código inexistente volta ao anterior")
            << "999" << "3" << "30" << "Peças de Reposição" << "Atenção! Linha de Produto não Encontrada no Sistema! ";
    }
    void celulaDaLinha()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        QFETCH(QString, mensagem);
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QCOMPARE(linhaDoGrupo(a, 1, 1), QStringLiteral("3"));
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            mostraPaginaBRC(ed);
            auto* grade = controle<quaro::ui::DBGrid>(ed, "cxGrid2");
            // With several rows in the list, staying on group 1/1 after the write is a real result
            // and not the only possible one.
            QVERIFY(ed.Q_MateriaisBRC->recordCount() > 2);
            QLineEdit* celula = editaLinha(ed, celulaBRC(ed, 1, 1, "codigo_linha"));
            QVERIFY(celula);
            QCOMPARE(celula->text(), QStringLiteral("30"));
            celula->setText(digitado);
            QTest::keyClick(celula, Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(linhaDoGrupo(a, 1, 1), gravado);
            Query* q = ed.Q_MateriaisBRC;
            // The dataset has to be on the edited group still, since the fields compared below are
            // those of its current row.
            QCOMPARE(q->fieldByName("CODIGO_FAMILIA").asInteger(), 1);
            QCOMPARE(q->fieldByName("CODIGO_GRUPO").asInteger(), 1);
            QCOMPARE(q->fieldByName("codigo_linha").asString(), codigo);
            QCOMPARE(q->fieldByName("descricao_linha").asString(), descricao);
            QCOMPARE(grade->currentIndex().row(), q->recNo());
            QVERIFY(!q->updatesPending());
            // The message is compared as the complete list of what was asked, so a warning shown
            // twice would fail as well.
            QCOMPARE(dlg->texts(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
            if (!mensagem.isEmpty()) QCOMPARE(dlg->asked[0].msgKind, quaro::ui::MsgKind::Error);
        });
        // Written at once, apart from the record's save.
        QCOMPARE(linhaDoGrupo(a, 1, 1), gravado);
    }

    // A line the database refuses for one group is told once; the group shows its stored line again
    // and the next group's change is written by itself.
    void linhaRecusadaSeguidaDeOutraAlteracao()
    {
        Ambiente a;
        // Group 1/1 may not take line 40 (sequence 4); every other line and group is accepted.
        a.executa("alter table quaro_mat.grupo add constraint recusa_teste "
                  "check (codigo_familia <> 1 or codigo_grupo <> 1 or sequencial_linha is distinct from 4)");
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            mostraPaginaBRC(ed);
            Query* q = ed.Q_MateriaisBRC;
            // Each call opens the cell afresh, because Enter closes the previous editor and a
            // refusal may have changed the list's rows.
            const auto digita = [&](int familia, int grupo, const QString& codigo) {
                QLineEdit* celula = editaLinha(ed, celulaBRC(ed, familia, grupo, "codigo_linha"));
                QVERIFY(celula);
                celula->setText(codigo);
                QTest::keyClick(celula, Qt::Key_Return);
                QCoreApplication::processEvents();
            };
            // Code 40 stands for sequence 4, the value the added constraint refuses for group 1/1.
            digita(1, 1, QStringLiteral("40"));
            QCOMPARE(erros.textos.size(), 1);
            QVERIFY2(erros.textos[0].contains("recusa_teste"), qPrintable(erros.textos[0]));
            QVERIFY(!q->updatesPending());
            QVERIFY(q->locate(QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"), {1, 1}));
            // Code and description must both return to the stored line; going back with the code
            // alone would leave the two cells contradicting each other.
            QCOMPARE(q->fieldByName("codigo_linha").asString(), QStringLiteral("30"));
            QCOMPARE(q->fieldByName("descricao_linha").asString(), QStringLiteral("Peças de Reposição"));
            digita(2, 2, QStringLiteral("10"));
            // Still one error: had the refused change to 1/1 stayed pending, writing 2/2 would
            // have sent it again.
            QCOMPARE(erros.textos.size(), 1);
            QVERIFY(!q->updatesPending());
        });
        QCOMPARE(erros.textos.size(), 1);
        QCOMPARE(linhaDoGrupo(a, 1, 1), QStringLiteral("3"));
        QCOMPARE(linhaDoGrupo(a, 2, 2), QStringLiteral("1"));
    }

    // The search button of the cell (F3 in it) writes the chosen line; the grid stays on the row.
    void pesquisaDaLinhaFicaNaMesmaLinha()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        // The group starts without a line, so the 4 found later can only come from the search.
        QCOMPARE(linhaDoGrupo(a, 2, 2), QStringLiteral("null"));
        QString sql;
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            mostraPaginaBRC(ed);
            auto* grade = controle<quaro::ui::DBGrid>(ed, "cxGrid2");
            QLineEdit* celula = editaLinha(ed, celulaBRC(ed, 2, 2, "codigo_linha"));
            QVERIFY(celula);
            const int linha = ed.Q_MateriaisBRC->recNo();
            // Row 0 is where a list read again from the start would land, so the test needs a
            // group further down to notice a lost position.
            QVERIFY(linha > 0);
            Roteiro roteiro([&](QDialog& d) {
                auto* p = qobject_cast<TF_PesquisaGlobal5*>(&d);
                QVERIFY(p && p->Query->active());
                // The form's SQL is copied out while the dialog is open and checked after the
                // editor has closed.
                sql = p->Query->sqlText();
                // The search lists lines by code, so 40 is looked up here, while the group
                // receives its sequence 4.
                QVERIFY(p->Query->locate(QStringLiteral("Código"), {40}));
                p->B_OK->click();
            });
            QTest::keyClick(celula, Qt::Key_F3);
            QCOMPARE(roteiro.vezes, 1);
            QCOMPARE(linhaDoGrupo(a, 2, 2), QStringLiteral("4"));
            Query* q = ed.Q_MateriaisBRC;
            QCOMPARE(q->recNo(), linha);
            QCOMPARE(q->fieldByName("CODIGO_FAMILIA").asInteger(), 2);
            QCOMPARE(q->fieldByName("CODIGO_GRUPO").asInteger(), 2);
            QCOMPARE(q->fieldByName("descricao_linha").asString(), QStringLiteral("Embalagens"));
            // The row is left in the edit state, so the user can go on typing without choosing it
            // again.
            QCOMPARE(q->state(), Query::State::Edit);
            QCOMPARE(grade->currentIndex().row(), linha);
        });
        QVERIFY(sql.contains(QStringLiteral("from quaro_ven.linha l")));
        QVERIFY(dlg->asked.isEmpty());
    }

    // With the BRC switch off the line cannot be changed: no cell editor, the search does nothing,
    // "Alterar Configurações" is disabled.
    void somenteLeituraSemBRC()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 3, [&](TF_Parametros_Materiais_Detalhe& ed) {
            mostraPaginaBRC(ed);
            QVERIFY(!controle<QCheckBox>(ed, "chkUtilizaBRC")->isChecked());
            QVERIFY(!ed.Q_MateriaisBRC->isEmpty());
            QVERIFY(!controle<QPushButton>(ed, "btnAlterarConfiguracoes")->isEnabled());
            const QModelIndex celula = celulaBRC(ed, 3, 1, "codigo_linha");
            // An invalid index would give no editor either, so the cell is shown to exist before
            // it is expected to refuse editing.
            QVERIFY(celula.isValid());
            QVERIFY(!editaLinha(ed, celula));
            Roteiro roteiro([](QDialog&) {});
            // With no cell editor there is no button to press, so the handler is called directly;
            // it has to check the switch by itself.
            ed.grdMateriaisBRCCodigoLinhaPropertiesButtonClick();
            QCOMPARE(roteiro.vezes, 0);
            // Ticking the switch opens the cell.
            controle<QCheckBox>(ed, "chkUtilizaBRC")->click();
            QVERIFY(controle<QPushButton>(ed, "btnAlterarConfiguracoes")->isEnabled());
            QVERIFY(editaLinha(ed, celula));
        });
        // The cell was opened but nothing was typed, so the group must keep its line.
        QCOMPARE(linhaDoGrupo(a, 3, 1), QStringLiteral("1"));
    }

    // The list holds the active groups with available materials in the chosen company's
    // warehouses (company 2 has one warehouse and, in the sample, no material there).
    void gruposDaEmpresa_data()
    {
        // preparo is SQL run before the editor opens and may be empty; esperado lists the groups
        // as family/group in the dataset's order. In the second row 2012 and 5021 drop out, and
        // the two materials left, 2001 and 3011, give "2/1 3/2".
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("empresa sem materiais em seus almoxarifados") << "" << "";
        QTest::newRow("empresa com materiais")
            // 2012 is inactive; 5021 is available but its group is not.
            << "update quaro_mat.material set codigo_almoxarifado = 3 where codigo_material in (2001, 2012, 3011, 5021);"
               "update quaro_mat.material set situacao = 'D' where codigo_material = 5021"
            << "2/1 3/2";
    }
    void gruposDaEmpresa()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, esperado);
        const int empresa = 2;
        Ambiente a;
        if (!preparo.isEmpty()) a.executa(preparo);
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Novo, Qt::LeftButton); }, [&](TF_Parametros_Materiais_Detalhe& ed) {
            // Until a company is chosen there are no warehouses to look in, so the list must be
            // empty and not show groups of another company.
            QVERIFY(ed.Q_MateriaisBRC->isEmpty());
            const int i = ed.DBLookupComboBox1->indexOfValue(empresa);
            ed.DBLookupComboBox1->setCurrentIndex(i);
            // As with the kind's drop-down, setting the index is not a user's choice for Qt; the
            // signal makes the editor react to the new company.
            emit ed.DBLookupComboBox1->activated(i);
            QStringList grupos;
            Query* q = ed.Q_MateriaisBRC;
            for (q->first(); !q->eof(); q->next())
                grupos << q->fieldByName("CODIGO_FAMILIA").asString() + QLatin1Char('/') + q->fieldByName("CODIGO_GRUPO").asString();
            QCOMPARE(grupos.join(QLatin1Char(' ')), esperado);
        });
    }

    // "Alterar Configurações" says before it saves the record's pending changes (No: nothing is
    // saved and nothing starts), then opens the current group's line code for typing; with nothing
    // pending it asks nothing and saves nothing.
    void alterarConfiguracoesGravaORegistro_data()
    {
        QTest::addColumn<bool>("alterado");
        QTest::addColumn<int>("resposta");   // -1: no question expected
        QTest::newRow("registro alterado, sim") << true << int(Answer::Yes);
        QTest::newRow("registro alterado, não") << true << int(Answer::No);
        QTest::newRow("registro sem alteração") << false << -1;
    }
    void alterarConfiguracoesGravaORegistro()
    {
        QFETCH(bool, alterado);
        QFETCH(int, resposta);
        Ambiente a;
        ScopedDialogs dlg;
        // The answer travels through the data table as a number; -1 queues nothing.
        if (resposta >= 0) dlg->answers.push_back(Answer(resposta));
        TF_Parametros_Materiais tela;
        mostra(tela);
        const QString dias = registro(a, 1, QStringLiteral("dias_vencimento"));
        // 61 is the value typed below, so it must differ from the stored one, or a missing save
        // would go unnoticed.
        QVERIFY(dias != QStringLiteral("61"));
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            mostraPaginaBRC(ed);
            // The record belongs to the list screen's dataset, not to the editor, so the pending
            // change is made there.
            if (alterado) tela.Q_Parametros->fieldByName("DIAS_VENCIMENTO").setAsInteger(61);
            controle<QPushButton>(ed, "btnAlterarConfiguracoes")->click();
            QCoreApplication::processEvents();
            // True for Yes and also for -1, where no question is asked and the line code opens
            // directly; No is the one answer that stops.
            const bool segue = resposta != int(Answer::No);
            // Changed and confirmed gives 61; changed and refused, or not changed at all, keeps
            // the value read at the start.
            QCOMPARE(registro(a, 1, QStringLiteral("dias_vencimento")), alterado && segue ? QStringLiteral("61") : dias);
            // Saving must not end the editing of the record: the dataset is back in the edit state
            // for what the user does next.
            QCOMPARE(tela.Q_Parametros->state(), Query::State::Edit);
            QCOMPARE(ed.Q_MateriaisBRC->state(), segue ? Query::State::Edit : Query::State::Browse);
            auto* celula = controle<quaro::ui::DBGrid>(ed, "cxGrid2")->findChild<QLineEdit*>(QStringLiteral("grdMateriaisBRCCodigoLinha"));
            QCOMPARE(celula != nullptr && celula->isVisible(), segue);
            // The focus arrives through events, so it is waited for; the cell has to be ready for
            // typing without another click.
            if (segue) QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(celula));
            QVERIFY(ed.isVisible());
            // Queued at this point, after the button's own question has taken its answer, so the
            // two cannot be mixed up.
            dlg->answers.push_back(Answer::No);   // closing with the change not saved
        });
        const QString pergunta = QStringLiteral("As alterações do registro serão gravadas antes de alterar as linhas de "
                                                "produto. Deseja continuar?");
        // Compares just the first text, because closing the editor with an unsaved change may add
        // a question of its own.
        if (resposta >= 0) QCOMPARE(dlg->texts().value(0), pergunta);
        else QVERIFY2(dlg->asked.isEmpty(), qPrintable(dlg->texts().join('|')));
    }
};

// Creates the QApplication the widgets need and runs the slots. The moc output is included after
// it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestListasMateriais)
#include "test_parameters_listas_materiais.moc"
