// Every window of the module as a user sees it, in Portuguese, Spanish and English: a picture of
// each (under the build folder), no caption cut off, disabled buttons that look disabled, Qt's own
// buttons in the user's language, the keyboard at the list's opening, the grid's sort arrow and
// row selection, the error dialog's size and the search dialogs' columns.
#include "../module/modalwatcher.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/C_PesquisaGlobal2.h"
#include "lookup/C_PesquisaGlobal5.h"
#include "lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "lookup/C_PesquisaGlobal5Report.h"
#include "parameters/U_Parametros_Materiais_Historico.h"
#include "module/ModuleFrame.h"
#include "module/U_Erro.h"
#include "module/U_ProcessarContabilizacaoInconsistencia.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "platform/i18n/LangDispatcher.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "telas.h"
#include "testdb.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>

using namespace quaro::test;
namespace mod = quaro::module;

namespace {

// Indexed by the module's language number, which starts at 1, so entry 0 is a filler. Language 2
// gives "es", and a picture name such as "lista-es".
const char* const kSufixo[] = {"", "pt", "es", "en"};

// Waits for the window to be active, not merely visible, because the focus and key tests send
// their events to the active window. A failed QVERIFY returns from this helper alone: the failure
// is recorded, but the calling test carries on with its next line.
void mostra(QWidget& w)
{
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

// A picture of the window, then what a user would see wrong in it.
void confere(QWidget* janela, const QString& nome)
{
    // An empty result from salvaTela counts as a failure to write the picture. The picture is
    // taken before the two checks, so it exists for inspection even when one of them fails.
    QVERIFY2(!salvaTela(janela, nome).isEmpty(), qPrintable(nome));
    const QStringList cortados = textosCortados(janela);
    QVERIFY2(cortados.isEmpty(), qPrintable(nome + QStringLiteral(": ") + cortados.join(QStringLiteral("; "))));
    const QStringList iguais = desabilitadosComoHabilitados(janela);
    QVERIFY2(iguais.isEmpty(), qPrintable(nome + QStringLiteral(": ") + iguais.join(QStringLiteral("; "))));
}

// Runs the search dialogs' modal part: shown and active, `passos` look at it, then it is cancelled.
struct Roteiro {
    // Installs a modal runner in place of the current one and keeps the old one in `anterior`. It
    // must therefore stay in scope around the Open or ShowModal calls it is meant to serve, and
    // whatever `passos` captures by reference must live as long as it does.
    explicit Roteiro(std::function<void(QDialog&)> passos)
    {
        anterior = quaro::lookup::setModalRunner([passos = std::move(passos)](QDialog& d) {
            // Clears the result left by an earlier run of the same dialog object, since d.result()
            // is what the caller gets back.
            d.setResult(0);
            d.show();
            QApplication::setActiveWindow(&d);
            // A warning rather than QVERIFY, whose bare return does not fit a lambda that must
            // return an int.
            if (!QTest::qWaitForWindowActive(&d)) qWarning("search dialog not active");
            passos(d);
            // A step may close the dialog itself; then its own result is kept instead of being
            // overwritten by the cancel.
            if (d.isVisible()) d.reject();
            return d.result();
        });
    }
    ~Roteiro() { quaro::lookup::setModalRunner(std::move(anterior)); }
    // The runner that was active before this one. Nested objects unwind in reverse order, so each
    // destructor puts back what its constructor replaced.
    quaro::lookup::ModalRunner anterior;
};

// The literals join into one statement, so the blank that ends the first one is what separates the
// last alias from `from`. It has no where clause, which lets a test append its own, as the
// F_PesquisaGlobal case does.
const QString kMateriais = QStringLiteral(
    R"(select m.codigo_material "Código", m.nome "Descrição", m.unidade "Unidade", m.codigo_grupo "Grupo" )"
    R"(from quaro_mat.material m)");

} // namespace

// QtTest calls init and cleanup around each data row, not just each function, so every language
// row starts from a new database and a newly loaded module. Rows inserted by one test never reach
// the next, but blocks within one test function share the same database.
class TestTelas : public QObject {
    Q_OBJECT
    std::unique_ptr<FreshDb> m_db;
    // Owned here and handed to the module as a raw pointer, so it has to outlive the module's use
    // of it. It also belongs to m_db's database and is released before it.
    PgConnPtr m_host;

    void idioma(int n) { quaro::i18n::LangDispatcher::main()->setActiveLanguage(n); }
    // Leaves New and Delete disabled in the list. Call it before the window is constructed, as the
    // tests do; the row remains until it is deleted or the test's database goes away.
    void somenteVisualiza() { exec(m_host.get(), "insert into quaro.permissao_usuario values ('*', '*', 1, 1, 1)"); }

private slots:
    // The module is loaded first, then the database is created and connected, and DBSync finally
    // gives the module that connection. Tests can build windows only after this last step.
    void init()
    {
        mod::ModuleLoad();
        m_db = std::make_unique<FreshDb>();
        m_host = m_db->connect();
        mod::DBSync(nullptr, m_host.get(), nullptr);
    }
    void cleanup()
    {
        // Undoes init from the user of the connection downwards: the module goes first because it
        // was given the raw pointer, then the connection, then the database it was open on.
        mod::ModuleUnload();
        m_host.reset();
        m_db.reset();
    }

    // The checks themselves see what was wrong before: a caption wider than its button, a combo
    // squeezed below its item, a disabled button drawn like an enabled one.
    void conferenciaApontaOsDefeitos()
    {
        // Two widgets are built to pass and three to fail, so the test catches a check that
        // reports too little as well as one that reports too much.
        QWidget janela;
        auto* cortado = new QToolButton(&janela);
        cortado->setObjectName(QStringLiteral("cortado"));
        cortado->setText(QStringLiteral("&Visualiza"));
        // 30 pixels cannot hold the whole caption, so this button must be reported as cut off.
        cortado->setGeometry(0, 0, 30, 26);
        auto* cabe = new QToolButton(&janela);
        cabe->setText(QStringLiteral("&Sair"));
        // The width comes from the button's own size hint, so the caption fits whatever font the
        // machine uses.
        cabe->setGeometry(0, 30, cabe->sizeHint().width(), 26);
        auto* combo = new QComboBox(&janela);
        combo->setObjectName(QStringLiteral("combo"));
        combo->addItem(QStringLiteral("Descrição do material"));
        combo->setGeometry(0, 60, 60, 26);
        auto* igual = new QToolButton(&janela);
        igual->setObjectName(QStringLiteral("igual"));
        igual->setText(QStringLiteral("N"));
        // A colour rule without a :disabled counterpart applies in both states, so the disabled
        // caption is painted navy just like an enabled one. This is the case the check has to
        // find.
        igual->setStyleSheet(QStringLiteral("QToolButton { color: navy; }"));
        igual->setAutoRaise(true);
        igual->setIcon(QIcon(QPixmap(16, 16)));
        igual->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        igual->setGeometry(0, 90, 60, 26);
        igual->setEnabled(false);
        auto* cinza = new QToolButton(&janela);
        cinza->setText(QStringLiteral("E"));
        // The extra :disabled rule turns the caption gray, so this button must not be reported.
        cinza->setStyleSheet(QStringLiteral("QToolButton { color: navy; } QToolButton:disabled { color: gray; }"));
        cinza->setAutoRaise(true);
        cinza->setGeometry(0, 120, 60, 26);
        cinza->setEnabled(false);
        janela.resize(200, 160);
        mostra(janela);

        const QStringList cortados = textosCortados(&janela);
        QCOMPARE(cortados.size(), 2);
        // Each entry starts with the widget's object name and a colon. The button is expected
        // before the combo, so the order in which textosCortados reports matters here.
        QVERIFY(cortados[0].startsWith(QLatin1String("cortado:")));
        QVERIFY(cortados[1].startsWith(QLatin1String("combo:")));
        const QStringList iguais = desabilitadosComoHabilitados(&janela);
        QCOMPARE(iguais.size(), 1);
        QVERIFY(iguais[0].startsWith(QLatin1String("igual:")));
        // The check must hand the button back in the state it found it, still disabled.
        QVERIFY(!igual->isEnabled());
    }

    void cadaJanelaEmCadaIdioma_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::newRow("Portuguese") << 1;
        QTest::newRow("Spanish") << 2;
        QTest::newRow("English") << 3;
    }
    // Each window has its own block and is destroyed before the next one opens. The blocks share
    // one database, so their order matters where one of them changes permissions or records.
    void cadaJanelaEmCadaIdioma()
    {
        QFETCH(int, lingua);
        idioma(lingua);
        const QString sufixo = QLatin1Char('-') + QString::fromLatin1(kSufixo[lingua]);

        {   // The list, its popup menu and the editor on its first row.
            TF_Parametros_Materiais tela;
            mostra(tela);
            confere(&tela, QStringLiteral("lista") + sufixo);
            bool viuEditor = false;
            // click() below does not return while the editor is open, so the look at it has to be
            // queued beforehand and runs from the editor's own event loop. Using `tela` as context
            // drops the call if the window is destroyed first.
            QTimer::singleShot(0, &tela, [&] {
                TF_Parametros_Materiais_Detalhe& editor = *tela.detalhe();
                if (QTest::qWaitForWindowExposed(&editor)) {
                    viuEditor = true;
                    confere(&editor, QStringLiteral("editor") + sufixo);
                }
                // Outside the `if` on purpose: the editor is closed even if it never got exposed,
                // otherwise the click would stay blocked.
                editor.done(QDialog::Rejected);
            });
            tela.B_Altera->click();
            // The checks above run inside a callback, so this proves that the editor really
            // appeared.
            QVERIFY(viuEditor);
        }
        {   // The change history of company 1 after a change of its record.
            // Null and 0 become 1, and 1 becomes 0, so the stored value differs after the update
            // whatever it was before.
            exec(m_host.get(), "update quaro_mat.parametro_materiais set isenta_ipi = 1 - coalesce(isenta_ipi, 0)"
                               " where codigo_empresa = 1");
            TF_Parametros_Materiais tela;
            // Uses the editor owned by `tela`, so `tela` is declared first and destroyed last.
            TF_Parametros_Materiais_Historico historico(tela.detalhe(), &tela);
            historico.Abre(1);
            mostra(historico);
            confere(&historico, QStringLiteral("historico") + sufixo);
        }
        {   // View only: New and Delete disabled, and they must look it.
            somenteVisualiza();
            TF_Parametros_Materiais tela;
            mostra(tela);
            QVERIFY(!tela.B_Novo->isEnabled());
            QVERIFY(!tela.B_Exclui->isEnabled());
            confere(&tela, QStringLiteral("lista-visualiza") + sufixo);
            // Lifts the view-only permission again so that it does not carry over into the blocks
            // below.
            exec(m_host.get(), "delete from quaro.permissao_usuario");
        }
        {   // The error dialog with a message of several lines.
            // 12 repeats of 36 characters make 432 characters without a line break, so the several
            // lines come from wrapping.
            F_Erro->Memo1->setPlainText(QStringLiteral("Não foi possível gravar o registro. ").repeated(12));
            // Sizes the dialog for the text it holds, hence after setPlainText and before show.
            // F_Erro is a shared dialog, so it is hidden afterwards rather than destroyed.
            F_Erro->ajustaTamanho();
            F_Erro->show();
            QVERIFY(QTest::qWaitForWindowExposed(F_Erro));
            confere(F_Erro, QStringLiteral("erro") + sufixo);
            F_Erro->hide();
        }
        {   // The accounting inconsistencies.
            // min(codigo_empresa) picks a company that exists in the table instead of relying on a
            // fixed code.
            exec(m_host.get(), "insert into quaro_fis.contabilizacao_pendente (codigo_empresa, chave, especie, documento,"
                               " descricao_erro) select min(codigo_empresa), 'K1', 'NF', 'D1', 'Conta contábil não"
                               " informada' from quaro_fis.empresa");
            exec(m_host.get(), "select quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
            TF_ProcessarContabilizacaoInconsistencia form;
            mostra(form);
            confere(&form, QStringLiteral("inconsistencias") + sufixo);
        }
        {   // The three search dialogs, with their search bars.
            // One script serves every Open call in this block. The pictures are named after each
            // dialog's objectName, so those names must differ or one picture replaces another.
            Roteiro r([&](QDialog& d) { confere(&d, d.objectName() + sufixo); });
            F_PesquisaGlobal5->Open(kMateriais, 1, 2, 3, pgWordSearch, QString());
            F_PesquisaGlobal2->Open(kMateriais, 1, 2, 1, pgWordSearch);
            F_PesquisaGlobal->Query->setSql(kMateriais + QStringLiteral(" where upper(m.nome) like :WordSearch"));
            F_PesquisaGlobal->WordSearch = true;
            F_PesquisaGlobal->Open();
            // the multi-select search with its selection buttons and the active filter
            F_PesquisaGlobal5Report->parametrosPesquisa.Sql =
                QStringLiteral(R"(select 0 "SEL", m.codigo_material "Código", m.nome "Descrição", )"
                               R"(case m.situacao when 'I' then 0 else 1 end "ATIVO" from quaro_mat.material m)");
            F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
            F_PesquisaGlobal5Report->Open();
        }
        {   // The material picker with the whole list.
            // Declared before the script that captures it by reference. The search is triggered
            // inside the script, once the dialog is up, so the picture shows the list filled.
            TF_PesquisaMaterialFamiliaGrupo escolha;
            Roteiro r([&](QDialog& d) {
                escolha.B_LocalizaClick();
                confere(&d, d.objectName() + sufixo);
            });
            escolha.ShowModal();
        }
        idioma(1);
    }

    // A user with a larger font: the captions grow and still fit.
    void fonteMaior_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::newRow("Portuguese") << 1;
        QTest::newRow("Spanish") << 2;
    }
    void fonteMaior()
    {
        QFETCH(int, lingua);
        idioma(lingua);
        // The application font is global to the process, so the original is kept and put back at
        // the end; the larger one is set before the windows are built so that they lay themselves
        // out with it.
        const QFont antes = QApplication::font();
        QFont maior = antes;
        maior.setPointSize(11);
        QApplication::setFont(maior);
        const QString sufixo = QStringLiteral("-11pt-") + QString::fromLatin1(kSufixo[lingua]);
        {
            // The permission row stays for both blocks; no delete is needed because the database
            // is dropped after this data row.
            somenteVisualiza();
            TF_Parametros_Materiais tela;
            mostra(tela);
            confere(&tela, QStringLiteral("lista-visualiza") + sufixo);
        }
        {
            TF_ProcessarContabilizacaoInconsistencia form;
            mostra(form);
            confere(&form, QStringLiteral("inconsistencias") + sufixo);
        }
        QApplication::setFont(antes);
        idioma(1);
    }

    // Qt's standard buttons speak the language of the module.
    void botoesPadraoNoIdioma_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("nao");
        QTest::newRow("Portuguese") << 1 << "&Sim" << "&Não";
        QTest::newRow("Spanish") << 2 << "&Sí" << "&No";
        QTest::newRow("English") << 3 << "&Yes" << "&No";
    }
    // The button texts are copied while the message box is open, since it is gone once pergunta
    // returns. The expected texts include the "&" of the shortcut letter, and their order does not
    // matter.
    void botoesPadraoNoIdioma()
    {
        QFETCH(int, lingua);
        QFETCH(QString, sim);
        QFETCH(QString, nao);
        idioma(lingua);
        QStringList textos;
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                for (QAbstractButton* b : box->buttons()) textos << b->text();
        });
        quaro::ui::pergunta(QStringLiteral("?"));
        // Set back before the comparisons, so a failing one cannot leave the next test in another
        // language.
        idioma(1);
        QCOMPARE(watcher.seen.size(), 1);
        QVERIFY2(textos.contains(sim) && textos.contains(nao), qPrintable(textos.join(QLatin1Char(' '))));
    }

    void listaAbreComOFocoNaGrade()
    {
        TF_Parametros_Materiais tela;
        mostra(tela);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tela.DBGrid1));
        // Buttons that refuse focus leave the keyboard with the grid even after a toolbar click.
        for (QToolButton* b : tela.ToolBar1->findChildren<QToolButton*>())
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);

        // Arrows move through the rows at once.
        QCOMPARE(tela.Q_Parametros->recNo(), 0);
        // recNo counts from 0, so Down goes from 0 to 1 and Up returns to 0. The list needs at
        // least two rows for this.
        QTest::keyClick(tela.DBGrid1, Qt::Key_Down);
        QCOMPARE(tela.Q_Parametros->recNo(), 1);
        QTest::keyClick(tela.DBGrid1, Qt::Key_Up);
        QCOMPARE(tela.Q_Parametros->recNo(), 0);
        // The whole row is selected.
        QVERIFY(tela.DBGrid1->selectionModel()->isRowSelected(0, QModelIndex()));
    }

    void enterNaGradeNaoChegaAUmBotao_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterNaGradeNaoChegaAUmBotao()
    {
        QFETCH(int, tecla);
        TF_Parametros_Materiais tela;
        mostra(tela);
        QList<QSignalSpy*> cliques;
        for (QToolButton* b : tela.ToolBar1->findChildren<QToolButton*>())
            cliques << new QSignalSpy(b, &QToolButton::clicked);
        // Records any modal window the key might open, which would betray an action started by a
        // route other than a button's clicked signal.
        ModalWatcher watcher;
        QTest::keyClick(tela.DBGrid1, Qt::Key(tecla));
        // Gives queued events 20 ms to run, so that a delayed click or dialog is also noticed.
        QTest::qWait(20);
        QVERIFY(!qobject_cast<QToolButton*>(QApplication::focusWidget()));
        for (QSignalSpy* s : cliques) QCOMPARE(s->count(), 0);
        QVERIFY(watcher.seen.isEmpty());
        qDeleteAll(cliques);
    }

    void cliqueNoTituloMostraASeta()
    {
        TF_Parametros_Materiais tela;
        mostra(tela);
        QHeaderView* titulos = tela.DBGrid1->horizontalHeader();
        // The field's index is used as the header section number, which holds as long as the grid
        // shows the columns in field order.
        const int razao = tela.Q_Parametros->fieldByName(QStringLiteral("RAZAO_SOCIAL")).index();
        QVERIFY(!titulos->isSortIndicatorShown());
        // The signal is emitted directly, so this exercises the grid's reaction to it and not the
        // mouse handling. The first click sorts ascending, and a second on the same title reverses
        // it.
        emit titulos->sectionClicked(razao);
        QVERIFY(titulos->isSortIndicatorShown());
        QCOMPARE(titulos->sortIndicatorSection(), razao);
        QCOMPARE(titulos->sortIndicatorOrder(), Qt::AscendingOrder);
        emit titulos->sectionClicked(razao);
        QCOMPARE(titulos->sortIndicatorSection(), razao);
        QCOMPARE(titulos->sortIndicatorOrder(), Qt::DescendingOrder);
        salvaTela(&tela, QStringLiteral("lista-ordenada"));
    }

    void somenteVisualizacaoDizVisualiza_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("dica");
        QTest::newRow("Portuguese") << 1 << "&Visualiza" << "Visualiza o registro corrente";
        QTest::newRow("Spanish") << 2 << "&Visualiza" << "Visualiza el registro actual";
        QTest::newRow("English") << 3 << "&View" << "Views the current record";
    }
    void somenteVisualizacaoDizVisualiza()
    {
        QFETCH(int, lingua);
        QFETCH(QString, texto);
        QFETCH(QString, dica);
        // With these values the edit button stays enabled but is captioned as a view button. The
        // row goes in before the window is built.
        exec(m_host.get(), "insert into quaro.permissao_usuario values ('*', '*', 0, 1, 0)");
        idioma(lingua);
        TF_Parametros_Materiais tela;
        mostra(tela);
        QCOMPARE(tela.B_Altera->text(), texto);
        // The hint names the shortcut too.
        QCOMPARE(tela.B_Altera->toolTip(),
                 dica + QStringLiteral(" (%1)").arg(tela.Altera1->shortcuts().last().toString(QKeySequence::NativeText)));
        QCOMPARE(tela.Altera1->text(), texto);
        QVERIFY(tela.B_Altera->isEnabled());
        idioma(1);
    }

    void dialogoDeErroCresceComAMensagem_data()
    {
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("cresce");
        QTest::newRow("short") << "Registro já existe." << false;
        QTest::newRow("long") << QStringLiteral("O valor informado não é aceito pela regra do cadastro. ").repeated(15) << true;
        // 900 letters without a blank give no word boundary to wrap at, so the text fits only if
        // it may break inside a word.
        QTest::newRow("one long word") << QStringLiteral("X").repeated(900) << true;
    }
    void dialogoDeErroCresceComAMensagem()
    {
        QFETCH(QString, mensagem);
        QFETCH(bool, cresce);
        F_Erro->Memo1->setPlainText(mensagem);
        F_Erro->ajustaTamanho();
        F_Erro->show();
        QVERIFY(QTest::qWaitForWindowExposed(F_Erro));
        // 479 by 208 is the smallest size the dialog may take. The short message must leave the
        // height at exactly 208, while the other two must push it beyond.
        QVERIFY(F_Erro->width() >= 479 && F_Erro->height() >= 208);
        QCOMPARE(F_Erro->height() > 208, cresce);
        // The whole message shows: no scroll bar beside it.
        QVERIFY(!F_Erro->Memo1->verticalScrollBar()->isVisible());
        // "Copiar informações técnicas" and OK side by side, centred under the message, below it.
        const QRect texto = F_Erro->Memo1->geometry();
        const QRect ok = F_Erro->SpeedButton1->geometry();
        // The smallest rectangle around both buttons, so its centre is the centre of the pair. One
        // pixel of tolerance covers the rounding of QRect's integer centres.
        const QRect botoes = F_Erro->B_CopiaInformacoes->geometry().united(ok);
        QVERIFY2(qAbs(botoes.center().x() - texto.center().x()) <= 1,
                 qPrintable(QStringLiteral("%1 vs %2").arg(botoes.center().x()).arg(texto.center().x())));
        QCOMPARE(F_Erro->B_CopiaInformacoes->geometry().top(), ok.top());
        QVERIFY(ok.top() >= texto.bottom());
        QVERIFY(ok.bottom() < F_Erro->height());
        F_Erro->hide();
    }

    void inconsistenciasSairDepoisDeImprime()
    {
        TF_ProcessarContabilizacaoInconsistencia form;
        mostra(form);
        QList<QWidget*> ordem;
        // Walks the toolbar in action order; separators and other widgets that are not tool
        // buttons drop out through the cast. The x comparison below then confirms the order on
        // screen as well.
        for (QAction* a : form.ToolBar1->actions())
            if (auto* b = qobject_cast<QToolButton*>(form.ToolBar1->widgetForAction(a))) ordem << b;
        QCOMPARE(ordem, (QList<QWidget*>{form.B_Imprime, form.B_Sair}));
        QVERIFY(form.B_Imprime->x() < form.B_Sair->x());
    }

    // Columns as wide as their content, the last one over the rest; a search box one can type in.
    void pesquisaDaLarguraAsColunas()
    {
        // The checks sit in a callback, and a dialog that never ran it would pass unnoticed
        // without this flag.
        bool viu = false;
        Roteiro r([&](QDialog&) {
            viu = true;
            QTableView* grade = F_PesquisaGlobal5->DBGrid1;
            QHeaderView* titulos = grade->horizontalHeader();
            // `ultima` ends as the last visible column. With none visible it stays -1 and the
            // second loop does nothing.
            int soma = 0, ultima = -1;
            for (int c = 0; c < titulos->count(); ++c) {
                if (grade->isColumnHidden(c)) continue;
                soma += grade->columnWidth(c);
                ultima = c;
            }
            // Stops before the last visible column, whose width comes from the space left over and
            // not from its content.
            for (int c = 0; c < ultima; ++c) {
                if (grade->isColumnHidden(c)) continue;
                // Every value read so far and the title fit in the column.
                int precisa = QFontMetrics(titulos->font())
                                  .horizontalAdvance(grade->model()->headerData(c, Qt::Horizontal).toString());
                for (int l = 0; l < grade->model()->rowCount(); ++l)
                    precisa = qMax(precisa, grade->fontMetrics().horizontalAdvance(
                                                grade->model()->index(l, c).data().toString()));
                // A column need not exceed three fifths of the dialog. In a dialog 800 wide the
                // limit is 480, so a value needing 600 passes with a column of 480, while one
                // needing 200 must get its full 200.
                QVERIFY2(grade->columnWidth(c) >= qMin(precisa, F_PesquisaGlobal5->width() * 3 / 5),
                         qPrintable(QStringLiteral("column %1: %2 < %3").arg(c).arg(grade->columnWidth(c)).arg(precisa)));
            }
            // Equality rules out both an empty strip to the right of the columns and columns
            // running past the visible area.
            QCOMPARE(soma, grade->viewport()->width());
            QVERIFY(F_PesquisaGlobal5->Word_Search->width() >= F_PesquisaGlobal5->Word_Search->fontMetrics().averageCharWidth() * 24);
        });
        F_PesquisaGlobal5->Open(kMateriais, 1, 2, 3, pgWordSearch, QString());
        QVERIFY(viu);
    }
};

// Supplies main with a QApplication, which the widgets need. The .moc include that follows is
// required because a Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTelas)
#include "test_telas.moc"
