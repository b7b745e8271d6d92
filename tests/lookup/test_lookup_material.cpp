// The material / family / group picker on real widgets against a fresh database: searching by
// family, group and code, the ticks and what key 1 of the session's IN-list table holds after
// each of them, the family and group fields with their searches, Enter and F3, OK and Cancel.
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"
#include "testdb.h"
#include "sessao.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/C_PesquisaGlobal2.h"
#include "lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/GroupedView.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Progresso.h"
#include "session/U_Rotinas_Sessao.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <functional>

using namespace quaro;
using namespace quaro::test;
using quaro::ui::GroupedView;
using quaro::ui::GroupingModel;

namespace {

struct Ambiente {
    FreshDb db;
    PgConnPtr admin = db.connect();
    db::Connection conn;
    Ambiente()
    {
        abreDataBase(conn, db);
    }
    // Codes of family 1 the picker offers (1001 is already in the barcode list).
    QList<qint64> familia1() const
    {
        QList<qint64> out;
        const QStringList v = scalar(admin.get(), QStringLiteral(
            "select string_agg(codigo_material::text, ',' order by codigo_material) from quaro_mat.material m "
            "where codigo_familia = 1 and not exists (select 1 from quaro_mat.material_saida_codbarras s "
            "where s.codigo_material = m.codigo_material)")).toString().split(QLatin1Char(','));
        for (const QString& c : v) out << c.toLongLong();
        return out;
    }
};

// Key 1 of the IN-list table, as the module's session sees it (the table is private to a session).
QList<qint64> chave1()
{
    db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("select numero from quaro.clausula_in where chave = 1 order by numero"));
    q.open();
    QList<qint64> out;
    for (; !q.eof(); q.next()) out << q.fields(0).asInteger();
    return out;
}

QList<qint64> marcadosNaLista(db::Query* q)
{
    QList<qint64> out;
    for (int r = 0; r < q->fetchedCount(); ++r)
        if (q->valueAt(r, 0).toInt() == 1) out << q->valueAt(r, 1).toLongLong();
    return out;
}

// Ticks or unticks the row of a material through the grid, as a click on its tick box does.
void marca(TF_PesquisaMaterialFamiliaGrupo& p, qint64 codigo, bool marcado)
{
    db::Query* q = p.Q_Material;
    for (int r = 0; r < q->fetchedCount(); ++r)
        if (q->valueAt(r, 1).toLongLong() == codigo) {
            const QModelIndex i = p.grd_Materiais->groupingModel()->indexOfRow(r);
            QVERIFY(p.grd_Materiais->model()->setData(i, marcado ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
            return;
        }
    QFAIL("material not in the list");
}

// Shows the picker modally; `passos` drives it, `pesquisa` any search dialog it opens.
int mostra(TF_PesquisaMaterialFamiliaGrupo& p, const std::function<void()>& passos,
           const std::function<void(QDialog&)>& pesquisa = {})
{
    Roteiro roteiro([&](QDialog& d) {
        if (&d == &p) passos();
        else if (pesquisa) pesquisa(d);
    });
    return p.ShowModal();
}

void digita(QLineEdit* e, const QString& texto)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
}

// Enter in an edit: the edit is left (its exit step runs) and the focus moves on.
void enter(QLineEdit* e)
{
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
}

} // namespace

class TestPesquisaMaterial : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        F_PesquisaGlobal = new TF_PesquisaGlobal;
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    }
    void cleanupTestCase()
    {
        delete F_PesquisaGlobal;
        delete F_PesquisaGlobal2;
    }
    void cleanup() { ui::setExceptionHandler({}); }

    // Showing empties key 1; a search that finds one material ticks it without any click.
    void buscaQueAchaUmMaterialMarcaEle()
    {
        Ambiente a;
        InsereClausulaIn(1, 4242.0);   // left over from an earlier use
        TF_PesquisaMaterialFamiliaGrupo p;
        const int r = mostra(p, [&] {
            QVERIFY(chave1().isEmpty());
            digita(p.Edit1, QStringLiteral("1002"));
            p.B_Localiza->click();
            QCOMPARE(p.Q_Material->recordCount(), 1);
            QCOMPARE(marcadosNaLista(p.Q_Material), QList<qint64>{1002});
            QCOMPARE(chave1(), QList<qint64>{1002});
            // The tick shows in the grid, under its family and group, expanded.
            const QModelIndex linha = p.grd_Materiais->groupingModel()->indexOfRow(0);
            QCOMPARE(linha.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
            QVERIFY(p.grd_Materiais->isExpanded(linha.parent()) && p.grd_Materiais->isExpanded(linha.parent().parent()));
            QVERIFY(linha.parent().parent().data().toString().contains(QStringLiteral("1 - Materiais de Manutenção")));
            p.B_OK->click();
        });
        QCOMPARE(r, int(QDialog::Accepted));
        QCOMPARE(chave1(), QList<qint64>{1002});
    }

    // Key 1 after sequences of ticks on the list of family 1.
    void marcacoesEChave1_data()
    {
        QTest::addColumn<QString>("acoes");   // T = select all, D = clear all, I = invert, +code / -code = one tick
        QTest::addColumn<QString>("esperado");   // "todos", or the codes
        QTest::newRow("selecionar todos") << "T" << "todos";
        QTest::newRow("selecionar todos e desmarcar um") << "T -1011" << "1002 1003 1012 1021 1022";
        QTest::newRow("inverter depois de marcar dois") << "+1003 +1021 I" << "1002 1011 1012 1022";
        QTest::newRow("inverter duas vezes") << "+1003 I I" << "1003";
        QTest::newRow("desmarcar todos") << "T D" << "";
        QTest::newRow("marcar, desmarcar e marcar outro") << "+1012 -1012 +1022" << "1022";
    }
    void marcacoesEChave1()
    {
        QFETCH(QString, acoes);
        QFETCH(QString, esperado);
        Ambiente a;
        TF_PesquisaMaterialFamiliaGrupo p;
        mostra(p, [&] {
            digita(p.Edit2, QStringLiteral("1"));
            p.B_Localiza->click();
            QCOMPARE(p.Q_Material->recordCount(), a.familia1().size());
            p.grd_Materiais->setCurrentIndex(p.grd_Materiais->groupingModel()->indexOfRow(2));
            for (const QString& acao : acoes.split(QLatin1Char(' '))) {
                if (acao.size() > 1) {
                    marca(p, acao.mid(1).toLongLong(), acao.startsWith(QLatin1Char('+')));
                    continue;
                }
                const int antes = p.Q_Material->recNo();
                if (acao == QLatin1String("T")) p.b_SelecionarTodos->click();
                else if (acao == QLatin1String("D")) p.b_DesmarcarTodos->click();
                else p.b_InverterSelecao->click();
                // The walks come back to the row the user was on.
                QCOMPARE(p.Q_Material->recNo(), antes);
                QCOMPARE(p.grd_Materiais->currentDatasetRow(), antes);
            }
            QList<qint64> codigos;
            if (esperado == QLatin1String("todos")) codigos = a.familia1();
            else
                for (const QString& c : esperado.split(QLatin1Char(' '), Qt::SkipEmptyParts)) codigos << c.toLongLong();
            QCOMPARE(chave1(), codigos);
            QCOMPARE(marcadosNaLista(p.Q_Material), codigos);
            // Key 1 is all this session's IN-list holds.
            QCOMPARE(scalar(a.admin.get(), QStringLiteral("select count(*) from quaro.clausula_in_sessao")).toInt(),
                     codigos.size());
        });
    }

    // Family 0 shows "all" and disables the group; the group typed earlier still goes to the search.
    void familiaZeroDesabilitaGrupo()
    {
        Ambiente a;
        TF_PesquisaMaterialFamiliaGrupo p;
        mostra(p, [&] {
            auto& t = p;
            QVERIFY(!t.Edit3->isEnabled() && !t.SpeedButton3->isEnabled());
            digita(t.Edit2, QStringLiteral("1"));
            enter(t.Edit2);
            QCOMPARE(t.Label11->text(), QStringLiteral("Materiais de Manutenção"));
            QVERIFY(t.Edit3->isEnabled() && t.SpeedButton3->isEnabled());
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.Edit3));
            QTest::keyClicks(t.Edit3, QStringLiteral("2"));
            enter(t.Edit3);
            QCOMPARE(t.Label12->text(), QStringLiteral("Correias e Polias"));
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.Edit1));

            digita(t.Edit2, QStringLiteral("0"));
            enter(t.Edit2);
            QCOMPARE(t.Label11->text(), QStringLiteral("< Todas >"));
            QCOMPARE(t.Label12->text(), QStringLiteral("< Todos >"));
            QVERIFY(!t.Edit3->isEnabled() && !t.SpeedButton3->isEnabled());
            t.B_Localiza->click();
            QCOMPARE(p.Q_Material->params().paramByName("codigo_grupo").value().toInt(), 2);
            QCOMPARE(p.Q_Material->recordCount(),
                     scalar(a.admin.get(), QStringLiteral(
                         "select count(*) from quaro_mat.material m where codigo_grupo = 2 and not exists "
                         "(select 1 from quaro_mat.material_saida_codbarras s where s.codigo_material = m.codigo_material)")).toInt());
        });
    }

    // A material code that does not exist leaves its label empty and the search finds nothing;
    // a changed code closes the list until the next search.
    void codigoInexistenteEMudancaDeTexto()
    {
        Ambiente a;
        TF_PesquisaMaterialFamiliaGrupo p;
        mostra(p, [&] {
            auto& t = p;
            digita(t.Edit1, QStringLiteral("1002"));
            enter(t.Edit1);
            QCOMPARE(t.Label15->text(), QStringLiteral("Rolamento Autocompensador 22210 EK"));
            t.B_Localiza->click();
            QVERIFY(p.Q_Material->active());
            digita(t.Edit1, QStringLiteral("777"));
            QVERIFY(!p.Q_Material->active());
            enter(t.Edit1);
            QCOMPARE(t.Label15->text(), QString());
            t.B_Localiza->click();
            QVERIFY(p.Q_Material->isEmpty());
            QVERIFY(chave1().isEmpty());
            // Only digits are taken, and the user is told why the rest was not, once.
            ScopedDialogs dlg;
            digita(t.Edit1, QStringLiteral("1x0'1"));
            QCOMPARE(t.Edit1->text(), QStringLiteral("101"));
            QCOMPARE(dlg->texts(), QStringList{QStringLiteral("Este campo aceita somente um código numérico, de até 15 algarismos.")});
        });
    }

    // F3 in the family edit searches; the chosen family fills the edit and its label, and the
    // group search then lists only that family's groups.
    void f3PesquisaFamiliaEGrupo()
    {
        Ambiente a;
        TF_PesquisaMaterialFamiliaGrupo p;
        QStringList grupos;
        int pesquisas = 0;
        mostra(p, [&] {
            auto& t = p;
            t.Edit2->setFocus();
            QTest::keyClick(t.Edit2, Qt::Key_F3);
            QCOMPARE(t.Edit2->text(), QStringLiteral("3"));
            QCOMPARE(t.Label11->text(), QStringLiteral("Matérias-Primas Alimentícias"));
            QVERIFY(t.Edit3->isEnabled());
            t.Edit3->setFocus();
            QTest::keyClick(t.Edit3, Qt::Key_F3);
            QCOMPARE(t.Edit3->text(), QStringLiteral("2"));
            QCOMPARE(t.Label12->text(), QStringLiteral("Carnes e Embutidos"));
            t.B_Localiza->click();
            QCOMPARE(p.Q_Material->recordCount(), 2);
        }, [&](QDialog& d) {
            ++pesquisas;
            auto* g = qobject_cast<TF_PesquisaGlobal*>(&d);
            QVERIFY(g && g->Query->active());
            const int alvo = pesquisas == 1 ? 3 : 2;
            for (int r = 0; r < g->Query->fetchedCount(); ++r) {
                if (pesquisas == 2) grupos << g->Query->valueAt(r, 0).toString();
                if (g->Query->valueAt(r, 1).toInt() == alvo) g->DBGrid1->setCurrentIndex(g->DataSource1->index(r, 0));
            }
            g->B_OK->click();
        });
        QCOMPARE(pesquisas, 2);
        QCOMPARE(grupos, (QStringList{QStringLiteral("Leite e Derivados"), QStringLiteral("Carnes e Embutidos"),
                                      QStringLiteral("Temperos e Condimentos")}));
    }

    // The family and group searches find names stored in mixed case from text typed in any case:
    // the dialog upper-cases the typed text, and the statement compares it with the name
    // upper-cased. The dialogs are titled after what they search.
    void pesquisaDigitadaDeFamiliaEGrupo_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QString>("grupo");
        QTest::newRow("lower case") << "manuten" << "polias";
        QTest::newRow("as stored") << "Materiais de Manutenção" << "Correias";
        QTest::newRow("upper case, accented") << "MANUTENÇÃO" << "CORREIAS E POLIAS";
    }
    void pesquisaDigitadaDeFamiliaEGrupo()
    {
        QFETCH(QString, familia);
        QFETCH(QString, grupo);
        Ambiente a;
        TF_PesquisaMaterialFamiliaGrupo p;
        QStringList titulos;
        QList<QStringList> achados;
        int pesquisas = 0;
        mostra(p, [&] {
            p.Edit2->setFocus();
            QTest::keyClick(p.Edit2, Qt::Key_F3);
            QCOMPARE(p.Edit2->text(), QStringLiteral("1"));
            QCOMPARE(p.Label11->text(), QStringLiteral("Materiais de Manutenção"));
            p.Edit3->setFocus();
            QTest::keyClick(p.Edit3, Qt::Key_F3);
            QCOMPARE(p.Edit3->text(), QStringLiteral("2"));
            QCOMPARE(p.Label12->text(), QStringLiteral("Correias e Polias"));
        }, [&](QDialog& d) {
            auto* g = qobject_cast<TF_PesquisaGlobal*>(&d);
            QVERIFY(g);
            titulos << g->windowTitle();
            g->Word_Search->setText(++pesquisas == 1 ? familia : grupo);
            g->B_Pesquisa->click();
            QStringList nomes;
            for (int r = 0; r < g->Query->fetchedCount(); ++r) nomes << g->Query->valueAt(r, 0).toString();
            achados << nomes;
            QCOMPARE(g->Query->fetchedCount(), 1);
            g->DBGrid1->setCurrentIndex(g->DataSource1->index(0, 0));
            g->B_OK->click();
        });
        QCOMPARE(pesquisas, 2);
        QCOMPARE(achados, (QList<QStringList>{{QStringLiteral("Materiais de Manutenção")}, {QStringLiteral("Correias e Polias")}}));
        QCOMPARE(titulos, (QStringList{QStringLiteral("Pesquisa de Família"), QStringLiteral("Pesquisa de Grupo")}));
    }

    // Enter and Tab move through the grid's cells in reading order (a group row is one cell),
    // Shift+Tab back; Tab on the last cell leaves the grid. The focus stays in the grid.
    void enterETabAndamPelasCelulas()
    {
        Ambiente a;
        TF_PesquisaMaterialFamiliaGrupo p;
        mostra(p, [&] {
            digita(p.Edit2, QStringLiteral("1"));
            p.B_Localiza->click();
            GroupedView* g = p.grd_Materiais;
            GroupingModel* m = g->groupingModel();
            g->setFocus();
            QTRY_VERIFY(g->hasFocus());
            const QModelIndex primeira = m->indexOfRow(0);
            g->setCurrentIndex(primeira);
            const auto celula = [&] { return qMakePair(g->currentDatasetRow(), g->currentIndex().column()); };
            QTest::keyClick(g, Qt::Key_Return);
            QCOMPARE(celula(), qMakePair(0, 1));
            QTest::keyClick(g, Qt::Key_Tab);
            QCOMPARE(celula(), qMakePair(0, 2));
            QTest::keyClick(g, Qt::Key_Enter);   // the keypad's
            QCOMPARE(celula(), qMakePair(1, 0));
            QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(celula(), qMakePair(0, 2));
            QVERIFY(g->hasFocus());
            // From the last row of a group, the next group's row, then its first row.
            const int ultimaDoGrupo = m->datasetRow(m->index(m->rowCount(primeira.parent()) - 1, 0, primeira.parent()));
            g->setCurrentIndex(m->indexOfRow(ultimaDoGrupo).siblingAtColumn(2));
            QTest::keyClick(g, Qt::Key_Tab);
            QVERIFY(m->isGroup(g->currentIndex()));
            QTest::keyClick(g, Qt::Key_Return);
            QCOMPARE(celula(), qMakePair(ultimaDoGrupo + 1, 0));
            QVERIFY(p.isVisible());   // Enter did not confirm the picker
            // The last cell: Tab goes on to the next control, Enter stays.
            const int ultima = p.Q_Material->recordCount() - 1;
            g->setCurrentIndex(m->indexOfRow(ultima).siblingAtColumn(2));
            QTest::keyClick(g, Qt::Key_Return);
            QCOMPARE(celula(), qMakePair(ultima, 2));
            QTest::keyClick(g, Qt::Key_Tab);
            QTRY_VERIFY(!g->hasFocus());
        });
    }

    // Select all, clear all and invert before any search say why nothing happens; the bar counts
    // the ticked materials; "Itens" is spelled right.
    void marcacaoSemListaEContagem()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_PesquisaMaterialFamiliaGrupo p;
        mostra(p, [&] {
            for (QToolButton* b : {p.b_SelecionarTodos, p.b_DesmarcarTodos, p.b_InverterSelecao}) {
                const int antes = int(dlg->asked.size());
                b->click();
                QCOMPARE(int(dlg->asked.size()), antes + 1);
                QVERIFY2(dlg->asked.last().text.contains(QStringLiteral("Localiza")), qPrintable(dlg->asked.last().text));
            }
            QCOMPARE(p.b_Expandir->text(), QStringLiteral("Expandir Itens"));
            QCOMPARE(p.b_Retrair->toolTip(), QStringLiteral("Retrair Itens"));
            QCOMPARE(p.lblMarcados->text(), QString());
            digita(p.Edit2, QStringLiteral("1"));
            p.B_Localiza->click();
            const int total = p.Q_Material->recordCount();
            QCOMPARE(p.lblMarcados->text(), QStringLiteral("Marcados: 0 de %1").arg(total));
            p.b_SelecionarTodos->click();
            QCOMPARE(p.Marcados(), total);
            marca(p, 1011, false);
            QCOMPARE(p.lblMarcados->text(), QStringLiteral("Marcados: %1 de %2").arg(total - 1).arg(total));
            p.b_InverterSelecao->click();
            QCOMPARE(p.lblMarcados->text(), QStringLiteral("Marcados: 1 de %1").arg(total));
            QCOMPARE(chave1(), QList<qint64>{1011});
            // A changed code closes the list: nothing is counted.
            digita(p.Edit1, QStringLiteral("9"));
            QCOMPARE(p.lblMarcados->text(), QString());
        });
    }

    // The progress of a long select all or include: a short job never shows it; one that takes
    // a moment shows what it is doing and how far it got; it goes with the work.
    void progressoSoDeTrabalhoDemorado()
    {
        QWidget janela;
        janela.show();
        QPointer<QProgressDialog> dialogo;
        {
            ui::Progresso p(&janela, QStringLiteral("Lendo os materiais..."), 100);
            dialogo = janela.findChild<QProgressDialog*>();
            QVERIFY(dialogo);
            p.passo(10);
            QVERIFY(!p.visivel());
            QTest::qWait(ui::Progresso::EsperaMs + 50);
            p.etapa(QStringLiteral("Marcando os materiais..."), 200);
            p.passo(150);
            QVERIFY(p.visivel());
            QCOMPARE(dialogo->labelText(), QStringLiteral("Marcando os materiais..."));
            QCOMPARE(dialogo->value(), 150);
            QCOMPARE(dialogo->maximum(), 200);
        }
        QVERIFY(!dialogo);
    }

    // The material search lists the codes of the family and group typed; cancelling it keeps the edit.
    void pesquisaMaterialRespeitaFamiliaEGrupo()
    {
        Ambiente a;
        TF_PesquisaMaterialFamiliaGrupo p;
        QList<qint64> listados;
        int vez = 0;
        mostra(p, [&] {
            auto& t = p;
            digita(t.Edit2, QStringLiteral("1"));
            enter(t.Edit2);
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.Edit3));
            QTest::keyClicks(t.Edit3, QStringLiteral("3"));
            t.SpeedButton1->click();
            QCOMPARE(t.Edit1->text(), QString());
            t.SpeedButton1->click();
            QCOMPARE(t.Edit1->text(), QStringLiteral("1022"));
            QCOMPARE(t.Label15->text(), QStringLiteral("Porca Sextavada M10 Zincada"));
        }, [&](QDialog& d) {
            auto* g = qobject_cast<TF_PesquisaGlobal2*>(&d);
            QVERIFY(g && g->Query->active());
            if (++vez == 1) {
                for (int r = 0; r < g->Query->recordCount(); ++r) listados << g->Query->valueAt(r, 0).toLongLong();
                g->B_Cancela->click();
                return;
            }
            QVERIFY(g->Query->locate(QStringLiteral("Código"), {1022}));
            g->B_OK->click();
        });
        QCOMPARE(listados, (QList<qint64>{1021, 1022}));
    }

    // Cancel closes with Cancel; Esc too.
    void cancelaFechaSemOk()
    {
        Ambiente a;
        TF_PesquisaMaterialFamiliaGrupo p;
        QCOMPARE(mostra(p, [&] { p.B_Cancela->click(); }), int(QDialog::Rejected));
        TF_PesquisaMaterialFamiliaGrupo p2;
        QCOMPARE(mostra(p2, [&] { QTest::keyClick(p2.grd_Materiais, Qt::Key_Escape); }), int(QDialog::Rejected));
    }

    // A list read in several batches is grouped once: the rows the grid's own read brings in do
    // not start another grouping inside the first.
    void listaEmVariosLotesAgrupadaUmaVez()
    {
        Ambiente a;
        TF_PesquisaMaterialFamiliaGrupo p;
        mostra(p, [&] {
            p.Q_Material->setFetchBatch(2);
            int reconstrucoes = 0;
            connect(p.grd_Materiais->groupingModel(), &QAbstractItemModel::modelReset, &p, [&] { ++reconstrucoes; });
            p.B_Localiza->click();
            QVERIFY(p.Q_Material->recordCount() > 2);
            QCOMPARE(reconstrucoes, 1);
            const QModelIndex ultima = p.grd_Materiais->groupingModel()->indexOfRow(p.Q_Material->recordCount() - 1);
            QVERIFY(ultima.isValid() && p.grd_Materiais->isExpanded(ultima.parent()));
            p.B_OK->click();
        });
    }

    // Expand and collapse act on every level.
    void expandeERetrai()
    {
        Ambiente a;
        TF_PesquisaMaterialFamiliaGrupo p;
        mostra(p, [&] {
            p.B_Localiza->click();
            auto* m = p.grd_Materiais->groupingModel();
            const QModelIndex familia = m->index(0, 0), grupo = m->index(0, 0, familia);
            QVERIFY(p.grd_Materiais->isExpanded(familia) && p.grd_Materiais->isExpanded(grupo));
            p.b_Retrair->click();
            QVERIFY(!p.grd_Materiais->isExpanded(familia) && !p.grd_Materiais->isExpanded(grupo));
            p.b_Expandir->click();
            QVERIFY(p.grd_Materiais->isExpanded(familia) && p.grd_Materiais->isExpanded(grupo));
        });
    }
};

QTEST_MAIN(TestPesquisaMaterial)
#include "test_lookup_material.moc"
