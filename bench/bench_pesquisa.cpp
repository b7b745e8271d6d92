// F_PesquisaGlobal5 over a large material table: time until the first rows are in the grid, for the
// opening and for "Contendo" searches, against raw libpq reading the first 100 rows of the same
// statement through a cursor; resident memory of the process around it.
//
//   bench_pesquisa DBNAME [repetitions]   (server from PGHOST / PGPORT / PGUSER)
#include "lookup/C_PesquisaGlobal5.h"
#include "platform/db/Connection.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <libpq-fe.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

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

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The outer statement the dialog runs, with an optional WHERE line.
QString externa(const QString& where)
{
    QStringList l{QStringLiteral("SELECT * FROM ("), kInterna, QStringLiteral(") pesquisa"),
                  QStringLiteral("/* Clausula WHERE */")};
    if (!where.isEmpty()) l << where;
    l << QStringLiteral("/* Clausula ORDER BY */");
    return l.join(QLatin1Char('\n'));
}

void execOu(PGconn* c, const char* sql)
{
    PGresult* r = PQexec(c, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, PQerrorMessage(c));
        std::exit(1);
    }
    PQclear(r);
}

// Raw libpq: declare a cursor over the statement and read its first 100 rows (ms).
double libpqPrimeiras100(PGconn* c, const QString& sql, int* linhas)
{
    QElapsedTimer t;
    t.start();
    execOu(c, "BEGIN");
    const QByteArray declare = "DECLARE bench NO SCROLL CURSOR FOR " + sql.toUtf8();
    execOu(c, declare.constData());
    PGresult* r = PQexec(c, "FETCH 100 FROM bench");
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "FETCH: %s\n", PQerrorMessage(c));
        std::exit(1);
    }
    *linhas = PQntuples(r);
    for (int i = 0; i < *linhas; ++i)
        for (int j = 0; j < PQnfields(r); ++j) (void)PQgetvalue(r, i, j);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    PQclear(r);
    execOu(c, "COMMIT");
    return ms;
}

struct Medida {
    std::vector<double> linhas, pintado;
    int rows = 0;
};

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

    // Steps run inside the dialog's modal part; t0 is when the action started.
    QElapsedTimer t0;
    Medida abrir;
    struct Busca {
        const char* nome;
        QString valor;
        Medida m;
    };
    std::vector<Busca> buscas{{"Contendo, 100 matches", QStringLiteral("modelo 00123"), {}},
                              {"Contendo, 1 match (full scan)", QStringLiteral("modelo 0999998"), {}}};
    int rodada = 0;
    double rssAberto = 0;

    quaro::lookup::setModalRunner([&](QDialog& d) {
        abrir.linhas.push_back(double(t0.nsecsElapsed()) / 1e6);   // rows are in the grid's model
        abrir.rows = dlg.DataSource1->rowCount();
        d.show();
        QCoreApplication::processEvents();
        abrir.pintado.push_back(double(t0.nsecsElapsed()) / 1e6);
        rssAberto = std::max(rssAberto, rssMb());

        for (auto& b : buscas) {
            dlg.ComboBox1->setCurrentText(QStringLiteral("Descrição"));
            dlg.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
            dlg.Word_Search->setText(b.valor);
            t0.restart();
            QTest::keyClick(dlg.Word_Search, Qt::Key_Return);   // the search of the search box
            b.m.linhas.push_back(double(t0.nsecsElapsed()) / 1e6);
            b.m.rows = dlg.Query->active() ? dlg.DataSource1->rowCount() : -1;
            if (!d.isVisible()) {   // one row: confirmed and closed; open it again for the next
                b.m.pintado.push_back(b.m.linhas.back());
                break;
            }
            QCoreApplication::processEvents();
            b.m.pintado.push_back(double(t0.nsecsElapsed()) / 1e6);
        }
        ++rodada;
        if (d.isVisible()) d.reject();
        return d.result();
    });

    std::vector<double> baseAbrir, baseBusca[2], soQuery, soQueryBusca;
    int baseRows = 0, baseRowsBusca[2] = {0, 0};
    for (int i = 0; i < repeticoes + 1; ++i) {
        t0.start();
        dlg.Open(kInterna, 1, 2, 3, pgWordSearch, QString());
        const double b = libpqPrimeiras100(raw, externa({}), &baseRows);
        const double b1 = libpqPrimeiras100(
            raw, externa(QStringLiteral("WHERE Upper(\"Descrição\"::text) ") + TF_PesquisaGlobal5::Predicado("Contendo", buscas[0].valor.toUpper())),
            &baseRowsBusca[0]);
        const double b2 = libpqPrimeiras100(
            raw, externa(QStringLiteral("WHERE Upper(\"Descrição\"::text) ") + TF_PesquisaGlobal5::Predicado("Contendo", buscas[1].valor.toUpper())),
            &baseRowsBusca[1]);
        {   // the data layer alone: the same statement opened by a bare Query
            quaro::db::Query q;
            q.setDatabaseName(QStringLiteral("Data_Base"));
            QElapsedTimer tq;
            tq.start();
            q.setSql(externa({}).split(QLatin1Char('\n')));
            q.open();
            if (i > 0) soQuery.push_back(double(tq.nsecsElapsed()) / 1e6);
            // ... and replaced by the search statement while its cursor is still open
            tq.restart();
            q.setSql(externa(QStringLiteral("WHERE Upper(\"Descrição\"::text) ")
                             + TF_PesquisaGlobal5::Predicado("Contendo", buscas[0].valor.toUpper()))
                         .split(QLatin1Char('\n')));
            q.open();
            if (i > 0) soQueryBusca.push_back(double(tq.nsecsElapsed()) / 1e6);
        }
        if (i == 0) {   // warm-up: first showing of the dialog, cold caches
            abrir = {};
            for (auto& bb : buscas) bb.m = {};
            continue;
        }
        baseAbrir.push_back(b);
        baseBusca[0].push_back(b1);
        baseBusca[1].push_back(b2);
    }

    auto linha = [](const char* nome, const Medida& m, const std::vector<double>& base, int baseRows) {
        const double dl = mediana(m.linhas), dp = mediana(m.pintado), bl = mediana(base);
        std::printf("%-34s rows in grid %8.2f ms (painted %8.2f ms) | libpq first %3d rows %8.2f ms | ratio %.2fx (painted %.2fx) | grid rows %d\n",
                    nome, dl, dp, baseRows, bl, bl > 0 ? dl / bl : 0.0, bl > 0 ? dp / bl : 0.0, m.rows);
    };
    std::printf("median of %d runs after one warm-up\n", repeticoes);
    linha("Open", abrir, baseAbrir, baseRows);
    std::printf("%-34s %8.2f ms (the data layer's own share of the opening)\n", "bare Query open, same statement",
                mediana(soQuery));
    linha(buscas[0].nome, buscas[0].m, baseBusca[0], baseRowsBusca[0]);
    std::printf("%-34s %8.2f ms (the data layer's own share of the search: close, reopen)\n",
                "bare Query, statement replaced", mediana(soQueryBusca));
    linha(buscas[1].nome, buscas[1].m, baseBusca[1], baseRowsBusca[1]);
    std::printf("memory: RSS before the dialog %.1f MB, with the dialog open %.1f MB, peak %.1f MB\n", rssInicio,
                rssAberto, peakMb());
    std::printf("rows read by the dialog's query at the end: %d\n", dlg.Query->active() ? dlg.Query->fetchedCount() : 0);
    PQfinish(raw);
    return 0;
}
