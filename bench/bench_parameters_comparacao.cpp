// Comparing two companies' complete parameter records with all their lists, and importing a
// complete parameters file.
//
// Usage: bench_parameters_comparacao DB [repetitions]   (DB loaded from db/, e.g. by
// bench_comparacao.sh; the module logs in as quaro_admin)
//
// Comparison: each repetition opens a new comparison screen on companies 1 and 3 (outside the
// timing), then times the comparison until its grid is painted: the catalogue of captions, both
// records and lists read, compared, the grid filled and the window rendered. Its round trips are
// the connection's own count. The baseline sends the same statements with the same values through
// raw libpq (taken from a libpq trace of one comparison), reads every row and converts every value
// with the data layer's routine.
//
// Import: the file of company 1 with one value changed each time, read, checked against company 1
// and applied by the command line's routine (catalogue, file, codes, rules, jobs, lists, commit).
#include "bench_common.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Comparacao.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "parameters/U_Parametros_Materiais_Transferencia.h"
#include "platform/db/Connection.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTreeView>
#include <algorithm>
#include <cctype>
#include <optional>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>

namespace tp = transferencia_parametros;

namespace {

using bench::mediana;

// A statement as the module sent it: its text, and its values (null: nullopt) when it bound any.
struct Enviado {
    QByteArray sql;
    std::vector<std::optional<QByteArray>> valores;
    bool simples = false;   // sent as a simple query
};

// The messages of a libpq trace, one a line (a message whose text holds line breaks spans several).
QList<QByteArray> mensagens(const QString& arquivo)
{
    QFile f(arquivo);
    QList<QByteArray> out;
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        if (linha.startsWith("F\t") || linha.startsWith("B\t")) out << linha;
        else if (!out.isEmpty()) out.last() += '\n' + linha;
    }
    return out;
}

// The values of a traced Bind: after the portal's and statement's names, the formats, then each
// value's length and its bytes ('...' with \xNN for what is not printable).
std::vector<std::optional<QByteArray>> valoresDoBind(const QByteArray& m)
{
    std::vector<std::optional<QByteArray>> out;
    qsizetype p = m.indexOf("Bind\t");
    if (p < 0) return out;
    p += 5;
    const auto pulaEspacos = [&] { while (p < m.size() && m.at(p) == ' ') ++p; };
    const auto texto = [&] {   // a quoted name
        pulaEspacos();
        const qsizetype fim = m.indexOf('"', p + 1);
        p = fim + 1;
    };
    const auto inteiro = [&] {
        pulaEspacos();
        const qsizetype ini = p;
        while (p < m.size() && (m.at(p) == '-' || std::isdigit(static_cast<unsigned char>(m.at(p))))) ++p;
        return m.mid(ini, p - ini).toInt();
    };
    texto();
    texto();
    const int formatos = inteiro();
    for (int i = 0; i < formatos; ++i) inteiro();
    const int n = inteiro();
    for (int i = 0; i < n; ++i) {
        const int tamanho = inteiro();
        if (tamanho < 0) {
            out.emplace_back(std::nullopt);
            continue;
        }
        pulaEspacos();
        ++p;   // the opening quote
        QByteArray v;
        while (v.size() < tamanho && p < m.size()) {
            if (m.at(p) == '\\' && p + 3 < m.size() && m.at(p + 1) == 'x') {
                v += char(m.mid(p + 2, 2).toInt(nullptr, 16));
                p += 4;
            } else {
                v += m.at(p++);
            }
        }
        ++p;   // the closing quote
        out.emplace_back(v);
    }
    return out;
}

// The statements of a trace in the order they were sent.
std::vector<Enviado> enviados(const QString& arquivo)
{
    static const QRegularExpression parse(QStringLiteral("^F\\t\\d+\\tParse\\t \"[^\"]*\" \"(.*)\" \\d+( \\d+)*$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression query(QStringLiteral("^F\\t\\d+\\tQuery\\t \"(.*)\"$"), QRegularExpression::DotMatchesEverythingOption);
    std::vector<Enviado> out;
    QByteArray ultimoParse;
    for (const QByteArray& m : mensagens(arquivo)) {
        const QString t = QString::fromUtf8(m);
        if (const auto r = parse.match(t); r.hasMatch()) {
            ultimoParse = r.captured(1).toUtf8();
        } else if (m.contains("\tBind\t")) {
            out.push_back({ultimoParse, valoresDoBind(m), false});
        } else if (const auto q = query.match(t); q.hasMatch()) {
            out.push_back({q.captured(1).toUtf8(), {}, true});
        }
    }
    return out;
}

// The same statements through raw libpq: every row read and every value converted.
void reenvia(PGconn* c, const std::vector<Enviado>& lista)
{
    std::vector<QVariant> linha;
    for (const Enviado& e : lista) {
        PGresult* r;
        if (e.simples) {
            r = PQexec(c, e.sql.constData());
        } else {
            std::vector<const char*> valores;
            for (const auto& v : e.valores) valores.push_back(v ? v->constData() : nullptr);
            r = PQexecParams(c, e.sql.constData(), int(valores.size()), nullptr, valores.data(), nullptr, nullptr, 0);
        }
        const auto st = PQresultStatus(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "baseline: %s\n%s\n", PQerrorMessage(c), e.sql.left(300).constData());
            std::exit(2);
        }
        linha.resize(PQnfields(r));
        for (int i = 0; i < PQntuples(r); ++i) bench::convertRow(r, i, linha);
        PQclear(r);
    }
}

QByteArray comValor(const QByteArray& arquivo, const QString& coluna, const QJsonValue& valor)
{
    QJsonObject raiz = QJsonDocument::fromJson(arquivo).object();
    QJsonArray configuracoes = raiz.value(QLatin1String("configuracoes")).toArray();
    for (int i = 0; i < configuracoes.size(); ++i) {
        QJsonObject o = configuracoes.at(i).toObject();
        if (o.value(QLatin1String("coluna")).toString() != coluna) continue;
        o.insert(QStringLiteral("valor"), valor);
        configuracoes.replace(i, o);
    }
    raiz.insert(QStringLiteral("configuracoes"), configuracoes);
    return QJsonDocument(raiz).toJson();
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

    quaro::db::Connection conexao;
    conexao.setDatabaseName(QStringLiteral("Data_Base"));
    conexao.setParams({QStringLiteral("DATABASE NAME=") + banco, QStringLiteral("USER NAME=quaro_admin")});
    conexao.open();
    PGconn* cru = PQconnectdb(("dbname=" + banco.toLocal8Bit() + " user=quaro_admin").constData());
    if (PQstatus(cru) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(cru));
        return 2;
    }
    quaro::test::ScopedDialogs dialogos;
    TF_Parametros_Materiais lista;   // its editor names and groups the settings

    // ---- comparison ----
    const auto compara = [&](TF_Parametros_Materiais_Comparacao& tela) {
        tela.B_ComparaClick();
        tela.grdComparacao->viewport()->repaint();
        (void)tela.grab();
    };
    const auto novaTela = [&] {
        auto tela = std::make_unique<TF_Parametros_Materiais_Comparacao>(lista.detalhe());
        tela->Abre(1, 3);
        tela->show();
        QCoreApplication::processEvents();
        return tela;
    };
    {   // warm-up
        auto t = novaTela();
        compara(*t);
    }
    // One traced comparison: its round trips and its statements.
    const QString traco = QStringLiteral("/tmp/bench_parameters_comparacao.%1.trace").arg(QCoreApplication::applicationPid());
    int idasComparacao = 0, linhasDaGrade = 0, diferencas = 0;
    std::vector<Enviado> statements;
    {
        auto t = novaTela();
        FILE* f = std::fopen(qPrintable(traco), "w");
        PQtrace(conexao.handle(), f);
        PQsetTraceFlags(conexao.handle(), PQTRACE_SUPPRESS_TIMESTAMPS);
        const quint64 antes = conexao.roundTrips();
        compara(*t);
        idasComparacao = int(conexao.roundTrips() - antes);
        PQuntrace(conexao.handle());
        std::fclose(f);
        statements = enviados(traco);
        QFile::remove(traco);
        // QUARO_BENCH_VERBOSE=1 lists the statements (their beginnings), of the import too.
        if (qEnvironmentVariableIsSet("QUARO_BENCH_VERBOSE"))
            for (const Enviado& e : statements) std::printf("  > %s\n", e.sql.left(110).simplified().constData());
        linhasDaGrade = int(t->itens().size());
        for (const tp::Item& i : t->itens()) diferencas += !i.igual;
    }
    reenvia(cru, statements);   // warm-up of the baseline
    std::vector<double> modulo, base, denovo;
    for (int i = 0; i < repeticoes; ++i) {
        auto t = novaTela();
        QElapsedTimer relogio;
        relogio.start();
        compara(*t);
        modulo.push_back(relogio.nsecsElapsed() / 1e6);
        relogio.restart();
        reenvia(cru, statements);
        base.push_back(relogio.nsecsElapsed() / 1e6);
        // "Comparar" again on the open screen: its catalogue of captions is built already.
        relogio.restart();
        compara(*t);
        denovo.push_back(relogio.nsecsElapsed() / 1e6);
    }
    const double mm = mediana(modulo), mb = mediana(base);
    std::printf("comparison of companies 1 and 3 (%d settings and list rows, %d differences), %d repetitions\n",
                linhasDaGrade, diferencas, repeticoes);
    std::printf("  round trips                         %d (goal: at most 4)\n", idasComparacao);
    std::printf("  statements replayed by the baseline %d\n", int(statements.size()));
    std::printf("  median until the grid is painted    %.2f ms\n", mm);
    std::printf("  median, same statements raw libpq   %.2f ms\n", mb);
    std::printf("  ratio                               %.2fx (goal: at most 3x)\n", mb > 0 ? mm / mb : 0);
    std::printf("  median, compared again on the open screen (captions' catalogue built) %.2f ms\n", mediana(denovo));

    // ---- import ----
    QByteArray arquivo;
    {
        TCatalogoHistorico catalogo(lista.detalhe(), TCatalogoHistorico::colunasGravadas());
        arquivo = tp::ParaArquivo(tp::Le({1}).value(QStringLiteral("1")), catalogo);
    }
    int idasImportacao = 0;
    std::vector<double> importacao;
    for (int i = 0; i <= repeticoes; ++i) {
        const QByteArray texto = comValor(arquivo, QStringLiteral("TAMANHO_MAXIMO_ANEXO"), 11 + i % 2);
        const bool mostra = i == 0 && qEnvironmentVariableIsSet("QUARO_BENCH_VERBOSE");
        QElapsedTimer passo;
        passo.start();
        if (mostra)
            conexao.setStatementInterceptor([&](const QByteArray& sql, int) {
                std::printf("  > [%5.1f ms, trip %llu] %s\n", passo.nsecsElapsed() / 1e6,
                            static_cast<unsigned long long>(conexao.roundTrips()), sql.left(100).simplified().constData());
                return sql;
            });
        const QString caminho = QStringLiteral("/tmp/bench_parameters_comparacao.%1.json").arg(QCoreApplication::applicationPid());
        {
            QFile f(caminho);
            if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size()) return 2;
        }
        QStringList ditas;
        const quint64 antes = conexao.roundTrips();
        QElapsedTimer relogio;
        relogio.start();
        const int saida = tp::LinhaDeComando(tp::Operacao::Importa, caminho, 1, lista.detalhe(),
                                             [&](const QString& linha) { ditas << linha; });
        const double ms = relogio.nsecsElapsed() / 1e6;
        QFile::remove(caminho);
        if (mostra) conexao.setStatementInterceptor({});
        if (saida != tp::SaidaOk) {
            std::fprintf(stderr, "import refused: %s\n", qPrintable(ditas.join(QLatin1Char('\n'))));
            return 3;
        }
        if (i == 0) {   // warm-up: its round trips are those of every import
            idasImportacao = int(conexao.roundTrips() - antes);
            continue;
        }
        importacao.push_back(ms);
    }
    std::printf("import of a complete file of company 1 (%lld bytes), %d repetitions\n", static_cast<long long>(arquivo.size()),
                repeticoes);
    std::printf("  round trips, checks included        %d (goal: at most 30)\n", idasImportacao);
    std::printf("  median                              %.2f ms\n", mediana(importacao));
    PQfinish(cru);
    return 0;
}
