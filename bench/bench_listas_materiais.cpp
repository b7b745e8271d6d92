// The material picker's "Selecionar Todos" and the include of the chosen materials into the
// barcode list, over every material of the database (100,000 generated ones plus the sample), each
// against the row-by-row bookkeeping it replaces, alternately in the same run:
//
// - select all, row by row: key 1 emptied, then for every row of the list edit, tick, post and one
//   insert of its code into the IN-list table (a round trip per row);
//   set-based: the picker's own b_SelecionarTodos: the same walk over the cached rows, then key 1
//   filled by one statement. Both leave the same ticks and the same key-1 rows (checked).
// - include, row by row: one insert statement per code under key 1 (what the list's update object
//   writes for a new row); set-based: the editor's one insert ... select. Both leave the same
//   barcode rows (checked); the list goes back to the sample's rows between runs, untimed.
//   The include runs with the list's change-history triggers disabled in the bench's database
//   (QUARO_BENCH_HISTORICO=sem, the default), as the schema has them ("com") or both ("ambos");
//   the triggers that check the list's company and material stay on in every mode.
//
// Each figure is the median wall time and, beside it, the CPU time of the bench's process and of
// its connection's server process.
//
//   bench_listas_materiais DBNAME [repetitions]   (server from PGHOST / PGPORT / PGUSER)
#include "bench_common.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/C_PesquisaGlobal2.h"
#include "lookup/U_PesquisaMaterialFamiliaGrupo.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/GroupedView.h"
#include "session/U_Rotinas_Sessao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <ctime>
#include <unistd.h>

using quaro::db::Query;

namespace {

// Wall time and the CPU time of both ends: the bench's own process (the screen's side) and the
// server process of its connection (same machine). On this shared machine the CPU times tell what
// a quiet machine would show better than the wall clock does.
struct Medida {
    double parede = 0, cliente = 0, servidor = 0;
};

double cpuCliente()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

QString g_statServidor;   // /proc/<pid>/stat of the connection's server process

double cpuServidor()
{
    QFile f(g_statServidor);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray linha = f.readAll();
    // utime and stime: fields 14 and 15, counted after the command name's closing parenthesis.
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    if (campos.size() < 13) return 0;
    return double(campos[11].toLongLong() + campos[12].toLongLong()) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

Medida mede(const std::function<void()>& f)
{
    const double c0 = cpuCliente(), s0 = cpuServidor();
    QElapsedTimer t;
    t.start();
    f();
    Medida m;
    m.parede = double(t.nsecsElapsed()) / 1e6;
    m.cliente = cpuCliente() - c0;
    m.servidor = cpuServidor() - s0;
    return m;
}

using bench::mediana;

struct Serie {
    std::vector<double> parede, cliente, servidor;
    void soma(const Medida& m) { parede.push_back(m.parede); cliente.push_back(m.cliente); servidor.push_back(m.servidor); }
    bool vazia() const { return parede.empty(); }
    double p() const { return mediana(parede); }
    QByteArray texto() const
    {
        if (vazia()) return "not run";
        return QStringLiteral("%1 ms (CPU: screen %2 ms, server %3 ms)")
            .arg(mediana(parede), 0, 'f', 0).arg(mediana(cliente), 0, 'f', 0).arg(mediana(servidor), 0, 'f', 0)
            .toUtf8();
    }
};

QByteArray razao(const Serie& lento, const Serie& rapido)
{
    if (lento.vazia() || rapido.vazia()) return "-";
    return QByteArray::number(lento.p() / rapido.p(), 'f', 1) + 'x';
}

QString consulta(const QString& sql)
{
    Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSql(sql);
    q.open();
    return q.fields(0).asString();
}

void executa(const QString& sql)
{
    Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSql(sql);
    q.execSQL();
}

// The walk the picker's select all describes, with one IN-list insert per row.
void selecionaTodosLinhaALinha(TF_PesquisaMaterialFamiliaGrupo& p)
{
    Query* q = p.Q_Material;
    const auto aposGravar = std::exchange(q->afterPost, {});
    ExcluiClausulaIn(1);
    const int atual = q->recNo();
    p.grd_Materiais->setUpdatesEnabled(false);
    {
        const QSignalBlocker semAvisos(q);
        quaro::db::Field& seleciona = q->fieldByName(QStringLiteral("SELECIONA"));
        quaro::db::Field& codigo = q->fieldByName(QStringLiteral("CODIGO_MATERIAL"));
        for (q->first(); !q->eof(); q->next()) {
            q->edit();
            seleciona.setAsInteger(1);
            q->post();
            InsereClausulaIn(1, codigo.value().toDouble());
        }
        q->moveTo(atual);
    }
    p.grd_Materiais->setUpdatesEnabled(true);
    q->afterPost = aposGravar;
}

void incluiLinhaALinha(const QVariant& empresa)
{
    Query codigos;
    codigos.setDatabaseName(QStringLiteral("Data_Base"));
    codigos.setSql(QStringLiteral(
        "select m.codigo_material from quaro_mat.material m where exists "
        "(select 1 from quaro.clausula_in where chave = 1 and numero = m.codigo_material) "
        "and not exists (select 1 from quaro_mat.material_saida_codbarras s "
        "where s.codigo_empresa = :e::numeric and s.codigo_material = m.codigo_material)"));
    codigos.paramByName(QStringLiteral("e")).setValue(empresa);
    codigos.open();
    codigos.fetchAll();   // the inserts end the read transaction the rows come through
    Query insere;
    insere.setDatabaseName(QStringLiteral("Data_Base"));
    insere.setSql(QStringLiteral(
        "insert into quaro_mat.material_saida_codbarras (id_material_saida_codbarras, codigo_empresa, "
        "codigo_material, tipo_codigo_barra) values (nextval('quaro_mat.sq_material_saida_codbarras'), "
        ":codigo_empresa, :codigo_material, 0)"));
    for (int r = 0; r < codigos.fetchedCount(); ++r) {
        insere.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
        insere.paramByName(QStringLiteral("codigo_material")).setValue(codigos.valueAt(r, 0));
        insere.execSQL();
    }
}

void historicoDaLista(bool ligado)
{
    for (const char* gatilho : {"historico_inclusao", "historico_alteracao", "historico_exclusao"})
        executa(QStringLiteral("alter table quaro_mat.material_saida_codbarras %1 trigger %2")
                    .arg(ligado ? QStringLiteral("enable") : QStringLiteral("disable"), QLatin1String(gatilho)));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);   // figures as they come, also into a file
    const QString banco = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("quaro_bench");
    const int vezes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    // QUARO_BENCH_SO_INCLUI=1: only the include (key 1 filled once by select all, untimed).
    // QUARO_BENCH_SO_CONJUNTO=1: only the set-based sides (for profiling them).
    // QUARO_BENCH_HISTORICO: "sem" (default) the include with the change-history triggers of the
    //   barcode list disabled in this database; "com" as the schema has them; "ambos" both.
    const bool soInclui = qEnvironmentVariableIntValue("QUARO_BENCH_SO_INCLUI") == 1;
    const bool soConjunto = qEnvironmentVariableIntValue("QUARO_BENCH_SO_CONJUNTO") == 1;
    const QString historico = qEnvironmentVariable("QUARO_BENCH_HISTORICO", QStringLiteral("sem"));
    quaro::db::Connection conexao;
    conexao.setDatabaseName(QStringLiteral("Data_Base"));
    conexao.setParams({QStringLiteral("DATABASE NAME=") + banco});
    conexao.open();
    g_statServidor = QStringLiteral("/proc/%1/stat").arg(consulta(QStringLiteral("select pg_backend_pid()")));
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    // Company 2 lists nothing in the sample; the picker offers what no company lists. Between runs
    // the list goes back to the sample's rows (kept here) by truncating it: this is the bench's
    // own database, and a delete would leave 100,000 dead rows to every later statement.
    const QVariant empresa = 2;
    executa(QStringLiteral("create temporary table amostra_codbarras as "
                           "select * from quaro_mat.material_saida_codbarras where codigo_empresa <> 2"));
    const auto limpa = [] {
        executa(QStringLiteral("truncate quaro_mat.material_saida_codbarras"));
        executa(QStringLiteral("insert into quaro_mat.material_saida_codbarras select * from amostra_codbarras"));
        executa(QStringLiteral("analyze quaro_mat.material_saida_codbarras"));
    };
    limpa();

    TF_PesquisaMaterialFamiliaGrupo p;
    p.resize(697, 578);
    p.show();
    QCoreApplication::processEvents();
    Serie busca;
    busca.soma(mede([&] { p.B_LocalizaClick(); QCoreApplication::processEvents(); }));
    const int linhas = p.Q_Material->recordCount();
    std::printf("picker list: %d materials, search with the grid grouped and expanded %s\n", linhas, busca.texto().constData());
    p.grd_Materiais->setCurrentIndex(p.grd_Materiais->groupingModel()->indexOfRow(linhas / 2));

    const QString resumoChave = QStringLiteral("select count(*) || '/' || count(distinct numero) || '/' || sum(numero) "
                                               "from quaro.clausula_in where chave = 1");
    const auto ticks = [&] {
        qint64 n = 0;
        for (int r = 0; r < p.Q_Material->fetchedCount(); ++r) n += p.Q_Material->valueAt(r, 0).toInt();
        return n;
    };
    Serie lento, rapido, desmarca;
    QString chaveLenta, chaveRapida;
    for (int i = 0; i < (soInclui ? 0 : vezes); ++i) {
        p.b_DesmarcarTodosClick();
        if (!soConjunto) {
            lento.soma(mede([&] { selecionaTodosLinhaALinha(p); }));
            chaveLenta = consulta(resumoChave);
            if (ticks() != linhas) { std::fprintf(stderr, "row by row left %lld ticks\n", ticks()); return 1; }
            desmarca.soma(mede([&] { p.b_DesmarcarTodosClick(); }));
        }
        rapido.soma(mede([&] { p.b_SelecionarTodosClick(); }));
        chaveRapida = consulta(resumoChave);
        if (ticks() != linhas) { std::fprintf(stderr, "set-based left %lld ticks\n", ticks()); return 1; }
        std::printf("  run %d: select all row by row %.0f ms, set-based %.0f ms\n", i + 1,
                    lento.vazia() ? 0.0 : lento.parede.back(), rapido.parede.back());
        if (!soConjunto && chaveLenta != chaveRapida) {
            std::fprintf(stderr, "key 1 differs: %s vs %s\n", qPrintable(chaveLenta), qPrintable(chaveRapida));
            return 1;
        }
    }
    if (soInclui) p.b_SelecionarTodosClick();
    if (!soInclui) {
        std::printf("select all over %d rows (median of %d): row by row %s; set-based %s: %s "
                    "(goal >= 10x, well under 1 s); key 1 count/distinct/sum %s\n",
                    linhas, vezes, lento.texto().constData(), rapido.texto().constData(), razao(lento, rapido).constData(),
                    qPrintable(chaveRapida));
        std::printf("  clear all after select all (the same walk, the key emptied): %s\n", desmarca.texto().constData());
    }
    // The include reads key 1 with the statistics the work table has when the user clicks: none are
    // taken here.

    const QString resumoLista = QStringLiteral(
        "select count(*) || '/' || count(distinct codigo_material) || '/' || sum(codigo_material) || '/' || sum(tipo_codigo_barra) "
        "from quaro_mat.material_saida_codbarras where codigo_empresa = 2");
    QStringList modos;
    if (historico != QLatin1String("com")) modos << QStringLiteral("sem");
    if (historico != QLatin1String("sem")) modos << QStringLiteral("com");
    for (const QString& modo : modos) {
        const bool semHistorico = modo == QLatin1String("sem");
        // Only in this database, and only the history triggers: the checks of the list's company and
        // material stay on.
        historicoDaLista(!semHistorico);
        const char* rotulo = semHistorico ? "history triggers DISABLED (bench database only)" : "history triggers as in the schema";
        Serie incLento, incRapido;
        QString listaLenta, listaRapida;
        for (int i = 0; i < vezes; ++i) {
            if (!soConjunto) {
                limpa();
                incLento.soma(mede([&] { incluiLinhaALinha(empresa); }));
                listaLenta = consulta(resumoLista);
            }
            limpa();
            incRapido.soma(mede([&] { TF_Parametros_Materiais_Detalhe::InsereMateriaisEscolhidos(empresa); }));
            listaRapida = consulta(resumoLista);
            std::printf("  run %d, %s: include row by row %.0f ms, one statement %.0f ms\n", i + 1, rotulo,
                        incLento.vazia() ? 0.0 : incLento.parede.back(), incRapido.parede.back());
            if (!soConjunto && listaLenta != listaRapida) {
                std::fprintf(stderr, "barcode rows differ: %s vs %s\n", qPrintable(listaLenta), qPrintable(listaRapida));
                return 1;
            }
        }
        std::printf("include of %d materials, %s (median of %d): row by row %s; one statement %s: %s "
                    "(goal >= 10x, well under 1 s); rows count/distinct/sum/kinds %s\n",
                    linhas, rotulo, vezes, incLento.texto().constData(), incRapido.texto().constData(),
                    razao(incLento, incRapido).constData(), qPrintable(listaRapida));
    }
    historicoDaLista(true);
    limpa();
    delete F_PesquisaGlobal;
    delete F_PesquisaGlobal2;
    return 0;
}
