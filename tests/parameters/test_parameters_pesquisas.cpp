// The coded fields of the parameters editor on the real editor and a real database: every search
// writes its code and description; leaving a field with a valid, an unknown or no code; the guards,
// F3 and the focus rules; the silent abort; the account filter; the DIFAL cost-object link under a
// unified chart of accounts; and typed text that must reach the server only as a parameter.
#include "editor_modal.h"
#include "lookup/C_CampoCodificado.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/C_PesquisaGlobal5.h"
#include "parametros_ambiente.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataAwareControl.h"
#include "platform/ui/Guard.h"
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <functional>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::ui::DBEdit;
using quaro::ui::MsgKind;
using Editor = TF_Parametros_Materiais_Detalhe;

namespace {

// These texts are compared whole with what the editor shows, accents and punctuation included, so
// a change of wording in the editor must be repeated here. The DIFAL account uses a text of its
// own, ending in "encontrada!", and therefore does not share kConta.
const QString kInexistente = QStringLiteral("É necessário informar um tipo de movimentação!");
const QString kAutoTexto = QStringLiteral("ATENÇÃO! Auto Texto não localizado. Por favor verifique.");
const QString kConta = QStringLiteral("ATENÇÃO! Conta Contabil não encontrada. Por favor verifique.");
const QString kObjetoDifal = QStringLiteral("ATENÇÃO! Objeto de Custo não encontrado.");

// Looks the control up by object name and by type together, so a control that exists under that
// name but is of another class also gives null. The warning names it in the log, because most
// callers dereference the result at once.
template <class T = QWidget>
T* controle(QWidget& editor, const QString& nome)
{
    T* w = editor.findChild<T*>(nome);
    if (!w) qWarning("no control %s", qPrintable(nome));
    return w;
}

// Reads the dataset and not the edit, so a comparison shows what the leave handler or the search
// really stored. A field without a value reads as empty text, which is how the cases check that
// something was cleared.
QString campo(Editor& ed, const QString& coluna) { return ed.MainTable->fieldByName(coluna).value().toString(); }

// The control and everything above it enabled, whatever the opening's rules decided.
void habilita(Editor& ed, QWidget* w)
{
    // Enabling the control alone would not do: in Qt a child of a disabled parent stays disabled.
    // The walk goes up through the parents and stops before the editor itself; with a null control
    // it does nothing.
    for (QWidget* p = w; p && p != &ed; p = p->parentWidget()) p->setEnabled(true);
}

// Focus into the edit (its page shown), its text replaced by typing.
void digita(Editor& ed, DBEdit* e, const QString& texto)
{
    // The order matters: a widget on a hidden page cannot take the focus, nor can a disabled one,
    // so the page is shown and the parents are enabled before setFocus.
    mostraPagina(e);
    habilita(ed, e);
    // The opening or an earlier step may have left the edit read-only, as the advance account does
    // with its cost object; keystrokes would then change nothing.
    e->setReadOnly(false);
    e->setFocus(Qt::OtherFocusReason);
    // The keys below are only meaningful once the focus has arrived. On a timeout QVERIFY marks
    // the test as failed and leaves this helper, but the caller goes on with its next line.
    QVERIFY(QTest::qWaitFor([&] { return e->hasFocus(); }));
    // The old text is removed by a key press, as a user would do it, and not by setting the text.
    // This also makes an empty texto a real case: "" leaves the edit emptied by the user, ready
    // for the leave handler.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    if (!texto.isEmpty()) QTest::keyClicks(e, texto);
}

// The user leaves the edit for the page control's tab bar (a control that checks nothing).
QWidget* sai(Editor& ed)
{
    // The tab bar is returned so that a case can tell the two outcomes apart: the focus is still
    // on it when the code was accepted, or back on the edit when it was refused.
    QWidget* destino = ed.PageControl1->tabBar();
    destino->setFocus(Qt::OtherFocusReason);
    // Without this wait a focus comparison would run before the queued return of the focus and
    // would find the tab bar in both outcomes.
    QTest::qWait(30);   // a refusal gives the focus back from the event loop
    return destino;
}

// A search script: the row whose column `coluna` (1-based) shows `codigo` is confirmed; the titles
// of the statement's columns are kept.
struct Escolha {
    // An empty code stands for a cancelled search, which the cases also use just to list what is
    // offered. The column is 1-based and defaults to the first; the DIFAL searches pass 2 because
    // their code is in the second column.
    explicit Escolha(QString c, int col = 1) : codigo(std::move(c)), coluna(col) {}
    QString codigo;
    int coluna = 1;
    QStringList titulos;
    QStringList codigos;   // every code offered in that column
    // Set only when the wanted row was found, so a case can report a code missing from the search
    // separately from a code that was chosen but not written.
    bool achou = false;
    // Runs while the dialog is still open and the row is already selected. Cases use it to change
    // the database between the offer and the confirmation.
    std::function<void()> antesDeConfirmar;

    // The returned function keeps a pointer to this object, so the Escolha must stay in place and
    // outlive the Roteiro that runs it; the cases declare it first for that reason. The lists are
    // appended to, so a second opening would add its titles and codes to those of the first.
    std::function<void(QDialog&)> passos()
    {
        return [this](QDialog&) {
            // The steps work on the global search dialog and ignore the argument, so
            // F_PesquisaGlobal5 has to be the dialog that was opened.
            TF_PesquisaGlobal5* d = F_PesquisaGlobal5;
            for (int i = 0; i < d->Query->fieldCount(); ++i) titulos << d->Query->fields(i).fieldName();
            while (d->DataSource1->canFetchMore({})) d->DataSource1->fetchMore({});
            // The model loads its rows in portions. They have been fetched to the end by now, so
            // the scan below and the list of offered codes cover the whole result and not just the
            // first portion.
            int linha = -1;
            for (int r = 0; r < d->DataSource1->rowCount(); ++r) {
                const QString v = d->DataSource1->index(r, coluna - 1).data(Qt::EditRole).toString();
                codigos << v;
                // The first matching row wins, but the loop runs on so that codigos becomes
                // complete. Cases that check for absent accounts depend on that.
                if (v == codigo && linha < 0) linha = r;
            }
            // Leaves before any button is pressed, so nothing is confirmed from here. The titles
            // and codes are already collected and can be checked after a cancelled search too.
            if (codigo.isEmpty() || linha < 0) return;   // cancelled
            achou = true;
            // The row has to be current before B_OK is clicked, since the confirmation acts on the
            // selected row. Column 2 of the script is index 1 in the model.
            d->DBGrid1->setCurrentIndex(d->DataSource1->index(linha, coluna - 1));
            if (antesDeConfirmar) antesDeConfirmar();
            d->B_OK->click();
        };
    }
};


// One list screen, shown on construction, together with the company whose record is to be edited.
// It needs an open database, so each case creates its Ambiente, and makes its preparatory changes
// there, before the Tela.
struct Tela {
    explicit Tela(int empresa = 1) : m_empresa(empresa) { mostra(tela); }
    void edita(const std::function<void(Editor&)>& drive)
    {
        // A missing record only gives a warning; the edit then goes on with whatever record is
        // current, so the warning in the log is the first thing to look for when a case fails
        // oddly.
        if (!tela.Q_Parametros->locate("CODIGO_EMPRESA", {m_empresa})) qWarning("no record of company %d", m_empresa);
        // The click that opens the editor is handed over as a function, and drive receives the
        // editor it opened. A failing QCOMPARE or QVERIFY inside drive returns from that lambda
        // only: the checks written after edita still run.
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Altera, Qt::LeftButton); }, drive);
    }
    TF_Parametros_Materiais tela;
    int m_empresa;
};

// After a search the editor is the active window again (as the window system makes it).
void reativa(Editor& ed)
{
    // Needed before typing again after a search: a widget has the focus in Qt's sense only while
    // its window is active, so digita would otherwise wait in vain for hasFocus.
    QApplication::setActiveWindow(&ed);
    QVERIFY(QTest::qWaitFor([&] { return ed.isActiveWindow(); }));
}

// Keeps the order of the dialogs and drops their kind. Comparing the whole list also proves that
// no further message appeared. Cases with a local variable of the same name call it as
// ::mensagens; saiDoCampo builds its own list because it checks the kind as well.
QStringList mensagens(const ScopedDialogs& dlg)
{
    QStringList out;
    for (const Asked& a : dlg->asked) out << a.text;
    return out;
}

} // namespace

// Drives the editor as a user would: type or search, leave the edit, then compare dataset fields,
// messages and focus. Qt Test runs the private slots in the order of declaration. The cases that
// open an Ambiente of their own come first and the ones using compartilhada() last, so a new case
// that writes to the database belongs above the shared section.
class TestParametersPesquisas : public QObject {
    Q_OBJECT
    // The cases that write nothing to the database share one database and one list screen.
    std::unique_ptr<Ambiente> m_ambiente;
    // Declared after m_ambiente so that it is destroyed before the database it works on, even if
    // cleanupTestCase did not run.
    std::unique_ptr<Tela> m_tela;
    Tela& compartilhada()
    {
        // Created on first use and not in initTestCase, because the earlier cases each open their
        // own database. Rows that share the screen stay independent of each other only as long as
        // none of them saves.
        if (!m_ambiente) m_ambiente = std::make_unique<Ambiente>();
        if (!m_tela) m_tela = std::make_unique<Tela>();
        return *m_tela;
    }

private slots:
    void initTestCase()
    {
        // The searches and the scripts both reach this dialog through the global pointer, so one
        // instance has to exist before the first case and stays until the end of the run.
        if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    }
    void cleanupTestCase()
    {
        // The screen goes before the database it uses. The pointer is set to null after the delete
        // so that nothing can follow it to the destroyed dialog.
        m_tela.reset();
        m_ambiente.reset();
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
    }

    // ---- the advance account and its cost object --------------------------------------------------

    void contaAdiantamentoConfiguraObjetoCusto_data()
    {
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("objeto");   // cost object afterwards
        QTest::addColumn<bool>("travado");
        QTest::addColumn<QString>("possui");
        // The field starts at 30, so each result can be told apart: 10 means replaced by the only
        // linked object, 30 means left alone, and empty means cleared. The expected flag is 1 for
        // one link, 2 for several and 0 in both last rows, so the flag alone does not say whether
        // the edit is locked: 3103 leaves it free and 1105 locks it.
        QTest::newRow("one linked object: fixed") << "3101" << "10" << true << "1";
        QTest::newRow("several linked objects: free") << "3102" << "30" << false << "2";
        QTest::newRow("cost center without links: free") << "3103" << "30" << false << "0";
        QTest::newRow("no cost center: cleared") << "1105" << "" << true << "0";
    }
    void contaAdiantamentoConfiguraObjetoCusto()
    {
        QFETCH(QString, conta);
        QFETCH(QString, objeto);
        QFETCH(bool, travado);
        QFETCH(QString, possui);
        Ambiente a;
        ScopedDialogs dlg;
        ErrosCapturados erros;
        Tela t;
        // The lambda uses dlg and erros by reference; both were created before the screen, so they
        // are already listening when the editor opens.
        t.edita([&](Editor& ed) {
            auto* objetoEdit = controle<DBEdit>(ed, "edtObjetoCustoAdto");
            auto* objetoBotao = controle<QAbstractButton>(ed, "btnObjetoCustoAdto");
            // A known cost object is put in place first. Without it a cost object that was kept
            // could not be told from one that was never touched.
            ed.MainTable->fieldByName("CODIGO_OBJETO_CUSTO_ADTO").setValue(30);
            digita(ed, controle<DBEdit>(ed, "edtContaContabilAdto"), conta);
            sai(ed);
            // Checked before the fields, so that an unexpected refusal shows up as its own message
            // and not as a wrong cost object.
            QCOMPARE(mensagens(dlg), QStringList());
            QCOMPARE(campo(ed, "CODIGO_OBJETO_CUSTO_ADTO"), objeto);
            QCOMPARE(campo(ed, "POSSUI_CENTRO_CUSTO_ADTO"), possui);
            // The lock has three sides that must agree: the search button is off, the edit is
            // read-only, and the edit no longer has the strong focus policy, so the Tab key and
            // the mouse do not both lead into it.
            QCOMPARE(objetoBotao->isEnabled(), !travado);
            QCOMPARE(objetoEdit->isReadOnly(), travado);
            QCOMPARE(objetoEdit->focusPolicy() == Qt::StrongFocus, !travado);

            // Emptying the account leaves the cost object and its edit as they are.
            digita(ed, controle<DBEdit>(ed, "edtContaContabilAdto"), QString());
            sai(ed);
            // This is the key column and not the account the user typed. Emptying the account must
            // clear the key with it, while the cost object and its lock keep the state reached
            // above.
            QCOMPARE(campo(ed, "CODIGO_CONTA_CONTABIL_ADTO"), QString());
            QCOMPARE(campo(ed, "CODIGO_OBJETO_CUSTO_ADTO"), objeto);
            QCOMPARE(objetoBotao->isEnabled(), !travado);
        });
        QCOMPARE(erros.textos, QStringList());
    }

    // ---- account filter ---------------------------------------------------------------------------

    // The accounts offered are leaf accounts of the company or of its head company.
    void filtroDeContasNaPesquisa_data()
    {
        QTest::addColumn<int>("empresaConexao");
        QTest::addColumn<QStringList>("oferecidas");
        QTest::addColumn<QStringList>("ausentes");
        // The lists are samples, not the full result. Account 1108 shows the rule: it belongs to
        // the branch, so it is absent for company 1 and offered for company 2, whereas 1105 is
        // offered to both. 11 is a parent account, 1107 an inactive one and 1120 that of an
        // unrelated company.
        QTest::newRow("head company") << 1 << QStringList{"1105", "1106", "3101"} << QStringList{"1", "11", "1107", "1108", "1120"};
        QTest::newRow("branch") << 2 << QStringList{"1105", "1108", "3103"} << QStringList{"11", "1120", "2"};
    }
    void filtroDeContasNaPesquisa()
    {
        QFETCH(int, empresaConexao);
        QFETCH(QStringList, oferecidas);
        QFETCH(QStringList, ausentes);
        Ambiente a;
        ScopedDialogs dlg;
        quaro::db::Query q;
        q.setDatabaseName("Data_Base");
        // The company is set on the connection before the screen is built. The record edited stays
        // that of company 1 in both rows, so any difference in the accounts comes from the
        // connection alone.
        q.setSql({QStringLiteral("select quaro.pkg_quaro_set_empresa(%1)").arg(empresaConexao)});
        q.open();
        Tela t;
        // No code, so the script only collects the accounts and confirms nothing.
        Escolha escolha{QString()};
        Roteiro roteiro(escolha.passos());
        t.edita([&](Editor& ed) {
            mostraPagina(ed.findChild<QWidget*>("edtContaContabil"));
            // The button is enabled whatever the record's settings decided, because click() on a
            // disabled button does nothing and the search would never open.
            habilita(ed, controle<QWidget>(ed, "btnContaContabil"));
            controle<QAbstractButton>(ed, "btnContaContabil")->click();
        });
        // Makes sure the search did open. Otherwise the absent accounts below would pass on an
        // empty list.
        QCOMPARE(roteiro.vezes, 1);
        QCOMPARE(escolha.titulos, (QStringList{"Conta", "Classificação", "Descrição"}));
        for (const QString& c : oferecidas) QVERIFY2(escolha.codigos.contains(c), qPrintable(c));
        for (const QString& c : ausentes) QVERIFY2(!escolha.codigos.contains(c), qPrintable(c));
    }

    // The branch company's connection finds the head company's accounts and its own.
    void contaDaFilialEDaMatriz()
    {
        Ambiente a;
        ScopedDialogs dlg;
        ErrosCapturados erros;
        quaro::db::Query q;
        q.setDatabaseName("Data_Base");
        q.setSql({QStringLiteral("select quaro.pkg_quaro_set_empresa(2)")});
        q.open();
        Tela t;
        t.edita([&](Editor& ed) {
            // Each pair is the account as typed and the key expected in the dataset: 1108 must
            // give 2000 and 1106 must give 1003. With the head company's connection 1108 is
            // refused, as a row of saiDoCampo shows, so its acceptance here depends on the company
            // set above.
            for (const auto& [conta, chave] : {std::pair{"1108", "2000"}, std::pair{"1106", "1003"}}) {
                digita(ed, controle<DBEdit>(ed, "edtContaContabil"), QString::fromLatin1(conta));
                sai(ed);
                QCOMPARE(campo(ed, "CODIGO_CONTA_CONTABIL_TIT"), QString::fromLatin1(chave));
            }
        });
        QCOMPARE(mensagens(dlg), QStringList());
        QCOMPARE(erros.textos, QStringList());
    }

    // The DIFAL accounts follow the record's company, not the connection's.
    void contaDifalDaEmpresaDoRegistro()
    {
        Ambiente a;
        ScopedDialogs dlg;
        ErrosCapturados erros;
        // The record is that of company 3, while the connection is left as the environment opened
        // it. That separates the two companies the account filter could follow.
        Tela t(3);
        Escolha escolha(QString(), 2);
        Roteiro roteiro(escolha.passos());
        t.edita([&](Editor& ed) {
            // company 3 keeps no DIFAL payable title, which leaves the DIFAL fields disabled
            auto* titulo = controle<QAbstractButton>(ed, "Ckb_GerarTituloPagarDifal");
            // The box is clicked, not the edit enabled by force, so the editor's own rule switches
            // the DIFAL fields on. The check of isEnabled confirms this before digita, which would
            // enable the edit anyway and hide a failure.
            if (!titulo->isChecked()) titulo->click();
            auto* e = controle<DBEdit>(ed, "Edt_ContaContabilDifal");
            QVERIFY(e->isEnabled());
            digita(ed, e, "2120");
            sai(ed);
            // In the DIFAL fields CONTA_CONTABIL_DIFAL holds the key and
            // CODIGO_CONTA_CONTABIL_DIFAL the typed account, the reverse of the TIT and ADTO
            // columns. Typing 2120 must therefore give 3003 here.
            QCOMPARE(campo(ed, "CONTA_CONTABIL_DIFAL"), QStringLiteral("3003"));
            digita(ed, e, "2105");
            sai(ed);
            // 2105 is accepted for company 1 in other cases and must be unknown to company 3. As
            // the list holds exactly one message, it also proves that 2120 before it was accepted
            // silently.
            QCOMPARE(mensagens(dlg), QStringList{"ATENÇÃO! Conta Contabil não encontrada!"});
            controle<QAbstractButton>(ed, "SpB_ContaContabilDifal")->click();
        });
        // An exact count, possible because the script loads all rows before it lists them. It
        // would also fail if the search had opened twice.
        QCOMPARE(escolha.codigos.size(), 3);   // the leaf accounts of company 3
        QVERIFY(escolha.codigos.contains("2120"));
        QVERIFY(!escolha.codigos.contains("100"));
        QCOMPARE(erros.textos, QStringList());
    }

    // ---- DIFAL cost object under a unified chart of accounts ---------------------------------------

    void objetoCustoDifalPlanoUnificado_data()
    {
        QTest::addColumn<int>("unificado");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<bool>("aceito");
        // A refusal needs three things at once: a unified chart, an account with linked cost
        // objects, and an object that is not among them. 2106 is linked to 10 and 40, so 40 passes
        // and 20 does not. Each of the last three rows removes one of these conditions, and then
        // 20 is accepted.
        QTest::newRow("unified, linked") << 1 << "2106" << "40" << true;
        QTest::newRow("unified, not linked") << 1 << "2106" << "20" << false;
        QTest::newRow("unified, account without links") << 1 << "2107" << "20" << true;
        QTest::newRow("unified, account without cost center") << 1 << "2105" << "20" << true;
        QTest::newRow("not unified, not linked") << 0 << "2106" << "20" << true;
    }
    void objetoCustoDifalPlanoUnificado()
    {
        QFETCH(int, unificado);
        QFETCH(QString, conta);
        QFETCH(QString, objeto);
        QFETCH(bool, aceito);
        Ambiente a;
        // Written before the screen is built, so the editor already opens with this setting.
        a.executa(QStringLiteral("update quaro.config_quaro set plano_contas_unificado = %1").arg(unificado));
        ScopedDialogs dlg;
        ErrosCapturados erros;
        Tela t;
        t.edita([&](Editor& ed) {
            // The account has to be typed and left first, since the check of the cost object looks
            // at the links of the account in the record.
            digita(ed, controle<DBEdit>(ed, "Edt_ContaContabilDifal"), conta);
            sai(ed);
            auto* e = controle<DBEdit>(ed, "Edt_CodigoObjetoCustoDifal");
            digita(ed, e, objeto);
            QWidget* destino = sai(ed);
            QCOMPARE(mensagens(dlg), aceito ? QStringList() : QStringList{kObjetoDifal});
            // sai gives the focus to the tab bar; an accepted code leaves it there and a refused
            // one brings it back to the cost object.
            QCOMPARE(QApplication::focusWidget(), aceito ? destino : static_cast<QWidget*>(e));
            QCOMPARE(campo(ed, "DESCRICAO_OBJETO_CUSTO_DIFAL").isEmpty(), !aceito);
        });
        QCOMPARE(erros.textos, QStringList());
    }

    // The search offers only the linked cost objects, and what it returns is not checked again.
    void objetoCustoDifalEscolhidoNaPesquisa()
    {
        Ambiente a;
        ScopedDialogs dlg;
        ErrosCapturados erros;
        Tela t;
        // Code 40 is looked for in column 2, as this search shows the description first.
        Escolha escolha(QStringLiteral("40"), 2);
        // While the dialog is open the link goes away: only a leave handler that checks would see it.
        escolha.antesDeConfirmar = [&] {
            // The 1103 in the statement is the key of the account typed as 2106, not an account
            // number the user would see.
            a.executa("delete from quaro_fis.conta_contabil_objeto_custo where codigo_conta_contabil = 1103 "
                      "and codigo_objeto_custo = 40");
        };
        Roteiro roteiro(escolha.passos());
        t.edita([&](Editor& ed) {
            // A precondition of the case: without a unified chart the link is not checked, and the
            // typed 40 further down would be accepted.
            QCOMPARE(ed.plano_contas_unificado, 1);
            digita(ed, controle<DBEdit>(ed, "Edt_ContaContabilDifal"), "2106");
            sai(ed);
            controle<QAbstractButton>(ed, "SpB_ObjetoCustoDifal")->click();
            QCOMPARE(escolha.titulos, (QStringList{"Descrição", "Código"}));
            // The whole list is compared, so an unlinked cost object offered by the search would
            // fail here.
            QCOMPARE(escolha.codigos, (QStringList{"10", "40"}));
            // The link was deleted before the confirmation, yet 40 and its description are stored
            // and no message is expected for it: this is what shows that the returned value skips
            // the link check.
            QCOMPARE(campo(ed, "CODIGO_OBJETO_CUSTO_DIFAL"), QStringLiteral("40"));
            QCOMPARE(campo(ed, "DESCRICAO_OBJETO_CUSTO_DIFAL"), QStringLiteral("Produção - Linha de Laminação"));
            // The check is skipped only for the chosen value. The flag has to be on again
            // afterwards, or the typed code below would pass as well.
            QVERIFY(ed.ValidaObjetoCustoDaContaContabil);
            reativa(ed);
            // Typed, the same cost object is checked (and now refused).
            auto* e = controle<DBEdit>(ed, "Edt_CodigoObjetoCustoDifal");
            digita(ed, e, "40");
            sai(ed);
            QCOMPARE(mensagens(dlg), QStringList{kObjetoDifal});
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e));
        });
        QCOMPARE(erros.textos, QStringList());
    }

    // After a refusal in the chosen value's check the link check is on again.
    void objetoCustoDifalPesquisaRecusadaReligaValidacao()
    {
        Ambiente a;
        a.executa("update quaro_ger.objeto_custo set ativo = 0 where codigo_objeto_custo = 40");
        ScopedDialogs dlg;
        Tela t;
        Escolha escolha(QStringLiteral("10"), 2);
        // Object 10 is offered while active and switched off just before the confirmation, so the
        // refusal comes from the check of the chosen value and not from the list.
        escolha.antesDeConfirmar = [&] { a.executa("update quaro_ger.objeto_custo set ativo = 0 where codigo_objeto_custo = 10"); };
        Roteiro roteiro(escolha.passos());
        t.edita([&](Editor& ed) {
            mostraPagina(controle<QWidget>(ed, "Edt_CodigoObjetoCustoDifal"));
            controle<QAbstractButton>(ed, "SpB_ObjetoCustoDifal")->click();
            QCOMPARE(mensagens(dlg), QStringList{"Objeto de Custo não esta Ativo!!"});
            // The refusal ends the search early. If the flag stayed off on that path, cost objects
            // typed later in the same editor would no longer be compared with the account's links.
            QVERIFY(ed.ValidaObjetoCustoDaContaContabil);
        });
    }

    // ---- guards, F3 and the focus ------------------------------------------------------------------

    // A search guarded by its edit does nothing while the edit is off, even from its button.
    void guardaPeloEdit()
    {
        Ambiente a;
        ScopedDialogs dlg;
        Tela t;
        // A script without steps: it confirms nothing and serves only to count how often a search
        // opened.
        Roteiro roteiro([](QDialog&) {});
        t.edita([&](Editor& ed) {
            auto* e = controle<DBEdit>(ed, "edtAutoTextoOrdemCompra");
            mostraPagina(e);
            // Only the edit is switched off and the button stays enabled, so the click does arrive
            // and it is the search's own guard that must stop it.
            e->setEnabled(false);
            controle<QAbstractButton>(ed, "btnAutoTextoOrdemCompra")->click();
            QCOMPARE(roteiro.vezes, 0);
            // The counter is never reset, so the expected values go from 0 to 1. The second click
            // proves that the guard, and not something else about this search, stopped the first
            // one.
            e->setEnabled(true);
            controle<QAbstractButton>(ed, "btnAutoTextoOrdemCompra")->click();
            QCOMPARE(roteiro.vezes, 1);
        });
    }

    // The search first leaves the edit holding the focus: its refusal stops the search, its
    // acceptance lets it open.
    void pesquisaSaiAntesDoEditAnterior_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("vezes");
        QTest::addColumn<QStringList>("mensagens");
        // Both codes are typed into the reason edit and then another field's search is started: 99
        // is unknown, so one warning appears and no search opens; 2 exists, so the search opens
        // once without a message.
        QTest::newRow("refused") << "99" << 0
                                 << QStringList{"Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!"};
        QTest::newRow("accepted") << "2" << 1 << QStringList{};
    }
    void pesquisaSaiAntesDoEditAnterior()
    {
        QFETCH(QString, texto);
        QFETCH(int, vezes);
        QFETCH(QStringList, mensagens);
        Ambiente a;
        ScopedDialogs dlg;
        ErrosCapturados erros;
        Tela t;
        Roteiro roteiro([](QDialog&) {});
        t.edita([&](Editor& ed) {
            auto* anterior = controle<DBEdit>(ed, "edtMotivoInativarInclusao");
            digita(ed, anterior, texto);
            // click() from code does not move the focus by itself, so the reason edit still holds
            // it here. Its leave check can only run because the search takes the focus away before
            // opening.
            controle<QAbstractButton>(ed, "b_LayoutEtiquetaMaterial")->click();
            QCOMPARE(roteiro.vezes, vezes);
            QCOMPARE(::mensagens(dlg), mensagens);
            // The focus ends in the edit the search belongs to, or stays in the refused one. The
            // editor's own focus widget is asked, as this does not depend on the editor being the
            // active window after a dialog.
            QCOMPARE(ed.focusWidget(), static_cast<QWidget*>(vezes ? controle<DBEdit>(ed, "DBEdit18") : anterior));
            // The description is written by the leave handler of the reason edit, so its presence
            // proves that the handler completed and was not bypassed.
            if (vezes) QCOMPARE(campo(ed, "DESC_MOTIVO_INATIVAR_INCLUSAO"), QStringLiteral("Alteração de Cadastro em Análise"));
        });
        QCOMPARE(erros.textos, QStringList());
    }

    // A refused code in the edit that holds the focus stops the save: nothing is written and the
    // editor stays open.
    void recusaInterrompeAGravacao()
    {
        Ambiente a;
        ScopedDialogs dlg;
        ErrosCapturados erros;
        Tela t;
        bool aberto = false;
        t.edita([&](Editor& ed) {
            // 21 exists but has the wrong operation for this field, so leaving the edit must
            // refuse it. The field held 20 before.
            digita(ed, controle<DBEdit>(ed, "DBEdit10"), "21");
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            // Noted inside the lambda, because the editor can no longer be asked once edita has
            // returned.
            aberto = ed.isVisible();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(controle<DBEdit>(ed, "DBEdit10")));
        });
        QVERIFY(aberto);
        // Exactly one message: the refusal must not be repeated by a second leave of the same edit
        // during the save.
        QCOMPARE(dlg->asked.size(), 1);
        // Read back from the database and not from the editor's dataset. A save that had gone
        // through would show 21.
        QCOMPARE(registro(a, 1, "tipo_mov_devolucao_entrada"), QStringLiteral("20"));
        QCOMPARE(erros.textos, QStringList());
    }

    // With the record only browsed the financial-return and DIFAL supplier and account handlers do
    // nothing; the DIFAL cost object is still checked.
    void registroSoConsultado()
    {
        Ambiente a;
        // Codes that would draw a message while editing are stored in advance: supplier 99 is
        // unknown and cost object 50 is inactive. Silence from the handlers is then a result and
        // not simply the effect of valid codes.
        a.executa("update quaro_mat.parametro_materiais set codigo_empresa_local_tit = 99, codigo_fornecedor_difal = 99, "
                  "codigo_objeto_custo_difal = 50 where codigo_empresa = 1");
        ScopedDialogs dlg;
        ErrosCapturados erros;
        Tela t;
        t.edita([&](Editor& ed) {
            // Cancelling puts the dataset into browse state while the editor stays open.
            ed.MainTable->cancel();
            // The handlers are called directly, by the name of their edit, as typing would put the
            // record back into editing.
            for (const char* e : {"edtEmpresaLocal", "Edt_CodigoFornecedorDifal", "Edt_ContaContabilDifal", "edtTipoBaixa",
                                  "DBEdit10"})
                ed.CamposCodificados.value(QString::fromLatin1(e))->Sai();
            QCOMPARE(mensagens(dlg), QStringList());
            bool recusou = false;
            try {
                // A refusal ends in the silent abort. As the handler is called directly here, the
                // exception reaches the test, which must catch it; the message has been shown
                // before it is thrown.
                ed.CamposCodificados.value("Edt_CodigoObjetoCustoDifal")->Sai();
            } catch (const quaro::ui::EAbort&) {
                recusou = true;
            }
            QVERIFY(recusou);
            QCOMPARE(mensagens(dlg), QStringList{"Objeto de Custo não esta Ativo!!"});
            // Checking the cost object must not bring the record back into editing as a side
            // effect.
            QCOMPARE(ed.MainTable->state(), quaro::db::Query::State::Browse);
        });
        QCOMPARE(erros.textos, QStringList());
    }

    // ---- typed text reaches the server only as a parameter ------------------------------------------

    void textoHostil_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<bool>("recusaNumero");   // the field refuses the text before any statement
        // A species code takes five characters: the user is told the rest was left out.
        const QString cinco = QStringLiteral("Este campo aceita no máximo 5 caracteres: o que passou disso ficou de fora.");
        // The field keeps five characters, so "X' OR" is all that is looked up. An unknown code in
        // DBEdit6 clears the description silently, hence the length message alone.
        QTest::newRow("species code with quotes") << "DBEdit6" << "X' OR '1'='1" << QStringList{cinco} << false;
        // Cut to five characters this becomes "'; de", which is unknown. Unlike DBEdit6, this
        // field warns about an unknown species, so a second message follows the one about the
        // length.
        QTest::newRow("title species with a statement")
            << "edtEspecieTitulo" << "'; delete from quaro_fin.especie_titulo; --"
            << QStringList{cinco, "ATENÇÃO! Espécie Título não encontrada. Por favor verifique."} << false;
        // In the numeric fields the refusal is not one of the editor's dialogs: it is captured in
        // erros, so the expected list of messages is empty in these rows.
        QTest::newRow("movement type not a number") << "DBEdit2" << "1 or 1=1" << QStringList{} << true;
        QTest::newRow("account not a number") << "edtContaContabil" << "abc" << QStringList{} << true;
        QTest::newRow("DIFAL cost object not a number") << "Edt_CodigoObjetoCustoDifal" << "10'" << QStringList{} << true;
    }
    void textoHostil()
    {
        QFETCH(QString, edit);
        QFETCH(QString, texto);
        QFETCH(QStringList, mensagens);
        QFETCH(bool, recusaNumero);
        Ambiente a;
        ScopedDialogs dlg;
        ErrosCapturados erros;
        Tela t;
        t.edita([&](Editor& ed) {
            auto* e = controle<DBEdit>(ed, edit);
            // The value is kept for the comparison after leaving: a refused number must leave the
            // stored one unchanged.
            const QString antes = campo(ed, e->dataField());
            digita(ed, e, texto);
            sai(ed);
            QCOMPARE(::mensagens(dlg), mensagens);
            if (recusaNumero) QCOMPARE(campo(ed, e->dataField()), antes);
        });
        // The species table still has its five rows, so the text of the second row was used as a
        // value and not run as a statement.
        QCOMPARE(a.valor("select count(*) from quaro_fin.especie_titulo").toInt(), 5);
        // No statement failed on the server: a refused number is the field's own clear message.
        for (const QString& estado : erros.estados) QVERIFY2(estado.isEmpty(), qPrintable(estado));
        // The refusal must be reported exactly once and by the field itself. The texts that were
        // merely cut or unknown may not produce any captured error.
        if (recusaNumero) {
            QCOMPARE(erros.textos.size(), 1);
            QVERIFY2(erros.textos.first().contains(QStringLiteral("não é um número válido")), qPrintable(erros.textos.first()));
        } else {
            QCOMPARE(erros.textos, QStringList());
        }
    }


    // ---- the cases sharing one database (they write nothing), last: only one database is open ----

    // Every search: the chosen code and its description.
    void pesquisaEscreveCodigoEDescricao_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("coluna");         // column of the search that is returned
        QTest::addColumn<QStringList>("campos");  // COLUMN=value after the search; @label=caption
        // The row is named after its edit, so a failure in the log points straight to the field.
        // The edit and button names are plain ASCII, while the code is read as UTF-8.
        const auto linha = [](const char* edit, const char* botao, const char* codigo, int coluna, QStringList campos) {
            QTest::addRow("%s", edit) << QString::fromLatin1(edit) << QString::fromLatin1(botao)
                                      << QString::fromUtf8(codigo) << coluna << campos;
        };
        // Each entry of campos is COLUMN=value. The record opens with 10 in this field, so 11
        // proves that the search changed it.
        linha("DBEdit2", "b_Requisicao", "11", 1, {"REQUISICAO_SAIDA=11", "DESCRICAO_REQUISICAO=Aplicação Direta"});
        linha("DBEdit3", "b_Aplicacao", "10", 1, {"APLICACAO_DIRETA=10", "DESCRICAO_APLICACAO=Requisição de Material"});
        linha("DBEdit4", "b_Entrada", "40", 1, {"ENTRADA_BALANCO=40", "DESCRICAO_ENTRADA=Entrada por Nota Fiscal de Compra"});
        linha("DBEdit21", "b_Saida", "10", 1, {"SAIDA_BALANCO=10", "DESCRICAO_SAIDA=Requisição de Material"});
        linha("DBEdit9", "b_Devolucao", "50", 1, {"DEVOLUCAO_ENTRADA=50", "DESCRICAO_DEVOLUCAO=Retorno de Material da Requisição"});
        linha("DBEdit10", "b_dev_entrada", "22", 1,
              {"TIPO_MOV_DEVOLUCAO_ENTRADA=22", "DESCRICAO_DEVOL_ENTRADA=Cancelamento de Devolução de Nota de Saída"});
        linha("DBEdit11", "b_CancDevEnt", "23", 1,
              {"TIPO_MOV_CANCEL_DEVOL_ENTRADA=23", "DESCRICAO_CANCEL_DEVOL_ENT=Devolução de Venda"});
        linha("DBEdit12", "b_CancDevSai", "20", 1,
              {"TIPO_MOV_CANCEL_DEVOL_SAIDA=20", "DESCRICAO_CANCEL_DEVOL_SAI=Devolução de Nota Fiscal de Entrada"});
        linha("DBEdit13", "SpeedButton1", "31", 1,
              {"TIPO_MOV_SAIDA_FATURAMENTO=31", "DESCRICAO_SAIDA_FATURAMENTO=Venda Direta de Sucata"});
        linha("edtAjusteEntrada", "btnAjusteEntrada", "12", 1,
              {"TIPO_MOV_AJUSTE_ENTRADA=12", "DESCRICAO_AJUSTE_ENTRADA=Entrada por Balanço"});
        linha("edtAjusteSaida", "btnAjsuteSaida", "13", 1, {"TIPO_MOV_AJUSTE_SAIDA=13", "DESCRICAO_AJUSTE_SAIDA=Saída por Balanço"});
        linha("edtNotasReferenciadas", "btnNotasReferenciadas", "41", 1,
              {"TIPO_MOV_NOTA_REFERENCIADA=41", "desc_tipo_movimento_ref=Ajuste de Entrada - Recepção Física"});
        linha("DBEditRetMatREq", "b_ret_mat", "14", 1, {"TP_MOV_RETORNO_MATERIAL=14", "DESC_TIPO_RETMAT=Devolução de Requisição"});
        linha("DBEdtEntReqAlm", "b_ent_req", "51", 1,
              {"TP_MOV_ENTRADA_ALMOX_DESTINO=51", "DESC_TIPO_ENT=Entrada de Requisição no Almoxarifado Destino"});
        linha("edTipoManutencao", "btnTipoManutencao", "60", 1,
              {"TP_MOV_OS_MANUT_INDUSTRIAL=60", "DESCRICAO_MV_MANUTENCAO=Saída para OS de Manutenção Industrial"});
        // Some fields store a second, internal key beside the visible code: NF also has to write
        // the sequence 2. Checking the code alone would miss a search that leaves the old key
        // behind.
        linha("DBEdit6", "b_EspecieTitulo", "NF", 1, {"CODIGO_ESPECIE=NF", "DESCRICAO=Nota Fiscal", "SEQUENCIAL_ESPECIE_DEFAULT=2"});
        linha("DBEdit18", "b_LayoutEtiquetaMaterial", "2", 1,
              {"ID_LAYOUT_ETQ_MATERIAL=2", "DESCRICAO_LAYOUT_EXP=Etiqueta Material 60x40 - Zebra"});
        linha("edtMotivoInativarInclusao", "btnMotivoInativarInclusao", "2", 1,
              {"ID_MOTIVO_INATIVAR_INCLUSAO=2", "DESC_MOTIVO_INATIVAR_INCLUSAO=Alteração de Cadastro em Análise"});
        linha("edtMotivoInativarAlteracao", "btnMotivoInativarAlteracao", "1", 1,
              {"ID_MOTIVO_INATIVAR_ALTERACAO=1", "DESC_MOTIVO_INATIVAR_ALTERACAO=Aguardando Aprovação do Cadastro"});
        linha("edtAlmoxarifadoReserva", "btnAlmoxarifadoReserva", "2", 1,
              {"ALMOXARIFADO_RESERVA=2", "DESCRICAO_ALMOXARIFADO_RESERVA=Almoxarifado de Manutenção"});
        linha("edtAlmoxarifadoRecepcao", "btnAlmoxarifadoRecepcao", "1", 1,
              {"ALMOXARIFADO_RECEP_MATERIAL=1", "DESC_ALMOXARIFADO_RECEPCAO=Almoxarifado Central"});
        // The visible sector code 20 and the stored key 2 differ here, so a mix-up of the two
        // columns would be noticed; the reason field below works the same way with 101 and 2.
        linha("edtSetorResponsavelBRC", "btnSetorResponsavelBRC", "20", 1,
              {"CODIGO_BRC_BLOQ_REC_SETOR=20", "BRC_BLOQUEIO_RECEPCAO_SETOR=2", "DESCRICAO_BRC_BLOQ_REC_SETOR=Recebimento de Materiais"});
        linha("edtMotivoBloqueioBRC", "btnMotivoBloqueioBRC", "101", 1,
              {"CODIGO_BRC_BLOQ_REC_MOTIVO=101", "BRC_BLOQUEIO_RECEPCAO_MOTIVO=2", "DESCRICAO_BRC_BLOQ_REC_MOTIVO=Lote em Quarentena"});
        // The description of a text template is checked in the caption of a label, as the @ prefix
        // marks, and not in a dataset column.
        linha("edtAutoTextoCotacao", "btnAutoTextoCotacao", "2", 1, {"ID_AUTO_TEXTO_COTACAO=2", "@txtAutoTextoCotacao=Ordem de Compra Emitida"});
        linha("edtAutoTextoProcessoWEB", "btnAutoTextoProcessoWEB", "5", 1,
              {"ID_AUTO_TEXTO_PROCESSO_WEB=5", "@txtAutoTextoProcessoWEB=Processo de Compra Web"});
        linha("edtAutoTextoOrdemCompra", "btnAutoTextoOrdemCompra", "1", 1,
              {"ID_AUTO_TEXTO_ORDEM_COMPRA=1", "@txtAutoTextoOrdemCompra=Convite de Cotação"});
        linha("edtAutoTextoFollowUP", "btnAutoTextoOrdemFollowUP", "3", 1,
              {"ID_AUTO_TEXTO_FOLLOW_UP=3", "@txtAutoTextoOrdemFollowUP=Follow-up de Entrega"});
        linha("DBEAutoTextoMonitorar", "btnAutoTextoMonitorar", "4", 1,
              {"ID_AUTO_TEXTO_MONITORAR=4", "@DBTAutoTextoMonitorar=Monitoramento do Processo de Compra"});
        linha("DBEditautoenviarnot", "SpeedButtonautotextoenvnot", "6", 1,
              {"ID_AUTO_TEXTO_PRAZO_ENTREGA=6", "@DBTextenvinotif=Aviso de Prazo de Entrega"});
        linha("DBEditliaprovada", "SpeedButtonbtntextoAprovada", "7", 1,
              {"ID_AUTO_TEXTO_SOL_APROVADA=7", "@DBTextdescaprovada=Solicitação de Compra Aprovada"});
        linha("edtSCompraR", "btnSCompraR", "8", 1, {"ID_AUTO_TEXTO_SOL_REPROVADA=8", "@txtSCompraR=Solicitação de Compra Reprovada"});
        linha("DBEditocaprovada", "SpeedButtonautotextoocliberada", "9", 1,
              {"ID_AUTO_TEXTO_PROC_LIBERADO=9", "@DBTextdescprocaprovada=Processo Liberado para Aprovação"});
        linha("dbdtocaprovada", "SpeedButtonautotextonefec", "10", 1,
              {"ID_AUTOTEXTO_COMPRAAPROVADA=10", "@DBTexdescautotextonefec=Compra Aprovada"});
        linha("edtOCompraR", "btnOCompraR", "11", 1, {"ID_AUTOTEXTO_COMPRAREPROVADA=11", "@txtOCompraR=Compra Reprovada"});
        linha("DBEditnot", "SpeedButtonautotextsoliAprov", "12", 1,
              {"ID_AUTO_TEXTO_NOTA_FECHADA=12", "@DBTextdescfuncauto=Nota de Entrada Fechada"});
        linha("edtCategoriaSaida", "btnCategoriaSaida", "2", 1,
              {"SEQUENCIAL_CATEGORIA_DEV=2", "DESCRICAO_CATEGORIA_DEV=Devolução de Matéria-Prima"});
        linha("edtAgente", "btnAgente", "2", 1, {"CODIGO_REPRESENTANTE_DEV=2", "RAZAO_SOCIAL_AGENTE=Costa & Filhos Representações Ltda"});
        linha("edtTabelaPreco", "btnTabelaPreco", "200", 1, {"NUMERO_TABELA_DEV=200", "DESC_TABELA_DEV=Tabela de Devoluções"});
        linha("edtCondicaoPagamento", "btnCondicaoPagamento", "3060", 1,
              {"CODIGO_CONDICAO_PAGTO_DEV=3060", "DESC_CONDICAO_PAGTO_DEV=30/60 Dias"});
        linha("edtEspecieCobranca", "btnEspecieCobranca", "3", 1,
              {"ID_ESPECIE_COBRANCA_DEV=3", "DESC_ESPECIE_COBRANCA_DEV=Cheque Pré-datado"});
        linha("edtTipoBaixa", "btnTipoBaixa", "4", 1, {"CODIGO_BAIXA_DEVOLUCAO=4", "TIPO_BAIXA=Cancelamento de Título"});
        linha("edtEmpresaLocal", "btnEmpresaLocal", "3", 1, {"CODIGO_EMPRESA_LOCAL_TIT=3", "EMPRESA_LOCAL_TIT=Alimentos Serra Gaúcha S.A."});
        linha("edtMoeda", "btnMoeda", "2", 1, {"CODIGO_INDICE_TIT=2", "DESC_MOEDA_TIT=Dólar Americano"});
        // Three columns follow from one choice: the account 1105 as the user knows it, its key
        // 1002 and the description.
        linha("edtContaContabil", "btnContaContabil", "1105", 1,
              {"CONTA_CONTABIL_TIT=1105", "CODIGO_CONTA_CONTABIL_TIT=1002", "DESC_CONTA_CONTABIL_TIT=Adiantamentos a Fornecedores"});
        linha("edtEspecieCobrancaTit", "btnEspecieCobrancaTit", "5", 1,
              {"ID_ESPECIE_COBRANCA_TIT=5", "DESC_ESPECIE_COBRANCA_TIT=Depósito em Conta"});
        linha("edtEspecieTitulo", "btnEspecieTitulo", "BL", 1,
              {"CODIGO_ESPECIE_TITULO_TIT=BL", "SEQUENCIAL_ESPECIE_TITULO_TIT=4", "DESC_ESPECIE_TITULO_TIT=Boleto Bancário"});
        linha("edtAgenteTitulo", "btnAgenteTit", "1", 1,
              {"CODIGO_REPRESENTANTE_TIT=1", "DESC_REPRESENTANTE_TIT=Representações Minas Gerais Ltda"});
        linha("edtEmpresaLocalAdto", "btnEmpresaLocalAdto", "2", 1,
              {"CODIGO_EMPRESA_LOCAL_ADTO=2", "DESC_EMPRESA_LOCAL_ADTO=Metalúrgica Vale do Aço Ltda - Filial Contagem"});
        linha("edtEspecieTituloAdto", "btnEspecieTituloAdto", "RC", 1,
              {"CODIGO_ESPECIE_ADTO=RC", "SEQUENCIAL_ESPECIE_TITULO_ADTO=5", "DESC_ESPECIE_ADTO=Recibo"});
        linha("edtTipoBaixaAdto", "btnTipoBaixaAdto", "3", 1, {"CODIGO_TIPO_BAIXA_ADTO=3", "DESC_TIPO_BAIXA_ADTO=Compensação de Adiantamento"});
        // Choosing this account must also run the cost object rule: 3101 has a single linked
        // object, so 10, its description and the flag 1 are filled in without the user choosing
        // them.
        linha("edtContaContabilAdto", "btnContaContabilAdto", "3101", 1,
              {"CONTA_CONTABIL_ADTO=3101", "CODIGO_CONTA_CONTABIL_ADTO=1202", "DESC_CONTA_CONTABIL_ADTO=Materiais de Manutenção",
               "CODIGO_OBJETO_CUSTO_ADTO=10", "DESC_OBJTO_CUSTO_ADTO=Manutenção Industrial", "POSSUI_CENTRO_CUSTO_ADTO=1"});
        linha("edtObjetoCustoAdto", "btnObjetoCustoAdto", "40", 1,
              {"CODIGO_OBJETO_CUSTO_ADTO=40", "DESC_OBJTO_CUSTO_ADTO=Produção - Linha de Laminação"});
        linha("edtOcorrencia", "btnOcorrencia", "2", 1,
              {"ID_OCORRENCIA_DEVOLUCAO=2", "DESCRICAO_OCORRENCIA_DEVOLUCAO=Desconto Comercial Concedido"});
        // The three DIFAL searches have the code in column 2, so the script has to compare and
        // select there.
        linha("Edt_CodigoFornecedorDifal", "SpB_FornecedorDifal", "3", 2,
              {"CODIGO_FORNECEDOR_DIFAL=3", "RAZAO_SOCIAL_FORNECEDOR_DIFAL=Laticínios Bom Pasto Ltda"});
        // The names are the reverse of the other accounts: CODIGO_CONTA_CONTABIL_DIFAL takes the
        // chosen account 2107, and CONTA_CONTABIL_DIFAL takes its key 1104.
        linha("Edt_ContaContabilDifal", "SpB_ContaContabilDifal", "2107", 2,
              {"CODIGO_CONTA_CONTABIL_DIFAL=2107", "CONTA_CONTABIL_DIFAL=1104", "DESC_CONTA_CONTABIL_DIFAL=DIFAL - Rateio Produção"});
        linha("Edt_CodigoObjetoCustoDifal", "SpB_ObjetoCustoDifal", "30", 2,
              {"CODIGO_OBJETO_CUSTO_DIFAL=30", "DESCRICAO_OBJETO_CUSTO_DIFAL=Logística e Expedição"});
    }
    void pesquisaEscreveCodigoEDescricao()
    {
        QFETCH(QString, edit);
        QFETCH(QString, botao);
        QFETCH(QString, codigo);
        QFETCH(int, coluna);
        QFETCH(QStringList, campos);
        ScopedDialogs dlg;
        ErrosCapturados erros;
        // The screen is shared by the rows, but each row opens the editor anew on the same record,
        // so a value chosen in one row is not expected in the next.
        Tela& t = compartilhada();
        Escolha escolha(codigo, coluna);
        Roteiro roteiro(escolha.passos());
        t.edita([&](Editor& ed) {
            auto* e = controle<DBEdit>(ed, edit);
            auto* b = controle<QAbstractButton>(ed, botao);
            // Stops the row here if a name is wrong, before the null pointer is used.
            QVERIFY(e && b);
            mostraPagina(e);
            // Both are enabled because some searches are guarded by their edit and others by their
            // button; this case is about what a search writes, not about the guards.
            habilita(ed, e);
            habilita(ed, b);
            b->click();
            QCOMPARE(roteiro.vezes, 1);
            // Fails with the list of offered codes when the wanted one was not among them, which
            // separates a wrong search from a wrong write.
            QVERIFY2(escolha.achou, qPrintable(escolha.codigos.join(',')));
            for (const QString& c : campos) {
                // The value is everything after the first equals sign, so a description may itself
                // contain one. An entry ending in "=" expects an empty field.
                const QString nome = c.section('=', 0, 0), esperado = c.section('=', 1);
                if (nome.startsWith('@')) QCOMPARE(controle<QLabel>(ed, nome.mid(1))->text(), esperado);
                else QCOMPARE(campo(ed, nome), esperado);
            }
            // The titles keep their letters (quoted in the statement) and the edit got the focus.
            for (const QString& titulo : escolha.titulos) QVERIFY2(titulo.at(0).isUpper(), qPrintable(titulo));
            // The DIFAL account search is left out of this check; for the other searches the focus
            // must be in the edit that received the code.
            if (botao != QLatin1String("SpB_ContaContabilDifal")) QCOMPARE(ed.focusWidget(), static_cast<QWidget*>(e));
        });
        QCOMPARE(mensagens(dlg), QStringList());
        QCOMPARE(erros.textos, QStringList());
    }

    // A cancelled search changes nothing and runs no leave handler.
    void pesquisaCanceladaNaoMudaNada()
    {
        ScopedDialogs dlg;
        Tela& t = compartilhada();
        Escolha cancela{QString()};
        Roteiro roteiro(cancela.passos());
        t.edita([&](Editor& ed) {
            // A marker no lookup would produce. Had a leave handler run for code 10, it would have
            // replaced the marker with the real description.
            ed.MainTable->fieldByName("DESCRICAO_REQUISICAO").setValue(QStringLiteral("antes"));
            mostraPagina(ed.findChild<QWidget*>("DBEdit2"));
            controle<QAbstractButton>(ed, "b_Requisicao")->click();
            QCOMPARE(roteiro.vezes, 1);
            // Shows that the search opened with rows to choose from, so that nothing changed
            // because of the cancelling and not because of an empty list.
            QVERIFY(!cancela.codigos.isEmpty());
            QCOMPARE(campo(ed, "REQUISICAO_SAIDA"), QStringLiteral("10"));
            QCOMPARE(campo(ed, "DESCRICAO_REQUISICAO"), QStringLiteral("antes"));
        });
    }

    // Leaving a coded edit with a valid, an unknown or no code.
    void saiDoCampo_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("mensagens");   // kind:text, kind E(rror) / W(arning)
        QTest::addColumn<bool>("focoVolta");
        QTest::addColumn<QStringList>("campos");
        // Builds one row; the texts and the typed codes contain accents, hence UTF-8. An empty
        // list of fields means that only the messages and the focus are checked.
        const auto linha = [](const char* nome, const char* edit, const char* texto, QStringList msgs, bool foco,
                              QStringList campos) {
            QTest::newRow(nome) << QString::fromLatin1(edit) << QString::fromUtf8(texto) << msgs << foco << campos;
        };
        // A: description only.
        linha("A valid", "DBEdit2", "11", {}, false, {"DESCRICAO_REQUISICAO=Aplicação Direta"});
        // This group never refuses: 999 stays in the field, the description is emptied and no
        // message appears. With no code at all the old description is kept, as the next row shows.
        linha("A unknown", "DBEdit2", "999", {}, false, {"REQUISICAO_SAIDA=999", "DESCRICAO_REQUISICAO="});
        linha("A empty keeps", "DBEdit2", "", {}, false, {"REQUISICAO_SAIDA=", "DESCRICAO_REQUISICAO=Requisição de Material"});
        // 12 exists but is an entry type, so the exit field treats it like an unknown code. The
        // next row shows that the entry field has no such condition and takes the exit type 13.
        linha("A condition", "DBEdit21", "12", {}, false, {"DESCRICAO_SAIDA="});
        linha("A entry without condition", "DBEdit4", "13", {}, false, {"DESCRICAO_ENTRADA=Saída por Balanço"});
        // B: classification and operation.
        linha("B1 valid", "DBEdit10", "22", {}, false, {"DESCRICAO_DEVOL_ENTRADA=Cancelamento de Devolução de Nota de Saída"});
        // A refusal does not undo anything: the typed 999 stays in the field with the former
        // description, and the focus returns so that the user can correct it.
        linha("B1 unknown", "DBEdit10", "999", {"E:" + kInexistente}, true,
              {"TIPO_MOV_DEVOLUCAO_ENTRADA=999", "DESCRICAO_DEVOL_ENTRADA=Devolução de Nota Fiscal de Entrada"});
        linha("B1 wrong", "DBEdit10", "21",
              {"E:É necessário informar um tipo de movimentação que a \"Classificação\" seja \"Devolução\" e a \"Operação\" de "
               "\"Saída\" !"},
              true, {"TIPO_MOV_DEVOLUCAO_ENTRADA=21", "DESCRICAO_DEVOL_ENTRADA=Devolução de Nota Fiscal de Entrada"});
        linha("B1 entry wrong", "DBEdit11", "20",
              {"E:É necessário informar um tipo de movimentação que a \"Classificação\" seja \"Devolução\" e a \"Operação\" de "
               "\"Entrada\" !"},
              true, {});
        linha("B2 wrong", "edtAjusteEntrada", "40",
              {"E:É necessário informar um tipo de movimentação que na Espécie incida valor no custo, atribua valor zero e a "
               "\"Operação\" seja de \"Entrada\" !"},
              true, {"DESCRICAO_AJUSTE_ENTRADA=Ajuste de Entrada - Recepção Física"});
        linha("B3 valid", "edtAjusteSaida", "13", {}, false, {"DESCRICAO_AJUSTE_SAIDA=Saída por Balanço"});
        linha("B3 wrong", "edtAjusteSaida", "43",
              {"E:É necessário informar um tipo de movimentação que na Espécie não incida valor no custo e a \"Operação\" seja "
               "de \"Saída\" !"},
              true, {});
        linha("B3 referenced unknown", "edtNotasReferenciadas", "999",
              {"E:É necessário informar um tipo de movimentação para Notas Referenciadas!"}, true, {});
        // C: clearing.
        linha("C1 valid", "DBEditRetMatREq", "14", {}, false, {"DESC_TIPO_RETMAT=Devolução de Requisição"});
        linha("C1 exit type", "DBEditRetMatREq", "10",
              {"E:Tipo de movimentação informado para o Retorno dos materiais da requisição inválido! Por favor verifique se o "
               "Tipo de Movimentação Informado é de Entrada!"},
              true, {});
        linha("C1 empty clears", "DBEdtEntReqAlm", "", {}, false, {"DESC_TIPO_ENT="});
        // Zero counts as no code here: the description is cleared without a message, although no
        // such type is looked up.
        linha("C2 zero clears", "edTipoManutencao", "0", {}, false, {"DESCRICAO_MV_MANUTENCAO="});
        linha("C2 other order", "edTipoManutencao", "61",
              {"E:É Necessário Informar um Tipo de Movimentação que esteja marcado: \"Saída\", \"Manutenção Industrial\" e "
               "\"Informar Ordem de Serviço\"!"},
              true, {});
        // G: named record, the focus stays where the user moved it.
        linha("G valid", "edtMotivoInativarInclusao", "1", {}, false,
              {"DESC_MOTIVO_INATIVAR_INCLUSAO=Aguardando Aprovação do Cadastro"});
        // This group warns but lets the user go on, so the focus stays on the tab bar. The
        // inactive code remains in the field with an empty description, whereas a warehouse of
        // another company, in the next rows, is removed together with its description.
        linha("G inactive", "edtMotivoInativarAlteracao", "3",
              {"W:Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!"}, false,
              {"ID_MOTIVO_INATIVAR_ALTERACAO=3", "DESC_MOTIVO_INATIVAR_ALTERACAO="});
        linha("G warehouse of another company", "edtAlmoxarifadoReserva", "3",
              {"W:Atenção! Almoxarifado não localizado. Por favor verifique!"}, false,
              {"ALMOXARIFADO_RESERVA=", "DESCRICAO_ALMOXARIFADO_RESERVA="});
        linha("G reception warehouse of another company", "edtAlmoxarifadoRecepcao", "4",
              {"W:Atenção! Almoxarifado não localizado. Por favor verifique!"}, false,
              {"ALMOXARIFADO_RECEP_MATERIAL=", "DESC_ALMOXARIFADO_RECEPCAO="});
        linha("G category unknown", "edtCategoriaSaida", "99",
              {"W:ATENÇÃO! Categoria Saída não encontrada. Por favor verifique."}, false, {"DESCRICAO_CATEGORIA_DEV="});
        // An inactive agent is found and its name is filled in all the same; the user only gets an
        // error message and is not held in the field.
        linha("G inactive agent", "edtAgente", "3",
              {"E:Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}, false,
              {"RAZAO_SOCIAL_AGENTE=Sul Agenciamento Comercial Ltda"});
        linha("G empty", "edtTabelaPreco", "", {}, false, {"DESC_TABELA_DEV="});
        // K: key and description.
        linha("K valid", "edtMotivoBloqueioBRC", "100", {}, false,
              {"BRC_BLOQUEIO_RECEPCAO_MOTIVO=1", "DESCRICAO_BRC_BLOQ_REC_MOTIVO=Aguardando Análise Laboratorial"});
        // The internal key is emptied with the description, so the record does not keep the key of
        // the previous sector beside a code that was not found.
        linha("K inactive", "edtSetorResponsavelBRC", "30",
              {"W:Atenção! Setor Responsável não localizado. Por favor verifique!"}, false,
              {"BRC_BLOQUEIO_RECEPCAO_SETOR=", "DESCRICAO_BRC_BLOQ_REC_SETOR="});
        // T: text templates.
        linha("T valid", "edtAutoTextoFollowUP", "3", {}, false, {"@txtAutoTextoOrdemFollowUP=Follow-up de Entrega"});
        // The same text template is refused in two ways: this field takes the focus back, while
        // the web process field in the next row lets it go.
        linha("T other process", "edtAutoTextoCotacao", "20", {"W:" + kAutoTexto}, true, {"@txtAutoTextoCotacao="});
        linha("T web process lets go", "edtAutoTextoProcessoWEB", "20", {"W:" + kAutoTexto}, false,
              {"@txtAutoTextoProcessoWEB="});
        linha("T empty", "DBEditnot", "", {}, false, {"@DBTextdescfuncauto="});
        // Special handlers.
        linha("S1 unknown clears", "DBEdit6", "ZZ", {}, false, {"DESCRICAO=", "SEQUENCIAL_ESPECIE_DEFAULT="});
        linha("S2 inactive layout", "DBEdit18", "3",
              {"E:O Layout (3) encontra-se inativo! Por favor, verifique! "}, false, {});
        linha("S3 inactive employee", "DBEUsuarioSolicitacaoAutomatica", "1003",
              {"E:Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}, false,
              {"NOME_FUNCIONARIO_SOLIC_AUTOM=Pedro Henrique Santos"});
        // Unknown and inactive are different outcomes: 9999 brings the focus back, while 1003 in
        // the row above gives an error, still shows the name and lets the user leave.
        linha("S3 unknown employee", "DBEUsuarioSolicitacaoAutomatica", "9999", {"E:Funcionário Inexistente !"}, true, {});
        linha("S3 employee", "DBEUsuarioSolicitacaoAutomatica", "1002", {}, false,
              {"NOME_FUNCIONARIO_SOLIC_AUTOM=Maria Aparecida Oliveira"});
        // F: financial return.
        linha("F company unknown", "edtEmpresaLocal", "9",
              {"W:ATENÇÃO! Empresa Local não encontrada. Por favor verifique."}, true, {"EMPRESA_LOCAL_TIT="});
        linha("F currency", "edtMoeda", "3", {}, false, {"DESC_MOEDA_TIT=Euro"});
        linha("F account", "edtContaContabil", "1106", {}, false,
              {"CODIGO_CONTA_CONTABIL_TIT=1003", "DESC_CONTA_CONTABIL_TIT=Títulos a Receber - Devoluções"});
        linha("F parent account", "edtContaContabil", "11", {"W:" + kConta}, true,
              {"CODIGO_CONTA_CONTABIL_TIT=", "DESC_CONTA_CONTABIL_TIT="});
        linha("F account of an unrelated company", "edtContaContabil", "1120", {"W:" + kConta}, true, {});
        linha("F inactive account", "edtContaContabil", "1107", {"W:" + kConta}, true, {});
        // The shared screen uses the head company's connection, so the branch's account is
        // refused. contaDaFilialEDaMatriz covers the same account being accepted from the branch.
        linha("F account of the branch", "edtContaContabil", "1108", {"W:" + kConta}, true, {});
        linha("F account emptied", "edtContaContabil", "", {}, false,
              {"CONTA_CONTABIL_TIT=", "CODIGO_CONTA_CONTABIL_TIT=", "DESC_CONTA_CONTABIL_TIT="});
        linha("F title species", "edtEspecieTitulo", "AD", {}, false,
              {"SEQUENCIAL_ESPECIE_TITULO_TIT=3", "DESC_ESPECIE_TITULO_TIT=Adiantamento"});
        linha("F title species unknown", "edtEspecieTituloAdto", "QQ",
              {"W:ATENÇÃO! Espécie Título não encontrada. Por favor verifique."}, true,
              {"SEQUENCIAL_ESPECIE_TITULO_ADTO=", "DESC_ESPECIE_ADTO="});
        linha("F inactive agent", "edtAgenteTitulo", "3",
              {"E:Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}, false,
              {"DESC_REPRESENTANTE_TIT=Sul Agenciamento Comercial Ltda"});
        linha("F write-off type of kind D", "edtTipoBaixaAdto", "2",
              {"W:ATENÇÃO! Tipo Baixa não encontrada. Por favor verifique."}, true, {"DESC_TIPO_BAIXA_ADTO="});
        linha("F inactive cost object", "edtObjetoCustoAdto", "50",
              {"W:ATENÇÃO! Objeto Custo não encontrado. Por favor verifique."}, true, {"DESC_OBJTO_CUSTO_ADTO="});
        linha("F occurrence of interest", "edtOcorrencia", "3",
              {"W:ATENÇÃO! Ocorrência não encontrada. Por favor verifique."}, true, {});
        // The write-off type of the returns only clears its description when unknown, unlike the
        // one of the advance above, which warns and takes the focus back.
        linha("return write-off type unknown", "edtTipoBaixa", "77", {}, false, {"TIPO_BAIXA="});
        // DIFAL.
        linha("DIFAL supplier", "Edt_CodigoFornecedorDifal", "2", {}, false,
              {"RAZAO_SOCIAL_FORNECEDOR_DIFAL=Papelaria Central do Vale Ltda"});
        linha("DIFAL supplier unknown", "Edt_CodigoFornecedorDifal", "99", {"W:ATENÇÃO! Fornecedor não encontrado."}, true,
              {"RAZAO_SOCIAL_FORNECEDOR_DIFAL="});
        // Only the supplier's name is cleared. The key 1102 is the account already in the record,
        // and it must survive.
        linha("DIFAL supplier emptied", "Edt_CodigoFornecedorDifal", "", {}, false,
              {"RAZAO_SOCIAL_FORNECEDOR_DIFAL=", "CONTA_CONTABIL_DIFAL=1102"});
        linha("DIFAL account", "Edt_ContaContabilDifal", "2106", {}, false,
              {"CONTA_CONTABIL_DIFAL=1103", "DESC_CONTA_CONTABIL_DIFAL=DIFAL - Consumo por Centro de Custo"});
        // An inactive account is refused but the former key 1102 stays. In the next row an account
        // that does not qualify at all clears both the key and the description.
        linha("DIFAL inactive account", "Edt_ContaContabilDifal", "2108", {"W:ATENÇÃO! Conta Contábil Desativada!"}, true,
              {"CONTA_CONTABIL_DIFAL=1102"});
        linha("DIFAL account not financial", "Edt_ContaContabilDifal", "2199", {"W:ATENÇÃO! Conta Contabil não encontrada!"},
              true, {"CONTA_CONTABIL_DIFAL=", "DESC_CONTA_CONTABIL_DIFAL="});
        linha("DIFAL account emptied", "Edt_ContaContabilDifal", "", {}, false,
              {"CONTA_CONTABIL_DIFAL=", "CODIGO_CONTA_CONTABIL_DIFAL=", "DESC_CONTA_CONTABIL_DIFAL="});
        linha("DIFAL inactive cost object", "Edt_CodigoObjetoCustoDifal", "50", {"W:Objeto de Custo não esta Ativo!!"}, true,
              {});
        linha("DIFAL cost object unknown", "Edt_CodigoObjetoCustoDifal", "77", {"W:" + kObjetoDifal}, true,
              {"DESCRICAO_OBJETO_CUSTO_DIFAL="});
    }
    void saiDoCampo()
    {
        QFETCH(QString, edit);
        QFETCH(QString, texto);
        QFETCH(QStringList, mensagens);
        QFETCH(bool, focoVolta);
        QFETCH(QStringList, campos);
        ScopedDialogs dlg;
        ErrosCapturados erros;
        Tela& t = compartilhada();
        t.edita([&](Editor& ed) {
            auto* e = controle<DBEdit>(ed, edit);
            QVERIFY(e);
            digita(ed, e, texto);
            QWidget* destino = sai(ed);
            QStringList vistas;
            for (const Asked& m : dlg->asked)
                vistas << QStringLiteral("%1:%2").arg(m.msgKind == MsgKind::Error ? 'E' : 'W').arg(m.text);
            QCOMPARE(vistas, mensagens);
            // The accepted case is compared with the tab bar itself, so a handler that moved the
            // focus to some third control would fail too.
            QCOMPARE(QApplication::focusWidget(), focoVolta ? static_cast<QWidget*>(e) : destino);
            for (const QString& c : campos) {
                const QString nome = c.section('=', 0, 0), esperado = c.section('=', 1);
                if (nome.startsWith('@')) QCOMPARE(controle<QLabel>(ed, nome.mid(1))->text(), esperado);
                else QCOMPARE(campo(ed, nome), esperado);
            }
        });
        QCOMPARE(erros.textos, QStringList());
    }

    // F3 opens the field's own search, unless its guard is off or the edit has none.
    void teclaF3_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("desligado");   // control disabled first ("" none)
        QTest::addColumn<int>("modificadores");
        QTest::addColumn<int>("vezes");
        const int todos = int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("plain") << "DBEdit2" << "" << 0 << 1;
        QTest::newRow("with Shift, Ctrl and Alt") << "edtMoeda" << "" << todos << 1;
        // Two kinds of field are set against each other: this search has no guard and opens
        // although its button is off, while the next two rows do the same to guarded searches and
        // expect none.
        QTest::newRow("unguarded, button off") << "DBEdit2" << "b_Requisicao" << 0 << 1;
        QTest::newRow("guarded by its button") << "edtEmpresaLocal" << "btnEmpresaLocal" << 0 << 0;
        QTest::newRow("guarded text template") << "edtAutoTextoCotacao" << "btnAutoTextoCotacao" << 0 << 0;
        QTest::newRow("no F3: rejected purchase") << "edtSCompraR" << "" << 0 << 0;
        QTest::newRow("no F3: advance account") << "edtContaContabilAdto" << "" << 0 << 0;
        QTest::newRow("no F3: advance cost object") << "edtObjetoCustoAdto" << "" << 0 << 0;
        QTest::newRow("no F3: days to due date") << "edtDiasVencimento" << "" << 0 << 0;
        // This search uses the other dialog, F_PesquisaGlobal, which is why teclaF3 installs one
        // before opening the editor.
        QTest::newRow("employee search") << "DBEUsuarioSolicitacaoAutomatica" << "" << 0 << 1;
    }
    void teclaF3()
    {
        QFETCH(QString, edit);
        QFETCH(QString, desligado);
        QFETCH(int, modificadores);
        QFETCH(int, vezes);
        ScopedDialogs dlg;
        Tela& t = compartilhada();
        // The previous pointer is saved and put back before the function ends, because the dialog
        // created here is destroyed with g1 and the global must not keep pointing to it.
        TF_PesquisaGlobal* anterior = F_PesquisaGlobal;
        auto g1 = std::make_unique<TF_PesquisaGlobal>();
        F_PesquisaGlobal = g1.get();
        Roteiro roteiro([](QDialog&) {});
        t.edita([&](Editor& ed) {
            auto* e = controle<DBEdit>(ed, edit);
            // Focuses the edit and empties it, so the key arrives in the right place and no code
            // typed earlier plays a part.
            digita(ed, e, QString());
            if (!desligado.isEmpty()) controle<QWidget>(ed, desligado)->setEnabled(false);
            // The modifiers travel through the data table as a plain integer and are turned back
            // into flags here; 0 means the bare key.
            QTest::keyClick(e, Qt::Key_F3, Qt::KeyboardModifiers(modificadores));
        });
        F_PesquisaGlobal = anterior;
        QCOMPARE(roteiro.vezes, vezes);
    }

    // The employee search finds a name stored in mixed case from text typed in any case.
    void pesquisaDeFuncionarioPorTextoDigitado()
    {
        ScopedDialogs dlg;
        Tela& t = compartilhada();
        TF_PesquisaGlobal* anterior = F_PesquisaGlobal;
        auto g1 = std::make_unique<TF_PesquisaGlobal>();
        F_PesquisaGlobal = g1.get();
        QStringList achados;
        Roteiro roteiro([&](QDialog&) {
            // Typed in lower case on purpose, while the stored name has capitals. The lookup must
            // ignore case, or the list of results would stay empty.
            g1->Word_Search->setText(QStringLiteral("maria aparecida"));
            g1->B_Pesquisa->click();
            // Only the rows fetched so far are read, with the name in the first column. Nothing is
            // confirmed, so the record keeps its employee.
            for (int r = 0; r < g1->Query->fetchedCount(); ++r) achados << g1->Query->valueAt(r, 0).toString();
        });
        t.edita([&](Editor& ed) {
            auto* e = controle<DBEdit>(ed, "DBEUsuarioSolicitacaoAutomatica");
            // The field is not emptied first, as only the opened search matters here and not the
            // text in the edit.
            e->setFocus();
            QTest::keyClick(e, Qt::Key_F3);
        });
        F_PesquisaGlobal = anterior;
        QCOMPARE(roteiro.vezes, 1);
        // The complete list is compared, so the text must narrow the search to this one name and
        // not merely include it.
        QCOMPARE(achados, QStringList{QStringLiteral("Maria Aparecida Oliveira")});
    }
};

// Creates the QApplication that the widgets need before any case runs. The moc output is included
// after it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestParametersPesquisas)
#include "test_parameters_pesquisas.moc"
