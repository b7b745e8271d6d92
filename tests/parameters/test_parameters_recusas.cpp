// A change the server refuses, then another change, in each companion list of the editor: the
// refusal is told, the second change is written, the refused one is never sent again (neither
// stored nor blocking the second), and the list shows exactly what is stored.
#include "dialogo_erro.h"
#include "editor_modal.h"
#include "lookup/C_PesquisaGlobal.h"
#include "parametros_ambiente.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GroupedView.h"
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;
using quaro::ui::Answer;
using Editor = TF_Parametros_Materiais_Detalhe;

namespace {

// Brings the button's page forward before the click, because a widget on a hidden tab page is not
// visible and could not be clicked by a user. The click goes through the button's own signal, so
// the editor's handlers run as in real use.
void clica(Editor& ed, const char* botao)
{
    auto* b = controle<QAbstractButton>(ed, botao);
    mostraPagina(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

// After an error box the editor is the active window again.
void reativa(Editor& ed)
{
    // Activation can arrive later through the event loop, so the request is followed by a wait.
    // Callers use this before each further user action that comes after an error box.
    QApplication::setActiveWindow(&ed);
    QVERIFY(QTest::qWaitFor([&] { return ed.isActiveWindow(); }));
}

// A statement's rows as "a|b" texts, sorted.
QStringList linhas(const Ambiente& a, const QString& sql)
{
    // Reads through the connection in a.outra. libpq gives a null as an empty text, so queries
    // that must match a grid's empty cell need nothing more, and a result without tuples gives an
    // empty list.
    QStringList out;
    PGresult* r = PQexec(a.outra.get(), sql.toUtf8().constData());
    for (int i = 0; i < PQntuples(r); ++i) {
        QStringList l;
        for (int j = 0; j < PQnfields(r); ++j) l << QString::fromUtf8(PQgetvalue(r, i, j));
        out << l.join(QLatin1Char('|'));
    }
    PQclear(r);
    // The order is that of texts, not numbers: "30000|40000|5" comes before "6000|9000|4".
    // Expected lists must be written in that order.
    out.sort();
    return out;
}

// What a plain grid shows of the named fields (numbers as the server writes a float8).
QStringList naGrade(quaro::ui::DBGrid* grade, const QStringList& campos)
{
    // Reads the grid's model, not the dataset's values, so it catches a grid that was not
    // refreshed. The dataset only translates a field name into the model column, which relies on
    // both using the same column order.
    QStringList out;
    Query* q = grade->dataSet();
    QAbstractItemModel* m = grade->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList l;
        for (const QString& c : campos) {
            const QVariant v = m->index(r, q->fieldByName(c).index()).data(Qt::EditRole);
            // QString::number keeps six significant digits: 40000.0 gives "40000", but 1000000.0
            // would give "1e+06". Ranges used in these tests must stay below seven digits to
            // compare equal to the server's text.
            l << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString());
        }
        out << l.join(QLatin1Char('|'));
    }
    out.sort();
    return out;
}

// Code and kind of every material row the grouped grid shows.
QStringList codBarrasNaGrade(quaro::ui::GroupedView* grade)
{
    // Walks the grouping model from its root. Group headers are only descended into and add no
    // text; each leaf gives its first two columns as displayed, such as "2001|Simples".
    QStringList out;
    auto* m = grade->groupingModel();
    // A std::function, not auto, because the lambda calls itself by name for nested groups.
    const std::function<void(const QModelIndex&)> percorre = [&](const QModelIndex& pai) {
        for (int r = 0; r < m->rowCount(pai); ++r) {
            const QModelIndex i = m->index(r, 0, pai);
            if (m->isGroup(i)) percorre(i);
            else out << i.data().toString() + QLatin1Char('|') + i.siblingAtColumn(1).data().toString();
        }
    };
    percorre({});
    out.sort();
    return out;
}

// Picks a bar code kind for one material the way a user does: select the cell, open its combo box,
// choose, and leave the cell. The number in tipo is used as the combo's index, so it must follow
// the order of the combo's items.
void escolheTipo(Editor& ed, qint64 material, int tipo)
{
    auto* grade = controle<quaro::ui::GroupedView>(ed, "grd_MateriaisLeituraCodBarrasObrigatorio");
    // A scroll area's content has the viewport as parent, and the viewport has the scroll area.
    // The second parent is therefore the widget the page control holds as its page.
    ed.PageControl1->setCurrentWidget(ed.tbRequisicoes->parentWidget()->parentWidget());
    Query* q = ed.Q_MaterialSaidaCodBarras;
    // Places the dataset on the material, because the grid cell below is found from the dataset's
    // record number.
    QVERIFY(q->locate(QStringLiteral("CODIGO_MATERIAL"), {material}));
    const QModelIndex celula = grade->groupingModel()->indexOfRow(q->recNo()).siblingAtColumn(1);
    grade->setCurrentIndex(celula);
    // Item views drop a closed cell editor with deleteLater. Deleting those now keeps the search
    // below from finding the combo box of an earlier call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grade->edit(celula);
    QComboBox* combo = nullptr;
    for (QComboBox* c : grade->findChildren<QComboBox*>())
        if (c->isVisible()) combo = c;
    QVERIFY(combo);
    // Setting the index from code does not emit activated, which Qt reserves for a user's choice,
    // so the signal is emitted by hand on the next line.
    combo->setCurrentIndex(tipo);
    emit combo->activated(tipo);
    // Moves to column 0 of the same record, leaving the edited cell. The index is computed again,
    // so it does not depend on the one taken before the change. The events then run before the
    // caller looks at the result.
    grade->setCurrentIndex(grade->groupingModel()->indexOfRow(q->recNo()));
    QCoreApplication::processEvents();
}

// The field order here must match the column order of the query in gruposNoBanco, since the two
// results are compared as joined texts.
QStringList gruposNaGrade(Editor& ed)
{
    auto* grade = controle<quaro::ui::DBGrid>(ed, "cxGrid2");
    return naGrade(grade, {QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("CODIGO_GRUPO"), QStringLiteral("SEQUENCIAL_LINHA")});
}

// Limits the query to the groups in the editor's dataset, for instance "(1, 1), (2, 2)", as the
// table may hold others. The dataset needs at least one row, because SQL has no empty IN list. A
// null line becomes an empty text, as the grid gives it.
QStringList gruposNoBanco(const Ambiente& a, Editor& ed)
{
    // The groups the list holds, with their line as stored.
    QStringList chaves;
    Query* q = ed.Q_MateriaisBRC;
    for (int r = 0; r < q->recordCount(); ++r)
        chaves << QStringLiteral("(%1, %2)").arg(q->valueAt(r, q->fieldByName("CODIGO_FAMILIA").index()).toString(),
                                               q->valueAt(r, q->fieldByName("CODIGO_GRUPO").index()).toString());
    return linhas(a, QStringLiteral("SELECT codigo_familia, codigo_grupo, coalesce(sequencial_linha::text, '') FROM quaro_mat.grupo "
                                    "WHERE (codigo_familia, codigo_grupo) IN (%1)").arg(chaves.join(QLatin1String(", "))));
}

} // namespace

// Each test sets up a refusal with a CHECK constraint or a change from another session, then makes
// two changes in the editor. The error count must be 1 after the first and still 1 after the
// second: a refused change sent again would raise another box. In each test the screen is declared
// last, so it is destroyed before the dialog recorders and the database environment it uses.
class TestParametersRecusas : public QObject {
    Q_OBJECT
private slots:
    // The search window is a global used by usuarios(), so it must exist before that test clicks
    // the add button.
    void initTestCase() { F_PesquisaGlobal = new TF_PesquisaGlobal; }
    void cleanupTestCase()
    {
        delete F_PesquisaGlobal;
        F_PesquisaGlobal = nullptr;
    }

    // The server refuses a range: the row is dropped and the list shows what is stored; the user
    // adds another, which is written by itself.
    void participantes()
    {
        Ambiente a;
        // The two stored ranges start at 1000 and 6000, so they satisfy the constraint and it can
        // be added. Only a range starting at exactly 10000 is refused.
        a.executa("DELETE FROM quaro_mat.parametro_cotacao_participante WHERE id_parametro_materiais = 1;"
                  "INSERT INTO quaro_mat.parametro_cotacao_participante VALUES (1, 1, 1000, 5000, 3), (1, 2, 6000, 9000, 4);"
                  "ALTER TABLE quaro_mat.parametro_cotacao_participante ADD CONSTRAINT recusa_teste CHECK (valor_inicial <> 10000)");
        ScopedDialogs dlg;
        DialogoDeErro erro;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const QStringList campos{QStringLiteral("VALOR_INICIAL"), QStringLiteral("VALOR_FINAL"),
                                 QStringLiteral("QUANTIDADE_PARTICIPANTE")};
        const QString noBanco = QStringLiteral("SELECT valor_inicial::float8, valor_final::float8, quantidade_participante "
                                               "FROM quaro_mat.parametro_cotacao_participante WHERE id_parametro_materiais = 1");
        altera(tela, 1, [&](Editor& ed) {
            Query& q = *ed.Q_Participantes;
            auto* grade = controle<quaro::ui::DBGrid>(ed, "dbgParticipantes");
            // Adds a range through the button and the dataset's fields. The Up key then leaves the
            // new row, and that move is what posts it; the editor's save button takes no part.
            const auto adiciona = [&](const char* inicial, const char* final_) {
                reativa(ed);
                clica(ed, "B_Adiciona");
                QCOMPARE(q.state(), Query::State::Insert);
                q.fieldByName("VALOR_INICIAL").setAsString(QLatin1String(inicial));
                q.fieldByName("VALOR_FINAL").setAsString(QLatin1String(final_));
                q.fieldByName("QUANTIDADE_PARTICIPANTE").setAsString("5");
                QTest::keyClick(grade, Qt::Key_Up);
            };
            adiciona("10000", "20000");
            QCOMPARE(erro.mostradas.size(), 1);
            QVERIFY2(erro.mostradas[0].contains(QStringLiteral("Valor não permitido")), qPrintable(erro.mostradas[0]));
            // Not stored, and not shown as if it were.
            QCOMPARE(q.state(), Query::State::Browse);
            QVERIFY(!q.updatesPending());
            QCOMPARE(naGrade(grade, campos), linhas(a, noBanco));
            QCOMPARE(linhas(a, noBanco), (QStringList{"1000|5000|3", "6000|9000|4"}));
            adiciona("30000", "40000");
            // Still one error: had the row starting at 10000 gone along with this post, the
            // constraint would have refused it again.
            QCOMPARE(erro.mostradas.size(), 1);
            QCOMPARE(q.state(), Query::State::Browse);
            QVERIFY(!q.updatesPending());
            QCOMPARE(naGrade(grade, campos), linhas(a, noBanco));
        });
        QCOMPARE(linhas(a, noBanco), (QStringList{"1000|5000|3", "30000|40000|5", "6000|9000|4"}));
        QVERIFY(dlg->asked.isEmpty());
    }

    // Another session lists the chosen user while the search is open: the add is refused and
    // the list shows what is stored; removing another user then works.
    void usuarios()
    {
        // The permission is set before the screen is created, so the record is loaded with it.
        Ambiente a;
        a.executa("UPDATE quaro_mat.parametro_materiais SET permite_baixar_divergencia_ne = 1 WHERE codigo_empresa = 1");
        ScopedDialogs dlg;
        DialogoDeErro erro;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const QString noBanco =
            QStringLiteral("SELECT usuario FROM quaro_mat.parametro_materiais_usuario_cp WHERE codigo_empresa = 1");
        altera(tela, 1, [&](Editor& ed) {
            // The script must be in place before the add button is clicked, because the search
            // runs as a dialog inside that click. The counter in vezes then proves it ran once.
            Roteiro roteiro([&](QDialog&) {
                Query& q = *F_PesquisaGlobal->Query;
                QVERIFY(q.locate("Usuário", {QStringLiteral("carla_mendes")}));
                // The insert comes after the search has listed carla_mendes and before OK, so she
                // can still be chosen although her row now exists. The editor's own insert then
                // meets the duplicate.
                a.executa("INSERT INTO quaro_mat.parametro_materiais_usuario_cp VALUES (900, 'carla_mendes', 1)");
                F_PesquisaGlobal->DBGrid1->setCurrentIndex(F_PesquisaGlobal->DBGrid1->model()->index(q.recNo(), 0));
                QTest::mouseClick(F_PesquisaGlobal->B_OK, Qt::LeftButton);
            });
            clica(ed, "b_adiciona_usuario");
            QCOMPARE(roteiro.vezes, 1);
            QCOMPARE(erro.mostradas.size(), 1);
            QVERIFY2(erro.mostradas[0].contains(QStringLiteral("Registro já cadastrado")), qPrintable(erro.mostradas[0]));
            auto* grade = controle<quaro::ui::DBGrid>(ed, "cxGrid1");
            // The user appears in the grid even though the add was refused, since the other
            // session's row is stored.
            QCOMPARE(naGrade(grade, {QStringLiteral("USUARIO")}), linhas(a, noBanco));
            // Another change: ana_souza removed.
            dlg->answers.push_back(Answer::Yes);
            // The removal acts on the dataset's current row, so ana_souza is located first. The
            // Yes queued above answers its question and must be there before the click.
            QVERIFY(ed.Q_Compras_Usuarios->locate("USUARIO", {QStringLiteral("ana_souza")}));
            reativa(ed);
            clica(ed, "b_exclui_usuario");
            QCOMPARE(erro.mostradas.size(), 1);
            QCOMPARE(naGrade(grade, {QStringLiteral("USUARIO")}), linhas(a, noBanco));
        });
        QCOMPARE(linhas(a, noBanco), QStringList{"carla_mendes"});
    }

    // The case: another session removes a listed material; changing its kind is refused;
    // changing another material's kind is written.
    void codBarras()
    {
        Ambiente a;
        ScopedDialogs dlg;
        DialogoDeErro erro;
        TF_Parametros_Materiais tela;
        mostra(tela);
        // The CASE gives the stored number the text the grid shows, so both sides read like
        // "2001|Simples".
        const QString noBanco = QStringLiteral(
            "SELECT codigo_material, CASE tipo_codigo_barra WHEN 0 THEN 'Simples' ELSE 'Prefixo 2' END "
            "FROM quaro_mat.material_saida_codbarras WHERE codigo_empresa = 1");
        altera(tela, 1, [&](Editor& ed) {
            auto* grade = controle<quaro::ui::GroupedView>(ed, "grd_MateriaisLeituraCodBarrasObrigatorio");
            // Deleted after the editor has loaded its list, so material 1001 is still in the grid
            // and its update finds no row to change.
            a.executa("DELETE FROM quaro_mat.material_saida_codbarras WHERE codigo_empresa = 1 AND codigo_material = 1001");
            escolheTipo(ed, 1001, 1);
            QCOMPARE(erro.mostradas.size(), 1);
            QVERIFY2(erro.mostradas[0].contains(QStringLiteral("alterado ou excluído por outro usuário")), qPrintable(erro.mostradas[0]));
            QCOMPARE(codBarrasNaGrade(grade), linhas(a, noBanco));
            QVERIFY(!ed.Q_MaterialSaidaCodBarras->updatesPending());
            reativa(ed);
            escolheTipo(ed, 2001, 0);
            QCOMPARE(erro.mostradas.size(), 1);
            QCOMPARE(codBarrasNaGrade(grade), linhas(a, noBanco));
        });
        QCOMPARE(linhas(a, noBanco), QStringList{"2001|Simples"});
        QVERIFY(dlg->asked.isEmpty());
    }

    // The server refuses a group's line; another group's line is then written.
    void linhasBRC()
    {
        Ambiente a;
        a.executa("ALTER TABLE quaro_mat.grupo ADD CONSTRAINT recusa_teste "
                  "CHECK (NOT (codigo_familia = 1 AND codigo_grupo = 1 AND sequencial_linha = 1))");
        ScopedDialogs dlg;
        DialogoDeErro erro;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const auto linha = [&](int f, int g) {
            return a.valor(QStringLiteral("SELECT coalesce(sequencial_linha::text, 'null') FROM quaro_mat.grupo "
                                          "WHERE codigo_familia = %1 AND codigo_grupo = %2").arg(f).arg(g)).toString();
        };
        altera(tela, 1, [&](Editor& ed) {
            digitaLinhaBrc(ed, 1, 1, QStringLiteral("10"));
            QCOMPARE(erro.mostradas.size(), 1);
            QVERIFY2(erro.mostradas[0].contains(QStringLiteral("Valor não permitido")), qPrintable(erro.mostradas[0]));
            QCOMPARE(gruposNaGrade(ed), gruposNoBanco(a, ed));
            QVERIFY(!ed.Q_MateriaisBRC->updatesPending());
            reativa(ed);
            digitaLinhaBrc(ed, 2, 2, QStringLiteral("40"));
            QCOMPARE(erro.mostradas.size(), 1);
            QCOMPARE(gruposNaGrade(ed), gruposNoBanco(a, ed));
        });
        QCOMPARE(linha(1, 1), QStringLiteral("3"));
        QCOMPARE(linha(2, 2), QStringLiteral("4"));
        QVERIFY(dlg->asked.isEmpty());
    }

    // The server refuses a range; the user corrects it and saves: the corrected range is written,
    // the refused one never, and the editor shows the ranges as stored when opened again.
    void faixas()
    {
        Ambiente a;
        a.executa("ALTER TABLE quaro.config_quaro ADD CONSTRAINT recusa_teste CHECK (faixa_numerica_servico_fim <> 999998)");
        ScopedDialogs dlg;
        DialogoDeErro erro;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](Editor& ed) {
            Query& config = *ed.Q_CONFIG_QUARO;
            // Changes the value through the dataset, then saves with the editor's button, unlike
            // the lists above, which write on their own.
            config.edit();
            config.fieldByName("FAIXA_NUMERICA_SERVICO_FIM").setAsFloat(999998);
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            QCOMPARE(erro.mostradas.size(), 1);
            QVERIFY2(erro.mostradas[0].contains(QStringLiteral("Valor não permitido")), qPrintable(erro.mostradas[0]));
            QVERIFY(ed.isVisible());
            // The refused save leaves the row in edit, so the corrected value can be set without
            // calling edit() again.
            QCOMPARE(config.state(), Query::State::Edit);
            config.fieldByName("FAIXA_NUMERICA_SERVICO_FIM").setAsFloat(999997);
            reativa(ed);
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            QCOMPARE(erro.mostradas.size(), 1);
            QVERIFY(!ed.isVisible());
        });
        QCOMPARE(a.valor("SELECT faixa_numerica_servico_fim FROM quaro.config_quaro").toInt(), 999997);
        // Opening the editor again shows that the value comes from the database, and that opening
        // alone does not put the configuration row in edit.
        altera(tela, 1, [&](Editor& ed) {
            QCOMPARE(controle<QLineEdit>(ed, "edtServFim")->text(), QStringLiteral("999997"));
            QCOMPARE(ed.Q_CONFIG_QUARO->state(), Query::State::Browse);
        });
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestParametersRecusas)
#include "test_parameters_recusas.moc"
