// Round trips to the server of each user action over a branch office's link, counted by the
// module's connection on real screens: opening the list, opening the editor on a complete record,
// saving it with every rule passing, a search dialog's opening and its "Contendo" search, the
// material picker's select all and the list's filter test run. Each count has a ceiling: a change
// that makes an action chattier fails here. Also: a server error in the middle of the editor's
// opening, of the save rules' lookups and of the save's writes reaches the error dialog with
// nothing written.
#include "registro_completo.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "dialogo_erro.h"
#include "editor_modal.h"
#include "falhas.h"
#include "parametros_ambiente.h"
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"
#include "framework/C_FiltroGlobal.h"
#include "ui_C_FiltroGlobal.h"
#include "lookup/C_PesquisaGlobal5.h"
#include "lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "platform/ui/GroupedView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <utility>
#include <vector>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;
using quaro::ui::Answer;

namespace {

// Most round trips each action may take.
constexpr int kAbreLista = 2;
constexpr int kAbreEditor = 4;
constexpr int kGravaCompleto = 6;   // BEGIN and COMMIT included
constexpr int kAbrePesquisa = 2;
constexpr int kBuscaContendo = 2;
constexpr int kSelecionaTodos = 2;
constexpr int kTestaFiltro = 2;

const auto& kCompleto = quaro::test::kRegistroCompleto;

void completa(Query& q)
{
    for (const auto& [campo, valor] : kCompleto) q.fieldByName(QLatin1String(campo)).setValue(valor);
}

// Questions of the save (the reservation job) answered Yes; every box kept.
class SempreSim final : public quaro::ui::Dialogs {
public:
    QStringList textos;
    void message(quaro::ui::MsgKind, const QString& t, const QString&) override { textos << t; }
    void messageWithDetails(quaro::ui::MsgKind, const QString& t, const QString&, const QString&) override { textos << t; }
    bool confirm(const QString& t, const QString&) override { textos << t; return true; }
    Answer question(const QString& t, const QString&) override { textos << t; return Answer::Yes; }
    std::optional<QString> input(const QString&, const QString& t, const QString&) override
    {
        textos << t;
        return std::nullopt;
    }
};

// The round trips f makes on the connection.
// The count is printed (the benchmark over a slow link gives the times) and checked against its
// ceiling.
#define CONFERE(nome, n, teto) \
    do { \
        qInfo("%s: %d round trips (at most %d)", nome, n, teto); \
        QVERIFY2((n) >= 1 && (n) <= (teto), qPrintable(QStringLiteral(nome ": %1 round trips").arg(n))); \
    } while (false)

template <class F>
int idas(const quaro::db::Connection& c, F&& f)
{
    const quint64 antes = c.roundTrips();
    f();
    return int(c.roundTrips() - antes);
}

// Opens the editor on the company's record and closes it once it waits for the user (an error
// dialog may have come and gone during the opening).
void abreEFecha(TF_Parametros_Materiais& tela, int empresa)
{
    TF_Parametros_Materiais_Detalhe& ed = *tela.detalhe();
    QTimer espera;
    espera.setInterval(20);
    QObject::connect(&espera, &QTimer::timeout, &ed, [&ed] {
        if (ed.isVisible() && QApplication::activeModalWidget() == &ed) ed.done(QDialog::Rejected);
    });
    espera.start();
    QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {empresa}));
    QTest::mouseClick(tela.B_Altera, Qt::LeftButton);
}

// The whole database as another session reads it, for "nothing written".
QString estado(const Ambiente& a)
{
    return a.valor(QStringLiteral(
        "SELECT concat_ws(E'\\n',"
        " (SELECT json_agg(p ORDER BY p.id_parametro_materiais) FROM quaro_mat.parametro_materiais p),"
        " (SELECT json_agg(j ORDER BY j.job) FROM quaro.job j),"
        " (SELECT json_agg(c) FROM quaro.config_quaro c),"
        " (SELECT count(*) FROM quaro_mat.historico_parametro))")).toString();
}

// The list screen shown on a fresh database, with the error dialog and the Yes-saying dialogs.
struct Cenario {
    Cenario()
    {
        anterior = quaro::ui::setDialogs(std::unique_ptr<quaro::ui::Dialogs>(dlg = new SempreSim));
        tela = std::make_unique<TF_Parametros_Materiais>();
    }
    ~Cenario()
    {
        tela.reset();
        quaro::ui::setDialogs(std::move(anterior));
    }
    Ambiente a;
    DialogoDeErro erro;
    SempreSim* dlg = nullptr;
    std::unique_ptr<quaro::ui::Dialogs> anterior;
    std::unique_ptr<TF_Parametros_Materiais> tela;
};

} // namespace

class TestIdasEVoltas : public QObject {
    Q_OBJECT
private slots:

    // List, editor, save: the parameters screen's own actions, on company 1 made complete.
    void telaDeParametros()
    {
        Cenario c;
        quaro::db::Connection& con = *c.a.conexao;
        const int lista = idas(con, [&] { mostra(*c.tela); });
        CONFERE("list", lista, kAbreLista);

        // The record made complete by a save through the editor.
        int grava = -1;
        altera(*c.tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            completa(*c.tela->Q_Parametros);
            grava = idas(con, [&] { QTest::mouseClick(ed.B_Grava, Qt::LeftButton); });
            QVERIFY(!ed.isVisible());
        });
        QVERIFY2(c.erro.mostradas.isEmpty(), qPrintable(c.erro.mostradas.join(QLatin1Char('\n'))));
        QCOMPARE(registro(c.a, 1, QStringLiteral("monitorar_processa_compra")), QStringLiteral("1"));
        QCOMPARE(c.a.valor(QStringLiteral("select count(*) from quaro.job where job = 200000")).toInt(), 1);
        CONFERE("complete save", grava, kGravaCompleto);

        // Opening the editor on the complete record: from the click to the window shown.
        int abre = -1;
        bool pintado = false;
        {
            const quint64 antes = con.roundTrips();
            altera(*c.tela, 1, [&](TF_Parametros_Materiais_Detalhe& e) {
                QVERIFY(QTest::qWaitForWindowExposed(&e));
                pintado = true;
                abre = int(con.roundTrips() - antes);
                QCOMPARE(e.MainTable->state(), Query::State::Edit);
                QCOMPARE(e.MainTable->fieldByName("MONITORAR_PROCESSA_COMPRA").asInteger(), 1);
            });
        }
        QVERIFY(pintado);
        CONFERE("editor", abre, kAbreEditor);

        // Saving it again with one value changed: every rule runs again, no job moves.
        int outra = -1;
        altera(*c.tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            c.tela->Q_Parametros->fieldByName("TAMANHO_MAXIMO_ANEXO").setAsFloat(9);
            outra = idas(con, [&] { QTest::mouseClick(ed.B_Grava, Qt::LeftButton); });
            QVERIFY(!ed.isVisible());
        });
        QVERIFY2(c.erro.mostradas.isEmpty(), qPrintable(c.erro.mostradas.join(QLatin1Char('\n'))));
        QCOMPARE(registro(c.a, 1, QStringLiteral("tamanho_maximo_anexo")), QStringLiteral("9"));
        CONFERE("second save", outra, kGravaCompleto);
    }

    // A server error at a statement sent together with others (the editor's opening reads, the
    // save rules' lookups with the job routines' reads, a job written in the save) reaches the
    // error dialog with the server's own message, as that statement's error does when it runs
    // alone; the database is as it was, and the editor stays open with what was typed.
    void erroNoMeioDaIdaConjunta_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("instrucao");
        QTest::newRow("opening: the companies, among the reads") << "abre" << "from quaro_fis.empresa where";
        QTest::newRow("opening: a company's list, among the reads") << "abre" << "parametro_materiais_usuario_cp where";
        QTest::newRow("save: a rule's lookup") << "grava" << "QUARO_VEN.CATEGORIA_PEDIDO";
        QTest::newRow("save: the job routines' lock, read ahead") << "grava" << "PKG_NOTIFICACAO_TRAVA_JOBS";
        QTest::newRow("save: the monitoring check, read ahead") << "grava" << "WHERE JOB = $1";
        QTest::newRow("save: a job written") << "grava" << "CRIAR_JOB_NOTIFICACAO($1";
        QTest::newRow("save: the record's update") << "grava" << "UPDATE QUARO_MAT.PARAMETRO_MATERIAIS";
    }
    void erroNoMeioDaIdaConjunta()
    {
        QFETCH(QString, acao);
        QFETCH(QString, instrucao);
        Cenario c;
        preparaFalhas(c.a.outra.get());
        Falhas falhas(*c.a.conexao);
        mostra(*c.tela);
        const bool abre = acao == QLatin1String("abre");
        // Counted once: the position of the statement, and that it went with others.
        int k = 0;
        altera(*c.tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            if (!abre) completa(*c.tela->Q_Parametros);
            falhas.conta();
            if (!abre) QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            falhas.desarma();
        });
        if (abre) {
            // the opening: counted from the click that opens the editor
            falhas.conta();
            abreEFecha(*c.tela, 1);
            falhas.desarma();
        }
        QVERIFY2(c.erro.mostradas.isEmpty(), qPrintable(c.erro.mostradas.join(QLatin1Char('\n'))));
        for (int i = 0; i < falhas.contadas() && k == 0; ++i)
            if (falhas.instrucoes()[i].contains(instrucao.toUtf8())) k = i + 1;
        QVERIFY2(k > 1, qPrintable(instrucao));
        // Back to the start: the record as it was, the jobs gone.
        c.tela.reset();
        c.a.executa(QStringLiteral("DELETE FROM quaro.job"));
        c.a.executa(QStringLiteral("UPDATE quaro_mat.parametro_materiais SET monitorar_processa_compra = 0, "
                                   "gera_reserva_preventiva = 0, envia_notif_prazo_entrega = 0, numero_job_prazo_entrega = NULL, "
                                   "numero_job_reserva = NULL"));
        c.tela = std::make_unique<TF_Parametros_Materiais>();
        mostra(*c.tela);
        const QString inicio = estado(c.a);

        if (abre) {
            falhas.arma(k, TipoFalha::ErroNoServidor);
            abreEFecha(*c.tela, 1);
            falhas.desarma();
        }
        bool abriu = abre;
        if (!abre) altera(*c.tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            abriu = true;
            completa(*c.tela->Q_Parametros);
            falhas.arma(k, TipoFalha::ErroNoServidor);
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            falhas.desarma();
            QVERIFY2(ed.isVisible(), "the editor closed");
            QCOMPARE(c.tela->Q_Parametros->state(), Query::State::Edit);
            QCOMPARE(c.tela->Q_Parametros->fieldByName("MONITORAR_PROCESSA_COMPRA").asInteger(), 1);
        });
        QVERIFY(abriu);
        QVERIFY(falhas.disparou());
        QVERIFY2(falhas.instrucoes()[k - 1].contains(instrucao.toUtf8()), falhas.instrucoes()[k - 1].constData());
        QCOMPARE(c.erro.mostradas.size(), 1);
        QVERIFY2(c.erro.mostradas.first().contains(QStringLiteral("Falha provocada na instrução %1").arg(k)),
                 qPrintable(c.erro.mostradas.first()));
        QVERIFY(!c.a.conexao->inTransaction());
        QCOMPARE(estado(c.a), inicio);
    }

    // A search dialog opened on the materials, then a "Contendo" search.
    void pesquisaContendo()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_PesquisaGlobal5 d;
        quaro::db::Connection& con = *a.conexao;
        int abre = -1, busca = -1;
        QList<int> achados;
        const quint64 antes = con.roundTrips();
        Roteiro roteiro([&](QDialog&) {
            abre = int(con.roundTrips() - antes);
            d.ComboBox1->setCurrentText(QStringLiteral("Descrição"));
            d.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
            d.RadioMaiuscula->setChecked(true);
            d.Word_Search->setText(QStringLiteral("rolamento"));
            busca = idas(con, [&] { QTest::keyClick(d.Word_Search, Qt::Key_Return); });
            for (int r = 0; r < d.Query->fetchedCount(); ++r) achados << d.Query->valueAt(r, 0).toInt();
        });
        d.Open(QStringLiteral("select codigo_material \"Código\", nome \"Descrição\" from quaro_mat.material "
                              "order by codigo_material"),
               1, 2, 2, pgWordSearch, QString());
        const int esperados = a.valor(QStringLiteral(
            "select count(*) from quaro_mat.material where upper(nome) like '%ROLAMENTO%'")).toInt();
        QVERIFY(esperados >= 2);
        QCOMPARE(achados.size(), esperados);
        CONFERE("search dialog open", abre, kAbrePesquisa);
        CONFERE("Contendo search", busca, kBuscaContendo);
    }

    // The material picker: family 1 searched, then "Selecionar Todos".
    void selecionaTodos()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_PesquisaMaterialFamiliaGrupo p;
        quaro::db::Connection& con = *a.conexao;
        p.show();
        p.activateWindow();
        p.Edit2->setFocus();
        p.Edit2->selectAll();
        QTest::keyClicks(p.Edit2, QStringLiteral("1"));
        p.B_Localiza->click();
        const int total = p.Q_Material->recordCount();
        QVERIFY(total >= 2);
        const int todos = idas(con, [&] { p.b_SelecionarTodos->click(); });
        QCOMPARE(p.Marcados(), total);
        Query chave1;
        chave1.setDatabaseName(QStringLiteral("Data_Base"));
        chave1.setSql(QStringLiteral("select count(*) from quaro.clausula_in where chave = 1"));
        chave1.open();
        QCOMPARE(int(chave1.fields(0).asInteger()), total);
        CONFERE("select all", todos, kSelecionaTodos);
    }

    // The list's filter dialog: the test run of a criterion (OK) on the list's statement.
    void testeDoFiltro()
    {
        Cenario c;
        mostra(*c.tela);
        quaro::db::Connection& con = *c.a.conexao;
        TF_FiltroGlobal f;
        f.setSQL_MAINTABLE(c.tela->SQL_INICIAL_Filtro);
        int testa = -1;
        QTimer::singleShot(0, &f, [&] {
            if (!QTest::qWaitFor([&] { return f.isVisible(); })) return;
            f.ui()->MemoWhere->setPlainText(QStringLiteral("CODIGO_EMPRESA >= 1"));
            testa = idas(con, [&] { f.B_OK->click(); });
            if (f.isVisible()) f.reject();
        });
        const QString r = f.Filtro(*c.tela->Q_Parametros, false);
        QVERIFY2(c.dlg->textos.isEmpty(), qPrintable(c.dlg->textos.join(QLatin1Char('\n'))));
        QVERIFY(r.contains(QStringLiteral("CODIGO_EMPRESA >= 1")));
        CONFERE("filter test run", testa, kTestaFiltro);
    }
};

QTEST_MAIN(TestIdasEVoltas)
#include "test_parameters_idas.moc"
