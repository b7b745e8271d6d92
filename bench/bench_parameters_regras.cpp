// The save of a complete parameter record with every save rule passing: its round trips to the
// server (BEGIN to COMMIT) and the share of the rules in the save time.
//
// Usage: bench_parameters_regras DB [repetitions]   (DB loaded from db/, e.g. by bench_regras.sh)
//
// Each repetition puts the sample record of company 1 back (and empties the job queue) outside
// the timing, switches on every option with its required values, then times the save as the
// record forms run it: BEGIN, post (the rules run in the post), apply, COMMIT. Round trips are
// counted in one traced extra save: every run of messages the client sends before it reads again
// is one round trip.
#include "bench_common.h"
#include "registro_completo.h"
#include "parameters/U_Parametros_Materiais_Dados.h"
#include "parameters/U_Parametros_Materiais_Regras.h"
#include "platform/db/Connection.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/Dialogs.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>

using quaro::db::Query;

namespace {

const auto& kCompleto = quaro::test::kRegistroCompleto;

using bench::mediana;

// Client-to-server runs in a libpq trace: each is one round trip.
int idasEVoltas(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    int idas = 0;
    bool enviando = false;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        // Lines of a message that spans several (a statement text with line breaks) go on the
        // one before; only the lines that open a message say who sends it.
        bool daqui;
        if (linha.startsWith("F\t")) daqui = true;
        else if (linha.startsWith("B\t")) daqui = false;
        else continue;
        if (daqui && !enviando) ++idas;
        enviando = daqui;
    }
    return idas;
}

// Times the save with the history trigger of the parameter table on and off, alternately; the
// toggle runs outside the timing, while the module's connection holds no lock on the table.
template <class Prepara, class Grava, class Conta>
void comparaHistorico(PGconn* outra, Prepara& prepara, Grava& grava, Conta& gravaContando, int repeticoes)
{
    int idas[2] = {0, 0};
    for (const bool ligado : {true, false}) {
        bench::run(outra, ligado ? "alter table quaro_mat.parametro_materiais enable trigger historico"
                              : "alter table quaro_mat.parametro_materiais disable trigger historico");
        prepara();
        idas[ligado] = gravaContando();
    }
    std::vector<double> com, sem;
    for (int i = 0; i < repeticoes; ++i)
        for (const bool ligado : {true, false}) {
            bench::run(outra, ligado ? "alter table quaro_mat.parametro_materiais enable trigger historico"
                                  : "alter table quaro_mat.parametro_materiais disable trigger historico");
            prepara();
            QElapsedTimer t;
            t.start();
            grava();
            (ligado ? com : sem).push_back(t.nsecsElapsed() / 1e6);
        }
    bench::run(outra, "alter table quaro_mat.parametro_materiais enable trigger historico");
    const double mc = mediana(com), ms = mediana(sem);
    std::printf("change history, %d saves each side, alternately\n", repeticoes);
    std::printf("  round trips BEGIN..COMMIT      %d with the history, %d without\n", idas[1], idas[0]);
    std::printf("  save median with history       %.2f ms\n", mc);
    std::printf("  save median without history    %.2f ms\n", ms);
    std::printf("  history's cost                 %.2f ms (%.2fx)\n", mc - ms, ms > 0 ? mc / ms : 0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DB [repetitions]\n", argv[0]);
        return 2;
    }
    const QString banco = QString::fromLocal8Bit(argv[1]);
    const int repeticoes = argc > 2 ? std::atoi(argv[2]) : 25;

    PGconn* outra = PQconnectdb(("dbname=" + banco.toLocal8Bit()).constData());
    if (PQstatus(outra) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(outra));
        return 2;
    }
    // The sample record as loaded, to put back before every save.
    bench::run(outra, "create temp table original as select * from quaro_mat.parametro_materiais where codigo_empresa = 1");

    quaro::db::Connection conexao;
    conexao.setDatabaseName(QStringLiteral("Data_Base"));
    // The module logs in as the sample's administrator, as at a site: jobs belong to their creator,
    // and a superuser may own none.
    conexao.setParams({QStringLiteral("DATABASE NAME=") + banco, QStringLiteral("USER NAME=quaro_admin")});
    conexao.open();
    quaro::test::ScopedDialogs dialogos;   // the monitoring job's notice after the post

    TParametros_Materiais_Dados dados;
    // The runner's loop with a clock per rule: the rules' part of the save, and the jobs' (62).
    double msRegras = 0, msJobs = 0;
    dados.RegrasGravacao = [&](Query& q) {
        regras_parametros::Contexto c(q, &dados, nullptr);
        for (const regras_parametros::Regra& r : regras_parametros::Regras()) {
            QElapsedTimer t;
            t.start();
            const regras_parametros::Resultado recusa = r.aplica(c);
            const double ms = t.nsecsElapsed() / 1e6;
            (r.numero == 62 ? msJobs : msRegras) += ms;
            if (recusa) {
                std::fprintf(stderr, "rule %d refused: %s\n", r.numero, qPrintable(recusa->texto));
                std::exit(3);
            }
        }
    };

    const auto prepara = [&] {
        bench::run(outra, "delete from quaro.job");
        bench::run(outra, "update quaro_mat.parametro_materiais p set (gera_reserva_preventiva, envia_notif_prazo_entrega, "
                       "monitorar_processa_compra, numero_job_prazo_entrega, numero_job_reserva, hr_execucao_reserva, "
                       "hr_execucao_prazo_entrega) = (select o.gera_reserva_preventiva, o.envia_notif_prazo_entrega, "
                       "o.monitorar_processa_compra, o.numero_job_prazo_entrega, o.numero_job_reserva, "
                       "o.hr_execucao_reserva, o.hr_execucao_prazo_entrega from original o) where codigo_empresa = 1");
        Query& q = *dados.Q_Parametros;
        q.close();
        q.open();
        q.locate(QStringLiteral("CODIGO_EMPRESA"), {1});
        q.edit();
        for (const auto& [campo, valor] : kCompleto) q.fieldByName(QLatin1String(campo)).setValue(valor);
        msRegras = msJobs = 0;
    };
    const auto grava = [&] {
        Query& q = *dados.Q_Parametros;
        quaro::db::TransactionGuard transacao(conexao);
        q.post();
        q.applyUpdates();
        transacao.commit();
        q.commitUpdates();
    };

    // Warm-up, then the traced save.
    prepara();
    grava();
    prepara();
    // QUARO_BENCH_TRACE=file keeps the trace for a look at the statements.
    const QString guardado = qEnvironmentVariable("QUARO_BENCH_TRACE");
    const QString traco = !guardado.isEmpty() ? guardado
                                              : QStringLiteral("/tmp/bench_parameters_regras.%1.trace")
                                                    .arg(QCoreApplication::applicationPid());
    const auto gravaContando = [&] {
        FILE* f = std::fopen(qPrintable(traco), "w");
        PQtrace(conexao.handle(), f);
        PQsetTraceFlags(conexao.handle(), PQTRACE_SUPPRESS_TIMESTAMPS);
        grava();
        PQuntrace(conexao.handle());
        std::fclose(f);
        return idasEVoltas(traco);
    };
    const int idas = gravaContando();

    std::vector<double> total, regras, jobs;
    for (int i = 0; i < repeticoes; ++i) {
        prepara();
        QElapsedTimer t;
        t.start();
        grava();
        total.push_back(t.nsecsElapsed() / 1e6);
        regras.push_back(msRegras);
        jobs.push_back(msJobs);
    }
    // QUARO_BENCH_HISTORICO=1 (bench_historico.sh): the same save alternately with the change
    // history's trigger on and off, both sides doing the same work in the same run.
    if (qEnvironmentVariableIntValue("QUARO_BENCH_HISTORICO") == 1)
        comparaHistorico(outra, prepara, grava, gravaContando, repeticoes);
    if (guardado.isEmpty()) QFile::remove(traco);

    const double mt = mediana(total), mr = mediana(regras), mj = mediana(jobs);
    std::printf("complete record save, %d repetitions\n", repeticoes);
    std::printf("  round trips BEGIN..COMMIT      %d (goal <= 30)\n", idas);
    std::printf("  save median                    %.2f ms\n", mt);
    std::printf("  rules 1-61, 63-76 median       %.2f ms (%.0f%% of the save)\n", mr, mt > 0 ? 100 * mr / mt : 0);
    std::printf("  rule 62 (two job routines)     %.2f ms (%.0f%% of the save)\n", mj, mt > 0 ? 100 * mj / mt : 0);
    PQfinish(outra);
    return 0;
}
