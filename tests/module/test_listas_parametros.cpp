// The parameters list screen with the module's own filter dialog and listing, as the module
// registers them at load: a criterion typed in the dialog filters the companies' records, a named
// filter comes back on the next dialog, and the print preview shows the grid as a listing.
#include "../parameters/editor_modal.h"
#include "../parameters/parametros_ambiente.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/FiltrosSalvos.h"
#include "framework/ListagemIntf.h"
#include "framework/U_Listagem.h"
#include "module/ModuleFrame.h"
#include "parameters/U_Parametros_Materiais.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

using namespace quaro::test;
using quaro::test::parametros::Ambiente;
using quaro::test::parametros::mostra;

namespace {
// Runs a modal window the screen opens; drive() acts on it while it is shown.
template <class Janela>
bool comJanela(const std::function<void()>& abre, const std::function<void(Janela&)>& drive)
{
    // Stays false when no window of type Janela turns up, so the QVERIFY around each call fails
    // instead of passing without running the checks in drive().
    bool viu = false;
    // Queued before abre() because a modal window blocks abre() in its own event loop. The timer
    // fires inside that loop, where the window can be reached.
    QTimer::singleShot(0, [&] {
        Janela* j = nullptr;
        QTest::qWaitFor([&] {
            j = qobject_cast<Janela*>(QApplication::activeModalWidget());
            return j && j->isVisible();
        });
        if (!j) return;
        viu = true;
        drive(*j);
        // A driver that clicked OK or Cancel has already hidden the window. One that only looked,
        // as with the print preview, leaves it open, and reject() ends the modal loop so that
        // abre() can return.
        if (j->isVisible()) j->reject();
    });
    abre();
    return viu;
}

// Reads the company codes in the order the query gives them. It moves the screen's own cursor, so
// it goes back to the first record before returning.
QList<int> empresas(quaro::db::Query& q)
{
    QList<int> out;
    for (q.first(); !q.eof(); q.next()) out << int(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
    q.first();
    return out;
}
} // namespace

class TestListasParametros : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Registered by hand because these tests build the screen without loading the module.
        // cleanup() clears both hooks, so no test inherits them from the one before.
        quaro::framework::RegistraFiltroGlobal();
        quaro::framework::RegistraListagens();
    }
    void cleanup()
    {
        quaro::framework::setFabricaFiltroGlobal({});
        quaro::framework::setImprimeListagem({});
    }

    void registradosAoCarregarOModulo()
    {
        // Undoes what init() registered; otherwise the two checks after ModuleLoad() would pass
        // even if the load registered nothing.
        cleanup();
        quaro::module::ModuleLoad();
        QVERIFY(dynamic_cast<TF_FiltroGlobal*>(quaro::framework::CriaFiltroGlobal().get()));
        QVERIFY(bool(quaro::framework::imprimeListagem()));
        quaro::module::ModuleUnload();
        // The two hooks differ when empty: creating a filter dialog throws, while the listing hook
        // just comes back as an empty function that the caller can test.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, quaro::framework::CriaFiltroGlobal());
        QVERIFY(!quaro::framework::imprimeListagem());
    }

    void filtraPeloDialogoDoModulo()
    {
        Ambiente a(QStringLiteral("ana_souza"));
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QCOMPARE(empresas(*tela.Q_Parametros), (QList<int>{1, 3}));
        QVERIFY(comJanela<TF_FiltroGlobal>([&] { tela.B_Filtro->click(); }, [&](TF_FiltroGlobal& f) {
            f.findChild<QPlainTextEdit*>(QStringLiteral("MemoWhere"))->setPlainText(QStringLiteral("codigo_empresa = 3"));
            // The answer has to be in place before the click, since saving asks for the filter's
            // name while the click is being handled.
            dlg->inputs = {QStringLiteral("Serra")};
            f.findChild<QPushButton*>(QStringLiteral("B_SalvaFiltro"))->click();
            f.B_OK->click();
        }));
        QCOMPARE(empresas(*tela.Q_Parametros), QList<int>{3});
        QCOMPARE(quaro::framework::NomesFiltrosSalvos(QStringLiteral("F_Parametros_Materiais")), QStringList{"Serra"});
        // The next dialog offers it and starts from the kept criterion.
        QVERIFY(comJanela<TF_FiltroGlobal>([&] { tela.B_Filtro->click(); }, [&](TF_FiltroGlobal& f) {
            QCOMPARE(f.findChild<QPlainTextEdit*>(QStringLiteral("MemoWhere"))->toPlainText(),
                     QStringLiteral("codigo_empresa = 3"));
            QCOMPARE(f.findChild<QComboBox*>(QStringLiteral("cbFiltrosSalvos"))->itemText(0), QStringLiteral("Serra"));
            f.B_Cancela->click();
        }));
        // Cancelling leaves the applied criterion alone: the list still holds company 3 and does
        // not go back to 1 and 3.
        QCOMPARE(empresas(*tela.Q_Parametros), QList<int>{3});
        QVERIFY(dlg->asked.size() == 1);   // the name of the filter, nothing else
    }

    void imprimeComAListagemDoModulo()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QVERIFY(comJanela<QPrintPreviewDialog>([&] { tela.B_Print->click(); }, [&](QPrintPreviewDialog& p) {
            QCOMPARE(p.windowTitle(), QStringLiteral("Listagem Parâmetros do Módulo Suprimentos"));
            QCOMPARE(p.findChild<QPrintPreviewWidget*>()->zoomMode(), QPrintPreviewWidget::FitInView);
            QCOMPARE(p.findChild<QPrintPreviewWidget*>()->pageCount(), 1);
            QVERIFY(p.findChild<QAction*>(QStringLiteral("ExportaCsv")));
        }));
        // Printing goes straight to the preview, with no question or message on the way.
        QVERIFY(dlg->asked.isEmpty());
    }
};

QTEST_MAIN(TestListasParametros)
#include "test_listas_parametros.moc"
