// Comparing two companies' parameters, copying chosen settings from one to another, and carrying
// them between installations in a file: what the grid shows for each kind of setting, a copy that
// passes (history, jobs), one refused by a rule or by a foreign code (nothing written), the rights
// the database holds, files from another database, older, newer, damaged and hostile files, the
// comparison screen of the list and the host's command line.
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Comparacao.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "parameters/U_Parametros_Materiais_Transferencia.h"
#include "editor_modal.h"
#include "parametros_ambiente.h"
#include "platform/db/DatabaseError.h"
#include "platform/i18n/LangDispatcher.h"
#include "framework/ListagemIntf.h"
#include "framework/U_Relatorio_Default.h"
#include "lookup/C_PesquisaGlobalBase.h"
#include "scripteddialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <functional>

using namespace quaro::test;
using namespace quaro::test::parametros;
namespace tp = transferencia_parametros;

namespace {

// Counts the history of every company together, so the figure means something only as a
// difference: tests take it before the copy and expect it unchanged or one higher afterwards.
int entradas(const Ambiente& a)
{
    return a.valor(QStringLiteral("select count(*) from quaro_mat.historico_parametro")).toInt();
}

// Everything of a company's record and lists, as text: what "nothing was written" compares.
QString retrato(const Ambiente& a, int empresa)
{
    // The four parts are joined into one text. Each list falls back to '[]', because in SQL a null
    // part would turn the entire text null; the record's own part has no such fallback, so the
    // company needs a record for the comparison to mean something. The version column is left out
    // since it may move without a setting changing. The ordering inside each list keeps equal
    // lists equal as text, and the last part counts the jobs of the whole database, not of one
    // company.
    return a.valor(QStringLiteral(
                       "select (select to_jsonb(p) - 'versao_registro' from quaro_mat.parametro_materiais p where p.codigo_empresa = %1)::text"
                       " || (select coalesce(jsonb_agg(x order by x.valor_inicial), '[]') from quaro_mat.parametro_cotacao_participante x"
                       "      join quaro_mat.parametro_materiais p using (id_parametro_materiais) where p.codigo_empresa = %1)::text"
                       " || (select coalesce(jsonb_agg(u order by u.usuario), '[]') from quaro_mat.parametro_materiais_usuario_cp u"
                       "      where u.codigo_empresa = %1)::text"
                       " || (select coalesce(jsonb_agg(s order by s.codigo_material), '[]') from quaro_mat.material_saida_codbarras s"
                       "      where s.codigo_empresa = %1)::text"
                       " || (select count(*) from quaro.job)::text")
                       .arg(empresa))
        .toString();
}

// Where two long texts part (for a failure's message).
QString diferencaDeTexto(const QString& a, const QString& b)
{
    // Stops at the first differing character or at the end of the shorter text, so a text that
    // merely continues the other parts where the shorter one ends.
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i)) ++i;
    // Shows 160 characters of each text from 60 before the parting point: with a difference at
    // 200, characters 140 to 299. The lower bound of 0 covers a difference near the start.
    return QStringLiteral("...%1 <> ...%2").arg(a.mid(qMax(0, i - 60), 160), b.mid(qMax(0, i - 60), 160));
}

// The catalogue of the editor's captions, as the screens build it.
struct Catalogo {
    // Declared before the catalogue because the catalogue is initialised from this screen's
    // editor. Members are destroyed in reverse, so the catalogue also goes before the editor it
    // was built on; swapping the two fields would break both.
    TF_Parametros_Materiais tela;
    TCatalogoHistorico catalogo{tela.detalhe(), TCatalogoHistorico::colunasGravadas()};
};

// A setting is found by table and column with an empty row key, a list row by table and row key
// with an empty column. The pointer leads into the caller's list, so the list must stay alive and
// unchanged while it is used; null means there is no such entry.
const tp::Item* item(const QList<tp::Item>& itens, const QString& tabela, const QString& coluna, const QString& linha = {})
{
    for (const tp::Item& i : itens)
        if (i.tabela == tabela && i.coluna == coluna && i.linha == linha) return &i;
    return nullptr;
}

// Names what differs, in the order of the comparison: a setting by its column, a list row as
// table, '#', row key. Callers compare against an ordered list, so a change of order in the
// comparison shows up here as a failure too.
QStringList diferencas(const QList<tp::Item>& itens)
{
    QStringList out;
    for (const tp::Item& i : itens)
        if (!i.igual) out << (i.coluna.isEmpty() ? i.tabela + QLatin1Char('#') + i.linha : i.coluna);
    return out;
}

// Turns short names into the keys that the copy takes. A name that already holds '|' passes as it
// stands, which is how a whole list is chosen ("PARAMETRO_COTACAO_PARTICIPANTE|", nothing after
// the bar); a bare name such as "ISENTA_IPI" becomes a key of the company's record. Settings of
// the configuration table don't fit either short form, and the test that needs them builds their
// keys itself.
QSet<QString> escolhas(std::initializer_list<const char*> colunas)
{
    QSet<QString> out;
    for (const char* c : colunas) {
        const QString s = QString::fromLatin1(c);
        out.insert(s.contains(QLatin1Char('|')) ? s : TCatalogoHistorico::chave(tp::TabelaRegistro, s));
    }
    return out;
}

// Takes no connection, so the calling test must have its environment open first. The reading comes
// back as a map keyed by the company's code as text, and a company missing from it would be
// exported as an empty set rather than fail here.
QByteArray exporta(int empresa)
{
    Catalogo c;
    // A catalogue of its own is built for each export, so the bytes don't depend on the one the
    // test goes on using to read them.
    const QMap<QString, tp::Conjunto> lidos = tp::Le({empresa});
    return tp::ParaArquivo(lidos.value(QString::number(empresa)), c.catalogo);
}

// A file's JSON with one setting's value replaced.
QByteArray comValor(const QByteArray& arquivo, const QString& coluna, const QJsonValue& valor)
{
    // Qt's JSON containers are values: the array and each object taken out below are copies, so an
    // edit reaches the result only because the object is put back into the array and the array
    // back into the root.
    QJsonObject raiz = QJsonDocument::fromJson(arquivo).object();
    QJsonArray configuracoes = raiz.value(QLatin1String("configuracoes")).toArray();
    for (int i = 0; i < configuracoes.size(); ++i) {
        QJsonObject o = configuracoes.at(i).toObject();
        // A column that isn't in the file changes nothing and raises nothing; the caller gets the
        // same content back, only laid out anew.
        if (o.value(QLatin1String("coluna")).toString() != coluna) continue;
        o.insert(QStringLiteral("valor"), valor);
        // The entry's "codigo" came with the old value, so it is removed along with it and the
        // edited entry speaks only through "valor".
        o.remove(QStringLiteral("codigo"));
        configuracoes.replace(i, o);
    }
    raiz.insert(QStringLiteral("configuracoes"), configuracoes);
    return QJsonDocument(raiz).toJson();
}

// The settings rows the comparison grid shows (not the pages' nodes): caption, source, destination,
// and whether it stands out as a difference.
struct LinhaDaGrade {
    // The three texts are copies and stay good after the grid changes, unlike the item pointer
    // below.
    QString legenda, origem, destino;
    bool destacada = false;
    // Belongs to the model. Once the grid is filled again the pointer may no longer be valid, so
    // tests read the rows again before ticking one.
    QStandardItem* item = nullptr;
};
QList<LinhaDaGrade> linhasDaGrade(const QStandardItemModel& m)
{
    QList<LinhaDaGrade> out;
    // A std::function rather than a plain auto lambda, because the walk has to call itself by name
    // for the nodes below.
    std::function<void(const QStandardItem*)> percorre = [&](const QStandardItem* no) {
        for (int r = 0; r < no->rowCount(); ++r) {
            QStandardItem* f = no->child(r, 0);
            // Tells a grouping node from a setting: it has children, or its caption is bold. The
            // bold test matters for a node left without rows, which would otherwise be taken for a
            // setting; descending into it simply adds nothing.
            if (f->hasChildren() || f->font().bold()) {
                percorre(f);
                continue;
            }
            // Columns 1 and 2 of a setting must hold items, as they are read without a check. An
            // item with no background set has the NoBrush style, so any other style counts as
            // highlighted.
            out.append({f->text(), no->child(r, 1)->text(), no->child(r, 2)->text(), f->background().style() != Qt::NoBrush, f});
        }
    };
    percorre(m.invisibleRootItem());
    return out;
}

// What the host says on standard error, and how it ends.
struct SaidaDoHost {
    // Stays -1 when the process didn't start, didn't end in time or crashed, so a test expecting a
    // real exit code fails instead of reading a chance value.
    int codigo = -1;
    QString erro;
};
// Runs the real executable as a separate process, connected to the test's database under the login
// given, which lets a test see the rights of that login and the exit code a script would get.
SaidaDoHost host(const FreshDb& db, const QString& usuario, const QStringList& argumentos)
{
    QProcess p;
    p.start(QStringLiteral(QUARO_HOST), QStringList{QStringLiteral("--conninfo"), QStringLiteral("dbname=%1 user=%2").arg(db.name(), usuario)}
                                            + argumentos);
    // False covers a program that couldn't be started as well as one still running after two
    // minutes; in the second case the QProcess destructor kills it on return. The error text is
    // lost either way, so the caller sees only -1.
    if (!p.waitForFinished(120000)) return {};
    // The exit code has a meaning only after a normal end, hence the -1 for a crash.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// The tests follow one path: a set of parameters is read from the database or from a file,
// compared item by item or copied to a company by chosen keys, and the result is checked in the
// database itself rather than through the code under test. Each test opens an environment or
// database of its own, so none relies on what another wrote. Company 1 is usually the source and
// company 3 the target. A slot ending in _data supplies the rows for the slot of the same name.
class TestParametersComparacao : public QObject {
    Q_OBJECT

private slots:
    // ---- comparing ------------------------------------------------------------------------------

    void registrosIguaisNaoMostramDiferenca()
    {
        // The environment comes before the catalogue in these tests on purpose: the catalogue
        // holds a live screen, and with this order the screen is destroyed while the environment
        // still exists.
        Ambiente a;
        Catalogo c;
        // The same record read back from its own file: every setting and list row compares equal.
        const tp::Conjunto arquivo = tp::LeArquivo(exporta(1), c.catalogo);
        tp::Conjunto banco = tp::Le({1}).value(QStringLiteral("1"));
        const QList<tp::Item> itens = tp::Compara(arquivo, banco, c.catalogo, c.tela.detalhe());
        // Guards the check that follows: a comparison that returned nothing would have no
        // differences either and would pass for the wrong reason.
        QVERIFY(itens.size() > 150);
        QCOMPARE(diferencas(itens).join(QLatin1Char(',')), QString());
    }

    void cadaTipoDeConfiguracaoDifereUmaVez()
    {
        Ambiente a;
        Catalogo c;
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        // Starts as a copy of the source, so the six changes below are the only possible
        // differences, whatever the sample data holds. They are made in memory; the database isn't
        // touched.
        tp::Conjunto destino = origem;
        destino.registro[QStringLiteral("ISENTA_IPI")] = QStringLiteral("1");                 // flag
        destino.registro[QStringLiteral("TAMANHO_MAXIMO_ANEXO")] = QStringLiteral("25");      // number
        destino.registro[QStringLiteral("REQUISICAO_SAIDA")] = QStringLiteral("11");          // code with description
        // A time of day is held as a fraction of a day: 0.3541666666666667 x 24 = 8.5 hours, which
        // the comparison must show as 08:30.
        destino.registro[QStringLiteral("HR_EXECUCAO_RESERVA")] = QStringLiteral("0.3541666666666667");   // time of day
        destino.registro[QStringLiteral("EMPENHO_OBJETO_COMPRA_DIRETA")] = QStringLiteral("I");           // radio
        destino.listas[tp::ListaUsuarios].insert(QStringLiteral("bruno_lima"), QJsonObject{{QStringLiteral("usuario"), QStringLiteral("bruno_lima")}});
        const QList<tp::Item> itens = tp::Compara(origem, destino, c.catalogo, c.tela.detalhe());
        // The order expected is that of the comparison, not that of the edits above: the
        // attachment size was changed second and comes out fourth.
        QCOMPARE(diferencas(itens), (QStringList{QStringLiteral("ISENTA_IPI"), QStringLiteral("REQUISICAO_SAIDA"),
                                                 QStringLiteral("EMPENHO_OBJETO_COMPRA_DIRETA"), QStringLiteral("TAMANHO_MAXIMO_ANEXO"),
                                                 QStringLiteral("HR_EXECUCAO_RESERVA"),
                                                 tp::ListaUsuarios + QStringLiteral("#bruno_lima")}));
        // Gives caption, source and destination in one text. A setting that isn't in the
        // comparison yields an empty text, so it fails the check instead of dereferencing null.
        const auto mostra = [&](const char* coluna) {
            const tp::Item* i = item(itens, tp::TabelaRegistro, QString::fromLatin1(coluna));
            return i ? i->legenda + QLatin1Char('|') + i->origem + QLatin1Char('|') + i->destino : QString();
        };
        QCOMPARE(mostra("ISENTA_IPI"), QStringLiteral("Isenta IPI|Desmarcado|Marcado"));
        QCOMPARE(mostra("TAMANHO_MAXIMO_ANEXO"), QStringLiteral("Tamanho Máximo Anexo(Mega)|10|25"));
        QCOMPARE(mostra("REQUISICAO_SAIDA"), QStringLiteral("Requisição|10 - Requisição de Material|11 - Aplicação Direta"));
        QCOMPARE(mostra("EMPENHO_OBJETO_COMPRA_DIRETA"), QStringLiteral("Distribuição Financeira|Única|Por Item"));
        // Only the destination's end of the text is fixed, because the source's time comes from
        // the sample and isn't what this test sets.
        QVERIFY2(mostra("HR_EXECUCAO_RESERVA").endsWith(QLatin1String("|08:30")), qPrintable(mostra("HR_EXECUCAO_RESERVA")));
        const tp::Item* usuario = item(itens, tp::ListaUsuarios, {}, QStringLiteral("bruno_lima"));
        QVERIFY(usuario);
        // The row was added to the destination alone, so the source side is empty and the
        // destination side shows the user.
        QCOMPARE(usuario->origem, QString());
        QCOMPARE(usuario->destino, QStringLiteral("bruno_lima"));
        // A list row carries the key of its whole list, with nothing after the bar: lists are
        // chosen and copied as a unit, not row by row.
        QCOMPARE(usuario->escolha, tp::ListaUsuarios + QLatin1Char('|'));
        // grouped by the editor's pages
        QCOMPARE(item(itens, tp::TabelaRegistro, QStringLiteral("TAMANHO_MAXIMO_ANEXO"))->paginas.first(), QStringLiteral("Compras"));
        QCOMPARE(usuario->paginas, (QStringList{QStringLiteral("Compras"), QStringLiteral("Usuários")}));
    }

    // ---- copying --------------------------------------------------------------------------------

    void copiaQuePassaGravaUmaEntradaDoUsuario()
    {
        Ambiente a;
        Catalogo c;
        // Must be read before the copy, since the check below is on the difference.
        const int antes = entradas(a);
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        // Mixes a number, a flag, a code, a switch with the percentage beside it and a whole list,
        // to show that one call handles them together and leaves one trace in the history.
        const tp::Resultado r = tp::Copia(origem, 3, escolhas({"TAMANHO_MAXIMO_ANEXO", "ISENTA_IPI", "REQUISICAO_SAIDA",
                                                                "DESCONTO_AUTOMATICO_CUSTO", "PERCENTUAL_DESCONTO_CUSTO",
                                                                "PARAMETRO_COTACAO_PARTICIPANTE|"}),
                                          c.catalogo);
        QVERIFY2(r.gravado, qPrintable(r.mensagem()));
        QCOMPARE(registro(a, 3, "tamanho_maximo_anexo"), QStringLiteral("10"));
        QCOMPARE(registro(a, 3, "percentual_desconto_custo"), QStringLiteral("3.65"));
        QCOMPARE(registro(a, 3, "desconto_automatico_custo"), QStringLiteral("1"));
        // The ranges hang on the record's key, not on the company's code: 2 is the key of company
        // 3's record here. The ordering inside string_agg makes the text stable, and each range
        // must start one cent after the previous one ends, as in 10000.00 and 10000.01.
        QCOMPARE(a.valor("select string_agg(valor_inicial || '-' || valor_final || ':' || quantidade_participante, ' ' order by valor_inicial)"
                         " from quaro_mat.parametro_cotacao_participante where id_parametro_materiais = 2")
                     .toString(),
                 QStringLiteral("1.00-10000.00:2 10000.01-100000.00:3 100000.01-999999999.00:5"));
        // Six choices, the list among them, but a single entry: the history counts copies, not
        // settings.
        QCOMPARE(entradas(a), antes + 1);
        QCOMPARE(a.valor("select usuario || '/' || codigo_empresa from quaro_mat.historico_parametro order by id_historico desc limit 1")
                     .toString(),
                 QStringLiteral("quaro_admin/3"));
        // a setting not chosen stays the target's own
        QCOMPARE(registro(a, 3, "porta_impressao_etiquetas"), QStringLiteral("COM1"));
    }

    void copiaRecusadaPorUmaRegraNaoGravaNadaENomeiaAConfiguracao()
    {
        Ambiente a;
        Catalogo c;
        const QString antes = retrato(a, 3);
        const int historico = entradas(a);
        tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        // Changed only in the set held in memory. 150 goes over the limit of 100 that the expected
        // message names, while company 1's record stays as it was.
        origem.registro[QStringLiteral("TAMANHO_MAXIMO_ANEXO")] = QStringLiteral("150");
        // The flag setting is valid and chosen along with the bad one to show that a refusal holds
        // back everything, not just the offending setting. In the options, false means a real copy
        // and not a check; the tests that look at the refused setting's caption pass the editor as
        // the second value.
        const tp::Resultado r = tp::Copia(origem, 3, escolhas({"TAMANHO_MAXIMO_ANEXO", "ISENTA_IPI"}), c.catalogo,
                                          {false, c.tela.detalhe()});
        QVERIFY(!r.gravado && !r.aprovado);
        QCOMPARE(r.regra, 36);
        QCOMPARE(r.recusa, QStringLiteral("Tamanho do anexo não pode ser maior que 100 Mb!"));
        QCOMPARE(r.legendaRecusa, QStringLiteral("Tamanho Máximo Anexo(Mega)"));
        QCOMPARE(retrato(a, 3), antes);
        QCOMPARE(entradas(a), historico);
    }

    void codigoDeOutraEmpresaEhApontadoENadaEhGravado()
    {
        Ambiente a;
        Catalogo c;
        const QString antes = retrato(a, 3);
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        // the DIFAL account 2105 and the reception warehouse 1 belong to company 1
        const tp::Resultado r = tp::Copia(origem, 3,
                                          escolhas({"GERAR_TITULO_PAGAR_DIFAL", "CODIGO_FORNECEDOR_DIFAL", "CONTA_CONTABIL_DIFAL",
                                                    "UTILIZA_NORMATIVA_BRC", "ALMOXARIFADO_RECEP_MATERIAL", "ISENTA_IPI"}),
                                          c.catalogo);
        // A code the target can't use isn't reported as a broken rule: it comes back in the list
        // of pending codes, each with caption, code and reason, and blocks the writing just the
        // same.
        QVERIFY(!r.gravado);
        QStringList pendentes;
        for (const tp::Pendencia& p : r.pendencias) pendentes << p.legenda + QLatin1Char('=') + p.codigo + QLatin1Char(':') + p.motivo;
        // Sorted so that the test depends on which codes are reported and not on the order in
        // which they are found.
        pendentes.sort();
        QCOMPARE(pendentes, (QStringList{QStringLiteral("Almoxarifado Recepção=1:pertence a outra empresa"),
                                         QStringLiteral("Conta Contábil (Gerar Título a Pagar para o Diferencial de Alíquota)=1102:pertence a outra empresa")}));
        QCOMPARE(retrato(a, 3), antes);
    }

    void copiaLevaOsJobsJunto()
    {
        Ambiente a;
        Catalogo c;
        // The switch, its time and its text are set together, so the source is complete and the
        // copy has a job to create in the target.
        a.executaComoAplicacao("update quaro_mat.parametro_materiais set envia_notif_prazo_entrega = 1,"
                               " hr_execucao_prazo_entrega = '07:30', id_auto_texto_prazo_entrega = 1 where codigo_empresa = 1");
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        const tp::Resultado r = tp::Copia(
            origem, 3, escolhas({"ENVIA_NOTIF_PRAZO_ENTREGA", "HR_EXECUCAO_PRAZO_ENTREGA", "ID_AUTO_TEXTO_PRAZO_ENTREGA"}), c.catalogo);
        QVERIFY2(r.gravado, qPrintable(r.mensagem()));
        // The number is read from the target's record. The job must be one of company 3, with
        // company 3 in its body and the copying user as its owner, even though the settings came
        // from company 1.
        const QString job = registro(a, 3, "numero_job_prazo_entrega");
        // Needed before the number is used: further down it is joined into the text of a query,
        // which an empty value would leave incomplete.
        QVERIFY(!job.isEmpty());
        QCOMPARE(parametros::job(a, job, "what"), TParametros_Materiais_Dados::CorpoJobPrazoEntrega(3));
        QCOMPARE(parametros::job(a, job, "log_user"), QStringLiteral("quaro_admin"));

        // and switched off again, the job goes
        tp::Conjunto desliga = origem;
        // Only the switch is turned off and chosen. The time is still filled in the source and
        // isn't among the choices, yet it must end up empty in the target, together with the
        // removal of the job: what a switch governs goes with it.
        desliga.registro[QStringLiteral("ENVIA_NOTIF_PRAZO_ENTREGA")] = QStringLiteral("0");
        QVERIFY(tp::Copia(desliga, 3, escolhas({"ENVIA_NOTIF_PRAZO_ENTREGA"}), c.catalogo).gravado);
        QCOMPARE(a.valor("select count(*) from quaro.job where job = " + job).toInt(), 0);
        QCOMPARE(registro(a, 3, "hr_execucao_prazo_entrega"), QString());
    }

    // The lists take the source's rows: one gone, one come, a barcode material whose kind of code
    // changed keeps its row with the new kind; one history entry.
    void listasCopiadasComoAOrigem()
    {
        Ambiente a;
        Catalogo c;
        // Read as text because the list's rows are keyed by text. The sample needs at least two
        // materials: this is the lowest code and the next one is the lowest above it.
        const QString m1 = a.valor("select min(codigo_material)::text from quaro_mat.material").toString();
        const QString m2 = a.valor("select min(codigo_material)::text from quaro_mat.material where codigo_material > " + m1).toString();
        a.executaComoAplicacao("insert into quaro_mat.material_saida_codbarras (id_material_saida_codbarras, codigo_empresa,"
                               " codigo_material, tipo_codigo_barra) values (nextval('quaro_mat.sq_material_saida_codbarras'), 3, "
                               + m1 + ", 0)");
        a.executaComoAplicacao("insert into quaro_mat.parametro_materiais_usuario_cp (id_parametro_materiais_usuario, usuario,"
                               " codigo_empresa) values (nextval('quaro_mat.sq_parametro_materiais_usuario'), 'diego_ferreira', 3)");
        const int historico = entradas(a);
        // The source is read from the target itself, after the two inserts, so both start equal
        // and only the three edits below remain for the copy to carry out.
        tp::Conjunto origem = tp::Le({3}).value(QStringLiteral("3"));
        // A reference into the source set, so the edits that follow go straight into what is
        // copied.
        QMap<QString, QJsonObject>& codigos = origem.listas[tp::ListaCodBarras];
        QVERIFY(codigos.contains(m1));
        // From 0 to 1 on a row that both sides have: the change of kind, as opposed to the row
        // that is new and the one that is gone.
        codigos[m1][QStringLiteral("tipo_codigo_barra")] = 1;
        codigos.insert(m2, QJsonObject{{QStringLiteral("codigo_material"), m2.toDouble()}, {QStringLiteral("tipo_codigo_barra"), 0}});
        origem.listas[tp::ListaUsuarios].remove(QStringLiteral("diego_ferreira"));
        // Both lists are chosen by their keys alone. The record's settings aren't chosen, so any
        // change in the history comes from the lists.
        const tp::Resultado r = tp::Copia(origem, 3, {tp::ListaCodBarras + QLatin1Char('|'), tp::ListaUsuarios + QLatin1Char('|')}, c.catalogo);
        QVERIFY2(r.gravado, qPrintable(r.mensagem()));
        // Checks row and kind in one go: the first material now has kind 1 and appears once, the
        // second has arrived with kind 0.
        QCOMPARE(a.valor("select string_agg(codigo_material || ':' || tipo_codigo_barra, ' ' order by codigo_material)"
                         " from quaro_mat.material_saida_codbarras where codigo_empresa = 3").toString(),
                 QStringLiteral("%1:1 %2:0").arg(m1, m2));
        QCOMPARE(a.valor("select count(*) from quaro_mat.parametro_materiais_usuario_cp where codigo_empresa = 3"
                         " and usuario = 'diego_ferreira'").toInt(), 0);
        // A row changed, one added and one removed across two lists still count as one copy.
        QCOMPARE(entradas(a), historico + 1);
    }

    void somenteConfereNaoGrava()
    {
        Ambiente a;
        Catalogo c;
        const QString antes = retrato(a, 3);
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        // Takes every setting of company 1 except some codes and the switches that go with them.
        // The DIFAL account and the reception warehouse belong to company 1 and would come back as
        // pending for company 3, and then the copy wouldn't be approved.
        const tp::Resultado r = tp::Copia(origem, 3, tp::TodasAsEscolhas(origem) - escolhas({"GERAR_TITULO_PAGAR_DIFAL",
                                              "CONTA_CONTABIL_DIFAL", "GERAR_TITULO_RECEBER", "CODIGO_CONTA_CONTABIL_TIT", "ALMOXARIFADO_RECEP_MATERIAL",
                                              "UTILIZA_NORMATIVA_BRC", "USUARIO_SOLICITACAO_AUTOMATICA"}),
                                          c.catalogo, {true, nullptr});
        // The two flags answer different questions: approved says that the copy would pass,
        // written says that it happened. With the check-only option the first is true and the
        // second must stay false.
        QVERIFY2(r.aprovado, qPrintable(r.mensagem()));
        QVERIFY(!r.gravado);
        QCOMPARE(retrato(a, 3), antes);
    }

    void copiaParaEmpresaSemRegistroCriaORegistro()
    {
        Ambiente a;
        Catalogo c;
        const tp::Conjunto origem = tp::Le({3}).value(QStringLiteral("3"));
        // The source is company 3, whose port and purchase option are then looked for under
        // company 4.
        const tp::Resultado r = tp::Copia(origem, 4, tp::TodasAsEscolhas(origem) - escolhas({"USUARIO_SOLICITACAO_AUTOMATICA"}), c.catalogo);
        QVERIFY2(r.gravado, qPrintable(r.mensagem()));
        QCOMPARE(registro(a, 4, "porta_impressao_etiquetas"), QStringLiteral("COM1"));
        QCOMPARE(registro(a, 4, "empenho_objeto_compra_direta"), QStringLiteral("I"));
        // The ranges are reached through the record's key, so a row found here also proves that
        // they were attached to company 4's record and not left on the source's.
        QCOMPARE(a.valor("select count(*) from quaro_mat.parametro_cotacao_participante x join quaro_mat.parametro_materiais p"
                         " using (id_parametro_materiais) where p.codigo_empresa = 4").toInt(), 1);
    }

    // ---- rights ---------------------------------------------------------------------------------

    void semDireitoDeAlterarOBancoRecusa()
    {
        // diego_ferreira may not change the screen's records: the database refuses the copy.
        Ambiente a(QStringLiteral("diego_ferreira"));
        Catalogo c;
        const QString antes = retrato(a, 3);
        const tp::Conjunto origem = tp::Le({1}).value(QStringLiteral("1"));
        // A refusal by the database arrives as an exception and not as a result to inspect, so the
        // failure inside the block is reached only if the copy returned normally.
        try {
            tp::Copia(origem, 3, escolhas({"ISENTA_IPI"}), c.catalogo);
            QFAIL("the database let a read-only login copy");
        } catch (const quaro::db::DatabaseError& e) {
            // PostgreSQL's code for insufficient privilege. Checking it keeps some other database
            // error from passing as the refusal expected here.
            QCOMPARE(e.sqlState(), QStringLiteral("42501"));
        }
        QCOMPARE(retrato(a, 3), antes);
    }

    void empresaQueOUsuarioNaoVe()
    {
        // bruno_lima sees only company 3: the copy says so before writing, and the database
        // refuses the same write made by hand.
        Ambiente a(QStringLiteral("bruno_lima"));
        Catalogo c;
        const QString antes = retrato(a, 1);
        const tp::Conjunto origem = tp::Le({3}).value(QStringLiteral("3"));
        // Makes sure this login really reads company 3. With an empty source the copy could stop
        // for a reason that has nothing to do with the target company.
        QVERIFY(!origem.registro.isEmpty());
        const tp::Resultado r = tp::Copia(origem, 1, escolhas({"ISENTA_IPI"}), c.catalogo);
        QVERIFY(!r.gravado);
        // One pending entry for the company as a whole, not one for each setting.
        QCOMPARE(r.pendencias.size(), 1);
        QCOMPARE(r.pendencias.first().motivo, QStringLiteral("é uma empresa que o usuário não pode ver"));
        auto bruno = a.db.connect(QStringLiteral("bruno_lima"));
        // Goes past the copy altogether, on a separate connection of the same login, to show that
        // the protection doesn't rest on the copy's own check.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 exec(bruno.get(), "update quaro_mat.parametro_materiais set isenta_ipi = 1 where codigo_empresa = 1"));
        QCOMPARE(retrato(a, 1), antes);
    }

    // ---- files ----------------------------------------------------------------------------------

    void exportaEImportaEntreDoisBancos()
    {
        // Only these two values leave the block below. The source environment is destroyed at its
        // end, before the destination is opened, so nothing can be read from the first database by
        // mistake.
        QByteArray arquivo;
        QString esperado;
        {
            Ambiente origem;
            origem.executaComoAplicacao("update quaro_mat.parametro_materiais set tamanho_maximo_anexo = 42, isenta_ipi = 1,"
                                        " empenho_objeto_compra_direta = 'I' where codigo_empresa = 3");
            // The record as a save leaves it (the sample leaves some switches and what they govern
            // empty, which a save fills as unticked).
            {
                Catalogo c;
                const tp::Conjunto proprio = tp::Le({3}).value(QStringLiteral("3"));
                const tp::Resultado r = tp::Copia(proprio, 3, tp::TodasAsEscolhas(proprio), c.catalogo);
                QVERIFY2(r.gravado, qPrintable(r.mensagem()));
            }
            // Exported after the copy of the company onto itself, so that file and expected text
            // both describe the record as a save leaves it; taken earlier, empty switches would
            // show up as differences.
            arquivo = exporta(3);
            esperado = retrato(origem, 3);
        }
        // the secret never travels
        QVERIFY(!arquivo.contains("SENHA_INVOICECARE"));
        const QJsonObject raiz = QJsonDocument::fromJson(arquivo).object();
        QCOMPARE(raiz.value(QLatin1String("versao")).toInt(), tp::VersaoArquivo);
        QCOMPARE(raiz.value(QLatin1String("usuario")).toString(), QStringLiteral("quaro_admin"));
        QCOMPARE(raiz.value(QLatin1String("empresa")).toObject().value(QLatin1String("codigo")).toInt(), 3);
        Ambiente destino;
        Catalogo c;
        const tp::Conjunto lido = tp::LeArquivo(arquivo, c.catalogo);
        const tp::Resultado r = tp::Copia(lido, 3, tp::TodasAsEscolhas(lido), c.catalogo);
        QVERIFY2(r.gravado, qPrintable(r.mensagem()));
        QCOMPARE(registro(destino, 3, "tamanho_maximo_anexo"), QStringLiteral("42"));
        // the same record, the same lists (the record's key and version are the installation's own)
        const QString importado = retrato(destino, 3);
        QVERIFY2(importado == esperado, qPrintable(diferencaDeTexto(importado, esperado)));
        const tp::Conjunto depois = tp::Le({3}).value(QStringLiteral("3"));
        // A second check, independent of the SQL text: what was read from the file is compared
        // with what the destination now holds, through the same comparison the screen uses.
        QCOMPARE(diferencas(tp::Compara(lido, depois, c.catalogo)), QStringList());
    }

    void arquivoEditadoComValorRuimEhRecusadoPelaMesmaRegra()
    {
        Ambiente a;
        Catalogo c;
        // Zero days is well-formed JSON and a valid number, so the file reads without complaint;
        // it is the copy that must refuse it, by the rule and with the message that apply to the
        // record.
        const QByteArray arquivo = comValor(exporta(1), QStringLiteral("DIAS_REQUISICAO"), 0);
        const QString antes = retrato(a, 3);
        const tp::Conjunto lido = tp::LeArquivo(arquivo, c.catalogo);
        const tp::Resultado r =
            tp::Copia(lido, 3, escolhas({"CANCELAR_REQUISICAO_AUTOMATIC", "DIAS_REQUISICAO"}), c.catalogo, {false, c.tela.detalhe()});
        QCOMPARE(r.regra, 16);
        QCOMPARE(r.recusa, QStringLiteral("Informe os dados corretamente ! Informe o campo \"Dias\" maior que zero \"0\" !"));
        QVERIFY(r.legendaRecusa.startsWith(QStringLiteral("Cancelar Requisições Pendentes após")));
        QCOMPARE(retrato(a, 3), antes);
    }

    void versaoAntigaEhAtualizada()
    {
        Ambiente a;
        Catalogo c;
        // The older layout: a flat object of columns instead of a list of entries, and the company
        // as a bare number. One name is in lower case and must still be recognised. The company
        // written in the file, 9, doesn't matter: the copy goes to the company passed to it, 3.
        const QByteArray v1 = R"({"formato": "quaro.parametros_suprimentos", "versao": 1, "empresa": 9,
                                  "parametros": {"TAMANHO_MAXIMO_ANEXO": 33, "porta_impressao_etiquetas": "LPT2",
                                                 "REQUISICAO_SAIDA": 11}})";
        const tp::Conjunto lido = tp::LeArquivo(v1, c.catalogo);
        QVERIFY(tp::Copia(lido, 3, tp::TodasAsEscolhas(lido), c.catalogo).gravado);
        QCOMPARE(registro(a, 3, "tamanho_maximo_anexo"), QStringLiteral("33"));
        QCOMPARE(registro(a, 3, "porta_impressao_etiquetas"), QStringLiteral("LPT2"));
        QCOMPARE(registro(a, 3, "requisicao_saida"), QStringLiteral("11"));
    }

    void arquivosRuinsSaoRecusadosSemGravar_data()
    {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QString>("mensagem");
        // A small file that is valid as it stands. Most rows below spoil one thing in a copy of
        // it, so the refusal can be put down to that one thing. If the text to be replaced ever
        // stops matching, the file stays valid and the row fails because it was read.
        const QByteArray bom = R"({"formato": "quaro.parametros_suprimentos", "versao": 2, "configuracoes": [)"
                               R"({"tabela": "PARAMETRO_MATERIAIS", "coluna": "TAMANHO_MAXIMO_ANEXO", "valor": 20}]})";
        // Cuts the last nine bytes, so the text ends inside a key, at "valo, with no bracket
        // closed.
        QTest::newRow("truncado") << bom.left(bom.size() - 9) << QStringLiteral("incompleto ou danificado");
        QTest::newRow("nao JSON") << QByteArray("PORTA_IMPRESSAO_ETIQUETAS=LPT1\n") << QStringLiteral("não é um arquivo JSON válido");
        // Blank space alone counts as empty and gets its own message instead of a JSON error.
        QTest::newRow("vazio") << QByteArray("  \n") << QStringLiteral("está vazio");
        QTest::newRow("outro formato") << QByteArray(R"({"versao": 2, "configuracoes": []})")
                                       << QStringLiteral("não é um arquivo de parâmetros");
        QTest::newRow("versao nova") << QByteArray(bom).replace("\"versao\": 2", "\"versao\": 3")
                                     << QStringLiteral("formato 3, mais novo que o deste módulo (até 2)");
        // Ten bytes over the limit and made of spaces only. The message expected is the one about
        // size and not the one about an empty file, so the size has to be judged before the
        // content.
        QTest::newRow("grande demais") << QByteArray(tp::TamanhoMaximoArquivo + 10, ' ') << QStringLiteral("grande demais");
        QTest::newRow("coluna desconhecida")
            << QByteArray(bom).replace("TAMANHO_MAXIMO_ANEXO", "TAMANHO_MAXIMO_ANEXO = 1; DROP TABLE x; --")
            << QStringLiteral("configuração desconhecida");
        // A real column of the table, but it identifies the record instead of being a setting, so
        // it is refused like an unknown name.
        QTest::newRow("chave do registro") << QByteArray(bom).replace("TAMANHO_MAXIMO_ANEXO", "ID_PARAMETRO_MATERIAIS")
                                           << QStringLiteral("configuração desconhecida");
        // The replaced text runs from the column's name to its value, so that the value becomes
        // text along with the name and the row doesn't fail over its type.
        QTest::newRow("senha") << QByteArray(bom).replace("TAMANHO_MAXIMO_ANEXO\", \"valor\": 20", "SENHA_INVOICECARE\", \"valor\": \"x\"")
                               << QStringLiteral("configuração desconhecida");
        QTest::newRow("tabela estranha") << QByteArray(bom).replace("PARAMETRO_MATERIAIS", "pg_authid")
                                         << QStringLiteral("tabela desconhecida");
        // Starts with a valid number: reading as far as the digits go and taking 20 would be
        // wrong, the value has to be a number as a whole.
        QTest::newRow("tipo errado") << QByteArray(bom).replace("\"valor\": 20", "\"valor\": \"20; drop\"")
                                     << QStringLiteral("não é um número válido");
        // Valid JSON that fits a double, so the parser lets it through and the check on the
        // setting's value has to stop it.
        QTest::newRow("numero enorme") << QByteArray(bom).replace("\"valor\": 20", "\"valor\": 1e300")
                                       << QStringLiteral("não é um número válido");
        QTest::newRow("texto enorme")
            << QByteArray(bom).replace("TAMANHO_MAXIMO_ANEXO\", \"valor\": 20",
                                       "LINK_COTACAO_WEB\", \"valor\": \"" + QByteArray(5000, 'x') + "\"")
            << QStringLiteral("passa de 4000 caracteres");
        // The same setting with 20 and then 5. Refusing avoids a silent choice between the first
        // and the last.
        QTest::newRow("repetida") << QByteArray(bom).replace("]}", R"(, {"tabela": "PARAMETRO_MATERIAIS", "coluna": "TAMANHO_MAXIMO_ANEXO", "valor": 5}]})")
                                  << QStringLiteral("mais de uma vez");
        // The brackets are balanced, 5000 each way, so the file isn't cut short; it is the depth
        // that the parser refuses. Only the word JSON is expected, as the rest of the message is
        // left open.
        QTest::newRow("aninhado") << QByteArray("{\"formato\": \"quaro.parametros_suprimentos\", \"versao\": 2, \"x\": ")
                                             + QByteArray(5000, '[') + QByteArray(5000, ']') + "}"
                                  << QStringLiteral("JSON");
        // The ranges 1 to 100 and 50 to 200 share 50 to 100. Each is valid alone, so the rows have
        // to be compared with one another.
        QTest::newRow("faixas sobrepostas")
            << QByteArray(bom).replace("]}", R"(], "listas": {"participantes": [{"valor_inicial": 1, "valor_final": 100, "quantidade_participante": 2},)"
                                             R"({"valor_inicial": 50, "valor_final": 200, "quantidade_participante": 3}]}})")
            << QStringLiteral("se sobrepõem");
        QTest::newRow("lista sem objeto") << QByteArray(bom).replace("]}", R"(], "listas": {"usuarios": ["ana_souza"]}})")
                                          << QStringLiteral("não é um objeto");
    }

    void arquivosRuinsSaoRecusadosSemGravar()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(QString, mensagem);
        Ambiente a;
        Catalogo c;
        const QString antes = retrato(a, 3);
        try {
            tp::LeArquivo(arquivo, c.catalogo);
            QFAIL("the file was read");
        } catch (const tp::ErroArquivo& e) {
            // The data rows hold fragments, so the rest of the message may change freely. An
            // exception of any other type isn't caught here and fails the test.
            QVERIFY2(e.texto().contains(mensagem), qPrintable(e.texto()));
        }
        QCOMPARE(retrato(a, 3), antes);
    }

    void usuarioEMaterialQueODestinoNaoTem()
    {
        Ambiente a;
        Catalogo c;
        // No settings at all, just two list rows that are correct in form: the file must read well
        // and be stopped only when its codes are looked up in the target.
        const QByteArray arquivo = R"({"formato": "quaro.parametros_suprimentos", "versao": 2, "configuracoes": [],
            "listas": {"usuarios": [{"usuario": "ninguem_aqui"}], "materiais_codigo_barras": [{"codigo_material": 999999, "tipo_codigo_barra": 0}]}})";
        const QString antes = retrato(a, 3);
        const tp::Conjunto lido = tp::LeArquivo(arquivo, c.catalogo);
        const tp::Resultado r = tp::Copia(lido, 3, tp::TodasAsEscolhas(lido), c.catalogo);
        QVERIFY(!r.gravado);
        QStringList codigos;
        for (const tp::Pendencia& p : r.pendencias) codigos << p.codigo;
        // Sorted to make the test independent of which list is checked first.
        codigos.sort();
        QCOMPARE(codigos, (QStringList{QStringLiteral("999999"), QStringLiteral("ninguem_aqui")}));
        QCOMPARE(retrato(a, 3), antes);
    }

    // ---- the configuration row ------------------------------------------------------------------

    void configuracaoPassaPelasFaixasDoEditor_data()
    {
        QTest::addColumn<int>("suprimentoIni");
        QTest::addColumn<QString>("recusa");
        // The test adds 9000 to the start to get the end: 1000 gives 1000 to 10000, clear of the
        // products at 200000 to 299999, while 250000 gives 250000 to 259000, entirely inside them.
        QTest::newRow("faixas separadas") << 1000 << QString();
        QTest::newRow("suprimentos dentro de produtos") << 250000 << QStringLiteral("conflita com a Faixa de Produtos");
    }

    void configuracaoPassaPelasFaixasDoEditor()
    {
        QFETCH(int, suprimentoIni);
        QFETCH(QString, recusa);
        Ambiente a;
        Catalogo c;
        const int historico = entradas(a);
        tp::Conjunto origem = tp::Le({3}).value(QStringLiteral("3"));
        origem.configuracao[QStringLiteral("FAIXA_NUMERICA_ATIVAR")] = QStringLiteral("1");
        origem.configuracao[QStringLiteral("FAIXA_NUMERICA_SUPRIMENTO_INI")] = QString::number(suprimentoIni);
        origem.configuracao[QStringLiteral("FAIXA_NUMERICA_SUPRIMENTO_FIM")] = QString::number(suprimentoIni + 9000);
        origem.configuracao[QStringLiteral("FAIXA_NUMERICA_PRODUTO_INI")] = QStringLiteral("200000");
        origem.configuracao[QStringLiteral("FAIXA_NUMERICA_PRODUTO_FIM")] = QStringLiteral("299999");
        origem.configuracao[QStringLiteral("FAIXA_NUMERICA_SERVICO_INI")] = QStringLiteral("300000");
        origem.configuracao[QStringLiteral("FAIXA_NUMERICA_SERVICO_FIM")] = QStringLiteral("399999");
        // A marker on the company's record, next to the changes in the configuration row. It shows
        // that both tables are written together or, when the ranges are refused, neither is.
        origem.registro[QStringLiteral("TAMANHO_MAXIMO_ANEXO")] = QStringLiteral("61");
        QSet<QString> escolhidas = escolhas({"TAMANHO_MAXIMO_ANEXO"});
        // The short names used above stand for columns of the company's record, so the
        // configuration's columns need their keys built with their own table. All of them are
        // chosen, since the ranges are judged against one another.
        for (const QString& coluna : tp::ColunasDaConfiguracao()) escolhidas.insert(TCatalogoHistorico::chave(tp::TabelaConfiguracao, coluna));
        const tp::Resultado r = tp::Copia(origem, 3, escolhidas, c.catalogo, {false, c.tela.detalhe()});
        if (recusa.isEmpty()) {
            QVERIFY2(r.gravado, qPrintable(r.mensagem()));
            // The user in the row isn't set anywhere in this test: the copy has to fill in who
            // made the change. The configuration is read without a company, as it is one row for
            // the installation.
            QCOMPARE(a.valor("select faixa_numerica_ativar || ':' || faixa_numerica_suprimento_ini || ':' || faixa_numerica_usuario"
                             " from quaro.config_quaro").toString(),
                     QStringLiteral("1:1000:quaro_admin"));
            QCOMPARE(registro(a, 3, "tamanho_maximo_anexo"), QStringLiteral("61"));
            return;
        }
        QVERIFY(!r.gravado);
        QVERIFY2(r.recusa.contains(recusa), qPrintable(r.recusa));
        QCOMPARE(r.legendaRecusa, c.catalogo.legenda(tp::TabelaConfiguracao, QStringLiteral("FAIXA_NUMERICA_SUPRIMENTO_INI"), {}));
        // Makes the previous check worth something: had the catalogue no caption for the column,
        // both sides could agree on an empty text or on the bare column name.
        QVERIFY(!r.legendaRecusa.isEmpty() && r.legendaRecusa != QLatin1String("FAIXA_NUMERICA_SUPRIMENTO_INI"));
        QCOMPARE(a.valor("select coalesce(faixa_numerica_ativar, 0) from quaro.config_quaro").toInt(), 0);
        QVERIFY(registro(a, 3, "tamanho_maximo_anexo") != QLatin1String("61"));
        QCOMPARE(entradas(a), historico);
    }

    // ---- the comparison screen ------------------------------------------------------------------

    void telaMostraSoDiferencasLocalizaECopiaOMarcado()
    {
        Ambiente a;
        ScopedDialogs dlg;
        Catalogo c;
        TF_Parametros_Materiais_Comparacao tela(c.tela.detalhe());
        tela.Abre(1, 3);
        mostra(tela);
        QCOMPARE(tela.cbOrigem->currentData().toString(), QStringLiteral("1"));
        QCOMPARE(tela.cbDestino->currentData().toString(), QStringLiteral("3"));
        QTest::mouseClick(tela.B_Compara, Qt::LeftButton);
        QVERIFY(tela.chkSomenteDiferencas->isChecked());

        // Counted from the comparison's own items, so the grid is checked against the data behind
        // it and not against a fixed number that the sample could change.
        int diferentes = 0;
        for (const tp::Item& i : tela.itens()) diferentes += !i.igual;
        QVERIFY(diferentes > 0);
        QList<LinhaDaGrade> linhas = linhasDaGrade(*tela.Modelo);
        // only differences, each one highlighted (a list's rows sit under the list's node)
        QCOMPARE(linhas.size(), diferentes);
        for (const LinhaDaGrade& l : linhas) QVERIFY2(l.destacada, qPrintable(l.legenda));
        // Searches the variable captured by reference and returns a pointer into it. The pointer
        // must not be used after the rows are read again below, because that assignment replaces
        // the list.
        const auto linha = [&](const QString& legenda) -> const LinhaDaGrade* {
            for (const LinhaDaGrade& l : linhas)
                if (l.legenda == legenda) return &l;
            return nullptr;
        };
        const LinhaDaGrade* anexo = linha(QStringLiteral("Tamanho Máximo Anexo(Mega)"));
        QVERIFY(anexo);
        QCOMPARE(anexo->origem, QStringLiteral("10"));
        QCOMPARE(anexo->destino, registro(a, 3, "tamanho_maximo_anexo"));

        // every setting, equal ones without highlight
        tela.chkSomenteDiferencas->setChecked(false);
        // Changing the filter refills the grid, so rows read earlier no longer describe it and
        // must be read again.
        linhas = linhasDaGrade(*tela.Modelo);
        QCOMPARE(linhas.size(), tela.itens().size());
        QVERIFY(linhas.size() > diferentes);
        int destacadas = 0;
        for (const LinhaDaGrade& l : linhas) destacadas += l.destacada;
        // Showing the equal settings too must not alter the highlight: the same number of rows
        // stands out as before.
        QCOMPARE(destacadas, diferentes);

        // the search box over captions, accents and case aside
        QTest::keyClicks(tela.edtLocaliza, QStringLiteral("MAXIMO ANEXO"));
        linhas = linhasDaGrade(*tela.Modelo);
        QCOMPARE(linhas.size(), 1);
        QCOMPARE(linhas.first().legenda, QStringLiteral("Tamanho Máximo Anexo(Mega)"));

        // tick it and copy: the target takes it, the grid is read again
        linhas.first().item->setCheckState(Qt::Checked);
        // Ticking the item in the model is enough; the screen derives the choices from the ticks,
        // and just this one is set.
        QCOMPARE(tela.Escolhas(), escolhas({"TAMANHO_MAXIMO_ANEXO"}));
        // The answer has to be queued before the click, because the copy asks for confirmation
        // while the click is still being handled.
        dlg->answers.push_back(quaro::ui::Answer::Yes);
        QTest::mouseClick(tela.B_Copia, Qt::LeftButton);
        QCOMPARE(registro(a, 3, "tamanho_maximo_anexo"), QStringLiteral("10"));
        QVERIFY2(dlg->texts().last().startsWith(QStringLiteral("Configurações copiadas para a empresa 3")), qPrintable(dlg->texts().join('|')));
        // The search text is still in place and the filter on differences is off, so the copied
        // setting stays listed although both sides are now equal. What changes is the highlight,
        // which proves that the grid was compared again after the copy.
        linhas = linhasDaGrade(*tela.Modelo);
        QCOMPARE(linhas.size(), 1);
        QVERIFY(!linhas.first().destacada);
    }

    void marcarUmaPaginaMarcaSuasConfiguracoes()
    {
        Ambiente a;
        ScopedDialogs dlg;
        Catalogo c;
        TF_Parametros_Materiais_Comparacao tela(c.tela.detalhe());
        tela.Abre(1, 3);
        tela.B_ComparaClick();
        // A set, because the rows of a list share one key: several differing users of the page
        // count as a single choice.
        QSet<QString> daPagina;
        for (const tp::Item& i : tela.itens())
            if (!i.igual && !i.paginas.isEmpty() && i.paginas.first() == QLatin1String("Compras")) daPagina.insert(i.escolha);
        // With one setting alone, ticking the page couldn't be told apart from ticking that
        // setting.
        QVERIFY(daPagina.size() > 1);
        tela.MarcaPagina(QStringLiteral("Compras"));
        QCOMPARE(tela.Escolhas(), daPagina);
        tela.MarcaPagina(QStringLiteral("Compras"), false);
        QCOMPARE(tela.Escolhas(), QSet<QString>());
    }

    void telaComArquivoRecusadoPelaRegraNomeiaAConfiguracao()
    {
        Ambiente a;
        ScopedDialogs dlg;
        Catalogo c;
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("filial.json"));
        // Company 3's own export with two edits, so compared with company 3 it differs in exactly
        // these two settings.
        QByteArray arquivo = comValor(exporta(3), QStringLiteral("DIAS_REQUISICAO"), 0);
        // The cancellation is switched on as well, so that the zero days are judged as part of a
        // setting in use.
        arquivo = comValor(arquivo, QStringLiteral("CANCELAR_REQUISICAO_AUTOMATIC"), 1);
        tp::GravaArquivo(caminho, arquivo);
        const QString antes = retrato(a, 3);
        TF_Parametros_Materiais_Comparacao tela(c.tela.detalhe());
        tela.Abre(1, 3);
        // Stands in for the file dialog, which would wait for a person. It captures the path by
        // reference, so the path must outlive the screen, as it does by being declared earlier.
        tela.perguntaArquivoDeOrigem = [&](QWidget*) { return caminho; };
        mostra(tela);
        QTest::mouseClick(tela.B_Arquivo, Qt::LeftButton);
        // The source box shows the file's name without its folder.
        QCOMPARE(tela.cbOrigem->currentText(), QStringLiteral("Arquivo filial.json"));
        QCOMPARE(diferencas(tela.itens()).join(','), QStringLiteral("CANCELAR_REQUISICAO_AUTOMATIC,DIAS_REQUISICAO"));
        tela.Marca(TCatalogoHistorico::chave(tp::TabelaRegistro, QStringLiteral("CANCELAR_REQUISICAO_AUTOMATIC")));
        tela.Marca(TCatalogoHistorico::chave(tp::TabelaRegistro, QStringLiteral("DIAS_REQUISICAO")));
        dlg->answers.push_back(quaro::ui::Answer::Yes);
        QTest::mouseClick(tela.B_Copia, Qt::LeftButton);
        // The last text, because the confirmation question comes before it.
        const QString dito = dlg->texts().last();
        QVERIFY2(dito.contains(QLatin1String("Nada foi gravado.")) && dito.contains(QLatin1String("Informe o campo \"Dias\""))
                     && dito.contains(QStringLiteral("Cancelar Requisições Pendentes após")),
                 qPrintable(dito));
        QCOMPARE(retrato(a, 3), antes);
    }

    void listaAbreAComparacaoEAExportaComoListagem()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais lista;
        QVERIFY(lista.B_Comparar);
        QTemporaryDir pasta;
        const QString csv = pasta.filePath(QStringLiteral("comparacao.csv"));
        QStringList impressas;
        QString tituloImpresso;
        // Kept to be put back at the end: the print hook is global to the process, and later tests
        // would otherwise call a lambda whose captured variables are gone.
        const quaro::framework::ImprimeListagem anterior = quaro::framework::imprimeListagem();
        quaro::framework::setImprimeListagem([&](quaro::framework::TipoGridListagem, QAbstractItemView* grade, const QString& titulo) {
            tituloImpresso = titulo;
            const QAbstractItemModel* m = grade->model();
            // Reads only the top level of the model, which is enough because the printed grid is
            // flat: the pages stand in a column of their own instead of as parent nodes.
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList l;
                for (int col = 0; col < m->columnCount(); ++col) l << m->index(r, col).data().toString();
                impressas << l.join(QLatin1Char('|'));
            }
        });
        const auto perguntaAnterior = quaro::framework::perguntaArquivo();
        // The function hands back a reference to the hook, so assigning to the call replaces it;
        // the copy made just above is what allows the earlier one to return.
        quaro::framework::perguntaArquivo() = [&](QWidget*, const QString&, const QString&, const QString&) { return csv; };
        // Puts the hooks back when the scope ends, which also covers a check that fails and
        // returns halfway. It is declared after the variables the hooks capture, so it runs before
        // they are destroyed.
        struct Restaura {
            std::function<void()> f;
            ~Restaura() { f(); }
        } restaura{[&] {
            quaro::framework::setImprimeListagem(anterior);
            quaro::framework::perguntaArquivo() = perguntaAnterior;
            quaro::lookup::setModalRunner({});
        }};
        bool aberta = false;
        // Takes the place of the modal loop: the screen is handed over here, driven by code and
        // dismissed with 0, the value of a rejected dialog. Any other dialog is dismissed at once.
        // Without it the click below would block waiting for a user.
        quaro::lookup::setModalRunner([&](QDialog& d) {
            auto* tela = qobject_cast<TF_Parametros_Materiais_Comparacao*>(&d);
            if (!tela) return 0;
            aberta = true;
            tela->cbOrigem->setCurrentIndex(tela->cbOrigem->findData(QStringLiteral("1")));
            tela->cbDestino->setCurrentIndex(tela->cbDestino->findData(QStringLiteral("3")));
            tela->B_ComparaClick();
            tela->B_ImprimeClick();
            tela->B_ExportaClick();
            return 0;
        });
        QTest::mouseClick(lista.B_Comparar, Qt::LeftButton);
        // The checks inside the hook can't fail the test by themselves, so this proves that the
        // comparison screen really came through it.
        QVERIFY(aberta);
        QCOMPARE(tituloImpresso, QStringLiteral("Listagem Comparação de Parâmetros"));
        // each row with its pages, as the grid groups it
        const QStringList anexo = impressas.filter(QStringLiteral("|Tamanho Máximo Anexo(Mega)|"));
        QCOMPARE(anexo.size(), 1);
        QVERIFY2(anexo.first().startsWith(QLatin1String("Compras"))
                     && anexo.first().endsWith(QStringLiteral("|10|%1").arg(registro(a, 3, "tamanho_maximo_anexo"))),
                 qPrintable(anexo.first()));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The byte order mark is removed, or the first heading wouldn't match. Lines end in CR LF,
        // and the empty piece after the last one is dropped so that the count below is right.
        const QStringList linhas = QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(linhas.first(), QStringLiteral("Página;Configuração;Origem;Destino"));
        // The heading plus the same rows that were printed: both outputs must cover the same
        // listing.
        QCOMPARE(linhas.size(), impressas.size() + 1);
    }

    // The screen in the three languages: every text translated, no button narrower than its text;
    // pictures in the artifacts folder.
    void telaNosTresIdiomas()
    {
        Ambiente a;
        ScopedDialogs dlg;
        quaro::i18n::LangDispatcher idiomas;
        // A global pointer to a local object. The guard declared after it clears the pointer
        // before the object is destroyed, also when a check returns early.
        quaro::i18n::LangDispatcher::setMain(&idiomas);
        struct Restaura { ~Restaura() { quaro::i18n::LangDispatcher::setMain(nullptr); } } restaura;
        Catalogo c;
        TF_Parametros_Materiais_Comparacao tela(c.tela.detalhe());
        quaro::i18n::registerForm(&tela);
        tela.Abre(1, 3);
        mostra(tela);
        tela.B_ComparaClick();
        const QString pasta = QStringLiteral(QUARO_ARTIFACTS_DIR);
        QDir().mkpath(pasta);
        const QStringList titulos{QStringLiteral("Comparação de Parâmetros"), QStringLiteral("Comparación de Parámetros"),
                                  QStringLiteral("Parameter Comparison")};
        const QStringList colunas{QStringLiteral("Configuração"), QStringLiteral("Configuración"), QStringLiteral("Setting")};
        // the settings under the editor's captions and values in the language chosen
        const QStringList anexo{QStringLiteral("Tamanho Máximo Anexo(Mega)"), QStringLiteral("Tamaño Máximo Adjunto(Mega)"),
                                QStringLiteral("Maximum Attachment Size (MB)")};
        // Finds the row without relying on its caption, which is what changes: by its two values,
        // and by "(M" to tell it from other rows with the same numbers. "(Mega)" and "(MB)" both
        // contain that piece.
        const auto legendaDoAnexo = [&] {
            const QString origem = registro(a, 1, "tamanho_maximo_anexo"), destino = registro(a, 3, "tamanho_maximo_anexo");
            for (const LinhaDaGrade& l : linhasDaGrade(*tela.Modelo))
                if (l.origem == origem && l.destino == destino && l.legenda.contains(QLatin1String("(M"))) return l.legenda;
            return QString();
        };
        // Languages count from 1 and the lists of expected texts from 0, hence the minus one in
        // each lookup.
        for (int idioma : {1, 2, 3}) {
            idiomas.setActiveLanguage(idioma);
            QApplication::processEvents();
            QCOMPARE(tela.windowTitle(), titulos.at(idioma - 1));
            QCOMPARE(tela.Modelo->headerData(0, Qt::Horizontal).toString(), colunas.at(idioma - 1));
            // Retried while events are processed, because the captions in the grid may follow the
            // change of language a little later than the title and the headings.
            QTRY_COMPARE(legendaDoAnexo(), anexo.at(idioma - 1));
            for (QAbstractButton* b : tela.findChildren<QAbstractButton*>())
                if (b->isVisible()) QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName() + ": " + b->text()));
            // no two controls answer the same Alt key
            QHash<QChar, QString> atalhos;
            for (QWidget* w : tela.findChildren<QWidget*>()) {
                QString texto;
                if (auto* b = qobject_cast<QAbstractButton*>(w)) texto = b->text();
                else if (auto* l = qobject_cast<QLabel*>(w)) texto = l->text();
                const qsizetype i = texto.indexOf(QLatin1Char('&'));
                // Passes over hidden controls, texts without an ampersand and an ampersand at the
                // very end, which has no letter after it to serve as a key.
                if (!w->isVisible() || i < 0 || i + 1 >= texto.size()) continue;
                // Compared in lower case, since Alt with a letter is the same key whichever way
                // the caption writes it.
                const QChar tecla = texto.at(i + 1).toLower();
                QVERIFY2(!atalhos.contains(tecla), qPrintable(atalhos.value(tecla) + " / " + texto));
                atalhos.insert(tecla, texto);
            }
            // One picture for each language, comparacao-1.png to comparacao-3.png. A picture that
            // can't be saved fails the test.
            QVERIFY(tela.grab().save(QStringLiteral("%1/comparacao-%2.png").arg(pasta).arg(idioma)));
        }
    }

    // ---- the host's command line ----------------------------------------------------------------

    void linhaDeComandoDoHost()
    {
        FreshDb db;
        auto c = db.connect();
        // Each call runs its query anew on the test's own connection, so it sees what the host
        // process has committed in the meantime.
        const auto valor = [&](const char* sql) { return scalar(c.get(), sql).toString(); };
        const auto entradasNoHistorico = [&] { return valor("select count(*) from quaro_mat.historico_parametro").toInt(); };
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("empresa3.json"));

        SaidaDoHost s = host(db, QStringLiteral("quaro_admin"), {"--company", "3", "--export-parameters", arquivo});
        QVERIFY2(s.codigo == 0, qPrintable(s.erro));
        QVERIFY2(s.erro.contains(QLatin1String("gravados em")), qPrintable(s.erro));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray exportado = f.readAll();
        // Closed as soon as it is read; everything below works from the bytes in memory.
        f.close();
        QCOMPARE(QJsonDocument::fromJson(exportado).object().value(QLatin1String("formato")).toString(),
                 QStringLiteral("quaro.parametros_suprimentos"));

        const QString retratoAntes = valor("select to_jsonb(p) - 'versao_registro' from quaro_mat.parametro_materiais p where codigo_empresa = 3");
        const int historico = entradasNoHistorico();
        const QString anexoAntes = valor("select tamanho_maximo_anexo from quaro_mat.parametro_materiais where codigo_empresa = 3");
        // 44 is the value imported later. If the sample already held it, the import would prove
        // nothing.
        QVERIFY(anexoAntes != QLatin1String("44"));
        const auto grava = [&](const QString& nome, const QByteArray& texto) {
            const QString caminho = pasta.filePath(nome);
            tp::GravaArquivo(caminho, texto);
            return caminho;
        };
        // refused by the editor's rule, with its caption; a damaged file; a newer format
        const QString ruim = grava(QStringLiteral("ruim.json"),
                                   comValor(comValor(exportado, QStringLiteral("DIAS_REQUISICAO"), 0), QStringLiteral("CANCELAR_REQUISICAO_AUTOMATIC"), 1));
        s = host(db, QStringLiteral("quaro_admin"), {"--company", "3", "--import-parameters", ruim});
        QCOMPARE(s.codigo, int(tp::SaidaRecusada));
        QVERIFY2(s.erro.contains(QLatin1String("Informe o campo \"Dias\"")) && s.erro.contains(QStringLiteral("Cancelar Requisições Pendentes após"))
                     && s.erro.contains(QLatin1String("Nada foi gravado.")),
                 qPrintable(s.erro));
        // Half of the bytes of a good export. The exit code differs from that of a refused rule,
        // so a script can tell a bad file from bad values.
        s = host(db, QStringLiteral("quaro_admin"), {"--company", "3", "--import-parameters", grava(QStringLiteral("cortado.json"), exportado.left(exportado.size() / 2))});
        QCOMPARE(s.codigo, int(tp::SaidaArquivo));
        QVERIFY2(s.erro.contains(QLatin1String("incompleto ou danificado")), qPrintable(s.erro));

        // checked only: passes, nothing written; then imported
        const QString bom = grava(QStringLiteral("bom.json"), comValor(exportado, QStringLiteral("TAMANHO_MAXIMO_ANEXO"), 44));
        // The same file that is imported afterwards, so this run shows that checking alone leaves
        // record and history as they were.
        s = host(db, QStringLiteral("quaro_admin"), {"--company", "3", "--import-parameters", bom, "--check-only"});
        QVERIFY2(s.codigo == 0, qPrintable(s.erro));
        QVERIFY2(s.erro.contains(QLatin1String("nada foi gravado")), qPrintable(s.erro));
        QCOMPARE(valor("select to_jsonb(p) - 'versao_registro' from quaro_mat.parametro_materiais p where codigo_empresa = 3"), retratoAntes);
        QCOMPARE(entradasNoHistorico(), historico);

        // a login without the right to change the parameters: the database refuses
        s = host(db, QStringLiteral("diego_ferreira"), {"--company", "3", "--import-parameters", bom});
        QCOMPARE(s.codigo, int(tp::SaidaBanco));
        QVERIFY2(s.erro.contains(QLatin1String("42501")), qPrintable(s.erro));
        QCOMPARE(valor("select tamanho_maximo_anexo from quaro_mat.parametro_materiais where codigo_empresa = 3"), anexoAntes);

        // Language 3 is English, as in the test of the three languages, and the closing message
        // must follow it.
        s = host(db, QStringLiteral("quaro_admin"), {"--company", "3", "--import-parameters", bom, "--language", "3"});
        QVERIFY2(s.codigo == 0, qPrintable(s.erro));
        QVERIFY2(s.erro.contains(QLatin1String("imported into company 3")), qPrintable(s.erro));
        QCOMPARE(valor("select tamanho_maximo_anexo from quaro_mat.parametro_materiais where codigo_empresa = 3"), QStringLiteral("44"));
        // One entry in all: the refused file, the damaged one, the check and the login without
        // rights have left none behind.
        QCOMPARE(entradasNoHistorico(), historico + 1);

        // options that do not go together
        s = host(db, QStringLiteral("quaro_admin"), {"--company", "3", "--export-parameters", arquivo, "--check-only"});
        QCOMPARE(s.codigo, 3);
        QVERIFY2(s.erro.contains(QLatin1String("--check-only")), qPrintable(s.erro));
    }
};

// Supplies the main function with a QApplication, which the widgets need. The moc file has to be
// included after the class because the class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_MAIN(TestParametersComparacao)
#include "test_parameters_comparacao.moc"
