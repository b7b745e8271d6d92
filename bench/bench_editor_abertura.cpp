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

// Round trips in a libpq trace, and the statements that read data (a cursor declared, or a
// statement other than transaction control and cursor fetches).
struct Traco {
    int idasEVoltas = 0;
    int leituras = 0;
};
Traco leTraco(const QString& arquivo)
{
    Traco t;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {-1, -1};
    static const QRegularExpression controle(QStringLiteral(
        "^\\s*\"\" \"(BEGIN|COMMIT|ROLLBACK|SET |FETCH |MOVE |CLOSE |SAVEPOINT |RELEASE )"));
    for (const QByteArray& linha : f.readAll().split('\n')) {
        const QList<QByteArray> c = linha.split('\t');
        if (c.size() < 3 || c[0] != "F") continue;
        if (c[2].startsWith("Sync") || c[2].startsWith("Query")) ++t.idasEVoltas;
        if (c[2] == "Parse" && c.size() >= 4 && !controle.match(QString::fromUtf8(c[3])).hasMatch()) ++t.leituras;
    }
    return t;
}

struct Comando {
    QByteArray sql;
    std::vector<QByteArray> valores;
    std::vector<bool> nulos;
};

// The editor's open datasets as plain statements with $n parameters, after the reads of the
// opening that are not datasets of the form: the base form's permissions and the
// unified-chart setting (the same texts as LePermissoes and GetValorConfig send).
std::vector<Comando> comandosDoEditor(TF_Parametros_Materiais_Detalhe& ed)
{
    std::vector<Comando> out{
        {"SELECT NVL(quaro.pkg_quaro_get_no_insert(),0) NO_INSERT, NVL(quaro.pkg_quaro_get_no_update(),0) NO_UPDATE, "
         "NVL(quaro.pkg_quaro_get_no_delete(),0) NO_DELETE from DUAL", {}, {}},
        {"SELECT plano_contas_unificado FROM QUARO.CONFIG_QUARO", {}, {}}};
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
    int leituras = 0;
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
            if (i == 1) {
                // The raw side runs what the editor sent: a list the opening keeps open (the two
                // energy lists) is not read again.
                QFile lido(trace);
                lido.open(QIODevice::ReadOnly);
                const QByteArray texto = lido.readAll();
                std::erase_if(comandos, [&](const Comando& c) { return !texto.contains(c.sql); });
            }
            tempos.push_back(ms);
            const Traco lido = leTraco(trace);
            voltas.push_back(lido.idasEVoltas);
            leituras = lido.leituras;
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
    std::printf("editor opening on company 1: %d statements read data (%zu on the raw side)\n", leituras,
                comandos.size());
    if (leituras != int(comandos.size())) std::printf("  WARNING: the two sides do not run the same statements\n");
    std::printf("  round trips (median): %d (goal <= 40)\n", voltas[voltas.size() / 2]);
    std::printf("  time to first paint (median): %.2f ms\n", e);
    std::printf("  raw libpq, same statements back to back (median): %.2f ms (%zu round trips)\n", b, comandos.size());
    std::printf("  ratio: %.2fx (goal <= 3x)\n", e / b);
    PQfinish(raw);
    PQfinish(host);
    return 0;
}
