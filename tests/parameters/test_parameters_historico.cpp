// Change history of the parameter records: what the database records (one entry per save, the
// login, nothing for an empty or failed save, deletes, plain SQL of other logins, nobody else
// writes it, each login reads its companies) and the "Histórico" screen of the list (a caption of
// its own for every stored column in each language, values as the editor shows them, codes with
// their descriptions, list rows as a user knows them, filters, the printed listing read back from
// its PDF, CSV).
#include "framework/ListagemIntf.h"
#include "framework/U_Listagem.h"
#include "framework/U_Relatorio_Default.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "parameters/U_Parametros_Materiais_Historico.h"
#include "editor_modal.h"
#include "parametros_ambiente.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/Guard.h"
#include "platform/i18n/LangDispatcher.h"
#include "platform/ui/PageBinder.h"
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QProcess>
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

// Counts entries of all companies and logins together, so one statement anywhere in the database
// moves it. The tests take the figure before the change under test and compare the difference,
// since the sample data already holds entries when a test starts.
int entradas(const Ambiente& a)
{
    return a.valor(QStringLiteral("select count(*) from quaro_mat.historico_parametro")).toInt();
}

// The changes of the newest entry: "COLUNA: antes -> depois", in the order recorded.
QStringList ultimaEntrada(const Ambiente& a, QString* usuario = nullptr, QString* empresa = nullptr)
{
    // The newest entry is the one with the highest id, which holds as long as ids rise with each
    // entry written. The id is pasted as text into the next statements, so call this only when at
    // least one entry exists.
    const QString id = a.valor(QStringLiteral("select max(id_historico) from quaro_mat.historico_parametro")).toString();
    // Both out parameters are optional. An entry of the whole installation has a null company,
    // which the callers see as an empty string.
    if (usuario)
        *usuario = a.valor(QStringLiteral("select usuario from quaro_mat.historico_parametro where id_historico = ") + id).toString();
    if (empresa)
        *empresa = a.valor(QStringLiteral("select codigo_empresa from quaro_mat.historico_parametro where id_historico = ") + id)
                       .toString();
    // The prefix is null, and so dropped, unless both the table and the key are filled: a column
    // of the record reads "ISENTA_IPI: 0 -> 1", a list row "GRUPO.1/1.SEQUENCIAL_LINHA: 1 -> 2". A
    // change without a column stands for a whole row and shows "*". Null values become empty text,
    // so a first value reads "X:  -> 41" with two spaces. The bar separates the changes, so a
    // value holding a bar would come out as two items.
    return a.valor(QStringLiteral("select string_agg(coalesce(tabela || '.' || chave || '.', '') || coalesce(coluna, '*') || ': '"
                                  " || coalesce(valor_anterior, '') || ' -> ' || coalesce(valor_novo, ''), '|' order by id_alteracao)"
                                  " from quaro_mat.historico_parametro_alteracao where id_historico = ") + id)
        .toString()
        .split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// The three changes of the save below, made on the editor's own controls.
void mudaTresColunas(TF_Parametros_Materiais& tela, TF_Parametros_Materiais_Detalhe& ed)
{
    // Needs the editor open on the record, which the callers get through altera(). Which value the
    // first control starts from matters: a click toggles it, so the 0 -> 1 that the tests expect
    // depends on the sample holding 0.
    ed.findChild<quaro::ui::DBCheckBox*>(QStringLiteral("DBCheckBox2"))->click();          // ISENTA_IPI 0 -> 1
    ed.findChild<quaro::ui::DBRadioGroup*>(QStringLiteral("rdgImprimirPrazoOC"))->button(1)->click();   // D -> P
    // The date is set on the dataset's field rather than through a control. The save that follows
    // has to pick up both kinds of change in one write.
    tela.Q_Parametros->fieldByName(QStringLiteral("DATA_INICIO_TRANSFERENCIAS"))
        .setValue(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    // The result of the save is left to the caller: the editor closes when the save worked and
    // stays visible when it failed, so callers that care test isVisible().
    QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
}


// The rows of the history screen: "data|usuário|campo|antes|depois" with the time left out.
QStringList linhas(const TF_Parametros_Materiais_Historico& h)
{
    // The model mixes two kinds of row. The heading row of a save fills only time and login, and
    // the rows below it fill only caption, before and after. A save of one column therefore gives
    // "<quando>|postgres|||" followed by "||Isenta IPI|Marcado|Desmarcado".
    QStringList out;
    for (int r = 0; r < h.Modelo->rowCount(); ++r) {
        QStringList c;
        for (int col = 0; col < h.Modelo->columnCount(); ++col) c << h.Modelo->item(r, col)->text();
        // Only a filled time is replaced, so the marker also tells a heading row from a change
        // row, and the expected texts stay the same from run to run.
        if (!c[0].isEmpty()) c[0] = QStringLiteral("<quando>");
        out << c.join(QLatin1Char('|'));
    }
    return out;
}

// A caption as a reader compares it: letter case and accents aside.
QString comoSeLe(const QString& texto)
{
    // Decomposition splits an accented letter into its base letter and a combining mark, and the
    // loop drops the marks: "Conta  Contábil" ends as "conta contabil". Runs of spaces are folded
    // too, so two captions that differ only in spacing count as the same.
    QString out;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) out += c;
    return out.toCaseFolded().simplified();
}

// The row of the history screen whose caption reads `campo` (case and accents aside): "antes|depois".
QString mudanca(const TF_Parametros_Materiais_Historico& h, const QString& campo)
{
    // Takes the first match from the top. The screen lists the newest save first, so this is the
    // latest change under that caption; older ones with the same caption are not looked at.
    for (int r = 0; r < h.Modelo->rowCount(); ++r)
        if (comoSeLe(h.Modelo->item(r, 2)->text()) == comoSeLe(campo))
            return h.Modelo->item(r, 3)->text() + QLatin1Char('|') + h.Modelo->item(r, 4)->text();
    // A text that no real row produces, so a comparison that fails names the caption that was
    // looked for instead of showing an empty string.
    return QStringLiteral("<no row %1>").arg(campo);
}

// The text of a PDF file, read by poppler.
QString textoDoPdf(const QString& arquivo)
{
    QProcess p;
    // The -layout switch keeps what stands side by side on the page on one text line, which the
    // line checks of the printed listing depend on. The last "-" sends the text to standard
    // output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    // A missing pdftotext, a timeout of 30 seconds or an error code all give an empty text. The
    // callers then fail on their first contains() check, so the tool has to be installed where
    // this test runs.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The records of a CSV text (";" between fields, quoted fields may hold line breaks), each as its
// fields.
QList<QStringList> registrosCsv(const QString& texto)
{
    QList<QStringList> out;
    QStringList campos;
    QString campo;
    // True while the reader is inside a quoted field. There the separator and line breaks are
    // plain text, and only a quote has a meaning.
    bool aspas = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (aspas) {
            // A doubled quote inside quotes is one literal quote, and the extra step of i skips
            // its second half. Reading "Entrega; ""urgente""" with its outer quotes, the last
            // three quotes are one such pair followed by the closing quote, giving Entrega;
            // "urgente". The test for a pair must come before the test for a closing quote, or the
            // field would end at the first inner quote.
            if (c == QLatin1Char('"') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('"')) campo += c, ++i;
            else if (c == QLatin1Char('"')) aspas = false;
            else campo += c;
        } else if (c == QLatin1Char('"')) {
            aspas = true;
        } else if (c == QLatin1Char(';')) {
            campos << campo;
            // Cleared for the next field; without this the following field would begin with the
            // text of this one.
            campo.clear();
        } else if (c == QLatin1Char('\r') && texto.mid(i, 2) == QLatin1String("\r\n")) {
            // A record ends only at CR followed by LF outside quotes, and its last field has no
            // separator after it, so it is added here. A lone CR or LF falls through to the last
            // branch and stays in the field.
            campos << campo;
            out << campos;
            campos.clear();
            campo.clear();
            ++i;
        } else {
            campo += c;
        }
    }
    // Text after the last CR LF is not returned. The caller checks that the file ends with that
    // pair, so no record gets lost here unnoticed.
    return out;
}

// Runs the preview a click opens; drive() acts on it while it is shown.
bool comVisualizacao(const std::function<void()>& abre, const std::function<void(QPrintPreviewDialog&)>& drive)
{
    bool viu = false;
    // Queued before the click, because the click blocks in the preview's own event loop and
    // nothing after abre() runs until the preview closes. The timer fires inside that loop. It
    // works on this function's locals, so abre() has to keep the loop running until the steps are
    // done.
    QTimer::singleShot(0, [&] {
        QPrintPreviewDialog* p = nullptr;
        (void)QTest::qWaitFor([&] {
            // The cast gives null while another dialog, such as the history screen itself, is the
            // active modal one, so the wait goes on until the preview is on top and visible.
            p = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            return p && p->isVisible();
        });
        // The preview did not show up within the wait. The function then returns false, and the
        // caller's QVERIFY turns that into a failure.
        if (!p) return;
        viu = true;
        drive(*p);
        // Closes the preview if drive() left it open; otherwise abre() would not return and the
        // test would hang.
        if (p->isVisible()) p->reject();
    });
    abre();
    return viu;
}

// Opens the history from the list screen (the button, the menu item or Ctrl+H) and runs `passos`.
void comHistorico(const std::function<void()>& abre, const std::function<void(TF_Parametros_Materiais_Historico&)>& passos)
{
    // Must exist before abre() runs, since opening the history blocks until the dialog is closed.
    // The steps run while the dialog is up.
    Roteiro roteiro([&](QDialog& d) {
        auto* h = qobject_cast<TF_Parametros_Materiais_Historico*>(&d);
        // A failed check here leaves only this lambda, not the test function. The failure is
        // recorded all the same, but the caller goes on after comHistorico(), so later code should
        // not rely on the steps having finished.
        QVERIFY(h);
        passos(*h);
    });
    abre();
    // Guards against a silent pass: if the screen did not open, none of the checks in the steps
    // would have run. It also fails when more than one dialog was scripted.
    QCOMPARE(roteiro.vezes, 1);
}

} // namespace

// Each test builds its own Ambiente first and its screens after it, so the screens are destroyed
// while the database is still there. Entries made through the application carry the login given to
// Ambiente, while statements run with executa() are recorded under postgres.
class TestHistorico : public QObject {
    Q_OBJECT
private slots:
    // libpq reads PGTZ when it connects and sets the session's time zone from it, so this has to
    // happen before the first connection. The database then reads and writes times in the same
    // zone whatever machine runs the test.
    void initTestCase() { qputenv("PGTZ", "America/Sao_Paulo"); }

    // ---- what the database records ----------------------------------------------------------------

    void saveChangingThreeColumnsIsOneEntry()
    {
        // The application logs in as this user, which is what the entry must name in the end.
        Ambiente a(QStringLiteral("carla_mendes"));
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        // Taken after the list is shown, so that only the save itself counts in the difference.
        const int antes = entradas(a);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            mudaTresColunas(tela, ed);
            QVERIFY(!ed.isVisible());
        });
        QCOMPARE(entradas(a), antes + 1);
        QString usuario, empresa;
        // The three changes come in the order the database recorded them, not in the order the
        // helper made them: the date is set last but stands second. Its previous value was null,
        // hence the empty text before the arrow.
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
            // The save is pressed with nothing edited. It still has to count as a success and
            // close the editor.
            QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
            QVERIFY(!ed.isVisible());
        });
        // This update has no WHERE, so it writes every record, each with its own values. A trigger
        // that recorded each UPDATE instead of each changed value would add entries here.
        a.executa("update quaro_mat.parametro_materiais set isenta_ipi = isenta_ipi, dias_vencimento = dias_vencimento");
        QCOMPARE(entradas(a), antes);
        // a value changed and changed back within one transaction leaves nothing either
        a.executa("begin; update quaro_mat.parametro_materiais set isenta_ipi = 1 where codigo_empresa = 1;"
                  " update quaro_mat.parametro_materiais set isenta_ipi = 0 where codigo_empresa = 1; commit");
        // Inside the transaction both updates are real changes, 0 to 1 and 1 to 0. Nothing may
        // remain once they are folded at the end, not even an entry without changes.
        QCOMPARE(entradas(a), antes);
    }

    // The save writes the record and the server refuses the commit: nothing of it stays.
    void failedSaveRecordsNothing()
    {
        Ambiente a;
        // A deferred constraint trigger runs at COMMIT, so the UPDATE and the history rows written
        // with it succeed first and are then rolled back together. An ordinary trigger would fail
        // at the UPDATE and would not exercise this path.
        a.executa("create function public.recusa() returns trigger language plpgsql as"
                  " $$ begin raise exception 'recusado na confirmação'; end $$;"
                  " create constraint trigger recusa after update on quaro_mat.parametro_materiais"
                  " deferrable initially deferred for each row execute function public.recusa()");
        ScopedDialogs dlg;
        // Collects the error the failed save raises, so that the test can look at its text.
        ErrosCapturados erros;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const int antes = entradas(a);
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
            mudaTresColunas(tela, ed);
            QVERIFY(ed.isVisible());   // the save failed: the editor stays open
        });
        // Exactly one message for one refused save. The text check after it makes sure that it is
        // the trigger's own error and not some other failure.
        QCOMPARE(erros.textos.size(), 1);
        QVERIFY2(erros.textos.first().contains(QLatin1String("recusado")), qPrintable(erros.textos.first()));
        // Reads the stored value, as the editor still shows what was typed. The refused save must
        // have left the 0 in place.
        QCOMPARE(registro(a, 1, "isenta_ipi"), QStringLiteral("0"));
        QCOMPARE(entradas(a), antes);
    }

    void deleteIsRecorded()
    {
        Ambiente a;
        const int antes = entradas(a);
        // Company 3 owns the record with id 2, as the expected changes show. A deleted record is
        // recorded column by column, each with its old value.
        a.executa("delete from quaro_mat.parametro_materiais where codigo_empresa = 3");
        QCOMPARE(entradas(a), antes + 1);   // its participant ranges went with it: one entry
        QString empresa;
        const QStringList mudancas = ultimaEntrada(a, nullptr, &empresa);
        QCOMPARE(empresa, QStringLiteral("3"));
        QVERIFY2(mudancas.contains(QStringLiteral("ID_PARAMETRO_MATERIAIS: 2 -> ")), qPrintable(mudancas.join('\n')));
        QVERIFY(mudancas.contains(QStringLiteral("CODIGO_EMPRESA: 3 -> ")));
        // A deletion has no new values, so every line ends right after the arrow. This covers the
        // participant ranges removed along with the record as well.
        for (const QString& m : mudancas) QVERIFY2(m.endsWith(QLatin1String(" -> ")), qPrintable(m));
    }

    void plainSqlOfAnotherLoginIsRecorded_data()
    {
        // Each row holds a statement, the company its entry must carry and the changes expected.
        // The "before" values of the record, range and group rows are those the test function sets
        // first: null, 2 and 1.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QStringList>("mudancas");
        QTest::newRow("record") << "update quaro_mat.parametro_materiais set dias_vencimento = 41 where codigo_empresa = 3"
                                << "3" << QStringList{"DIAS_VENCIMENTO:  -> 41"};
        // SET ROLE changes the current user but not the session user. The entry must still name
        // the login that connected, so the recording cannot go by the current user alone.
        QTest::newRow("after SET ROLE") << "set role quaro_user; update quaro_mat.parametro_materiais set dias_vencimento = 41"
                                           " where codigo_empresa = 3"
                                        << "3" << QStringList{"DIAS_VENCIMENTO:  -> 41"};
        // The range itself is found by the record's id, 2, and the entry has to carry that
        // record's company, 3. The number in the change name is the key of the range row.
        QTest::newRow("participant range")
            << "update quaro_mat.parametro_cotacao_participante set quantidade_participante = 5 where id_parametro_materiais = 2"
            << "3" << QStringList{"PARAMETRO_COTACAO_PARTICIPANTE.4.QUANTIDADE_PARTICIPANTE: 2 -> 5"};
        // The configuration row belongs to no company, so the entry's company is null and is
        // expected as empty text. Its columns carry no table prefix, just like those of the
        // record.
        QTest::newRow("configuration row") << "update quaro.config_quaro set faixa_numerica_ativar = 1"
                                           << "" << QStringList{"FAIXA_NUMERICA_ATIVAR: 0 -> 1"};
        // Groups are shared between companies, so the company is empty here too. The key joins
        // family and group with a slash: family 1, group 1 gives "1/1".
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
        // Puts known values in place, so the expected "before" texts do not depend on the sample
        // data. Each one differs from the value the tested statement writes; an equal value would
        // record nothing.
        a.executa("update quaro_mat.parametro_materiais set dias_vencimento = null where codigo_empresa = 3;"
                  " update quaro_mat.parametro_cotacao_participante set quantidade_participante = 2 where id_parametro_materiais = 2;"
                  " update quaro_mat.grupo set sequencial_linha = 1 where codigo_familia = 1 and codigo_grupo = 1");
        // Counted after the preparation, whose own entries must not be part of the difference.
        const int antes = entradas(a);
        // A second session with a real login of its own, outside the application. Its statement
        // text goes to the server in one call, so SET ROLE and the update that follows it share
        // one session.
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
        // A row added to a list is one change holding the row as JSON, not one change for each
        // column. The user name, not the numeric key, identifies it in the change name.
        a.executa("insert into quaro_mat.parametro_materiais_usuario_cp values (900, 'bruno_lima', 1)");
        QCOMPARE(ultimaEntrada(a).size(), 1);
        QVERIFY2(ultimaEntrada(a).first().startsWith(QLatin1String("PARAMETRO_MATERIAIS_USUARIO_CP.bruno_lima.*:  -> {")),
                 qPrintable(ultimaEntrada(a).first()));
        // The mirror case: the removed row stands before the arrow and nothing after it. Only the
        // ends of the text are checked, as the row's other values come from the sample.
        a.executa("delete from quaro_mat.material_saida_codbarras where codigo_empresa = 1 and codigo_material = 1001");
        QVERIFY(ultimaEntrada(a).first().startsWith(QLatin1String("MATERIAL_SAIDA_CODBARRAS.1001.*: {")));
        QVERIFY(ultimaEntrada(a).first().endsWith(QLatin1String("} -> ")));
    }

    // Lists changed hundreds of rows at a time (the material picker's include, a bulk delete): one
    // entry per transaction with every row beneath, in the order written, repeats folded.
    void bulkChangesOfAListAreOneEntry()
    {
        Ambiente a;
        // Creates the materials 900001 to 900300 outside the measured transaction, and the count
        // is taken only after it.
        a.executa("insert into quaro_mat.material (codigo_material, nome, codigo_familia, codigo_grupo)"
                  " select 900000 + g, 'Material ' || g, 1, 1 from generate_series(1, 300) g");
        const int antes = entradas(a);
        // 300 rows go in and the 50 above 900250 come out again, leaving 250 additions. Then 100
        // rows change from 0 to 1 and 40 of them change back, leaving 60 changes. Material 2001
        // ends where it began. The one entry must therefore hold 250 + 60 = 310 changes.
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
        // An added row keeps the values it was inserted with, so the kind is 0 even for the 60
        // rows changed later, whose change is listed on its own. The JSON keys stand shortest
        // first, as jsonb orders them, so renaming a column can move it within this text. The
        // first arg() fills both places of %1.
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
        // Checked before the loop, which indexes the list from 0 to 249.
        QCOMPARE(removidas.size(), 250);
        for (int g = 1; g <= 250; ++g) {
            const QString& r = removidas[g - 1];
            // All the codes have six digits, so sorting as text puts material 900000 + g at index
            // g - 1. The row is recorded as it was when deleted: kind 1 for the first 60 and 0 for
            // the rest. The comma in the searched text ends the number, so a 1 cannot match a
            // longer value.
            QVERIFY2(r.startsWith(QStringLiteral("MATERIAL_SAIDA_CODBARRAS.%1.*: {").arg(900000 + g))
                         && r.contains(QStringLiteral("\"tipo_codigo_barra\": %1,").arg(g <= 60 ? 1 : 0)) && r.endsWith(QLatin1String("} -> ")),
                     qPrintable(r));
        }

        // a list row whose key changed: removed and added under the same name, one change
        a.executa("update quaro_mat.parametro_materiais_usuario_cp set id_parametro_materiais_usuario = 77 where usuario = 'ana_souza'");
        // The third entry since the count was taken: the bulk transaction, the bulk delete and
        // this one.
        QCOMPARE(entradas(a), antes + 3);
        QCOMPARE(ultimaEntrada(a), QStringList{"PARAMETRO_MATERIAIS_USUARIO_CP.ana_souza.*:"
                                               " {\"usuario\": \"ana_souza\", \"codigo_empresa\": 1, \"id_parametro_materiais_usuario\": 1}"
                                               " -> {\"usuario\": \"ana_souza\", \"codigo_empresa\": 1, \"id_parametro_materiais_usuario\": 77}"});
    }

    void ordinaryLoginCannotWriteNorAlter_data()
    {
        // Three kinds of attempt: writing the history tables directly, altering or disabling what
        // records the changes, and calling the recording functions by hand. The last row repeats a
        // write under the role quaro_user, which must not have more rights here than the login
        // itself.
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
        // Makes an entry of company 3, the company whose history bruno_lima can read, so the
        // attempts have something within his sight to aim at.
        a.executa("update quaro_mat.parametro_materiais set dias_vencimento = 3 where codigo_empresa = 3");
        // Casts whole rows of both tables to text, so a changed value in any column or a missing
        // row makes the later comparison fail.
        const QString antes = a.valor("select string_agg(h::text || a::text, '') from quaro_mat.historico_parametro h"
                                      " join quaro_mat.historico_parametro_alteracao a using (id_historico)").toString();
        PgConnPtr bruno = a.db.connect(QStringLiteral("bruno_lima"));
        // Stays false when the statement goes through without an exception, which then fails the
        // check after the try block.
        bool recusou = false;
        try {
            exec(bruno.get(), sql);
        } catch (const std::exception& e) {
            // Missing rights give "permission denied", and altering a table that belongs to
            // someone else gives "must be owner". Another error, such as a mistake in the
            // statement, does not count as a refusal and fails with its own text.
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
        // The expected text is a comma followed by the companies seen, sorted as text.
        // carla_mendes may see companies 1 and 2 but gets ",1", as the sample has no entry of
        // company 2.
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
        // Adds an entry without a company. string_agg skips nulls, so it does not appear in the
        // list of companies and is counted separately at the end.
        a.executa("update quaro.config_quaro set faixa_numerica_ativar = 1");   // an installation-wide entry
        PgConnPtr c = a.db.connect(login);
        // The inner join needs read access to both tables, and an entry shows only if at least one
        // of its changes is visible too.
        const QString sql = QStringLiteral(
            "select ',' || coalesce(string_agg(distinct h.codigo_empresa::text, ',' order by h.codigo_empresa::text), '')"
            " from quaro_mat.historico_parametro h join quaro_mat.historico_parametro_alteracao a using (id_historico)");
        QString vistas;
        try {
            vistas = scalar(c.get(), sql).toString();
        } catch (const std::exception& e) {
            // Only a refusal by the server may be taken as "denied"; other errors fail the test
            // with their own text.
            QVERIFY2(QString::fromUtf8(e.what()).contains(QLatin1String("permission denied")), e.what());
            vistas = QStringLiteral("denied");
        }
        QCOMPARE(vistas, empresas);
        // A denied login is left out, because its second query would be refused as well and throw
        // outside the try block.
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
        // Made by postgres after carla_mendes's save, so it must be listed above it. It undoes one
        // of her three changes, which gives the same caption once in each direction.
        a.executa("update quaro_mat.parametro_materiais set isenta_ipi = 0 where codigo_empresa = 1");
        // The history opens for the record the list stands on, so the position is set explicitly
        // after the editor has closed.
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {1}));
        comHistorico([&] { tela.B_Historico->click(); }, [&](TF_Parametros_Materiais_Historico& h) {
            const QStringList l = linhas(h);
            QVERIFY2(l.size() > 6, qPrintable(l.join('\n')));
            // Two saves make six rows: a heading and one change for postgres, then a heading and
            // three changes for carla_mendes. The entries of the sample data follow below them,
            // which is why more than six rows are required first.
            QCOMPARE(l.mid(0, 6), (QStringList{"<quando>|postgres|||", "||Isenta IPI|Marcado|Desmarcado",
                                               "<quando>|carla_mendes|||", "||Isenta IPI|Desmarcado|Marcado",
                                               "||Data Início Transferências||15/03/2024",
                                               "||Imprime Prazo de Pagamento na Ordem Compra|Por Data Vencimento|Por Dias Vencimento"}));
            // linhas() hides the time, so its format, day/month/year with seconds, is checked here
            // on the model itself.
            QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                        .match(h.Modelo->item(0, 0)->text()).hasMatch());
            QVERIFY(h.windowTitle().contains(QLatin1String("1")));
        });
    }

    // Every stored column of the record and of the configuration row has a caption of its own in
    // the user's language: never its bare column name, never one another column reads alike.
    void everyStoredColumnHasItsOwnCaption_data()
    {
        // The last two columns hold the captions of the consumption period's start and end, which
        // differ only in the word in brackets and are compared exactly.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::newRow("Portuguese") << int(quaro::i18n::Portuguese) << "Período Consumo Compra (início)"
                                    << "Período Consumo Compra (fim)";
        QTest::newRow("Spanish") << int(quaro::i18n::Spanish) << "Período Consumo Compra (inicio)"
                                 << "Período Consumo Compra (fin)";
        QTest::newRow("English") << int(quaro::i18n::English) << "Purchase Consumption Period (start)"
                                 << "Purchase Consumption Period (end)";
    }
    void everyStoredColumnHasItsOwnCaption()
    {
        QFETCH(int, idioma);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        Ambiente a;
        quaro::i18n::LangDispatcher linguas;
        // Set before the screen is built, so the catalogue takes the captions from an editor that
        // is already in this language.
        linguas.setActiveLanguage(idioma);
        TF_Parametros_Materiais tela;
        const QList<TCatalogoHistorico::Coluna> colunas = TCatalogoHistorico::colunasGravadas();
        // Without a lower limit, an empty column list would let the loop below pass with nothing
        // checked.
        QVERIFY(colunas.size() > 160);
        const TCatalogoHistorico catalogo(tela.detalhe(), colunas);
        QHash<QString, QString> porLegenda;
        QStringList falhas;
        // Problems are collected instead of stopping at the first one, so a single run names all
        // the columns that need a caption.
        for (const TCatalogoHistorico::Coluna& c : colunas) {
            const QString legenda = catalogo.legenda(c.tabela, c.coluna, {});
            // A column name or an underscore inside the caption means that the internal name
            // leaked through. The test for two columns with one caption comes after it and goes by
            // comoSeLe(), so captions that differ only in case or accents count as the same.
            if (legenda.isEmpty() || legenda.contains(c.coluna) || legenda.contains(QLatin1Char('_')))
                falhas << c.coluna + QStringLiteral(": no caption");
            else if (porLegenda.contains(comoSeLe(legenda)))
                falhas << c.coluna + QStringLiteral(" reads as ") + porLegenda.value(comoSeLe(legenda)) + QStringLiteral(": ") + legenda;
            porLegenda.insert(comoSeLe(legenda), c.coluna);
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join('\n')));
        QCOMPARE(catalogo.legenda("PARAMETRO_MATERIAIS", "PERIODO_CONSUMO_INICIAL", {}), inicio);
        QCOMPARE(catalogo.legenda("PARAMETRO_MATERIAIS", "PERIODO_CONSUMO_FINAL", {}), fim);
        // The same words in two boxes: told apart by the switch of each.
        QVERIFY2(catalogo.legenda("PARAMETRO_MATERIAIS", "CODIGO_EMPRESA_LOCAL_ADTO", {}).contains(
                     tela.detalhe()->findChild<QAbstractButton*>(QStringLiteral("ckbGerarAdiantamentoDevolucao"))
                         ->text().remove(QLatin1Char('&'))),
                 qPrintable(catalogo.legenda("PARAMETRO_MATERIAIS", "CODIGO_EMPRESA_LOCAL_ADTO", {})));
        // The filter offers them all.
        QCOMPARE(catalogo.campos().size(), colunas.size() + 4);
    }

    void filterByColumnAndPeriod()
    {
        Ambiente a;
        // The value before this test's changes, needed to recognise the sample-to-12 change by
        // both its values.
        const QString amostra = registro(a, 1, "dias_vencimento");
        // Two columns change in one entry, so a filter on one of them has to hide the other change
        // and keep the heading.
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
        // Opens the screen with the keyboard shortcut; the key goes to the list window, which must
        // be shown by then.
        comHistorico([&] { QTest::keyClick(&tela, Qt::Key_H, Qt::ControlModifier); }, [&](TF_Parametros_Materiais_Historico& h) {
            auto* campo = h.cbCampo;
            campo->setCurrentIndex(campo->findText(QStringLiteral("Isenta IPI")));
            h.B_Filtra->click();
            QStringList l = linhas(h);
            // With one caption chosen, an entry comes down to its heading and a single change, so
            // the headings are at even positions and the changes at odd ones.
            for (int i = 1; i < l.size(); i += 2) QVERIFY2(l[i].startsWith(QLatin1String("||Isenta IPI|")), qPrintable(l[i]));
            QVERIFY(l.contains(QStringLiteral("||Isenta IPI|Desmarcado|Marcado")));
            QVERIFY(!l.contains(QStringLiteral("||Isenta IPI|Marcado|Desmarcado")));   // company 3's change

            campo->setCurrentIndex(campo->findText(QStringLiteral("Usuários Liberação Divergência NF")));
            h.B_Filtra->click();
            // the newest first: the user added here, then the sample's own
            QCOMPARE(linhas(h).mid(1, 1), QStringList{"||Usuários Liberação Divergência NF||carla_mendes"});
            QCOMPARE(linhas(h).filter(QStringLiteral("|Usuários Liberação Divergência NF|")).size(), 2);

            campo->setCurrentIndex(campo->findText(QStringLiteral("Dias para Vencimento")));
            // findText() gives -1 when the caption is not offered, and choosing that would leave
            // the filter without a column.
            QVERIFY(campo->currentIndex() > 0);
            h.B_Filtra->click();
            // the sample's record as loaded, 12 now, 13 dated a month back
            QCOMPARE(linhas(h).filter(QStringLiteral("|Dias para Vencimento|")).size(), 3);
            h.edtDe->setDate(QDate::currentDate().addDays(-7));
            h.B_Filtra->click();
            // The change to 13 is 40 days old and falls out of the last seven days. The load of
            // the sample and the change to 12 remain.
            QCOMPARE(linhas(h).filter(QStringLiteral("|Dias para Vencimento|")).size(), 2);
            QCOMPARE(linhas(h).filter(QStringLiteral("|Dias para Vencimento|") + amostra + QStringLiteral("|12")).size(), 1);
            // Opens the start again before moving the end. With the end 30 days back, only the
            // 40-day-old entry fits, the change from 12 to 13.
            h.edtDe->setDate(h.edtDe->minimumDate());
            h.edtAte->setDate(QDate::currentDate().addDays(-30));
            h.B_Filtra->click();
            QCOMPARE(linhas(h).filter(QStringLiteral("|Dias para Vencimento|")), QStringList{"||Dias para Vencimento|12|13"});
            // an inverted period is refused
            h.edtDe->setDate(QDate::currentDate());
            // The end is still 30 days back while the start is today. The screen answers with a
            // message, which must be the only one of the whole test.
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
            // The title ends with the company of the record the list stands on, which shows that
            // the menu item passes on the current row.
            QVERIFY(h.windowTitle().endsWith(QLatin1String(" 3")));
        });
    }

    // Values as the editor shows them, whoever changed them: codes with their descriptions, the
    // reservation time (a fraction of a day) as a time, the tolerance in its unit, a template's
    // text on one line, other companies' job moves, list rows known by what they hold.
    void valuesAsTheEditorShowsThem()
    {
        Ambiente a;
        a.executa("update quaro_mat.parametro_materiais set valor_tolerancia_prazo_pagto = 5, tipo_tolerancia_prazo_pagto = 'P'"
                  " where codigo_empresa = 1");
        a.executa("update quaro_mat.grupo set sequencial_linha = 3 where codigo_familia = 1 and codigo_grupo = 1");
        a.executa("update quaro_mat.parametro_cotacao_participante set quantidade_participante = 3 where id_param_cotacao_participante = 2");
        // This session logs in as ana_souza. The values must be shown in the same way although the
        // changes did not come from the editor.
        PgConnPtr bruno = a.db.connect(QStringLiteral("ana_souza"));
        // The reservation time is a fraction of a day: 0.3125 x 24 = 7.5 hours, shown as 07:30.
        // The tolerance changes its value and its unit in the same statement, and chr(10) puts a
        // line break into the subject template.
        exec(bruno.get(), "update quaro_mat.parametro_materiais set codigo_conta_contabil_tit = 1002, sequencial_especie_titulo_tit = 4,"
                          " brc_bloqueio_recepcao_setor = 2, brc_bloqueio_recepcao_motivo = 2, id_auto_texto_cotacao = 5,"
                          " hr_execucao_reserva = 0.3125, numero_job_reserva = 77, tipo_tolerancia_prazo_pagto = 'D',"
                          " valor_tolerancia_prazo_pagto = 10, devolucao_financeira_default = 'TR', percentual_desconto_custo = 4.5,"
                          " formato_assunto_mail = 'Cotação <numero_processo>' || chr(10) || 'segunda linha'"
                          " where codigo_empresa = 1");
        exec(bruno.get(), "update quaro_mat.material_saida_codbarras set tipo_codigo_barra = 1 where codigo_empresa = 1 and codigo_material = 1001");
        // Recorded without a company, yet it must appear in the history opened for company 1.
        exec(bruno.get(), "update quaro_mat.grupo set sequencial_linha = 4 where codigo_familia = 1 and codigo_grupo = 1");
        // a range changed, then removed: known by the range it had
        exec(bruno.get(), "update quaro_mat.parametro_cotacao_participante set quantidade_participante = 4 where id_param_cotacao_participante = 2");
        // Comes after the change to 4 participants, so the text of the removed range must say 4.
        exec(bruno.get(), "delete from quaro_mat.parametro_cotacao_participante where id_param_cotacao_participante = 2");
        // the reservation time moved on another company's record
        exec(bruno.get(), "update quaro_mat.parametro_materiais set hr_execucao_reserva = 0.75 where codigo_empresa = 3");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {1}));
        // Ordered by code, so 1002 is the first part and 1003 the second. The record went from
        // 1003 to 1002, which is why the expected text further down takes the parts in reverse
        // order.
        const QString conta = a.valor("select string_agg(conta || ' - ' || descricao, '|' order by codigo_conta_contabil)"
                                      " from quaro_fis.conta_contabil where codigo_conta_contabil in (1003, 1002)").toString();
        comHistorico([&] { tela.B_Historico->click(); }, [&](TF_Parametros_Materiais_Historico& h) {
            // The captions are asked from the screen's own catalogue, so these checks concern the
            // values and do not break when a caption is reworded.
            const QString contaTitulo = h.catalogo().legenda("PARAMETRO_MATERIAIS", "CODIGO_CONTA_CONTABIL_TIT", {});
            QVERIFY2(comoSeLe(contaTitulo).startsWith(QStringLiteral("conta contabil")), qPrintable(contaTitulo));
            QCOMPARE(mudanca(h, contaTitulo), conta.section('|', 1, 1) + '|' + conta.section('|', 0, 0));
            QCOMPARE(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "SEQUENCIAL_ESPECIE_TITULO_TIT", {})),
                     QStringLiteral("DP - Duplicata|BL - Boleto Bancário"));
            QCOMPARE(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "BRC_BLOQUEIO_RECEPCAO_SETOR", {})),
                     QStringLiteral("10 - Controle de Qualidade|20 - Recebimento de Materiais"));
            QCOMPARE(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "BRC_BLOQUEIO_RECEPCAO_MOTIVO", {})),
                     QStringLiteral("100 - Aguardando Análise Laboratorial|101 - Lote em Quarentena"));
            QCOMPARE(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "ID_AUTO_TEXTO_COTACAO", {})),
                     QStringLiteral("1 - Convite de Cotação|5 - Processo de Compra Web"));
            // Company 3's time was changed later than this one, yet the newest row under this
            // caption is still company 1's own move to 07:30.
            QCOMPARE(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "HR_EXECUCAO_RESERVA", {})), QStringLiteral("|07:30"));
            QCOMPARE(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "NUMERO_JOB_RESERVA", {})), QStringLiteral("|77"));
            // Each side is shown in the unit that was valid with it: the old 5 as a percentage,
            // the new 10 in days. Formatting both with the unit stored now would give the old
            // value in days.
            QCOMPARE(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "VALOR_TOLERANCIA_PRAZO_PAGTO", {})),
                     QStringLiteral("5,0%|10 dia(s)"));
            QCOMPARE(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "TIPO_TOLERANCIA_PRAZO_PAGTO", {})),
                     QStringLiteral("Percentual|Dias"));
            QCOMPARE(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "PERCENTUAL_DESCONTO_CUSTO", {})),
                     QStringLiteral("3,65|4,5"));
            // Only the codes are fixed; for each of them some description must follow, whatever
            // its wording.
            QVERIFY2(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "DEVOLUCAO_FINANCEIRA_DEFAULT", {}))
                         .contains(QRegularExpression(QStringLiteral("^AB - \\w.*\\|TR - \\w"))),
                     qPrintable(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "DEVOLUCAO_FINANCEIRA_DEFAULT", {}))));
            const QString assunto = mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "FORMATO_ASSUNTO_MAIL", {}));
            // The line break is shown as a pilcrow, so a value of several lines stays on one row.
            // The old value comes from the sample and is not checked.
            QVERIFY2(assunto.endsWith(QStringLiteral("|Cotação <numero_processo> ¶ segunda linha")), qPrintable(assunto));
            // The lists.
            QCOMPARE(mudanca(h, QStringLiteral("Materiais com Leitura Obrigatória do Código de Barras (1001 - %1): Tipo do Código de Barras")
                                    .arg(a.valor("select nome from quaro_mat.material where codigo_material = 1001").toString())),
                     QStringLiteral("Simples|Prefixo 2"));
            // The screen names the group "1.1" with its description, while the database keeps the
            // key as "1/1".
            QCOMPARE(mudanca(h, QStringLiteral("Linha de Produto do Grupo 1.1 - Rolamentos")),
                     QStringLiteral("30 - Peças de Reposição|40 - Embalagens"));
            // The range has several changes, and the newest one, from 3 to 4, is found first. Its
            // name uses the limits of the range although the row no longer exists.
            QCOMPARE(mudanca(h, QStringLiteral("Faixas de Participantes da Cotação (De 10.000,01 a 100.000,00): Quantidade de Participantes")),
                     QStringLiteral("3|4"));
            QVERIFY(linhas(h).contains(QStringLiteral("||Faixas de Participantes da Cotação|De 10.000,01 a 100.000,00: 4 participante(s)|")));
            // Nothing shows an internal name or an id where a user looks for a caption.
            for (int r = 0; r < h.Modelo->rowCount(); ++r)
                QVERIFY2(!h.Modelo->item(r, 2)->text().contains(QLatin1Char('_')), qPrintable(h.Modelo->item(r, 2)->text()));
        });
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {3}));
        comHistorico([&] { tela.B_Historico->click(); }, [&](TF_Parametros_Materiais_Historico& h) {
            // 0.75 of a day is 18:00. It is read here from company 3's own history.
            QCOMPARE(mudanca(h, h.catalogo().legenda("PARAMETRO_MATERIAIS", "HR_EXECUCAO_RESERVA", {})), QStringLiteral("|18:00"));
        });
        QVERIFY(dlg->asked.isEmpty());
    }

    // Printed through the module's listing and exported as CSV: the PDF and the file read back.
    void printedAndExportedContent()
    {
        Ambiente a;
        // A separator and quotes inside one value, to test the quoting of the CSV.
        a.executa("update quaro_mat.parametro_materiais set isenta_ipi = 1, complemento_titulo = 'Entrega; \"urgente\"'"
                  " where codigo_empresa = 1");
        // Two values that a spreadsheet could take for a formula, one starting with "=" and one
        // with a tab in front of it. The first also replaces the text of the previous statement,
        // so that text appears once as new and once as old value.
        a.executa("update quaro_mat.parametro_materiais set complemento_titulo = '=HYPERLINK(\"http://x\")',"
                  " obs_solicitacao_automatica = chr(9) || '=1+1', codigo_conta_contabil_tit = 1002 where codigo_empresa = 1");
        // A distinctive text, so that finding it anywhere in the PDF or in the CSV proves a leak.
        a.executa("update quaro_mat.parametro_materiais set senha_invoicecare = 'Segredo#Historico' where codigo_empresa = 1");
        ScopedDialogs dlg;
        ErrosCapturados erros;
        quaro::framework::RegistraListagens();
        // The checks of QtTest return from the function when they fail. The destructor resets the
        // printing hook on that path too, so the tests that follow do not inherit it.
        struct Restaura { ~Restaura() { quaro::framework::setImprimeListagem({}); } } restaura;
        QTemporaryDir pasta;
        // The question for a file name is shared by the whole process. The earlier one is kept
        // here and put back by volta, which is destroyed before the temporary folder that the
        // replacement refers to.
        const quaro::framework::PerguntaArquivo anterior = quaro::framework::perguntaArquivo();
        quaro::framework::perguntaArquivo() = [&](QWidget*, const QString&, const QString&, const QString&) {
            return pasta.filePath(QStringLiteral("h.pdf"));
        };
        struct Volta {
            quaro::framework::PerguntaArquivo p;
            ~Volta() { quaro::framework::perguntaArquivo() = p; }
        } volta{anterior};
        TF_Parametros_Materiais tela;
        mostra(tela);
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {1}));
        // Filled while the history is open and used after it has closed, when the two files are
        // read back.
        QString contaTitulo, titulo, obs, senha;
        comHistorico([&] { tela.B_Historico->click(); }, [&](TF_Parametros_Materiais_Historico& h) {
            contaTitulo = h.catalogo().legenda("PARAMETRO_MATERIAIS", "CODIGO_CONTA_CONTABIL_TIT", {});
            senha = h.catalogo().legenda("PARAMETRO_MATERIAIS", "SENHA_INVOICECARE", {});
            // a secret: its change is there, its values are not
            QCOMPARE(mudanca(h, senha), QStringLiteral("(valor protegido)|(valor protegido)"));
            obs = h.catalogo().legenda("PARAMETRO_MATERIAIS", "OBS_SOLICITACAO_AUTOMATICA", {});
            titulo = h.windowTitle();
            // The preview opens on top of the history screen, so this runs one modal dialog inside
            // another. Its save action asks for the file name through the replaced question and so
            // writes h.pdf.
            QVERIFY(comVisualizacao([&] { h.B_Imprime->click(); }, [&](QPrintPreviewDialog& p) {
                p.findChild<QAction*>(QStringLiteral("SalvaPdf"))->trigger();
            }));
            // The CSV export asks through a hook of the screen itself, separate from the one used
            // for the PDF.
            h.perguntaArquivo = [&](QWidget*) { return pasta.filePath(QStringLiteral("h.csv")); };
            h.B_Exporta->click();
        });
        QVERIFY2(erros.textos.isEmpty(), qPrintable(erros.textos.join('\n')));

        // The PDF: the five titles and each change on its line, with both values.
        const QString pdf = textoDoPdf(pasta.filePath(QStringLiteral("h.pdf")));
        QVERIFY2(pdf.contains(QStringLiteral("Listagem ") + titulo), qPrintable(pdf));
        QVERIFY2(QRegularExpression(QStringLiteral("Data/Hora\\s+Usuário\\s+Campo\\s+Valor Anterior\\s+Valor Novo")).match(pdf).hasMatch(),
                 qPrintable(pdf));
        const QStringList linhasPdf = pdf.split(QLatin1Char('\n'));
        // Looks for the parts in this order within one line, with only white space between them,
        // so a caption on one line and its value on another do not match. The parts are escaped
        // because texts like "(valor protegido)" hold characters with a meaning in a pattern.
        const auto linhaCom = [&](const QStringList& partes) {
            QStringList escapadas;
            for (const QString& p : partes) escapadas << QRegularExpression::escape(p);
            return !linhasPdf.filter(QRegularExpression(escapadas.join(QStringLiteral("\\s+")))).isEmpty();
        };
        QVERIFY2(linhaCom({QStringLiteral("Isenta IPI"), QStringLiteral("Desmarcado"), QStringLiteral("Marcado")}), qPrintable(pdf));
        QVERIFY2(linhaCom({contaTitulo, QStringLiteral("1106 - Títulos a Receber - Devoluções"),
                           QStringLiteral("1105 - Adiantamentos a Fornecedores")}),
                 qPrintable(pdf));
        QVERIFY2(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\s+postgres")).match(pdf).hasMatch(),
                 qPrintable(pdf));
        QVERIFY2(linhaCom({senha, QStringLiteral("(valor protegido)"), QStringLiteral("(valor protegido)")}), qPrintable(pdf));
        QVERIFY(!pdf.contains(QLatin1String("Segredo#Historico")));

        // The CSV: every change with its save's time and login, quotes doubled, formulas kept as text.
        QFile f(pasta.filePath(QStringLiteral("h.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));   // the byte order mark spreadsheets look for
        QVERIFY(bytes.endsWith("\r\n"));
        // The byte order mark is three bytes long and is cut off; otherwise it would become part
        // of the first title.
        const QList<QStringList> registros = registrosCsv(QString::fromUtf8(bytes.mid(3)));
        QCOMPARE(registros.first(), (QStringList{"Data/Hora", "Usuário", "Campo", "Valor Anterior", "Valor Novo"}));
        const QRegularExpression quando(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
        // Time and login must be filled in every record, unlike on the screen, where only the
        // heading row has them. A sheet can then be sorted or filtered without losing track of who
        // made a change. The check for five fields also makes the later access to r[4] valid.
        for (const QStringList& r : registros.mid(1)) {
            QCOMPARE(r.size(), 5);
            QVERIFY2(quando.match(r[0]).hasMatch() && r[1] == QLatin1String("postgres"), qPrintable(r.join(';')));
        }
        // Compares from the third field on, as the time differs from run to run.
        const auto tem = [&](const QStringList& mudanca) {
            for (const QStringList& r : registros)
                if (r.mid(2) == mudanca) return true;
            return false;
        };
        QVERIFY(tem({"Isenta IPI", "Desmarcado", "Marcado"}));
        QVERIFY(tem({senha, "(valor protegido)", "(valor protegido)"}));
        QVERIFY(!bytes.contains("Segredo#Historico"));
        // Quotes doubled inside quotes; formulas kept as text, also behind a tab.
        QVERIFY(tem({"Complemento Título", "", "Entrega; \"urgente\""}));
        // The apostrophe in front makes a spreadsheet keep the value as text. The old value in the
        // same record shows the previous text unchanged.
        QVERIFY(tem({"Complemento Título", "Entrega; \"urgente\"", "'=HYPERLINK(\"http://x\")"}));
        // Checks the raw bytes, not the parsed fields, so a mistake that the reader above would
        // also accept is still noticed.
        QVERIFY(bytes.contains("\"Entrega; \"\"urgente\"\"\";\"'=HYPERLINK(\"\"http://x\"\")\"\r\n"));
        QVERIFY(tem({obs, "Solicitação gerada automaticamente pelo ponto de reposição.", "'\t=1+1"}));
        QVERIFY(tem({contaTitulo, "1106 - Títulos a Receber - Devoluções", "1105 - Adiantamentos a Fornecedores"}));
        // A template's text whole, line breaks and all.
        bool textoInteiro = false;
        // The screen puts such a text on one line, whereas the file must keep its line breaks
        // inside the quoted field.
        for (const QStringList& r : registros)
            textoInteiro = textoInteiro || (r[4].contains(QLatin1String("Prezado Fornecedor")) && r[4].contains(QLatin1Char('\n')));
        QVERIFY(textoInteiro);
    }

    // The screen: the buttons of every screen, columns wide enough for their titles, long values
    // whole in their tooltips.
    void screenLikeTheOthers()
    {
        Ambiente a;
        // The text has 20 characters and is repeated 30 times, so the value is 600 characters
        // long, far more than its column can show.
        a.executa("update quaro_mat.parametro_materiais set formato_mensagem_web = repeat('Prezado fornecedor, ', 30)"
                  " where codigo_empresa = 1");
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {1}));
        comHistorico([&] { tela.B_Historico->click(); }, [&](TF_Parametros_Materiais_Historico& h) {
            QCOMPARE(h.B_Sair->text(), QStringLiteral("&Sair"));
            for (QToolButton* b : {h.B_Imprime, h.B_Exporta, h.B_Sair}) {
                QVERIFY2(!b->icon().isNull(), qPrintable(b->text()));
                QCOMPARE(b->height(), h.B_Imprime->height());
                QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
            }
            QHeaderView* cab = h.grdHistorico->horizontalHeader();
            // The size hint of a section is the width its title needs, so no title may be cut off
            // at the initial widths.
            for (int c = 0; c < h.Modelo->columnCount(); ++c)
                QVERIFY2(cab->sectionSize(c) >= cab->sectionSizeHint(c), qPrintable(h.Modelo->headerData(c, Qt::Horizontal).toString()));
            // Time and login whole.
            const QFontMetrics fm(h.grdHistorico->font());
            QVERIFY(h.grdHistorico->columnWidth(0) >= fm.horizontalAdvance(h.Modelo->item(0, 0)->text()));
            // A value too long for its column shows whole in its tooltip.
            bool viu = false;
            for (int r = 0; r < h.Modelo->rowCount(); ++r)
                if (h.Modelo->item(r, 4)->text().startsWith(QLatin1String("Prezado fornecedor"))) {
                    // The tooltip must hold all 30 repetitions, down to the space at the end.
                    QCOMPARE(h.Modelo->item(r, 4)->toolTip(), QString("Prezado fornecedor, ").repeated(30));
                    viu = true;
                }
            // Fails when no row held the long text; without it the loop could end with no tooltip
            // checked.
            QVERIFY(viu);
        });
    }
};

QTEST_MAIN(TestHistorico)
#include "test_parameters_historico.moc"
