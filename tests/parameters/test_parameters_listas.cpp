// The editor's companion lists on the real editor and a real database: the numeric code ranges of
// the configuration row (checks, stamping, clearing, written together with the record), the
// quotation participant ranges (defaults, checks, conflicts, limits, both delete paths) and the
// users allowed to release invoice divergences (search, add, remove, switch).
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "editor_modal.h"
#include "lookup/C_PesquisaGlobal.h"
#include "parametros_ambiente.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"
#include "sessao.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <functional>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;
using quaro::ui::Answer;
using quaro::ui::MsgKind;

namespace {

// Clicks a list button on its page, as the user sees it.
void clica(QWidget& editor, const char* botao)
{
    // The page holding the button is raised first. With no position given, mouseClick hits the
    // middle of the button, so the test goes through the same click handling as a user.
    auto* b = controle<QToolButton>(editor, botao);
    mostraPagina(b);
    QTest::mouseClick(b, Qt::LeftButton);
}


// The order matters: limites[i] is paired with the i-th name here, so the six strings of a data
// row run supply, product, service, each with its lower limit first. faixasNumericas also pastes
// these names into SQL as column names.
const char* const kCamposFaixa[] = {"FAIXA_NUMERICA_SUPRIMENTO_INI", "FAIXA_NUMERICA_SUPRIMENTO_FIM",
                                    "FAIXA_NUMERICA_PRODUTO_INI",    "FAIXA_NUMERICA_PRODUTO_FIM",
                                    "FAIXA_NUMERICA_SERVICO_INI",    "FAIXA_NUMERICA_SERVICO_FIM"};

// Ticks "Ativar" as the user does and puts the six limits ("" = empty) into the row.
void ativaComFaixas(TF_Parametros_Materiais_Detalhe& ed, const QStringList& limites)
{
    // The click is aimed at x = 6, over the box at the left edge. The middle of a wide check box
    // can lie beyond its label, where a click would not toggle it. The click is skipped when the
    // box is already ticked.
    auto* ativar = controle<quaro::ui::DBCheckBox>(ed, "cbControleFaixaNumAtiva");
    if (!ativar->isChecked()) QTest::mouseClick(ativar, Qt::LeftButton, {}, QPoint(6, ativar->height() / 2));
    // A failing QVERIFY or QCOMPARE returns only from this helper. The test that called it goes
    // on, already marked as failed, so later failures may just be consequences of this one.
    QVERIFY(ativar->isChecked());
    // The tick alone has to put the configuration row into Edit. When the box was ticked
    // beforehand no click happens, so the helper then needs a row that something else already
    // opened.
    QCOMPARE(ed.Q_CONFIG_QUARO->state(), Query::State::Edit);
    for (int i = 0; i < 6; ++i) {
        quaro::db::Field& f = ed.Q_CONFIG_QUARO->fieldByName(kCamposFaixa[i]);
        // An empty string stands for a limit that was not filled in, and it is stored as null
        // through clear(), not as empty text.
        if (limites[i].isEmpty()) f.clear();
        else f.setAsString(limites[i]);
    }
}

QString faixas(const Ambiente& a)
{
    // concat_ws skips nulls, so a cleared column vanishes from the text together with its
    // separator. There is no where clause: the query treats config_quaro as a table of one row.
    return a.valor("select concat_ws('|', faixa_numerica_ativar, faixa_numerica_suprimento_ini, faixa_numerica_suprimento_fim, "
                   "faixa_numerica_produto_ini, faixa_numerica_produto_fim, faixa_numerica_servico_ini, "
                   "faixa_numerica_servico_fim, faixa_numerica_usuario, faixa_numerica_data_ativacao) from quaro.config_quaro")
        .toString();
}

// Caption expected on the messages about missing or badly ordered participant values. It is
// compared character for character, so it must stay identical to the text the editor shows. The
// conflict messages expect an empty caption instead.
const QString kAdvertencia = QStringLiteral(".:: Adivertência ::.");

// Record 1 keeps one stored range: 1000 to 5000 with 3 participants.
void umaFaixaDeParticipantes(const Ambiente& a)
{
    // The ranges already stored for record 1 go first. Otherwise they would take part in the
    // conflict checks and change the row counts the tests expect.
    a.executa("delete from quaro_mat.parametro_cotacao_participante where id_parametro_materiais = 1");
    // The values are matched to the columns by position: the two ones are keys, then come lower
    // limit, upper limit and number of participants. A change of the column order in the table
    // breaks this insert.
    a.executa("insert into quaro_mat.parametro_cotacao_participante values (1, 1, 1000, 5000, 3)");
}

int participantes(const Ambiente& a)
{
    // Counts in the database, not in the editor's dataset, so it tells what was really stored and
    // not what the list shows.
    return a.valor("select count(*) from quaro_mat.parametro_cotacao_participante where id_parametro_materiais = 1").toInt();
}

QStringList usuarios(const Ambiente& a, int empresa)
{
    // string_agg over no rows gives null, which becomes an empty string. SkipEmptyParts then turns
    // it into an empty list and not into a list with one empty name. The order by keeps the result
    // independent of the order of insertion.
    return a.valor(QStringLiteral("select string_agg(usuario, ',' order by usuario) from quaro_mat.parametro_materiais_usuario_cp "
                                  "where codigo_empresa = %1").arg(empresa))
        .toString()
        .split(',', Qt::SkipEmptyParts);
}

} // namespace

// Each test builds its own Ambiente first, then the dialog script, then the screen. Destruction
// runs the other way round, so the screen is gone before the database environment it works on.
// Checks inside an editor lambda leave only that lambda when they fail; the code after altera
// still runs.
class TestParametersListas : public QObject {
    Q_OBJECT
private slots:
    // The search form is a global that the editor's add-user button and the search scripts both
    // reach. It is created once, before the first test, and shared by all of them.
    void initTestCase() { F_PesquisaGlobal = new TF_PesquisaGlobal; }
    void cleanupTestCase()
    {
        // cleanupTestCase runs while the QApplication still exists, which a widget needs for its
        // destruction. The pointer is reset so that nothing can follow it to the deleted form.
        delete F_PesquisaGlobal;
        F_PesquisaGlobal = nullptr;
    }

    // ---- numeric code ranges -----------------------------------------------------------------

    void faixasNumericas_data()
    {
        // The numbered rows follow the order in which the limits are tested, and the first hit
        // decides the message. Each row is therefore built so that all earlier tests miss. S is
        // supply, P product and V service, as in the row names.
        QTest::addColumn<QStringList>("limites");   // S ini, S fim, P ini, P fim, V ini, V fim
        QTest::addColumn<QString>("cadastro");      // ATIVA_CAD_PRODUTO_SUPRIMENTO
        QTest::addColumn<QString>("mensagem");      // empty: accepted
        // The edit expected to have the focus after a refusal. It is the lower limit of the range
        // the message names first, even when the upper limit caused the hit: in row 2 the 150 lies
        // in 100 to 200, yet edtSupIni gets the focus.
        QTest::addColumn<QString>("foco");
        // In these templates the first letter is the range whose limits fill %1 and %2, the second
        // the range it runs into. So sp and ps describe the same pair of ranges seen from opposite
        // sides.
        const QString sp = "Atenção! A Faixa numérica de Suprimentos %1 a %2 conflita com a Faixa de Produtos.";
        const QString sv = "Atenção! A Faixa numérica de Suprimentos %1 a %2 conflita com a Faixa de Serviços.";
        const QString vp = "Atenção! A Faixa numérica de Serviços %1 a %2 conflita com a Faixa de Produtos.";
        const QString vs = "Atenção! A Faixa numérica de Serviços %1 a %2 conflita com a Faixa de Suprimentos.";
        const QString ps = "Atenção! A Faixa numérica de Produtos %1 a %2 conflita com a Faixa de Suprimentos.";
        const QString pv = "Atenção! A Faixa numérica de Produtos %1 a %2 conflita com a Faixa de Serviços.";
        // Empty parts are kept, so five commas alone give six empty limits and a trailing comma
        // gives an empty last one. ativaComFaixas reads six entries without checking the size of
        // the list.
        const auto l = [](const char* s) { return QString::fromLatin1(s).split(','); };
        // Reversed ranges ("2500,1500") reach the tests whose other limit would have hit first.
        QTest::newRow("1 SI em P") << l("150,1000,100,200,5000,6000") << "1" << sp.arg("150", "1000") << "edtSupIni";
        QTest::newRow("2 SF em P") << l("50,150,100,200,5000,6000") << "1" << sp.arg("50", "150") << "edtSupIni";
        QTest::newRow("3 SI em V") << l("5500,7000,100,200,5000,6000") << "1" << sv.arg("5500", "7000") << "edtSupIni";
        QTest::newRow("4 SF em V") << l("4000,5500,100,200,5000,6000") << "1" << sv.arg("4000", "5500") << "edtSupIni";
        // Supply 1000 to 2000 touches neither 100 to 200 nor 150 to 300, so the four supply tests
        // miss. The service lower limit 150 is then the first one found inside the product range.
        QTest::newRow("5 VI em P") << l("1000,2000,100,200,150,300") << "1" << vp.arg("150", "300") << "edtServIni";
        QTest::newRow("6 VF em P") << l("1000,2000,100,200,50,150") << "1" << vp.arg("50", "150") << "edtServIni";
        QTest::newRow("7 VI em S") << l("1000,5000,100,200,2000,3000") << "1" << vs.arg("2000", "3000") << "edtServIni";
        // With service written as 1500 to 2500, the supply upper limit 2000 would lie inside it
        // and test 4 would answer. Reversed, no number is both at least 2500 and at most 1500, so
        // only the service upper limit 1500 hits, inside 1000 to 2000.
        QTest::newRow("8 VF em S") << l("1000,2000,100,200,2500,1500") << "1" << vs.arg("2500", "1500") << "edtServIni";
        // A supply range that encloses the product range is not caught by its own limits: 1 and
        // 1000 are both outside 100 to 200. The conflict shows only from the product side, where
        // 100 lies in 1 to 1000.
        QTest::newRow("9 PI em S: S=[1,1000], P=[100,200]") << l("1,1000,100,200,5000,6000") << "1" << ps.arg("100", "200") << "edtProdIni";
        QTest::newRow("10 PF em S") << l("1000,2000,2500,1500,5000,6000") << "1" << ps.arg("2500", "1500") << "edtProdIni";
        QTest::newRow("11 PI em V") << l("1,100,5500,5600,5000,6000") << "1" << pv.arg("5500", "5600") << "edtProdIni";
        // The reversed product range 7000 to 5500 contains nothing, so the service limits miss it.
        // Its lower limit 7000 is above 6000, and the upper limit 5500 is the one found between
        // 5000 and 6000.
        QTest::newRow("12 PF em V") << l("1,100,7000,5500,5000,6000") << "1" << pv.arg("7000", "5500") << "edtProdIni";
        // Limits count as part of the range: supply ends at 100 where products begin, and that
        // shared code is already a conflict.
        QTest::newRow("faixas que se tocam") << l("1,100,100,200,5000,6000") << "1" << sp.arg("1", "100") << "edtSupIni";
        // The conflict tests run before the test for missing limits. Six empty limits match each
        // other in test 1, so the message is the conflict one, with nothing in the place of both
        // numbers.
        QTest::newRow("todas vazias: o teste 1 acerta") << l(",,,,,") << "1" << sp.arg("", "") << "edtSupIni";
        // The missing-limit message is reached only when no conflict test hits first. Here the
        // five filled limits are apart from each other and only the service upper limit is empty.
        QTest::newRow("uma vazia sem conflito") << l("1,100,200,300,400,") << "1"
                                                << "Atenção! Informe as Faixas Numéricas para Suprimentos, Produtos e Serviços!"
                                                << "edtSupIni";
        // These limits would also conflict, since 100 is shared. The message about the product
        // register comes instead, which shows that this condition is tested before the ranges.
        QTest::newRow("cadastro de produtos desligado") << l("1,100,100,200,5000,6000") << "0"
                                                        << "Atenção! para ativar o controle de faixas numéricas é necessario que esteja "
                                                           "ativa a utilização da versão mais recente do cadastro de Produtos, Suprimentos e Serviços."
                                                        << "edtSupIni";
        QTest::newRow("aceitas") << l("1,499999,500000,799999,800000,999999") << "1" << "" << "";
        // Only the stored 0 of the previous refusal blocks the activation; a null in the same
        // column lets it through.
        QTest::newRow("aceitas com o cadastro nulo") << l("1,10,20,30,40,50") << "null" << "" << "";
    }
    void faixasNumericas()
    {
        QFETCH(QStringList, limites);
        QFETCH(QString, cadastro);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        // The user is named explicitly because an accepted save must stamp exactly this name into
        // faixa_numerica_usuario.
        Ambiente a(QStringLiteral("carla_mendes"));
        // The text goes into the statement without quotes, so that the data row's null arrives as
        // an SQL null and not as a word.
        a.executa("update quaro.config_quaro set ativa_cad_produto_suprimento = " + cadastro);
        const QString antes = faixas(a);
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        bool aberto = false;
        QWidget* focado = nullptr;
        QWidget* esperado = nullptr;
        // The margin of one second on both sides keeps the check of the stamp from depending on
        // the exact moment of the save or on small differences in rounding.
        const QDateTime inicio = QDateTime::currentDateTime().addSecs(-1);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            // A change of the record rides along: it is written only with the ranges.
            ed.DS_Parametros->edit();
            // 73 serves as a marker: after a refusal the stored value must differ from it, so the
            // value record 1 starts with must not be 73.
            tela.Q_Parametros->fieldByName("DIAS_VENCIMENTO").setAsInteger(73);
            ativaComFaixas(ed, limites);
            ed.PageControl1->setCurrentIndex(3);   // the focus must bring the page "Geral" back
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            // Visibility and focus are read here, right after the click, because both change once
            // the editing ends. They are checked after altera has returned.
            aberto = ed.isVisible();
            focado = QApplication::focusWidget();
            if (!foco.isEmpty()) esperado = controle(ed, qPrintable(foco));
            if (aberto) QCOMPARE(ed.Q_CONFIG_QUARO->state(), Query::State::Edit);   // kept for a correction
        });
        const QDateTime fim = QDateTime::currentDateTime().addSecs(1);
        if (mensagem.isEmpty()) {
            QVERIFY(!aberto);
            QVERIFY(dlg->asked.isEmpty());
            QCOMPARE(a.valor("select faixa_numerica_ativar from quaro.config_quaro").toInt(), 1);
            // The stored limits are read back one by one as text, so a limit written into the
            // neighbouring column would be noticed.
            for (int i = 0; i < 6; ++i)
                QCOMPARE(a.valor(QStringLiteral("select %1 from quaro.config_quaro").arg(kCamposFaixa[i])).toString(), limites[i]);
            QCOMPARE(a.valor("select faixa_numerica_usuario from quaro.config_quaro").toString(), QStringLiteral("carla_mendes"));
            const QDateTime data = a.valor("select faixa_numerica_data_ativacao from quaro.config_quaro").toDateTime();
            // The milliseconds are cut from the lower bound because the stored stamp may carry
            // none. A test started at 10:00:05.700 gives inicio 10:00:04.700 and a bound of
            // 10:00:04.000, so a stamp of 10:00:05 is accepted.
            QVERIFY2(data >= inicio.addMSecs(-inicio.time().msec()) && data <= fim, qPrintable(data.toString(Qt::ISODate)));
            QCOMPARE(registro(a, 1, "dias_vencimento"), QStringLiteral("73"));
        } else {
            QVERIFY(aberto);
            // The list must hold exactly one text: the checks stop at the first refusal and do not
            // go on to report the next conflict.
            QCOMPARE(dlg->texts(), QStringList{mensagem});
            QCOMPARE(dlg->asked[0].msgKind, MsgKind::Error);
            QVERIFY(esperado);
            QCOMPARE(focado, esperado);
            // Nothing of the save was written: neither the ranges nor the record.
            QCOMPARE(faixas(a), antes);
            QVERIFY(registro(a, 1, "dias_vencimento") != QStringLiteral("73"));
        }
    }

    // The six edits are locked while "Ativar" is not ticked, and follow every click.
    void travaDasFaixas()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            const char* const edits[] = {"edtSupIni", "edtSupFim", "edtProdIni", "edtProdFim", "edtServIni", "edtServFim"};
            // Reads the lock of all six edits at once, so an edit that does not follow the check
            // box fails whichever of them it is.
            const auto travados = [&](bool esperado) {
                for (const char* e : edits) QCOMPARE(controle<QLineEdit>(ed, e)->isReadOnly(), esperado);
            };
            travados(true);   // stored as not active
            auto* ativar = controle<quaro::ui::DBCheckBox>(ed, "cbControleFaixaNumAtiva");
            const QPoint caixa(6, ativar->height() / 2);
            // Nothing is saved between the clicks, so the locks have to follow the value in the
            // editor and not the stored one.
            QTest::mouseClick(ativar, Qt::LeftButton, {}, caixa);
            travados(false);
            QTest::mouseClick(ativar, Qt::LeftButton, {}, caixa);
            travados(true);
        });
        // Stored as active, the next opening shows them unlocked.
        a.executa("update quaro.config_quaro set faixa_numerica_ativar = 1");
        // The same screen opens the editor a second time after the row was changed directly in the
        // database. The editor must take the flag from the stored row again and set the locks on
        // opening, without any click.
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QVERIFY(!controle<QLineEdit>(ed, "edtSupIni")->isReadOnly());
            QVERIFY(!controle<QLineEdit>(ed, "edtServFim")->isReadOnly());
        });
    }

    // Switching the control off clears who activated it and when, and keeps the limits.
    void desativarLimpaUsuarioEData()
    {
        Ambiente a;
        // User and date are filled beforehand; with empty columns the test could not tell clearing
        // from leaving them alone. The limits are left as the environment stores them.
        a.executa("update quaro.config_quaro set faixa_numerica_ativar = 1, faixa_numerica_usuario = 'ana_souza', "
                  "faixa_numerica_data_ativacao = timestamp '2024-01-02 03:04:05'");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* ativar = controle<quaro::ui::DBCheckBox>(ed, "cbControleFaixaNumAtiva");
            QVERIFY(ativar->isChecked());
            QTest::mouseClick(ativar, Qt::LeftButton, {}, QPoint(6, ativar->height() / 2));
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            QVERIFY(!ed.isVisible());
        });
        QVERIFY(dlg->asked.isEmpty());
        // Seven parts remain: the flag 0 and the six limits. User and date are missing from the
        // text because concat_ws drops nulls; an empty user name would have left an extra
        // separator at the end.
        QCOMPARE(faixas(a), QStringLiteral("0|1|499999|500000|799999|800000|999999"));
    }

    // A record the database refuses takes the accepted ranges back with it; the typed ranges stay
    // in the editor and the next save writes both.
    void faixasERegistroJuntosOuNada()
    {
        Ambiente a;
        // The constraint lets the ranges pass and makes only the record fail, which is the case
        // where a half-finished save could leave the ranges behind. A null complemento_titulo
        // satisfies a check, so existing rows do not hinder it.
        a.executa("alter table quaro_mat.parametro_materiais add constraint recusa_teste check (complemento_titulo <> 'RECUSA')");
        const QString antes = faixas(a);
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const QStringList limites{"1", "99", "100", "199", "200", "299"};
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            ed.DS_Parametros->edit();
            tela.Q_Parametros->fieldByName("COMPLEMENTO_TITULO").setAsString("RECUSA");
            ativaComFaixas(ed, limites);
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            QVERIFY(ed.isVisible());
            QCOMPARE(erros.textos.size(), 1);
            QVERIFY2(erros.textos[0].contains("recusa_teste"), qPrintable(erros.textos[0]));
            // The refused save must have ended its transaction. Left open, it would still hold its
            // locks, and the second save below would not start from a clean state.
            QVERIFY(!tela.Q_Parametros->connection()->inTransaction());
            // Seen from another session: nothing was written.
            QCOMPARE(faixas(a), antes);
            QVERIFY(registro(a, 1, "complemento_titulo") != QStringLiteral("RECUSA"));
            // Both rows still hold what was typed.
            QCOMPARE(ed.Q_CONFIG_QUARO->state(), Query::State::Edit);
            // Both the row and the edit bound to it are checked: a row that was read again after
            // the rollback would show the stored limit in place of the typed 100.
            QCOMPARE(ed.Q_CONFIG_QUARO->fieldByName("FAIXA_NUMERICA_PRODUTO_INI").asInteger(), 100);
            QCOMPARE(controle<QLineEdit>(ed, "edtProdIni")->text(), QStringLiteral("100"));

            // Only the refused text is changed. The ranges are not typed again, so the second save
            // passes only if the editor still treats them as unsaved after the rollback.
            tela.Q_Parametros->fieldByName("COMPLEMENTO_TITULO").setAsString("ACEITO");
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            QVERIFY(!ed.isVisible());
        });
        // Still one error: the second save must not raise the old refusal again.
        QCOMPARE(erros.textos.size(), 1);
        QCOMPARE(registro(a, 1, "complemento_titulo"), QStringLiteral("ACEITO"));
        QCOMPARE(a.valor("select concat_ws('|', faixa_numerica_ativar, faixa_numerica_produto_ini, faixa_numerica_servico_fim) "
                         "from quaro.config_quaro").toString(),
                 QStringLiteral("1|100|299"));
        // The stamp belongs to the save that succeeded, so it has to be there after the second
        // attempt too. The environment's default user is used here, hence only a check that the
        // name is not empty.
        QVERIFY(!a.valor("select faixa_numerica_usuario from quaro.config_quaro").toString().isEmpty());
    }

    // Ranges the database refuses: the save is undone and told once; the typed ranges stay for the
    // user to correct, and the corrected save writes them (not the refused values) without the
    // refusal coming back.
    void faixasRecusadasSeguidasDeCorrecao()
    {
        Ambiente a;
        // Here the ranges themselves are refused, and by the database, after they passed the
        // editor's own checks: 1 to 99, 100 to 199 and 200 to 299 do not touch.
        a.executa("alter table quaro.config_quaro add constraint recusa_teste check (faixa_numerica_produto_ini <> 100)");
        const QString antes = faixas(a);
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            ativaComFaixas(ed, {"1", "99", "100", "199", "200", "299"});
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            QVERIFY(ed.isVisible());
            QCOMPARE(erros.textos.size(), 1);
            QVERIFY2(erros.textos[0].contains("recusa_teste"), qPrintable(erros.textos[0]));
            QCOMPARE(faixas(a), antes);
            QCOMPARE(ed.Q_CONFIG_QUARO->state(), Query::State::Edit);
            // 150 to 199 still lies between the other two ranges, so the editor's checks pass
            // again and only the value the constraint refused has changed.
            ed.Q_CONFIG_QUARO->fieldByName("FAIXA_NUMERICA_PRODUTO_INI").setAsInteger(150);
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            QVERIFY(!ed.isVisible());
        });
        QCOMPARE(erros.textos.size(), 1);
        // The limits that were not touched after the refusal, 99 and 299, must be written along
        // with the corrected 150.
        QCOMPARE(a.valor("select concat_ws('|', faixa_numerica_ativar, faixa_numerica_suprimento_fim, "
                         "faixa_numerica_produto_ini, faixa_numerica_servico_fim) from quaro.config_quaro").toString(),
                 QStringLiteral("1|99|150|299"));
    }

    // ---- quotation participants --------------------------------------------------------------

    // A range the database refuses is told once and dropped from the list, which shows what is
    // stored; the next range is written by itself, without the refused one coming back.
    void participanteRecusadoSeguidoDeOutro()
    {
        Ambiente a;
        umaFaixaDeParticipantes(a);
        // The stored range has 3 participants, so the constraint can be added, and it refuses only
        // the new row with 4.
        a.executa("alter table quaro_mat.parametro_cotacao_participante add constraint recusa_teste "
                  "check (quantidade_participante <> 4)");
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* grade = controle<quaro::ui::DBGrid>(ed, "dbgParticipantes");
            Query& q = *ed.Q_Participantes;
            // Adds a range as the user would and leaves the row upwards. Key_Up needs a row above
            // the new one, which the stored range provides.
            const auto adiciona = [&](double inicial, double final_, int quantidade) {
                clica(ed, "B_Adiciona");
                q.fieldByName("VALOR_INICIAL").setAsFloat(inicial);
                q.fieldByName("VALOR_FINAL").setAsFloat(final_);
                q.fieldByName("QUANTIDADE_PARTICIPANTE").setAsFloat(quantidade);
                grade->setSelectedIndex(2);
                QTest::keyClick(grade, Qt::Key_Up);   // leaving the new row posts it
            };
            // 6000 to 9000 with 4 participants conflicts with nothing in the stored range 1000 to
            // 5000 with 3, so the row passes the editor's checks and reaches the database.
            adiciona(6000, 9000, 4);
            QCOMPARE(erros.textos.size(), 1);
            QVERIFY2(erros.textos[0].contains("recusa_teste"), qPrintable(erros.textos[0]));
            QCOMPARE(q.state(), Query::State::Browse);
            // A refused insert still waiting among the pending updates would be sent again with
            // the next row and fail again. Dataset and grid must both be back to the one stored
            // row.
            QVERIFY(!q.updatesPending());
            QCOMPARE(q.recordCount(), 1);
            QCOMPARE(grade->model()->rowCount(), 1);
            // The same limits are used on purpose: if the refused row were still in the list, it
            // would conflict with this one. Only the number of participants differs, and 2
            // satisfies the constraint.
            adiciona(6000, 9000, 2);
            QCOMPARE(erros.textos.size(), 1);
            QCOMPARE(q.state(), Query::State::Browse);
            QCOMPARE(q.recordCount(), 2);
        });
        QCOMPARE(a.valor("select string_agg(concat_ws('|', valor_inicial, valor_final, quantidade_participante), ' ' "
                         "order by valor_inicial) from quaro_mat.parametro_cotacao_participante where id_parametro_materiais = 1")
                     .toString(),
                 QStringLiteral("1000.00|5000.00|3 6000.00|9000.00|2"));
    }


    // Follows a new range only until it is opened for typing: its keys, the focus and the first
    // column. The row is never posted, and ending the editing with it must bring no dialog.
    void participanteNovoComValoresPadrao()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* grade = controle<quaro::ui::DBGrid>(ed, "dbgParticipantes");
            QCOMPARE(ed.Q_Participantes->fieldByName("VALOR_FINAL").displayText(), QStringLiteral("10.000,00"));
            clica(ed, "B_Adiciona");
            QCOMPARE(ed.Q_Participantes->state(), Query::State::Insert);
            QCOMPARE(ed.Q_Participantes->fieldByName("ID_PARAMETRO_MATERIAIS").asInteger(), 1);
            // The key is drawn from the sequence as soon as the row opens, not when it is posted,
            // so it must equal the last value the sequence gave out.
            QCOMPARE(ed.Q_Participantes->fieldByName("ID_PARAM_COTACAO_PARTICIPANTE").asInteger(),
                     a.valor("select last_value from quaro_mat.sq_param_cotacao_participante").toInt());
            // The focus may reach the grid only after pending events have run, so this waits for
            // it instead of comparing at once.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grade));
            QCOMPARE(grade->selectedField().toUpper(), QStringLiteral("VALOR_INICIAL"));
            QCOMPARE(grade->currentIndex().row(), ed.Q_Participantes->recNo());
            // Titles, labels and format of the list.
            QCOMPARE(grade->columnTitle(2), QStringLiteral("Quantidade Participantes"));
            QCOMPARE(ed.Q_Participantes->fieldByName("QUANTIDADE_PARTICIPANTE").displayLabel(), QStringLiteral("Quantidade"));
            QVERIFY(grade->focusPolicy() != Qt::TabFocus && grade->focusPolicy() != Qt::StrongFocus);
        });
        QVERIFY(dlg->asked.isEmpty());
    }

    void participantePostado_data()
    {
        // The rows start from the stored range 1000 to 5000 with 3 participants. Missing values
        // are tested first, then the order of the limits, then the conflicts; coluna is the grid
        // column the user is sent back to.
        QTest::addColumn<QString>("valores");   // initial, final, count ("" = missing)
        QTest::addColumn<QString>("mensagem");  // empty: accepted
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("coluna");
        const QString conflito = "Operação não realizada! Dados conflitante com registros já cadastrados.\n"
                                 "VALOR INICIAL 1.000,00  -  VALOR FINAL 5.000,00  -  PARTICIPANTES 3";
        QTest::newRow("sem valor inicial") << ",8000,4" << "Valor inicial deve ser informado." << kAdvertencia << 0;
        QTest::newRow("sem valor final") << "6000,,4" << "Valor final deve ser informado." << kAdvertencia << 1;
        QTest::newRow("sem quantidade") << "6000,8000," << "Quantidade participantes deve ser informado." << kAdvertencia << 2;
        // The upper limit must be strictly greater, so equal limits are refused as well, and both
        // order errors lead back to the lower limit.
        QTest::newRow("valores iguais") << "6000,6000,4" << "Valor final deve ser maior que o valor inicial." << kAdvertencia << 0;
        QTest::newRow("final abaixo do inicial") << "7000,6000,4" << "Valor final deve ser maior que o valor inicial." << kAdvertencia << 0;
        // The conflict test asks whether a stored limit lies in the new range. 1000 lies in 500 to
        // 2000, so column 0 is selected. In the next row 5000 lies in 4000 to 8000 and gives
        // column 1.
        QTest::newRow("inicial guardado dentro: SITUACAO 0") << "500,2000,4" << conflito << "" << 0;
        QTest::newRow("final guardado dentro: SITUACAO 1") << "4000,8000,4" << conflito << "" << 1;
        // The limits are apart, 1000 to 5000 against 6000 to 9000, but the number 3 is already
        // used by this record, which is a conflict of its own and leads to column 2.
        QTest::newRow("mesma quantidade: SITUACAO 2") << "6000,9000,3" << conflito << "" << 2;
        // The comparison includes the limits: the stored upper limit 5000 equals the new lower
        // limit and counts as lying inside.
        QTest::newRow("limites que se tocam") << "5000,9000,4" << conflito << "" << 1;
        // Neither 1000 nor 5000 lies in 2000 to 3000 and 4 participants are not in use, so the row
        // is accepted although the stored range surrounds it. The column -1 is not read in this
        // case.
        QTest::newRow("dentro de uma faixa guardada") << "2000,3000,4" << "" << "" << -1;
    }
    void participantePostado()
    {
        QFETCH(QString, valores);
        QFETCH(QString, mensagem);
        QFETCH(QString, titulo);
        QFETCH(int, coluna);
        Ambiente a;
        umaFaixaDeParticipantes(a);
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* grade = controle<quaro::ui::DBGrid>(ed, "dbgParticipantes");
            clica(ed, "B_Adiciona");
            const QStringList v = valores.split(',');
            const char* const campos[] = {"VALOR_INICIAL", "VALOR_FINAL", "QUANTIDADE_PARTICIPANTE"};
            for (int i = 0; i < 3; ++i)
                if (!v[i].isEmpty()) ed.Q_Participantes->fieldByName(campos[i]).setAsString(v[i]);
            // Starting in column 2 makes a jump to column 0 or 1 visible as the work of the
            // refused check.
            grade->setSelectedIndex(2);
            // Leaving the new row posts it.
            QTest::keyClick(grade, Qt::Key_Up);
            if (mensagem.isEmpty()) {
                QCOMPARE(ed.Q_Participantes->state(), Query::State::Browse);
                QCOMPARE(ed.Q_Participantes->recordCount(), 2);
            } else {
                // A refused row stays open with the typed values, and the focus returns to the
                // grid, so the user can correct it right there.
                QCOMPARE(ed.Q_Participantes->state(), Query::State::Insert);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grade));
                QCOMPARE(grade->selectedIndex(), coluna);
            }
        });
        if (mensagem.isEmpty()) {
            QVERIFY(dlg->asked.isEmpty());
            QCOMPARE(a.valor("select concat_ws('|', valor_inicial, valor_final, quantidade_participante) "
                             "from quaro_mat.parametro_cotacao_participante where id_parametro_materiais = 1 "
                             "and valor_inicial = 2000").toString(),
                     QStringLiteral("2000.00|3000.00|4"));
        } else {
            QCOMPARE(dlg->texts(), QStringList{mensagem});
            QCOMPARE(dlg->asked[0].msgKind, MsgKind::Information);
            QCOMPARE(dlg->asked[0].caption, titulo);
            // Only the stored range is left: the refused row was not written when the editing
            // ended either.
            QCOMPARE(participantes(a), 1);
        }
    }

    // In a new record the first range stores the record first (the ranges hang off it); Down on
    // the last row posts the range.
    void participanteEmRegistroNovo()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        // The first function opens the editor through the New button, the second works in it while
        // it is open.
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Novo, Qt::LeftButton); }, [&](TF_Parametros_Materiais_Detalhe& ed) {
            Query& q = *tela.Q_Parametros;
            // Company 2 is used because company 1 already has its record. The other required
            // fields have to be filled too, since adding a range saves this record.
            q.fieldByName("CODIGO_EMPRESA").setAsFloat(2);
            exigidosDeUmRegistroNovo(q);
            clica(ed, "B_Adiciona");
            // Read while the editor is still open and without a click on the save button: the add
            // button itself has stored the record, and its id is then the parent key of the new
            // range.
            QCOMPARE(a.valor("select id_parametro_materiais from quaro_mat.parametro_materiais where codigo_empresa = 2").toInt(), 1000);
            // The record is stored but goes straight back to Edit, so the user can continue with
            // the other fields.
            QCOMPARE(q.state(), Query::State::Edit);
            QCOMPARE(ed.Q_Participantes->state(), Query::State::Insert);
            QCOMPARE(ed.Q_Participantes->fieldByName("ID_PARAMETRO_MATERIAIS").asInteger(), 1000);
            ed.Q_Participantes->fieldByName("VALOR_INICIAL").setAsFloat(1);
            ed.Q_Participantes->fieldByName("VALOR_FINAL").setAsFloat(50000);
            ed.Q_Participantes->fieldByName("QUANTIDADE_PARTICIPANTE").setAsFloat(2);
            auto* grade = controle<quaro::ui::DBGrid>(ed, "dbgParticipantes");
            // The new record has no other range, so there is no row above to move to; Key_Down on
            // the only row has to post it.
            QTest::keyClick(grade, Qt::Key_Down);
            QCOMPARE(ed.Q_Participantes->state(), Query::State::Browse);
        });
        QVERIFY(dlg->asked.isEmpty());
        QCOMPARE(a.valor("select concat_ws('|', valor_inicial, valor_final, quantidade_participante) "
                         "from quaro_mat.parametro_cotacao_participante where id_parametro_materiais = 1000").toString(),
                 QStringLiteral("1.00|50000.00|2"));
    }

    // Values are checked against their limits as they are typed into the grid.
    void limitesDosCampos()
    {
        Ambiente a;
        umaFaixaDeParticipantes(a);
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* grade = controle<quaro::ui::DBGrid>(ed, "dbgParticipantes");
            // The first key goes to the grid and opens the cell editor; the rest goes to whatever
            // widget then has the focus. For a text of one character nothing is left to type, and
            // Return just confirms it.
            const auto digita = [&](int coluna, const char* texto) {
                grade->setSelectedIndex(coluna);
                QTest::keyClick(grade, texto[0]);
                QWidget* editor = QApplication::focusWidget();
                QVERIFY(qobject_cast<QLineEdit*>(editor));
                QTest::keyClicks(editor, QString::fromLatin1(texto + 1));
                QTest::keyClick(editor, Qt::Key_Return);
            };
            // A stored row is not typed in.
            mostraPagina(grade);
            grade->setFocus();
            grade->setSelectedIndex(0);
            // On a stored row the key must open no cell editor. The focus is still not on a line
            // edit and the dataset has not left Browse.
            QTest::keyClicks(grade, "7");
            QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            QCOMPARE(ed.Q_Participantes->state(), Query::State::Browse);

            clica(ed, "B_Adiciona");
            // Each value lies just outside its limits: 0 is below 1, 1000000000 is one above
            // 999999999, and 6 is above 5.
            digita(0, "0");
            digita(1, "1000000000");
            digita(2, "6");
            // A value outside the limits must not reach the row, so all three fields are still
            // null before the valid values are typed.
            for (const char* c : {"VALOR_INICIAL", "VALOR_FINAL", "QUANTIDADE_PARTICIPANTE"})
                QVERIFY2(ed.Q_Participantes->fieldByName(c).isNull(), c);
            digita(0, "6000");
            // The highest permitted values, 999999999 and 5, are accepted, so the upper limits
            // belong to the permitted range.
            digita(1, "999999999");
            digita(2, "5");
            QCOMPARE(ed.Q_Participantes->fieldByName("VALOR_INICIAL").asFloat(), 6000.0);
            QCOMPARE(ed.Q_Participantes->fieldByName("VALOR_FINAL").asFloat(), 999999999.0);
            QCOMPARE(ed.Q_Participantes->fieldByName("QUANTIDADE_PARTICIPANTE").asInteger(), 5);
        });
        // Three messages for three refused entries, in the order typed; the valid ones add none.
        // The names come from the field labels: the text says Quantidade, while the grid's column
        // title is Quantidade Participantes.
        QCOMPARE(dlg->texts(), (QStringList{
                                   "O valor 0 está fora da faixa permitida para \"Valor Inicial\": de 1 a 999999999.",
                                   "O valor 1000000000 está fora da faixa permitida para \"Valor Final\": de 1 a 999999999.",
                                   "O valor 6 está fora da faixa permitida para \"Quantidade\": de 1 a 5.",
                               }));
    }

    void exclusaoDeParticipante_data()
    {
        QTest::addColumn<bool>("foco");
        // -1 also keeps the test from preparing an answer, since a prepared answer would have no
        // question to go to.
        QTest::addColumn<int>("resposta");   // -1: no question expected
        QTest::addColumn<int>("restantes");
        QTest::newRow("com foco, sim") << true << int(Answer::Yes) << 0;
        QTest::newRow("com foco, não") << true << int(Answer::No) << 1;
        // Without the focus in the grid the button does nothing: no question is asked and the
        // range stays.
        QTest::newRow("sem foco") << false << -1 << 1;
    }
    void exclusaoDeParticipante()
    {
        QFETCH(bool, foco);
        QFETCH(int, resposta);
        QFETCH(int, restantes);
        Ambiente a;
        umaFaixaDeParticipantes(a);
        ScopedDialogs dlg;
        if (resposta >= 0) dlg->answers.push_back(Answer(resposta));
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            auto* grade = controle<quaro::ui::DBGrid>(ed, "dbgParticipantes");
            mostraPagina(grade);
            if (foco) {
                // The focus is set before the click and must survive it, because the deletion
                // depends on it. Raising the page or pressing the button must therefore not draw
                // the focus away from the grid.
                grade->setFocus();
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grade));
            } else {
                controle(ed, "edtTamanhoAnexo")->setFocus();
                QTRY_VERIFY(QApplication::focusWidget() != grade);
            }
            clica(ed, "B_Exclui");
            // The list in the editor and, after altera, the table are both counted, so a row
            // removed from the screen alone would fail.
            QCOMPARE(ed.Q_Participantes->recordCount(), restantes);
        });
        QCOMPARE(participantes(a), restantes);
        QCOMPARE(dlg->asked.size(), resposta >= 0 ? 1 : 0);
        if (resposta >= 0) QCOMPARE(dlg->asked[0].text, QStringLiteral("Deseja excluir registro?"));
    }

    // The delete button drops a new row not posted yet, without a question.
    void exclusaoDeParticipantePendente()
    {
        Ambiente a;
        umaFaixaDeParticipantes(a);
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            clica(ed, "B_Adiciona");
            ed.Q_Participantes->fieldByName("VALOR_INICIAL").setAsFloat(6000);
            // The row not yet posted already counts in recordCount, which makes two: the stored
            // range and the open one.
            QCOMPARE(ed.Q_Participantes->recordCount(), 2);
            clica(ed, "B_Exclui");
            QCOMPARE(ed.Q_Participantes->state(), Query::State::Browse);
            QCOMPARE(ed.Q_Participantes->recordCount(), 1);
            // After the pending row is dropped the dataset must stand on the stored range again,
            // recognised by its lower limit 1000.
            QCOMPARE(ed.Q_Participantes->fieldByName("VALOR_INICIAL").asFloat(), 1000.0);
        });
        QVERIFY(dlg->asked.isEmpty());
        QCOMPARE(participantes(a), 1);
    }

    // Without the right to change the record the lists are only shown: their buttons, popup items
    // and the participants' cells are locked, so nothing is written behind the missing right.
    void listasTravadasSemDireitoDeAlterar()
    {
        Ambiente a;
        a.executa("insert into quaro.permissao_usuario values ('*', '*', 0, 1, 0)");
        // The switch for the divergence users is turned on first. With it off their buttons would
        // be disabled anyway, and the test could not tell that the missing right is what locks
        // them.
        a.executa("update quaro_mat.parametro_materiais set permite_baixar_divergencia_ne = 1 where codigo_empresa = 1");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QCOMPARE(ed.modo(), TF_DetailGrid2::Modo::Visualizacao);
            for (const char* b : {"B_Adiciona", "B_Exclui", "b_adiciona_usuario", "b_exclui_usuario"})
                QVERIFY2(!controle(ed, b)->isEnabled(), b);
            for (QMenu* m : {ed.PopupParticipantes, ed.PopupUsuarios})
                for (QAction* item : m->actions()) QVERIFY(!item->isEnabled());
            QVERIFY(controle<quaro::ui::DBGrid>(ed, "dbgParticipantes")->readOnly());
        });
        // With the right, the same lists are usable.
        a.executa("delete from quaro.permissao_usuario");
        // A new screen is opened for the second half, so nothing the first one holds about the
        // permissions can influence the result.
        TF_Parametros_Materiais outra;
        mostra(outra);
        altera(outra, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QCOMPARE(ed.modo(), TF_DetailGrid2::Modo::Edicao);
            for (const char* b : {"B_Adiciona", "B_Exclui", "b_adiciona_usuario", "b_exclui_usuario"})
                QVERIFY2(controle(ed, b)->isEnabled(), b);
            QVERIFY(!controle<quaro::ui::DBGrid>(ed, "dbgParticipantes")->readOnly());
        });
        QVERIFY(dlg->asked.isEmpty());
    }

    // ---- divergence users --------------------------------------------------------------------

    void chaveHabilitaUsuarios()
    {
        Ambiente a;
        // The switch starts as 0 so that the first check sees the locked list and the two clicks
        // cover both directions.
        a.executa("update quaro_mat.parametro_materiais set permite_baixar_divergencia_ne = 0 where codigo_empresa = 1");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QWidget* lista[] = {controle(ed, "b_adiciona_usuario"), controle(ed, "b_exclui_usuario"), controle(ed, "cxGrid1")};
            const auto habilitados = [&](bool esperado) {
                for (QWidget* w : lista) QCOMPARE(w->isEnabled(), esperado);
                // The popup items are addressed by position: the first and third follow the
                // switch, while the second must stay hidden and disabled in both states.
                const QList<QAction*> itens = ed.PopupUsuarios->actions();
                QCOMPARE(itens[0]->isEnabled(), esperado);
                QCOMPARE(itens[2]->isEnabled(), esperado);
                QVERIFY(!itens[1]->isVisible() && !itens[1]->isEnabled());
                // The switch only locks the list; it must not remove users, so the one stored row
                // stays in both states.
                QCOMPARE(ed.Q_Compras_Usuarios->recordCount(), 1);   // the rows stay either way
            };
            habilitados(false);
            auto* chave = controle<quaro::ui::DBCheckBox>(ed, "DBCheckBox6");
            mostraPagina(chave);
            const QPoint caixa(6, chave->height() / 2);
            QTest::mouseClick(chave, Qt::LeftButton, {}, caixa);
            habilitados(true);
            QTest::mouseClick(chave, Qt::LeftButton, {}, caixa);
            habilitados(false);
        });
    }

    // The search offers the role's users that the company does not list yet; the chosen one is added.
    void adicionaUsuario()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QStringList oferecidos;
        // The script has to exist before the button is clicked, because the search is modal and
        // the click returns only after the dialog has closed. It acts inside the open search and
        // its counter tells how often that happened.
        Roteiro roteiro([&](QDialog&) {
            Query& q = *F_PesquisaGlobal->Query;
            QCOMPARE(q.fieldNames(), QStringList{QStringLiteral("Usuário")});   // by name, no internal number
            // The loop leaves the cursor behind the last row; locate then moves it to the user
            // that will be chosen.
            for (q.first(); !q.eof(); q.next()) oferecidos << q.fields(0).asString();
            QVERIFY(q.locate("Usuário", {QStringLiteral("carla_mendes")}));
            // recNo() is used directly as the row of the grid's model, so the row marked in the
            // grid is the one the cursor stands on when OK is pressed.
            F_PesquisaGlobal->DBGrid1->setCurrentIndex(F_PesquisaGlobal->DBGrid1->model()->index(q.recNo(), 0));
            QTest::mouseClick(F_PesquisaGlobal->B_OK, Qt::LeftButton);
        });
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            clica(ed, "b_adiciona_usuario");
            QCOMPARE(ed.Q_Compras_Usuarios->recordCount(), 2);
        });
        QCOMPARE(roteiro.vezes, 1);
        for (const char* u : {"bruno_lima", "carla_mendes", "diego_ferreira", "quaro_admin"})
            QVERIFY2(oferecidos.contains(QString::fromLatin1(u)), u);
        QVERIFY(!oferecidos.contains("ana_souza"));      // already listed
        QVERIFY(!oferecidos.contains("visitante_bi"));   // no suite role
        // The save button was never pressed: choosing a user in the search is enough to write the
        // row.
        QCOMPARE(usuarios(a, 1), (QStringList{"ana_souza", "carla_mendes"}));
        QVERIFY(dlg->asked.isEmpty());
    }

    // Adding saves what is pending in the record first, even when the search is then cancelled;
    // a record the database refuses adds nothing and opens no search.
    void adicionarGravaORegistroAntes_data()
    {
        QTest::addColumn<QString>("complemento");
        QTest::addColumn<bool>("recusado");
        QTest::newRow("gravado, pesquisa cancelada") << "ACEITO" << false;
        QTest::newRow("registro recusado") << "RECUSA" << true;
    }
    void adicionarGravaORegistroAntes()
    {
        QFETCH(QString, complemento);
        QFETCH(bool, recusado);
        Ambiente a;
        a.executa("alter table quaro_mat.parametro_materiais add constraint recusa_teste check (complemento_titulo <> 'RECUSA')");
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        // This script only cancels the search. Whatever is stored afterwards therefore comes from
        // the saving before it, not from a chosen user.
        Roteiro roteiro([&](QDialog&) { QTest::mouseClick(F_PesquisaGlobal->B_Cancela, Qt::LeftButton); });
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            ed.DS_Parametros->edit();
            tela.Q_Parametros->fieldByName("COMPLEMENTO_TITULO").setAsString(complemento);
            clica(ed, "b_adiciona_usuario");
            // Holds for both rows: after a successful save the record goes back to Edit, and after
            // a refusal it stays there with what was typed.
            QCOMPARE(tela.Q_Parametros->state(), Query::State::Edit);
            QVERIFY(ed.isVisible());
        });
        // A refused record has to stop the procedure before the search opens, so the script is
        // expected not to run at all.
        QCOMPARE(roteiro.vezes, recusado ? 0 : 1);
        QCOMPARE(erros.textos.size(), recusado ? 1 : 0);
        // One comparison covers both rows: the stored text equals the typed one exactly when the
        // record was not refused.
        QCOMPARE(registro(a, 1, "complemento_titulo") == complemento, !recusado);
        QCOMPARE(usuarios(a, 1), QStringList{"ana_souza"});
    }

    // A user the database refuses is told once; the list shows what is stored and the next user
    // is added by itself.
    void usuarioRecusadoSeguidoDeOutro()
    {
        Ambiente a;
        a.executa("alter table quaro_mat.parametro_materiais_usuario_cp add constraint recusa_teste check (usuario <> 'carla_mendes')");
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const QStringList escolhas{"carla_mendes", "bruno_lima"};
        Roteiro roteiro([&](QDialog&) {
            Query& q = *F_PesquisaGlobal->Query;
            // The counter is already 1 when the script runs for the first time, so 1 - 1 picks
            // carla_mendes and the second search picks bruno_lima. value() gives an empty name
            // past the end, so a third search would fail in locate.
            QVERIFY(q.locate("Usuário", {escolhas.value(roteiro.vezes - 1)}));
            F_PesquisaGlobal->DBGrid1->setCurrentIndex(F_PesquisaGlobal->DBGrid1->model()->index(q.recNo(), 0));
            QTest::mouseClick(F_PesquisaGlobal->B_OK, Qt::LeftButton);
        });
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            clica(ed, "b_adiciona_usuario");
            QCOMPARE(erros.textos.size(), 1);
            QVERIFY2(erros.textos[0].contains("recusa_teste"), qPrintable(erros.textos[0]));
            // The refused user must leave the list again. Otherwise the list would show a row that
            // is not stored, and the next addition could bring it up a second time.
            QCOMPARE(ed.Q_Compras_Usuarios->recordCount(), 1);
            clica(ed, "b_adiciona_usuario");
            QCOMPARE(ed.Q_Compras_Usuarios->recordCount(), 2);
        });
        QCOMPARE(roteiro.vezes, 2);
        QCOMPARE(erros.textos.size(), 1);
        QCOMPARE(usuarios(a, 1), (QStringList{"ana_souza", "bruno_lima"}));
    }

    void excluiUsuario_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("restantes");
        QTest::newRow("sim") << int(Answer::Yes) << QStringList{};
        QTest::newRow("não") << int(Answer::No) << QStringList{"ana_souza"};
    }
    void excluiUsuario()
    {
        QFETCH(int, resposta);
        QFETCH(QStringList, restantes);
        Ambiente a;
        // The delete button is enabled only while this switch is on, so it is set before the
        // editor opens.
        a.executa("update quaro_mat.parametro_materiais set permite_baixar_divergencia_ne = 1 where codigo_empresa = 1");
        ScopedDialogs dlg;
        dlg->answers.push_back(Answer(resposta));
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            // Unlike in the participant test, no focus is given to the list first; the stored user
            // is deleted after the question alone.
            clica(ed, "b_exclui_usuario");
            QCOMPARE(ed.Q_Compras_Usuarios->recordCount(), restantes.size());
        });
        QCOMPARE(dlg->texts(), QStringList{"Deseja excluir registro?"});
        // The empty list expected after yes works because usuarios returns no entries at all when
        // no row is left.
        QCOMPARE(usuarios(a, 1), restantes);
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the slots. The moc file is
// included below because a class with Q_OBJECT defined in a .cpp file needs its generated code in
// the same file.
QTEST_MAIN(TestParametersListas)
#include "test_parameters_listas.moc"
