// Opening the parameters editor on an existing record of the sample data (company 1), as a user
// does from the list screen: round trips to the server and time until the editor is first
// painted, against the editor's dataset statements (same texts, same parameter values, every
// row read) run back to back through raw libpq on a connection of its own. Medians of 30 runs.
//
// Round trips are counted from the libpq trace of the module's connection: each Sync or simple
// Query message the client sends is one wait for the server.
#include "module/ModuleFrame.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>

namespace {

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Counts the round trips in a libpq trace.
int idasEVoltas(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    int n = 0;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        const QList<QByteArray> c = linha.split('\t');
        if (c.size() >= 3 && c[0] == "F" && (c[2].startsWith("Sync") || c[2].startsWith("Query"))) ++n;
    }
    return n;
}

struct Comando {
    QByteArray sql;
    std::vector<QByteArray> valores;
    std::vector<bool> nulos;
};

// The editor's open datasets as plain statements with $n parameters.
std::vector<Comando> comandosDoEditor(TF_Parametros_Materiais_Detalhe& ed)
{
    std::vector<Comando> out;
    for (quaro::db::Query* q : ed.findChildren<quaro::db::Query*>(Qt::FindDirectChildrenOnly)) {
        if (!q->active()) continue;
        Comando c;
        QString texto = q->sqlText();
        int n = 0;
        for (const quaro::db::Param& p : q->params()) {
            texto.replace(QRegularExpression(":" + QRegularExpression::escape(p.name()) + "\\b",
                                             QRegularExpression::CaseInsensitiveOption),
                          QStringLiteral("$%1").arg(++n));
            c.valores.push_back(p.value().isNull() ? QByteArray() : p.asString().toUtf8());
            c.nulos.push_back(p.value().isNull());
        }
        c.sql = texto.toUtf8();
        out.push_back(c);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray ci = "dbname=" + qgetenv("QUARO_BENCH_DB");
    PGconn* host = PQconnectdb(ci.constData());
    PGconn* raw = PQconnectdb(ci.constData());
    if (PQstatus(host) != CONNECTION_OK || PQstatus(raw) != CONNECTION_OK) { std::fprintf(stderr, "no database\n"); return 2; }

    quaro::module::ModuleLoad();
    quaro::module::DBSync(nullptr, host, nullptr);
    std::vector<double> tempos, base;
    std::vector<int> voltas;
    std::vector<Comando> comandos;
    {
        TF_Parametros_Materiais tela;
        tela.show();
        QApplication::processEvents();
        TF_Parametros_Materiais_Detalhe& ed = *tela.detalhe();
        struct Pintura : QObject {
            bool pintou = false;
            bool eventFilter(QObject*, QEvent* e) override { if (e->type() == QEvent::Paint) pintou = true; return false; }
        } pintura;
        ed.installEventFilter(&pintura);
        const QString trace = QStringLiteral("/tmp/bench_editor_%1.trace").arg(QCoreApplication::applicationPid());
        for (int i = 0; i < 31; ++i) {
            tela.Q_Parametros->locate(QStringLiteral("CODIGO_EMPRESA"), {1});
            FILE* f = std::fopen(QFile::encodeName(trace).constData(), "w");
            PQtrace(host, f);
            PQsetTraceFlags(host, PQTRACE_SUPPRESS_TIMESTAMPS);
            pintura.pintou = false;
            QElapsedTimer t;
            double ms = 0;
            QTimer::singleShot(0, &ed, [&] {
                while (!pintura.pintou) QApplication::processEvents(QEventLoop::AllEvents, 5);
                ms = t.nsecsElapsed() / 1e6;
                PQuntrace(host);
                std::fclose(f);
                if (comandos.empty()) comandos = comandosDoEditor(ed);
                ed.done(QDialog::Rejected);
            });
            t.start();
            ed.AlteraRegistro(tela.Q_Parametros);
            if (i == 0) continue;   // the first opening also creates what later openings reuse
            tempos.push_back(ms);
            voltas.push_back(idasEVoltas(trace));
        }
        QFile::remove(trace);
    }
    // The same statements back to back through raw libpq.
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer t;
        t.start();
        for (const Comando& c : comandos) {
            std::vector<const char*> v;
            for (size_t k = 0; k < c.valores.size(); ++k) v.push_back(c.nulos[k] ? nullptr : c.valores[k].constData());
            PGresult* r = PQexecParams(raw, c.sql.constData(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK) std::fprintf(stderr, "%s: %s", c.sql.constData(), PQerrorMessage(raw));
            for (int row = 0; row < PQntuples(r); ++row)
                for (int col = 0; col < PQnfields(r); ++col) (void)PQgetvalue(r, row, col);
            PQclear(r);
        }
        base.push_back(t.nsecsElapsed() / 1e6);
    }
    quaro::module::ModuleUnload();
    std::sort(voltas.begin(), voltas.end());
    const double e = mediana(tempos), b = mediana(base);
    std::printf("editor opening on company 1: %zu dataset statements\n", comandos.size());
    std::printf("  round trips (median): %d (goal <= 40)\n", voltas[voltas.size() / 2]);
    std::printf("  time to first paint (median): %.2f ms\n", e);
    std::printf("  raw libpq, same statements back to back (median): %.2f ms (%zu round trips)\n", b, comandos.size());
    std::printf("  ratio: %.2fx (goal <= 3x)\n", e / b);
    PQfinish(raw);
    PQfinish(host);
    return 0;
}
