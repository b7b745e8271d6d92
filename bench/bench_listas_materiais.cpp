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
//   barcode rows (checked); the rows are removed between runs, untimed.
//
//   bench_listas_materiais DBNAME [repetitions]   (server from PGHOST / PGPORT / PGUSER)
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
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using quaro::db::Query;

namespace {

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double mede(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);   // figures as they come, also into a file
    const QString banco = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("quaro_bench");
    const int vezes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    quaro::db::Connection conexao;
    conexao.setDatabaseName(QStringLiteral("Data_Base"));
    conexao.setParams({QStringLiteral("DATABASE NAME=") + banco});
    conexao.open();
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    // Company 2 lists nothing in the sample; the picker offers what no company lists.
    const QVariant empresa = 2;
    executa(QStringLiteral("delete from quaro_mat.material_saida_codbarras where codigo_empresa = 2"));
    executa(QStringLiteral("analyze quaro_mat.material_saida_codbarras"));

    TF_PesquisaMaterialFamiliaGrupo p;
    p.resize(697, 578);
    p.show();
    QCoreApplication::processEvents();
    const double busca = mede([&] { p.B_LocalizaClick(); QCoreApplication::processEvents(); });
    const int linhas = p.Q_Material->recordCount();
    std::printf("picker list: %d materials, search with the grid grouped and expanded %.0f ms\n", linhas, busca);
    p.grd_Materiais->setCurrentIndex(p.grd_Materiais->groupingModel()->indexOfRow(linhas / 2));

    const QString resumoChave = QStringLiteral("select count(*) || '/' || count(distinct numero) || '/' || sum(numero) "
                                               "from quaro.clausula_in where chave = 1");
    const auto ticks = [&] {
        qint64 n = 0;
        for (int r = 0; r < p.Q_Material->fetchedCount(); ++r) n += p.Q_Material->valueAt(r, 0).toInt();
        return n;
    };
    // QUARO_BENCH_SO_INCLUI=1: only the include (key 1 filled once by select all, untimed).
    const bool soInclui = qEnvironmentVariableIntValue("QUARO_BENCH_SO_INCLUI") == 1;
    std::vector<double> lento, rapido, desmarca;
    QString chaveLenta, chaveRapida;
    for (int i = 0; i < (soInclui ? 0 : vezes); ++i) {
        p.b_DesmarcarTodosClick();
        lento.push_back(mede([&] { selecionaTodosLinhaALinha(p); }));
        chaveLenta = consulta(resumoChave);
        if (ticks() != linhas) { std::fprintf(stderr, "row by row left %lld ticks\n", ticks()); return 1; }
        desmarca.push_back(mede([&] { p.b_DesmarcarTodosClick(); }));
        rapido.push_back(mede([&] { p.b_SelecionarTodosClick(); }));
        chaveRapida = consulta(resumoChave);
        if (ticks() != linhas) { std::fprintf(stderr, "set-based left %lld ticks\n", ticks()); return 1; }
        std::printf("  run %d: select all row by row %.0f ms, set-based %.0f ms\n", i + 1, lento.back(), rapido.back());
        if (chaveLenta != chaveRapida) {
            std::fprintf(stderr, "key 1 differs: %s vs %s\n", qPrintable(chaveLenta), qPrintable(chaveRapida));
            return 1;
        }
    }
    if (soInclui) p.b_SelecionarTodosClick();
    const double l = mediana(lento), r = mediana(rapido);
    std::printf("select all over %d rows (median of %d): row by row %.0f ms, set-based %.0f ms: %.1fx "
                "(goal >= 10x, well under 1 s); key 1 count/distinct/sum %s on both\n",
                linhas, vezes, l, r, l / r, qPrintable(chaveRapida));
    std::printf("  clear all after select all (the same walk and the key emptied, no insert): %.0f ms\n", mediana(desmarca));

    const QString resumoLista = QStringLiteral(
        "select count(*) || '/' || count(distinct codigo_material) || '/' || sum(codigo_material) || '/' || sum(tipo_codigo_barra) "
        "from quaro_mat.material_saida_codbarras where codigo_empresa = 2");
    const QString limpa = QStringLiteral("delete from quaro_mat.material_saida_codbarras where codigo_empresa = 2");
    std::vector<double> incLento, incRapido;
    QString listaLenta, listaRapida;
    for (int i = 0; i < vezes; ++i) {
        executa(limpa);
        executa(QStringLiteral("analyze quaro_mat.material_saida_codbarras"));
        incLento.push_back(mede([&] { incluiLinhaALinha(empresa); }));
        listaLenta = consulta(resumoLista);
        executa(limpa);
        executa(QStringLiteral("analyze quaro_mat.material_saida_codbarras"));
        incRapido.push_back(mede([&] { TF_Parametros_Materiais_Detalhe::InsereMateriaisEscolhidos(empresa); }));
        listaRapida = consulta(resumoLista);
        std::printf("  run %d: include row by row %.0f ms, one statement %.0f ms\n", i + 1, incLento.back(), incRapido.back());
        if (listaLenta != listaRapida) {
            std::fprintf(stderr, "barcode rows differ: %s vs %s\n", qPrintable(listaLenta), qPrintable(listaRapida));
            return 1;
        }
    }
    const double il = mediana(incLento), ir = mediana(incRapido);
    std::printf("include of %d materials (median of %d): row by row %.0f ms, one statement %.0f ms: %.1fx "
                "(goal >= 10x, well under 1 s); rows count/distinct/sum/kinds %s on both\n",
                linhas, vezes, il, ir, il / ir, qPrintable(listaRapida));
    executa(limpa);
    executa(QStringLiteral("analyze quaro_mat.material_saida_codbarras"));
    delete F_PesquisaGlobal;
    delete F_PesquisaGlobal2;
    return 0;
}
