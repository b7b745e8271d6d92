// Change history of the parameter records: what the database records (one entry per save, the
// login, nothing for an empty or failed save, deletes, plain SQL of other logins, nobody else
// writes it, each login reads its companies) and the "Histórico" screen of the list (captions and
// values as the editor shows them, filters, print and CSV).
#include "framework/ListagemIntf.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "parameters/U_Parametros_Materiais_Historico.h"
#include "editor_modal.h"
#include "parametros_ambiente.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PageBinder.h"
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace quaro::test;
using namespace quaro::test::parametros;

namespace {

int entradas(const Ambiente& a)
{
    return a.valor(QStringLiteral("select count(*) from quaro_mat.historico_parametro")).toInt();
}

// The changes of the newest entry: "COLUNA: antes -> depois", in the order recorded.
QStringList ultimaEntrada(const Ambiente& a, QString* usuario = nullptr, QString* empresa = nullptr)
{
    const QString id = a.valor(QStringLiteral("select max(id_historico) from quaro_mat.historico_parametro")).toString();
    if (usuario)
        *usuario = a.valor(QStringLiteral("select usuario from quaro_mat.historico_parametro where id_historico = ") + id).toString();
    if (empresa)
        *empresa = a.valor(QStringLiteral("select codigo_empresa from quaro_mat.historico_parametro where id_historico = ") + id)
                       .toString();
    return a.valor(QStringLiteral("select string_agg(coalesce(tabela || '.' || chave || '.', '') || coalesce(coluna, '*') || ': '"
                                  " || coalesce(valor_anterior, '') || ' -> ' || coalesce(valor_novo, ''), '|' order by id_alteracao)"
                                  " from quaro_mat.historico_parametro_alteracao where id_historico = ") + id)
        .toString()
        .split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// The three changes of the save below, made on the editor's own controls.
void mudaTresColunas(TF_Parametros_Materiais& tela, TF_Parametros_Materiais_Detalhe& ed)
{
    ed.findChild<quaro::ui::DBCheckBox*>(QStringLiteral("DBCheckBox2"))->click();          // ISENTA_IPI 0 -> 1
    ed.findChild<quaro::ui::DBRadioGroup*>(QStringLiteral("rdgImprimirPrazoOC"))->button(1)->click();   // D -> P
    tela.Q_Parametros->fieldByName(QStringLiteral("DATA_INICIO_TRANSFERENCIAS"))
        .setValue(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
}


// The rows of the history screen: "data|usuário|campo|antes|depois" with the time left out.
QStringList linhas(const TF_Parametros_Materiais_Historico& h)
{
    QStringList out;
    for (int r = 0; r < h.Modelo->rowCount(); ++r) {
        QStringList c;
        for (int col = 0; col < h.Modelo->columnCount(); ++col) c << h.Modelo->item(r, col)->text();
        if (!c[0].isEmpty()) c[0] = QStringLiteral("<quando>");
        out << c.join(QLatin1Char('|'));
    }
    return out;
}

// Opens the history from the list screen (the button, the menu item or Ctrl+H) and runs `passos`.
void comHistorico(const std::function<void()>& abre, const std::function<void(TF_Parametros_Materiais_Historico&)>& passos)
{
    Roteiro roteiro([&](QDialog& d) {
        auto* h = qobject_cast<TF_Parametros_Materiais_Historico*>(&d);
        QVERIFY(h);
        passos(*h);
    });
    abre();
    QCOMPARE(roteiro.vezes, 1);
}

} // namespace

class TestHistorico : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("PGTZ", "America/Sao_Paulo"); }

    // ---- what the database records ----------------------------------------------------------------

    void saveChangingThreeColumnsIsOneEntry()
    {
        Ambiente a(QStringLiteral("carla_mendes"));
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const int antes = entradas(a);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            mudaTresColunas(tela, ed);
            QVERIFY(!ed.isVisible());
        });
        QCOMPARE(entradas(a), antes + 1);
        QString usuario, empresa;
        QCOMPARE(ultimaEntrada(a, &usuario, &empresa),
                 (QStringList{"ISENTA_IPI: 0 -> 1", "DATA_INICIO_TRANSFERENCIAS:  -> 2024-03-15T00:00:00",
                              "IMPRIME_PRAZO_PGTO_OC: D -> P"}));
        QCOMPARE(usuario, QStringLiteral("carla_mendes"));
        QCOMPARE(empresa, QStringLiteral("1"));
    }

    void saveChangingNothingRecordsNothing()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const int antes = entradas(a);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            QVERIFY(!ed.isVisible());
        });
        a.executa("update quaro_mat.parametro_materiais set isenta_ipi = isenta_ipi, dias_vencimento = dias_vencimento");
        QCOMPARE(entradas(a), antes);
        // a value changed and changed back within one transaction leaves nothing either
        a.executa("begin; update quaro_mat.parametro_materiais set isenta_ipi = 1 where codigo_empresa = 1;"
                  " update quaro_mat.parametro_materiais set isenta_ipi = 0 where codigo_empresa = 1; commit");
        QCOMPARE(entradas(a), antes);
    }

    // The save writes the record and the server refuses the commit: nothing of it stays.
    void failedSaveRecordsNothing()
    {
        Ambiente a;
        a.executa("create function public.recusa() returns trigger language plpgsql as"
                  " $$ begin raise exception 'recusado na confirmação'; end $$;"
                  " create constraint trigger recusa after update on quaro_mat.parametro_materiais"
                  " deferrable initially deferred for each row execute function public.recusa()");
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const int antes = entradas(a);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            mudaTresColunas(tela, ed);
            QVERIFY(ed.isVisible());   // the save failed: the editor stays open
        });
        QCOMPARE(erros.textos.size(), 1);
        QVERIFY2(erros.textos.first().contains(QLatin1String("recusado")), qPrintable(erros.textos.first()));
        QCOMPARE(registro(a, 1, "isenta_ipi"), QStringLiteral("0"));
        QCOMPARE(entradas(a), antes);
    }

    void deleteIsRecorded()
    {
        Ambiente a;
        const int antes = entradas(a);
        a.executa("delete from quaro_mat.parametro_materiais where codigo_empresa = 3");
        QCOMPARE(entradas(a), antes + 1);   // its participant ranges went with it: one entry
        QString empresa;
        const QStringList mudancas = ultimaEntrada(a, nullptr, &empresa);
        QCOMPARE(empresa, QStringLiteral("3"));
        QVERIFY2(mudancas.contains(QStringLiteral("ID_PARAMETRO_MATERIAIS: 2 -> ")), qPrintable(mudancas.join('\n')));
        QVERIFY(mudancas.contains(QStringLiteral("CODIGO_EMPRESA: 3 -> ")));
        for (const QString& m : mudancas) QVERIFY2(m.endsWith(QLatin1String(" -> ")), qPrintable(m));
    }

    void plainSqlOfAnotherLoginIsRecorded_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QStringList>("mudancas");
        QTest::newRow("record") << "update quaro_mat.parametro_materiais set dias_vencimento = 41 where codigo_empresa = 3"
                                << "3" << QStringList{"DIAS_VENCIMENTO:  -> 41"};
        QTest::newRow("after SET ROLE") << "set role quaro_user; update quaro_mat.parametro_materiais set dias_vencimento = 41"
                                           " where codigo_empresa = 3"
                                        << "3" << QStringList{"DIAS_VENCIMENTO:  -> 41"};
        QTest::newRow("participant range")
            << "update quaro_mat.parametro_cotacao_participante set quantidade_participante = 5 where id_parametro_materiais = 2"
            << "3" << QStringList{"PARAMETRO_COTACAO_PARTICIPANTE.4.QUANTIDADE_PARTICIPANTE: 2 -> 5"};
        QTest::newRow("configuration row") << "update quaro.config_quaro set faixa_numerica_ativar = 1"
                                           << "" << QStringList{"FAIXA_NUMERICA_ATIVAR: 0 -> 1"};
        QTest::newRow("group's product line") << "update quaro_mat.grupo set sequencial_linha = 2 where codigo_familia = 1"
                                                 " and codigo_grupo = 1"
                                              << "" << QStringList{"GRUPO.1/1.SEQUENCIAL_LINHA: 1 -> 2"};
    }
    void plainSqlOfAnotherLoginIsRecorded()
    {
        QFETCH(QString, sql);
        QFETCH(QString, empresa);
        QFETCH(QStringList, mudancas);
        Ambiente a;
        a.executa("update quaro_mat.parametro_materiais set dias_vencimento = null where codigo_empresa = 3;"
                  " update quaro_mat.parametro_cotacao_participante set quantidade_participante = 2 where id_parametro_materiais = 2;"
                  " update quaro_mat.grupo set sequencial_linha = 1 where codigo_familia = 1 and codigo_grupo = 1");
        const int antes = entradas(a);
        PgConnPtr bruno = a.db.connect(QStringLiteral("bruno_lima"));
        exec(bruno.get(), sql);
        QCOMPARE(entradas(a), antes + 1);
        QString usuario, quem;
        QCOMPARE(ultimaEntrada(a, &usuario, &quem), mudancas);
        QCOMPARE(usuario, QStringLiteral("bruno_lima"));
        QCOMPARE(quem, empresa);
    }

    void listRowsAddedAndRemoved()
    {
        Ambiente a;
        a.executa("insert into quaro_mat.parametro_materiais_usuario_cp values (900, 'bruno_lima', 1)");
        QCOMPARE(ultimaEntrada(a).size(), 1);
        QVERIFY2(ultimaEntrada(a).first().startsWith(QLatin1String("PARAMETRO_MATERIAIS_USUARIO_CP.bruno_lima.*:  -> {")),
                 qPrintable(ultimaEntrada(a).first()));
        a.executa("delete from quaro_mat.material_saida_codbarras where codigo_empresa = 1 and codigo_material = 1001");
        QVERIFY(ultimaEntrada(a).first().startsWith(QLatin1String("MATERIAL_SAIDA_CODBARRAS.1001.*: {")));
        QVERIFY(ultimaEntrada(a).first().endsWith(QLatin1String("} -> ")));
    }

    // Lists changed hundreds of rows at a time (the material picker's include, a bulk delete): one
    // entry per transaction with every row beneath, in the order written, repeats folded.
    void bulkChangesOfAListAreOneEntry()
    {
        Ambiente a;
        a.executa("insert into quaro_mat.material (codigo_material, nome, codigo_familia, codigo_grupo)"
                  " select 900000 + g, 'Material ' || g, 1, 1 from generate_series(1, 300) g");
        const int antes = entradas(a);
        a.executa("begin;"
                  " insert into quaro_mat.material_saida_codbarras select 10000 + g, 1, 900000 + g, 0 from generate_series(1, 300) g;"
                  // added and removed again: nothing
                  " delete from quaro_mat.material_saida_codbarras where codigo_material > 900250;"
                  " update quaro_mat.material_saida_codbarras set tipo_codigo_barra = 1 where codigo_material between 900001 and 900100;"
                  // 40 of them changed back: 60 changes stay
                  " update quaro_mat.material_saida_codbarras set tipo_codigo_barra = 0 where codigo_material between 900061 and 900100;"
                  // a row of before, changed and changed back: nothing
                  " update quaro_mat.material_saida_codbarras set tipo_codigo_barra = 0 where codigo_material = 2001;"
                  " update quaro_mat.material_saida_codbarras set tipo_codigo_barra = 1 where codigo_material = 2001;"
                  " commit");
        QCOMPARE(entradas(a), antes + 1);
        QStringList esperadas;
        for (int g = 1; g <= 250; ++g)
            esperadas << QStringLiteral("MATERIAL_SAIDA_CODBARRAS.%1.*:  -> {\"codigo_empresa\": 1, \"codigo_material\": %1,"
                                        " \"tipo_codigo_barra\": 0, \"id_material_saida_codbarras\": %2}")
                             .arg(900000 + g)
                             .arg(10000 + g);
        for (int g = 1; g <= 60; ++g)
            esperadas << QStringLiteral("MATERIAL_SAIDA_CODBARRAS.%1.TIPO_CODIGO_BARRA: 0 -> 1").arg(900000 + g);
        QString usuario, empresa;
        QCOMPARE(ultimaEntrada(a, &usuario, &empresa), esperadas);
        QCOMPARE(usuario, QStringLiteral("postgres"));
        QCOMPARE(empresa, QStringLiteral("1"));

        // one statement removing them all
        a.executa("delete from quaro_mat.material_saida_codbarras where codigo_material > 900000");
        QCOMPARE(entradas(a), antes + 2);
        QStringList removidas = ultimaEntrada(a);
        removidas.sort();   // in the order the delete met them
        QCOMPARE(removidas.size(), 250);
        for (int g = 1; g <= 250; ++g) {
            const QString& r = removidas[g - 1];
            QVERIFY2(r.startsWith(QStringLiteral("MATERIAL_SAIDA_CODBARRAS.%1.*: {").arg(900000 + g))
                         && r.contains(QStringLiteral("\"tipo_codigo_barra\": %1,").arg(g <= 60 ? 1 : 0)) && r.endsWith(QLatin1String("} -> ")),
                     qPrintable(r));
        }

        // a list row whose key changed: removed and added under the same name, one change
        a.executa("update quaro_mat.parametro_materiais_usuario_cp set id_parametro_materiais_usuario = 77 where usuario = 'ana_souza'");
        QCOMPARE(entradas(a), antes + 3);
        QCOMPARE(ultimaEntrada(a), QStringList{"PARAMETRO_MATERIAIS_USUARIO_CP.ana_souza.*:"
                                               " {\"usuario\": \"ana_souza\", \"codigo_empresa\": 1, \"id_parametro_materiais_usuario\": 1}"
                                               " -> {\"usuario\": \"ana_souza\", \"codigo_empresa\": 1, \"id_parametro_materiais_usuario\": 77}"});
    }

    void ordinaryLoginCannotWriteNorAlter_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("insert") << "insert into quaro_mat.historico_parametro (codigo_empresa) values (3)";
        QTest::newRow("insert change") << "insert into quaro_mat.historico_parametro_alteracao (id_historico, tabela)"
                                          " select max(id_historico), 'X' from quaro_mat.historico_parametro";
        QTest::newRow("update") << "update quaro_mat.historico_parametro set usuario = 'outro'";
        QTest::newRow("update change") << "update quaro_mat.historico_parametro_alteracao set valor_novo = 'x'";
        QTest::newRow("delete") << "delete from quaro_mat.historico_parametro_alteracao";
        QTest::newRow("truncate") << "truncate quaro_mat.historico_parametro cascade";
        QTest::newRow("alter") << "alter table quaro_mat.historico_parametro disable row level security";
        QTest::newRow("switch the trigger off") << "alter table quaro_mat.parametro_materiais disable trigger historico";
        QTest::newRow("switch a list's trigger off") << "alter table quaro_mat.material_saida_codbarras disable trigger historico_inclusao";
        QTest::newRow("switch the folding off") << "alter table quaro_mat.historico_parametro disable trigger consolida";
        QTest::newRow("call the writer") << "select quaro_mat.historico_registra()";
        QTest::newRow("call the folding") << "select quaro_mat.historico_consolida()";
        QTest::newRow("open an entry") << "select quaro_mat.historico_entrada(3)";
        QTest::newRow("after SET ROLE") << "set role quaro_user; update quaro_mat.historico_parametro set usuario = 'outro'";
    }
    void ordinaryLoginCannotWriteNorAlter()
    {
        QFETCH(QString, sql);
        Ambiente a;
        a.executa("update quaro_mat.parametro_materiais set dias_vencimento = 3 where codigo_empresa = 3");
        const QString antes = a.valor("select string_agg(h::text || a::text, '') from quaro_mat.historico_parametro h"
                                      " join quaro_mat.historico_parametro_alteracao a using (id_historico)").toString();
        PgConnPtr bruno = a.db.connect(QStringLiteral("bruno_lima"));
        bool recusou = false;
        try {
            exec(bruno.get(), sql);
        } catch (const std::exception& e) {
            recusou = QString::fromUtf8(e.what()).contains(QLatin1String("permission denied"))
                || QString::fromUtf8(e.what()).contains(QLatin1String("must be owner"));
            QVERIFY2(recusou, e.what());
        }
        QVERIFY(recusou);
        QCOMPARE(a.valor("select string_agg(h::text || a::text, '') from quaro_mat.historico_parametro h"
                         " join quaro_mat.historico_parametro_alteracao a using (id_historico)").toString(), antes);
    }

    void eachLoginReadsItsCompanies_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("empresas");
        QTest::newRow("sees company 3 only") << "bruno_lima" << ",3";
        QTest::newRow("sees companies 1 and 2") << "carla_mendes" << ",1";
        QTest::newRow("no company rule") << "ana_souza" << ",1,3";
        QTest::newRow("not a user of the suite") << "visitante_bi" << "denied";
    }
    void eachLoginReadsItsCompanies()
    {
        QFETCH(QString, login);
        QFETCH(QString, empresas);
        Ambiente a;
        a.executa("update quaro.config_quaro set faixa_numerica_ativar = 1");   // an installation-wide entry
        PgConnPtr c = a.db.connect(login);
        const QString sql = QStringLiteral(
            "select ',' || coalesce(string_agg(distinct h.codigo_empresa::text, ',' order by h.codigo_empresa::text), '')"
            " from quaro_mat.historico_parametro h join quaro_mat.historico_parametro_alteracao a using (id_historico)");
        QString vistas;
        try {
            vistas = scalar(c.get(), sql).toString();
        } catch (const std::exception& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QLatin1String("permission denied")), e.what());
            vistas = QStringLiteral("denied");
        }
        QCOMPARE(vistas, empresas);
        if (vistas != QLatin1String("denied")) {
            // the installation-wide entry is there for everyone (no company, sorted first)
            QCOMPARE(scalar(c.get(), "select count(*) from quaro_mat.historico_parametro where codigo_empresa is null")
                         .toInt() > 0, true);
        }
    }

    // ---- the screen ------------------------------------------------------------------------------------

    // Captions as the editor shows them, values as its controls show them, newest save first.
    void screenShowsCaptionsAndValuesAsTheEditor()
    {
        Ambiente a(QStringLiteral("carla_mendes"));
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) { mudaTresColunas(tela, ed); });
        a.executa("update quaro_mat.parametro_materiais set isenta_ipi = 0 where codigo_empresa = 1");
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {1}));
        comHistorico([&] { tela.B_Historico->click(); }, [&](TF_Parametros_Materiais_Historico& h) {
            const QStringList l = linhas(h);
            QVERIFY2(l.size() > 6, qPrintable(l.join('\n')));
            QCOMPARE(l.mid(0, 6), (QStringList{"<quando>|postgres|||", "||Isenta IPI|Marcado|Desmarcado",
                                               "<quando>|carla_mendes|||", "||Isenta IPI|Desmarcado|Marcado",
                                               "||Data Início Transferências||15/03/2024",
                                               "||Imprime Prazo de Pagamento na Ordem Compra|Por Data Vencimento|Por Dias Vencimento"}));
            QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                        .match(h.Modelo->item(0, 0)->text()).hasMatch());
            QVERIFY(h.windowTitle().contains(QLatin1String("1")));
        });
    }

    // Every column the editor edits gets the caption of its control, never its bare column name.
    void everyEditorColumnHasACaption()
    {
        Ambiente a;
        TF_Parametros_Materiais tela;
        const TCatalogoHistorico catalogo(tela.detalhe());
        QFile tsv(QStringLiteral(QUARO_SOURCE_DIR "/tests/parameters/editor_controles.tsv"));
        QVERIFY(tsv.open(QIODevice::ReadOnly));
        int vistas = 0;
        QStringList semLegenda;
        for (const QString& linha : QString::fromUtf8(tsv.readAll()).split(QLatin1Char('\n'))) {
            const QStringList c = linha.split(QLatin1Char('\t'));
            if (linha.startsWith(QLatin1Char('#')) || c.size() < 3 || c[0] == QLatin1String("*")) continue;
            const QString tabela = c[2] == QLatin1String("dsCONFIG_QUARO") ? QStringLiteral("CONFIG_QUARO")
                                                                           : QStringLiteral("PARAMETRO_MATERIAIS");
            const QString legenda = catalogo.legenda(tabela, c[1], {});
            if (legenda.isEmpty() || legenda == c[1]) semLegenda << c[0] + QLatin1Char(' ') + c[1];
            ++vistas;
        }
        QVERIFY(vistas > 150);
        QVERIFY2(semLegenda.isEmpty(), qPrintable(semLegenda.join('\n')));
        // the two ends of a period share their label: told apart by order
        QCOMPARE(catalogo.legenda("PARAMETRO_MATERIAIS", "PERIODO_CONSUMO_INICIAL", {}), QStringLiteral("Período Consumo Compra (1)"));
        QCOMPARE(catalogo.legenda("PARAMETRO_MATERIAIS", "PERIODO_CONSUMO_FINAL", {}), QStringLiteral("Período Consumo Compra (2)"));
    }

    void filterByColumnAndPeriod()
    {
        Ambiente a;
        const QString amostra = registro(a, 1, "dias_vencimento");
        a.executa("update quaro_mat.parametro_materiais set isenta_ipi = 1, dias_vencimento = 12 where codigo_empresa = 1");
        a.executa("insert into quaro_mat.parametro_materiais_usuario_cp values (900, 'carla_mendes', 1)");
        a.executa("update quaro_mat.parametro_materiais set isenta_ipi = 0 where codigo_empresa = 3");   // another company
        // one entry a month back
        a.executa("update quaro_mat.parametro_materiais set dias_vencimento = 13 where codigo_empresa = 1;"
                  " update quaro_mat.historico_parametro set alterado_em = now() - interval '40 days'"
                  " where id_historico = (select max(id_historico) from quaro_mat.historico_parametro)");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {1}));
        comHistorico([&] { QTest::keyClick(&tela, Qt::Key_H, Qt::ControlModifier); }, [&](TF_Parametros_Materiais_Historico& h) {
            auto* campo = h.cbCampo;
            campo->setCurrentIndex(campo->findText(QStringLiteral("Isenta IPI")));
            h.B_Filtra->click();
            QStringList l = linhas(h);
            for (int i = 1; i < l.size(); i += 2) QVERIFY2(l[i].startsWith(QLatin1String("||Isenta IPI|")), qPrintable(l[i]));
            QVERIFY(l.contains(QStringLiteral("||Isenta IPI|Desmarcado|Marcado")));
            QVERIFY(!l.contains(QStringLiteral("||Isenta IPI|Marcado|Desmarcado")));   // company 3's change

            campo->setCurrentIndex(campo->findText(QStringLiteral("Usuários Liberação Divergência NF")));
            h.B_Filtra->click();
            // the newest first: the user added here, then the sample's own
            QCOMPARE(linhas(h).mid(1, 1), QStringList{"||Usuários Liberação Divergência NF||carla_mendes"});
            QCOMPARE(linhas(h).filter(QStringLiteral("|Usuários Liberação Divergência NF|")).size(), 2);

            campo->setCurrentIndex(campo->findText(QStringLiteral("Dias para Vencimento")));
            QVERIFY(campo->currentIndex() > 0);
            h.B_Filtra->click();
            // the sample's record as loaded, 12 now, 13 dated a month back
            QCOMPARE(linhas(h).filter(QStringLiteral("|Dias para Vencimento|")).size(), 3);
            h.edtDe->setDate(QDate::currentDate().addDays(-7));
            h.B_Filtra->click();
            QCOMPARE(linhas(h).filter(QStringLiteral("|Dias para Vencimento|")).size(), 2);
            QCOMPARE(linhas(h).filter(QStringLiteral("|Dias para Vencimento|") + amostra + QStringLiteral("|12")).size(), 1);
            h.edtDe->setDate(h.edtDe->minimumDate());
            h.edtAte->setDate(QDate::currentDate().addDays(-30));
            h.B_Filtra->click();
            QCOMPARE(linhas(h).filter(QStringLiteral("|Dias para Vencimento|")), QStringList{"||Dias para Vencimento|12|13"});
            // an inverted period is refused
            h.edtDe->setDate(QDate::currentDate());
            h.B_Filtra->click();
            QCOMPARE(dlg->texts(), QStringList{"A data inicial do período é posterior à data final."});
        });
    }

    void menuAndShortcutOpenIt()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QVERIFY(tela.PopupMenu1->actions().contains(tela.Historico1));
        QCOMPARE(tela.Historico1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {3}));
        comHistorico([&] { tela.Historico1->trigger(); }, [&](TF_Parametros_Materiais_Historico& h) {
            QVERIFY(h.windowTitle().endsWith(QLatin1String(" 3")));
        });
    }

    // Print goes through the module's listing; CSV writes the rows shown.
    void printAndCsv()
    {
        Ambiente a;
        a.executa("update quaro_mat.parametro_materiais set isenta_ipi = 1, complemento_titulo = 'Entrega; \"urgente\"'"
                  " where codigo_empresa = 1");
        ScopedDialogs dlg;
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {1}));
        QTemporaryDir pasta;
        QAbstractItemView* impresso = nullptr;
        QString titulo;
        quaro::framework::setImprimeListagem([&](quaro::framework::TipoGridListagem, QAbstractItemView* grade, const QString& t) {
            impresso = grade;
            titulo = t;
        });
        struct Restaura { ~Restaura() { quaro::framework::setImprimeListagem({}); } } restaura;
        comHistorico([&] { tela.B_Historico->click(); }, [&](TF_Parametros_Materiais_Historico& h) {
            h.B_Imprime->click();
            QCOMPARE(impresso, h.grdHistorico);
            QVERIFY2(titulo.startsWith(QStringLiteral("Listagem Histórico de Alterações")), qPrintable(titulo));
            h.perguntaArquivo = [&](QWidget*) { return pasta.filePath(QStringLiteral("h.csv")); };
            h.B_Exporta->click();
        });
        QVERIFY2(erros.textos.isEmpty(), qPrintable(erros.textos.join('\n')));
        QFile f(pasta.filePath(QStringLiteral("h.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));   // the byte order mark spreadsheets look for
        const QStringList l = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(l.first(), QStringLiteral("Data/Hora;Usuário;Campo;Valor Anterior;Valor Novo"));
        QVERIFY(l.size() >= 3);
        // every line carries its save's time and login
        const QRegularExpression inicio(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} [0-9:]{8};postgres;"));
        QVERIFY2(inicio.match(l[1]).hasMatch() && inicio.match(l[2]).hasMatch(), qPrintable(l.join('\n')));
        QVERIFY2(l.mid(1, 2).contains(l[1].left(19) + QStringLiteral(";postgres;Isenta IPI;Desmarcado;Marcado")), qPrintable(l.join('\n')));
        QVERIFY2(l.mid(1, 2).contains(l[1].left(19) + QStringLiteral(";postgres;Complemento Título;;\"Entrega; \"\"urgente\"\"\"")),
                 qPrintable(l.join('\n')));
    }
};

QTEST_MAIN(TestHistorico)
#include "test_parameters_historico.moc"
