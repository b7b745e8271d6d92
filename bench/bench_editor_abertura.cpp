// Opening the parameters editor on an existing record of the sample data (company 1), as a user
// does from the list screen: round trips to the server and time until the editor is first
// painted, against the editor's dataset statements (same texts, same parameter values, every
// row read) run back to back through raw libpq on a connection of its own. The two sides
// alternate (an opening, then the raw statements), so a change of the machine's load falls on
// both; medians of 30 pairs (QUARO_BENCH_VEZES changes the count).
//
// Under valgrind --tool=callgrind --collect-atstart=no, instructions are collected from the call
// of AlteraRegistro to the first paint of each counted opening (the closing is not counted).
//
// Round trips are counted by the module's connection in every timed opening, and from the libpq
// trace of one opening that is not timed: each Sync or simple Query message the client sends is
// one wait for the server. The timed openings are not traced.
#include "bench_common.h"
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
#include <valgrind/callgrind.h>
#include <vector>

namespace {

using bench::mediana;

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

// The statements an opening sent, from its libpq trace, with the values they were sent with:
// every Parse and its Bind, without transaction control and cursor reads, a cursor's
// declaration reduced to its query. The datasets' queries, the base form's permission read,
// the unified-chart setting and the IN-list writes of the opening, exactly as they went; a list
// the opening keeps open (the two energy lists) is not in the trace of a later opening.
std::vector<Comando> comandosDoTraco(const QString& arquivo)
{
    std::vector<Comando> out;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QByteArray t = f.readAll();
    static const QRegularExpression controle(QStringLiteral(
        "^(BEGIN|COMMIT|ROLLBACK|SET |FETCH |MOVE |CLOSE |SAVEPOINT |RELEASE )"));
    static const QRegularExpression cursor(QStringLiteral("^DECLARE \\S+ NO SCROLL CURSOR FOR "));
    qsizetype pos = 0;
    for (;;) {
        // F <length> Parse "" "<text>" <types>: the text is the message less its fixed parts.
        static constexpr char kParse[] = "\tParse\t \"\" \"";
        const qsizetype parse = t.indexOf(kParse, pos);
        if (parse < 0) break;
        const qsizetype inicioLinha = t.lastIndexOf('\n', parse) + 1;
        const int tamanho = t.mid(inicioLinha + 2, parse - inicioLinha - 2).toInt();
        const qsizetype texto = parse + qsizetype(sizeof kParse) - 1;
        const qsizetype fimTexto = texto + tamanho - 8;   // length, the empty name, the nul and the count of types
        pos = fimTexto;
        QString sql = QString::fromUtf8(t.mid(texto, fimTexto - texto));
        if (controle.match(sql).hasMatch()) continue;
        sql.remove(cursor);
        Comando c;
        c.sql = sql.toUtf8();
        // Bind "" "" <formats> <n> {<length> '<value>' | -1}...
        static constexpr char kBind[] = "\tBind\t \"\" \"\" 0 ";
        qsizetype p = t.indexOf(kBind, pos) + qsizetype(sizeof kBind) - 1;
        const auto numero = [&] {
            const qsizetype fim = t.indexOf(' ', p);
            const int n = t.mid(p, fim - p).toInt();
            p = fim + 1;
            return n;
        };
        const int n = numero();
        for (int k = 0; k < n; ++k) {
            const int len = numero();
            if (len < 0) {
                c.valores.emplace_back();
                c.nulos.push_back(true);
                continue;
            }
            QByteArray v;
            ++p;   // the opening quote
            while (v.size() < len) {
                if (t[p] == '\\' && t[p + 1] == 'x') {   // a byte that is not printable
                    v.append(char(t.mid(p + 2, 2).toInt(nullptr, 16)));
                    p += 4;
                } else {
                    v.append(t[p++]);
                }
            }
            p += 2;   // the closing quote and the space
            c.valores.push_back(v);
            c.nulos.push_back(false);
        }
        pos = p;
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
    const int vezes = qMax(1, qEnvironmentVariableIntValue("QUARO_BENCH_VEZES") ?: 30);
    std::vector<double> tempos, base;
    std::vector<int> voltas;
    int leituras = 0, voltasDoTraco = 0;
    std::vector<Comando> comandos;
    // The same statements back to back through raw libpq.
    const auto cru = [&] {
        QElapsedTimer t;
        t.start();
        for (const Comando& c : comandos) {
            std::vector<const char*> v;
            for (size_t k = 0; k < c.valores.size(); ++k) v.push_back(c.nulos[k] ? nullptr : c.valores[k].constData());
            PGresult* r = PQexecParams(raw, c.sql.constData(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) std::fprintf(stderr, "%s: %s", c.sql.constData(), PQerrorMessage(raw));
            for (int row = 0; row < PQntuples(r); ++row)
                for (int col = 0; col < PQnfields(r); ++col) (void)PQgetvalue(r, row, col);
            PQclear(r);
        }
        return t.nsecsElapsed() / 1e6;
    };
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
        quaro::db::Connection* conexao = tela.Q_Parametros->connection();
        // Opening 0 creates what later openings reuse; opening 1 is traced (the trace gives the
        // statements the raw side replays) and not timed, since writing the trace is not the
        // editor's work; openings 2 and later are timed, and their round trips counted by the
        // connection.
        for (int i = 0; i <= vezes + 1; ++i) {
            tela.Q_Parametros->locate(QStringLiteral("CODIGO_EMPRESA"), {1});
            const bool rastreia = i == 1, conta = i > 1;
            FILE* f = nullptr;
            if (rastreia) {
                f = std::fopen(QFile::encodeName(trace).constData(), "w");
                PQtrace(host, f);
                PQsetTraceFlags(host, PQTRACE_SUPPRESS_TIMESTAMPS);
            }
            pintura.pintou = false;
            QElapsedTimer t;
            double ms = 0;
            quint64 voltasAntes = 0, voltasDepois = 0;
            QTimer::singleShot(0, &ed, [&] {
                while (!pintura.pintou) QApplication::processEvents(QEventLoop::AllEvents, 5);
                ms = t.nsecsElapsed() / 1e6;
                voltasDepois = conexao->roundTrips();
                if (conta) CALLGRIND_TOGGLE_COLLECT;
                if (rastreia) {
                    PQuntrace(host);
                    std::fclose(f);
                }
                ed.done(QDialog::Rejected);
            });
            if (conta) CALLGRIND_TOGGLE_COLLECT;
            voltasAntes = conexao->roundTrips();
            t.start();
            ed.AlteraRegistro(tela.Q_Parametros);
            if (rastreia) {
                const Traco lido = leTraco(trace);
                voltasDoTraco = lido.idasEVoltas;
                leituras = lido.leituras;
                comandos = comandosDoTraco(trace);
                cru();   // its first run, like the editor's first opening, is not counted
            }
            if (!conta) continue;
            tempos.push_back(ms);
            voltas.push_back(int(voltasDepois - voltasAntes));
            base.push_back(cru());
            if (qEnvironmentVariableIsSet("QUARO_BENCH_CADA"))
                std::printf("  %2d: editor %.2f ms, raw %.2f ms\n", i - 1, ms, base.back());
        }
        // QUARO_BENCH_TRACE keeps the last opening's trace under that name.
        if (qEnvironmentVariableIsSet("QUARO_BENCH_TRACE")) QFile::remove(qEnvironmentVariable("QUARO_BENCH_TRACE"));
        if (!qEnvironmentVariableIsSet("QUARO_BENCH_TRACE") || !QFile::rename(trace, qEnvironmentVariable("QUARO_BENCH_TRACE")))
            QFile::remove(trace);
    }
    quaro::module::ModuleUnload();
    std::sort(voltas.begin(), voltas.end());
    const double e = mediana(tempos), b = mediana(base);
    std::printf("editor opening on company 1: %d statements besides transaction control and cursor reads (%zu on the raw side)\n", leituras,
                comandos.size());
    if (leituras != int(comandos.size())) std::printf("  WARNING: the two sides do not run the same statements\n");
    std::printf("  round trips (median): %d (goal <= 40); in the traced opening: %d\n", voltas[voltas.size() / 2], voltasDoTraco);
    std::printf("  time to first paint (median of %zu, alternating with the raw side): %.2f ms\n", tempos.size(), e);
    std::printf("  raw libpq, same statements back to back (median): %.2f ms (%zu round trips)\n", b, comandos.size());
    std::printf("  ratio: %.2fx (goal <= 3x)\n", e / b);
    PQfinish(raw);
    PQfinish(host);
    return 0;
}
