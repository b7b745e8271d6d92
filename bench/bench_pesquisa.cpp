// F_PesquisaGlobal5 over a large material table, for the opening and for "Contendo" searches: the
// time until the rows are in the grid's model and the time until the grid has painted them, against
// raw libpq running the same statement in one round trip (BEGIN, DECLARE, FETCH 100, pipelined as
// the data layer sends them) and reading its first 100 rows. Then the one-match "Contendo" through
// the trigram index against the same search forced to a sequential scan, in the same run.
//
//   bench_pesquisa DBNAME [repetitions]   (server from PGHOST / PGPORT / PGUSER)
#include "bench_common.h"
#include "lookup/C_PesquisaGlobal5.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SqlComposicao.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace sql = quaro::db::sql;

namespace {

// The editor's search statement shape (code first, searched text second).
const QString kInterna = QStringLiteral(
    "SELECT /*PRG #4773*/ M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\", M.UNIDADE \"Unidade\" "
    "FROM QUARO_MAT.MATERIAL M");

double rssMb()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

using bench::mediana;

// The statement the dialog runs for a search (or for the opening, without one): composed by the
// same code the dialog uses.
QString externa(const QString& valor)
{
    sql::InstrucaoEnvolvida i;
    i.interna = kInterna;
    if (!valor.isNull())
        i.pesquisa = sql::Pesquisa{QStringLiteral("Descrição"), QStringLiteral("Contendo"), valor, sql::Caixa::Maiusculas};
    return i.linhas().join(QLatin1Char('\n'));
}

void execOu(PGconn* c, const char* s)
{
    PGresult* r = PQexec(c, s);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s: %s\n", s, PQerrorMessage(c));
        std::exit(1);
    }
    PQclear(r);
}

// Raw libpq, one round trip: BEGIN, DECLARE, FETCH 100 pipelined; every value of the rows read (ms).
double libpqPrimeiras100(PGconn* c, const QString& instrucao, int* linhas)
{
    const QByteArray declare = "DECLARE bench NO SCROLL CURSOR FOR " + instrucao.toUtf8();
    QElapsedTimer t;
    t.start();
    if (!PQenterPipelineMode(c)) { std::fprintf(stderr, "pipeline: %s\n", PQerrorMessage(c)); std::exit(1); }
    for (const char* s : {"BEGIN", declare.constData(), "FETCH FORWARD 100 FROM bench"})
        PQsendQueryParams(c, s, 0, nullptr, nullptr, nullptr, nullptr, 0);
    PQpipelineSync(c);
    PGresult* dados = nullptr;
    for (int i = 0; i < 3; ++i) {
        PGresult* r = PQgetResult(c);
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "pipeline step %d: %s\n", i, PQresultErrorMessage(r));
            std::exit(1);
        }
        while (PGresult* fim = PQgetResult(c)) PQclear(fim);
        if (i == 2) dados = r;
        else PQclear(r);
    }
    PGresult* sync = PQgetResult(c);
    PQclear(sync);
    *linhas = PQntuples(dados);
    long soma = 0;
    for (int i = 0; i < *linhas; ++i)
        for (int j = 0; j < PQnfields(dados); ++j) soma += PQgetlength(dados, i, j);
    [[maybe_unused]] static volatile long sumidouro;
    sumidouro = soma;
    const double ms = double(t.nsecsElapsed()) / 1e6;
    PQexitPipelineMode(c);
    PQclear(dados);
    execOu(c, "CLOSE bench");
    execOu(c, "COMMIT");
    return ms;
}

// Counts the paint events of a widget.
class Pinturas : public QObject {
public:
    int n = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++n;
        return QObject::eventFilter(o, e);
    }
};

struct Medida {
    std::vector<double> linhas, pintado;
    int rows = 0;
    void acrescenta(double l, double p, int r)
    {
        linhas.push_back(l);
        pintado.push_back(p);
        rows = r;
    }
};

void setaPlanejador(bool sequencial)
{
    quaro::db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("SELECT set_config('enable_bitmapscan', :v, false), set_config('enable_indexscan', :v, false)"));
    q.paramByName(QStringLiteral("v")).setAsString(sequencial ? QStringLiteral("off") : QStringLiteral("on"));
    q.open();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DBNAME [repetitions]\n", argv[0]);
        return 2;
    }
    const QString banco = QString::fromLocal8Bit(argv[1]);
    const int repeticoes = argc > 2 ? std::max(1, atoi(argv[2])) : 7;

    quaro::db::Connection conn;
    conn.setDatabaseName(QStringLiteral("Data_Base"));
    conn.setParams({QStringLiteral("DATABASE NAME=") + banco});
    conn.open();
    PGconn* raw = PQconnectdb(("dbname=" + banco.toUtf8()).constData());
    if (PQstatus(raw) != CONNECTION_OK) {
        std::fprintf(stderr, "libpq: %s\n", PQerrorMessage(raw));
        return 1;
    }
    PGresult* n = PQexec(raw, "select count(*) from quaro_mat.material");
    std::printf("materials: %s\n", PQgetvalue(n, 0, 0));
    PQclear(n);

    const double rssInicio = rssMb();
    TF_PesquisaGlobal5 dlg;
    dlg.resize(540, 438);
    Pinturas pinturas;
    dlg.DBGrid1->viewport()->installEventFilter(&pinturas);

    const QString cem = QStringLiteral("modelo 00123");        // 100 matches
    const QString um = QStringLiteral("modelo 0999998");       // 1 match
    Medida abrir, abrirSeq, busca100, busca1, busca1Seq;
    Medida* abertura = &abrir;
    double rssAberto = 0;

    // The time after an action until the grid has painted (at most a few event loop passes).
    QElapsedTimer t0;
    auto pintado = [&](int antes) {
        for (int i = 0; i < 50 && pinturas.n == antes; ++i) QCoreApplication::processEvents();
        return double(t0.nsecsElapsed()) / 1e6;
    };
    // One search typed in the search box and started with Enter, as a user does.
    auto pesquisa = [&](QDialog& d, const QString& valor, Medida& m) {
        dlg.ComboBox1->setCurrentText(QStringLiteral("Descrição"));
        dlg.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
        dlg.RadioMaiuscula->setChecked(true);
        dlg.Word_Search->setText(valor);
        QCoreApplication::processEvents();
        const int antes = pinturas.n;
        t0.restart();
        QTest::keyClick(dlg.Word_Search, Qt::Key_Return);
        const double l = double(t0.nsecsElapsed()) / 1e6;
        const int rows = dlg.Query->active() ? dlg.DataSource1->rowCount() : -1;
        // One row: the dialog confirmed it and closed; the grid was painted before the close only
        // if the event loop ran, so the time with rows in the model is all there is.
        m.acrescenta(l, d.isVisible() ? pintado(antes) : l, rows);
    };

    std::function<void(QDialog&)> passos;
    quaro::lookup::setModalRunner([&](QDialog& d) {
        const double l = double(t0.nsecsElapsed()) / 1e6;   // the opening: rows are in the model
        const int rows = dlg.DataSource1->rowCount();
        const int antes = pinturas.n;
        d.show();
        abertura->acrescenta(l, pintado(antes), rows);
        rssAberto = std::max(rssAberto, rssMb());
        passos(d);
        if (d.isVisible()) d.reject();
        return d.result();
    });

    std::vector<double> baseAbrir, baseBusca100, baseBusca1, soQuery;
    int baseRows = 0, baseRows100 = 0, baseRows1 = 0;
    for (int i = 0; i < repeticoes + 1; ++i) {
        // The dialog: opening, the 100-match search, the one-match search (closes the dialog).
        passos = [&](QDialog& d) {
            pesquisa(d, cem, busca100);
            pesquisa(d, um, busca1);
        };
        t0.start();
        dlg.Open(kInterna, 1, 2, 3, pgWordSearch, QString());
        // The one-match search again with the planner kept off the indexes.
        setaPlanejador(true);
        passos = [&](QDialog& d) { pesquisa(d, um, busca1Seq); };
        abertura = &abrirSeq;
        t0.start();
        dlg.Open(kInterna, 1, 2, 3, pgWordSearch, QString());
        abertura = &abrir;
        setaPlanejador(false);

        // Raw libpq on the same statements.
        const double b = libpqPrimeiras100(raw, externa({}), &baseRows);
        const double b100 = libpqPrimeiras100(raw, externa(cem), &baseRows100);
        const double b1 = libpqPrimeiras100(raw, externa(um), &baseRows1);
        {   // the data layer alone: the opening statement in a bare Query
            quaro::db::Query q;
            q.setDatabaseName(QStringLiteral("Data_Base"));
            QElapsedTimer tq;
            tq.start();
            q.setSql(externa({}).split(QLatin1Char('\n')));
            q.open();
            soQuery.push_back(double(tq.nsecsElapsed()) / 1e6);
        }
        if (i == 0) {   // warm-up: first showing of the dialog, cold caches
            abrir = busca100 = busca1 = busca1Seq = {};
            soQuery.clear();
            continue;
        }
        baseAbrir.push_back(b);
        baseBusca100.push_back(b100);
        baseBusca1.push_back(b1);
    }

    auto linha = [](const char* nome, const Medida& m, const std::vector<double>& base, int baseRows) {
        const double dl = mediana(m.linhas), dp = mediana(m.pintado), bl = mediana(base);
        std::printf("%-26s rows in model %8.2f ms | painted %8.2f ms | libpq 1 round trip, first %3d rows %8.2f ms | "
                    "ratio model %.2fx, painted %.2fx | grid rows %d\n",
                    nome, dl, dp, baseRows, bl, bl > 0 ? dl / bl : 0.0, bl > 0 ? dp / bl : 0.0, m.rows);
    };
    std::printf("median of %d runs after one warm-up\n", repeticoes);
    linha("Open", abrir, baseAbrir, baseRows);
    std::printf("%-26s %8.2f ms (the data layer's own share of the opening)\n", "bare Query open", mediana(soQuery));
    linha("Contendo, 100 matches", busca100, baseBusca100, baseRows100);
    linha("Contendo, 1 match", busca1, baseBusca1, baseRows1);
    const double idx = mediana(busca1.linhas), seq = mediana(busca1Seq.linhas);
    std::printf("%-26s rows in model %8.2f ms with the trigram index, %8.2f ms forced to a sequential scan: %.3f (goal <= 0.100)\n",
                "Contendo, 1 match", idx, seq, seq > 0 ? idx / seq : 0.0);
    std::printf("memory: RSS before the dialog %.1f MB, with the dialog open %.1f MB, peak %.1f MB\n", rssInicio,
                rssAberto, peakMb());
    PQfinish(raw);
    return 0;
}
