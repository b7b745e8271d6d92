// Statement composition: literals, identifiers and LIKE patterns checked by the server itself under
// both settings of standard_conforming_strings; the marker statements of the search dialogs and the
// list form; the top-level WHERE / ORDER BY of plain statements; text with NUL refused.
#include "testdb.h"
#include "sessao.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/SqlComposicao.h"

#include <QtTest>
#include <memory>

using namespace quaro::db;
using namespace quaro::test;
namespace sql = quaro::db::sql;

namespace {

// Opens the test database's connection through the module's own abreDataBase(). The queries in the
// tests find it by the name Data_Base and never take this pointer, so a test has to hold the
// result in a local for as long as it runs statements, even where that local looks idle.
std::unique_ptr<Connection> openOn(const FreshDb& db)
{
    auto c = std::make_unique<Connection>();
    abreDataBase(*c, db);
    return c;
}

// Runs one statement on the module's connection and returns the first value of the first row.
QVariant valor(const QString& instrucao)
{
    // The query is local, so the value is returned as a QVariant of its own. No check for an empty
    // result is made: callers pass statements that give at least one row.
    Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSql(instrucao);
    q.open();
    return q.fields(0).value();
}

// Sets standard_conforming_strings for the session. The last argument of set_config is false, so
// the setting outlives this statement and governs the valor() calls that follow on the same
// connection; with true it would end with the transaction and the loops would test one setting
// twice.
void scs(bool ligado)
{
    Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    // Turning it off makes the server warn about backslashes; that is the point here.
    q.setSql(QStringLiteral("SELECT set_config('standard_conforming_strings', :v, false)"));
    q.paramByName(QStringLiteral("v")).setAsString(ligado ? QStringLiteral("on") : QStringLiteral("off"));
    q.open();
}

// Built from a QChar because a C string ends at its first NUL: QString("\0") would be empty, and
// the NUL tests would then pass ordinary text.
const QString kNul = QString(QChar(0));

} // namespace

// Three kinds of check alternate here. Pure composition compares exact text, blanks and line
// breaks included; the round trips send composed text to PostgreSQL and compare what it read; the
// refusal tests expect a DatabaseError. Each server test creates its own FreshDb and connection
// for every data row, so settings and sequences changed in one row do not reach the next.
class TestSqlComposer : public QObject {
    Q_OBJECT
private slots:
    // ---- literals, identifiers, patterns: read back by the server ---------------------------

    void literalReadsBackTheSameUnderBothSettings_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");   // the literal's text
        QTest::newRow("plain") << "abc" << "'abc'";
        QTest::newRow("quote") << "O'Brien" << "'O''Brien'";
        // Here the C++ escapes hide the real text: a\b must become E'a\\b'. Only text with a
        // backslash gets the E prefix, because a plain '...' literal reads a backslash differently
        // under the two settings, while E'...' reads it the same under both.
        QTest::newRow("backslash") << "a\\b" << "E'a\\\\b'";
        // The input is \' or 1=1 -- and both characters have to be doubled. If only the quote were
        // doubled, an escape string would read \' as a quote and the next ' would close the
        // literal, leaving the rest to run as SQL.
        QTest::newRow("backslash before quote") << "\\' or 1=1 --" << "E'\\\\'' or 1=1 --'";
        // Without the doubling, the last backslash would escape the closing quote and leave the
        // literal open.
        QTest::newRow("backslash at the end") << "x\\" << "E'x\\\\'";
        QTest::newRow("accents") << "Ação ß" << "'Ação ß'";
        QTest::newRow("empty") << "" << "''";
        // A colon inside a literal must not be taken for a parameter by Query, which binds names
        // such as :v elsewhere in these tests. No value is bound for it here.
        QTest::newRow("parameter-like text") << ":codigo" << "':codigo'";
    }
    void literalReadsBackTheSameUnderBothSettings()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(sql::literal(texto), esperado);
        FreshDb db;
        auto conn = openOn(db);
        // The same composed literal must give the same text under both settings, since the
        // composer is not told which one the session uses.
        for (bool ligado : {true, false}) {
            scs(ligado);
            QCOMPARE(valor(QStringLiteral("SELECT ") + sql::literal(texto) + QStringLiteral("::text v")).toString(), texto);
        }
    }

    void identifierReadsBackTheSame_data()
    {
        QTest::addColumn<QString>("nome");
        // The capital C matters: PostgreSQL folds unquoted names to lower case, so this row comes
        // back changed if the quotes are left out.
        QTest::newRow("plain") << "Código";
        QTest::newRow("double quote") << "a\"b";
        QTest::newRow("blank and backslash") << "x \\ y";
    }
    void identifierReadsBackTheSame()
    {
        QFETCH(QString, nome);
        FreshDb db;
        auto conn = openOn(db);
        Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        // The name is used as a column alias, so the server parses the quoted identifier and hands
        // the name back in the result's description. An embedded double quote has to be doubled to
        // survive this trip.
        q.setSql(QStringLiteral("SELECT 1 AS ") + sql::identificador(nome));
        q.open();
        QCOMPARE(q.fields(0).fieldName(), nome);
    }

    // The user's % and _ are wildcards; a backslash is a backslash (as Oracle's LIKE reads it).
    void likePatternKeepsWildcardsAndBackslash_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<bool>("casa");
        QTest::newRow("% inside") << "PARAFUSO SEXTAVADO" << "PARAF%SEXT%" << true;
        QTest::newRow("_ one letter") << "FITA LARGA" << "FITA_LARGA" << true;
        // The underscore stands for exactly one character. The pattern needs ten characters and
        // FITALARGA has nine, so it must not match.
        QTest::newRow("_ needs a letter") << "FITALARGA" << "FITA_LARGA" << false;
        QTest::newRow("backslash literal") << "CHAVE \\ BARRA" << "%\\ B%" << true;
        // In PostgreSQL's default LIKE, \% means a literal percent sign, so the untreated pattern
        // 50\% would match 50%. After padraoLike() the backslash stands for itself and has to be
        // present in the text, hence false.
        QTest::newRow("backslash does not escape") << "50%" << "50\\%" << false;
        // The percent sign is still a wildcard here: the treated pattern asks for 50, a backslash
        // and then anything, which the final % of the text satisfies.
        QTest::newRow("backslash matches itself") << "50\\%" << "50\\%" << true;
        QTest::newRow("quote") << "D'AGUA" << "D'A%" << true;
    }
    void likePatternKeepsWildcardsAndBackslash()
    {
        QFETCH(QString, texto);
        QFETCH(QString, padrao);
        QFETCH(bool, casa);
        FreshDb db;
        auto conn = openOn(db);
        for (bool ligado : {true, false}) {
            scs(ligado);
            // Two layers of escaping, in this order: padraoLike() makes a backslash literal for
            // LIKE, then literal() makes the result readable as an SQL string. One backslash typed
            // by the user becomes two in the pattern and four inside E'...'.
            const QString s = QStringLiteral("SELECT ") + sql::literal(texto) + QStringLiteral(" LIKE ")
                              + sql::literal(sql::padraoLike(padrao)) + QStringLiteral(" v");
            QCOMPARE(valor(s).toBool(), casa);
        }
    }

    void simpleUpperCaseAgreesWithTheServer_data()
    {
        QTest::addColumn<QString>("texto");
        // QString::toUpper() turns ß into SS and so lengthens the text, which is why this row
        // tells a simple conversion from Qt's full one.
        QTest::newRow("sharp s") << "straße";
        QTest::newRow("accents") << "ação é";
        QTest::newRow("ascii") << "abc-1";
    }
    void simpleUpperCaseAgreesWithTheServer()
    {
        QFETCH(QString, texto);
        FreshDb db;
        auto conn = openOn(db);
        // The expected value comes from the server's upper() and is not written out, so the test
        // states agreement with the server and not a fixed table of letters.
        QCOMPARE(sql::maiusculasSimples(texto), valor(QStringLiteral("SELECT upper(") + sql::literal(texto) + QStringLiteral(") v")).toString());
    }

    // ---- NUL -------------------------------------------------------------------------------------

    void textWithNulIsRefused_data()
    {
        QTest::addColumn<int>("onde");
        QTest::newRow("literal") << 0;
        QTest::newRow("identifier") << 1;
        QTest::newRow("search predicate") << 2;
        QTest::newRow("bound text parameter") << 3;
        QTest::newRow("bound byte parameter") << 4;
    }
    void textWithNulIsRefused()
    {
        QFETCH(int, onde);
        // The part before the NUL is a complete, plausible name. Code that cut the text at the NUL
        // would go on with it and raise no error, so the test demands a refusal and not just a
        // different result.
        const QString texto = QStringLiteral("quaro.sq_teste") + kNul + QStringLiteral("junk");
        try {
            switch (onde) {
            case 0: sql::literal(texto); break;
            case 1: sql::identificador(texto); break;
            case 2: sql::predicado(QStringLiteral("Contendo"), texto); break;
            // setAsString() and wireText() both stand inside the try, so the test accepts the
            // refusal at either step, as long as the text never comes out in its wire form.
            case 3: {
                Param p(QStringLiteral("p"));
                p.setAsString(texto);
                p.wireText();
                break;
            }
            // The value is a QByteArray declared as String. toUtf8() keeps the NUL as a byte, so
            // this path shows that the check covers bytes sent as text as well as QString values.
            default: {
                Param p(QStringLiteral("p"));
                p.setValue(texto.toUtf8());
                p.setDataType(DataType::String);
                p.wireText();
            }
            }
            // QFAIL records the failure and leaves the function; it does not raise a
            // DatabaseError, so the handler below cannot mistake it for the expected refusal.
            QFAIL("text with NUL was accepted");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), sql::mensagemTextoComNulo());
            // 22021 is the SQLSTATE for a character not in the repertoire, the class PostgreSQL
            // itself uses for bytes its encoding refuses. Callers that look at the state can treat
            // both refusals alike.
            QCOMPARE(e.sqlState(), QStringLiteral("22021"));
        }
    }

    // A bound name with NUL used to reach the server cut at the NUL and act on the real sequence.
    void nulInABoundValueNeverReachesTheServer()
    {
        FreshDb db;
        auto admin = db.connect();
        // The sequence really exists under the name before the NUL, and everyone may use it. A
        // text cut short would therefore succeed in nextval(), and the failure below cannot be put
        // down to a missing object or right.
        exec(admin.get(), QStringLiteral("CREATE SEQUENCE public.sq_teste; GRANT ALL ON SEQUENCE public.sq_teste TO PUBLIC"));
        auto conn = openOn(db);
        Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.setSql(QStringLiteral("SELECT nextval(:s::regclass) n"));
        q.paramByName(QStringLiteral("s")).setAsString(QStringLiteral("public.sq_teste") + kNul + QStringLiteral("junk"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.open());
        // is_called is the telling half. The first nextval() returns 1 and leaves last_value at 1,
        // but turns is_called to true, so last_value alone would not show that the sequence had
        // been used.
        QCOMPARE(scalar(admin.get(), QStringLiteral("SELECT last_value || '/' || is_called FROM public.sq_teste")).toString(),
                 QStringLiteral("1/false"));
    }

    // ---- predicates ------------------------------------------------------------------------------

    void predicateTexts_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QString>("predicado");
        // The enum values travel as int because the data columns are declared as int; the test
        // casts them back to sql::Caixa.
        const int ident = int(sql::Caixa::Identico), mai = int(sql::Caixa::Maiusculas), mi = int(sql::Caixa::Minusculas);
        // The outer blanks of the value are trimmed before the wildcards are added: " a'b " gives
        // %a'b%, and the quote is doubled afterwards. The blank at the end of the expected text is
        // part of the composed predicate.
        QTest::newRow("Contendo") << "Contendo" << " a'b " << ident << "LIKE '%a''b%' ";
        QTest::newRow("Iniciado keeps %") << "Iniciado" << "PARAF%SEXT" << ident << "LIKE 'PARAF%SEXT%' ";
        QTest::newRow("Finalizado, backslash") << "Finalizado" << "a_\\" << ident << "LIKE E'%a_\\\\\\\\' ";
        QTest::newRow("=") << "=" << " O'Brien " << ident << "= 'O''Brien' ";
        QTest::newRow("= backslash") << "=" << "\\' or 1=1 --" << ident << "= E'\\\\'' or 1=1 --' ";
        // The case conversion is left to the server: the value keeps its ß and Upper() is written
        // around the literal, so column and value pass through the same function.
        QTest::newRow("Maiúsculas") << "Contendo" << "straße" << mai << "LIKE Upper('%straße%') ";
        QTest::newRow("Minúsculas <>") << "<>" << "X" << mi << "<> Lower('X') ";
    }
    void predicateTexts()
    {
        QFETCH(QString, operador);
        QFETCH(QString, valor);
        QFETCH(int, caixa);
        QFETCH(QString, predicado);
        QCOMPARE(sql::predicado(operador, valor, sql::Caixa(caixa)), predicado);
    }

    // The operator is written into the statement as SQL, unlike the value, which is quoted. The
    // text tried here begins and ends with a valid operator, so a check of its start alone would
    // let it through.
    void unknownOperatorIsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(DatabaseError, sql::predicado(QStringLiteral("= 1 or 1 ="), QStringLiteral("x")));
    }

    void searchLines_data()
    {
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("linha");
        QTest::newRow("upper") << int(sql::Caixa::Maiusculas) << "Contendo" << "WHERE Upper(\"Descrição\"::text) LIKE Upper('%v%') ";
        QTest::newRow("lower") << int(sql::Caixa::Minusculas) << "=" << "WHERE Lower(\"Descrição\"::text) = Lower('v') ";
        // LIKE works on text, so the column is cast even without a case conversion; this lets the
        // search run on numeric or date columns too.
        QTest::newRow("identical LIKE") << int(sql::Caixa::Identico) << "Iniciado" << "WHERE \"Descrição\"::text LIKE 'v%' ";
        // Plain equality has no cast: the untyped literal takes the type of the column, so the
        // comparison follows that type's rules and not its text form.
        QTest::newRow("identical =") << int(sql::Caixa::Identico) << "=" << "WHERE \"Descrição\" = 'v' ";
    }
    void searchLines()
    {
        QFETCH(int, caixa);
        QFETCH(QString, operador);
        QFETCH(QString, linha);
        sql::Pesquisa p{QStringLiteral("Descrição"), operador, QStringLiteral("v"), sql::Caixa(caixa)};
        QCOMPARE(p.linhaWhere(), linha);
    }

    // ---- marker statements -----------------------------------------------------------------------

    void wrappedStatementLines()
    {
        sql::InstrucaoEnvolvida i;
        // The inner statement ends in a line comment on purpose. The closing parenthesis must come
        // on a line of its own, or the comment would swallow it.
        i.interna = QStringLiteral("select 1 \"A\" -- comment");
        // With no search and no order set, both markers are still written, which leaves later
        // steps a place to insert their clauses.
        QCOMPARE(i.linhas(), (QStringList{"SELECT * FROM (", "select 1 \"A\" -- comment", ") pesquisa", sql::MarcaWhere,
                                          sql::MarcaOrderBy}));
        i.pesquisa = sql::Pesquisa{QStringLiteral("A"), QStringLiteral("="), QStringLiteral("1"), sql::Caixa::Identico};
        i.ordem = sql::Ordem{QStringLiteral("A")};
        i.abertura = QStringLiteral("SELECT T.*  FROM (");
        i.fechamento = QStringLiteral(") T ");
        // The final lines land after the ORDER BY marker but before the ORDER BY itself. The
        // marker is an SQL comment, so the AND still continues the WHERE above it.
        i.linhasFinais = QStringList{QStringLiteral(" AND ATIVO = 1 ")};
        QCOMPARE(i.linhas(), (QStringList{"SELECT T.*  FROM (", "select 1 \"A\" -- comment", ") T ", sql::MarcaWhere,
                                          "WHERE \"A\" = '1' ", sql::MarcaOrderBy, " AND ATIVO = 1 ", "ORDER BY \"A\""}));
    }

    void titleSortAtTheMarker_data()
    {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QStringList>("depois");
        QTest::newRow("no marker: wrapped, ')' on its own line")
            << QStringList{"SELECT a", "FROM t -- note"}
            << QStringList{"SELECT * FROM (", "SELECT a", "FROM t -- note", ") X", sql::MarcaOrderBy, "ORDER BY \"a\" ASC /* ORDER ASC */"};
        // The direction is read from the statement's own text: a sort by the same column marked
        // ORDER ASC turns into DESC, and the old line is replaced, not joined by a second one.
        QTest::newRow("own ascending sort: descending")
            << QStringList{"SELECT * FROM (", "SELECT a FROM t", ") X", sql::MarcaOrderBy, "ORDER BY \"a\" ASC /* ORDER ASC */"}
            << QStringList{"SELECT * FROM (", "SELECT a FROM t", ") X", sql::MarcaOrderBy, "ORDER BY \"a\" DESC /* ORDER DESC */"};
        // Everything from the marker on is dropped, including the filter's own order by a. That
        // order lacks the ORDER ASC note, so the click starts at ascending. The part before the
        // marker is split at its line break into separate lines.
        QTest::newRow("filter's one-line text cut at the marker")
            << QStringList{"SELECT * FROM ( SELECT a FROM t\n) X where (a > 1)/* Clausula ORDER BY */ order by a"}
            << QStringList{"SELECT * FROM ( SELECT a FROM t", ") X where (a > 1)", sql::MarcaOrderBy, "ORDER BY \"a\" ASC /* ORDER ASC */"};
    }
    void titleSortAtTheMarker()
    {
        QFETCH(QStringList, antes);
        QFETCH(QStringList, depois);
        const sql::Ordem o = sql::Ordem::alternada(antes.join('\n'), QStringLiteral("a"));
        QCOMPARE(sql::ordenaNoMarcador(antes, o), depois);
    }

    // ---- the filter builder's statement -------------------------------------------------------------

    void filterStatements_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("ordenacao");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("teste");
        const QString b = QStringLiteral("SELECT * FROM ( select a from t\n) X");
        const QString o = QStringLiteral("\n/* Clausula ORDER BY */ order by CODIGO,\"NOME\" desc");
        // The test form adds a condition that is never true, so the server checks the whole
        // statement without returning rows. It uses where here and and in the rows below, where a
        // WHERE already exists.
        QTest::newRow("nothing") << "" << "" << "" << b << b + " where 1 = 0";
        QTest::newRow("criterion only") << "A" << "" << "" << b + "\n where (\nA\n)" << b + "\n where (\nA\n)\n and 1 = 0";
        // The extra condition filters inside the inner select and the criterion outside it. An OR
        // in the criterion can therefore only choose among rows that the extra condition has
        // already let through.
        QTest::newRow("extra condition under the criterion")
            << "A" << "B" << "" << "SELECT * FROM ( " + b + "\n where (\nB\n)\n) X\n where (\nA\n)"
            << "SELECT * FROM ( " + b + "\n where (\nB\n)\n) X\n where (\nA\n)\n and 1 = 0";
        // A criterion of blanks counts as none, so no empty pair of parentheses is composed. The
        // ordering stays last, after the test condition.
        QTest::newRow("extra only, ordering") << " " << "B" << "CODIGO,\"NOME\" desc" << b + "\n where (\nB\n)" + o
                                              << b + "\n where (\nB\n)\n and 1 = 0" + o;
    }
    void filterStatements()
    {
        QFETCH(QString, criterio);
        QFETCH(QString, extra);
        QFETCH(QString, ordenacao);
        QFETCH(QString, resultado);
        QFETCH(QString, teste);
        const QString base = QStringLiteral("select a from t\n");
        QCOMPARE(sql::instrucaoFiltro(base, criterio, extra, ordenacao), resultado);
        QCOMPARE(sql::instrucaoFiltro(base, criterio, extra, ordenacao, true), teste);
    }

    // What the criterion scanner takes for a comment, a separator, a parenthesis or an open
    // quote, and what it reads as part of a literal or a quoted name, as the server does.
    void criterionFaults_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<int>("falha");
        QTest::addColumn<int>("posicao");
        using F = sql::FalhaCriterio;
        QTest::newRow("plain") << "a = 1 and (b > 2 or c < 3)" << int(F::Nenhuma) << -1;
        // The first fault in reading order wins: the parenthesis at index 3 closes more than was
        // opened and is reported, although a comment follows.
        QTest::newRow("closing the composition, then a comment") << "1=1) --" << int(F::ParentesesFechados) << 3;
        QTest::newRow("closing and opening again") << "1=1) OR (1=1" << int(F::ParentesesFechados) << 3;
        QTest::newRow("line comment") << "a = 1 -- rest" << int(F::Comentario) << 6;
        QTest::newRow("line comment without blanks") << "a = 1--1" << int(F::Comentario) << 5;
        QTest::newRow("block comment") << "a = 1 /* x */" << int(F::Comentario) << 6;
        QTest::newRow("separator") << "a = 1; delete from t" << int(F::Separador) << 5;
        // An unclosed parenthesis or quote is known only at the end of the text, yet the position
        // points to where it was opened, here index 0.
        QTest::newRow("left open") << "(a = 1" << int(F::ParentesesAbertos) << 0;
        QTest::newRow("open quote") << "nome = 'sem fim" << int(F::AspasAbertas) << 7;
        QTest::newRow("open dollar quote") << "nome = $$sem fim" << int(F::AspasAbertas) << 7;
        QTest::newRow("open quoted name") << "\"nome = 1" << int(F::AspasAbertas) << 0;
        QTest::newRow("everything inside a literal") << "nome = 'a) -- ; /*'" << int(F::Nenhuma) << -1;
        QTest::newRow("doubled quote in a literal") << "nome = 'D''Ávila (x'" << int(F::Nenhuma) << -1;
        QTest::newRow("quoted name with a parenthesis") << "\"a)b\" = 1" << int(F::Nenhuma) << -1;
        // In an E string \' is a quote within the text, so the literal runs to the last quote and
        // the parenthesis and dashes belong to it.
        QTest::newRow("escape string with an escaped quote") << "nome = E'\\' ) --'" << int(F::Nenhuma) << -1;
        // Without the E the backslash is ordinary and the quote at index 9 ends the literal, so
        // the parenthesis at index 11 is real SQL. This is the reading with
        // standard_conforming_strings on.
        QTest::newRow("backslash in a standard string ends there") << "nome = '\\' ) or (true --'"
                                                                   << int(F::ParentesesFechados) << 11;
        // A dollar quote ends only at the same tag, so $x$ runs to the next $x$, and the separator
        // within $$ is text as well.
        QTest::newRow("dollar quotes") << "nome = $x$ ) -- $x$ and $$;$$ = ';'" << int(F::Nenhuma) << -1;
        // A dollar sign within a name does not open a quote, and neither does one followed by a
        // digit, which is a parameter.
        QTest::newRow("dollar inside a name, parameter") << "a$b = $1" << int(F::Nenhuma) << -1;
        QTest::newRow("minus minus apart") << "a = 1 - -1" << int(F::Nenhuma) << -1;
    }
    void criterionFaults()
    {
        QFETCH(QString, criterio);
        QFETCH(int, falha);
        QFETCH(int, posicao);
        const sql::AnaliseCriterio a = sql::analisaCriterio(criterio);
        QCOMPARE(int(a.falha), falha);
        QCOMPARE(a.posicao, posicao);
        // The composition refuses what the scanner refuses, in the test run and the final text.
        for (const bool teste : {false, true}) {
            if (a.ok()) {
                // An accepted criterion must appear in the statement unaltered: the composer
                // either takes the text as typed or refuses it, and does not repair it.
                QVERIFY(sql::instrucaoFiltro(QStringLiteral("select 1 a\n"), criterio, QStringLiteral("a = 1"), {}, teste)
                            .contains(criterio));
                continue;
            }
            try {
                sql::instrucaoFiltro(QStringLiteral("select 1 a\n"), criterio, QStringLiteral("a = 1"), {}, teste);
                QFAIL("composed a refused criterion");
            } catch (const DatabaseError& e) {
                // 42601 is PostgreSQL's state for a syntax error. The message must also carry the
                // scanner's own description, so the user learns which fault was found.
                QCOMPARE(e.sqlState(), QStringLiteral("42601"));
                QVERIFY2(e.message().contains(a.descricao()), qPrintable(e.message()));
            }
        }
    }

    // On the server: whatever a criterion that the composition takes says, the rows read keep the
    // extra condition (n < 4), in the final statement and in the test run (which reads nothing).
    void extraConditionHoldsWhateverTheCriterion_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::newRow("always true") << "true";
        // Joined without parentheses, n < 4 and n > 100 or 1 = 1 would return all ten rows,
        // because AND binds tighter than OR.
        QTest::newRow("or true") << "n > 100 or 1 = 1";
        QTest::newRow("its own sub-select") << "n in (select g from generate_series(1, 10) g)";
        QTest::newRow("a scalar sub-select of a union") << "(select true union select true limit 1)";
        // Close to the refused 1=1) OR (1=1 in criterionFaults, but here no parenthesis closes
        // before it was opened, so the criterion is valid and must be taken.
        QTest::newRow("parentheses that pair up") << "(1=1) OR (1=1)";
    }
    void extraConditionHoldsWhateverTheCriterion()
    {
        QFETCH(QString, criterio);
        FreshDb db;
        auto conn = openOn(db);
        const QString base = QStringLiteral("select n from generate_series(1, 10) n\n");
        Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.setSql(sql::instrucaoFiltro(base, criterio, QStringLiteral("n < 4"), QStringLiteral("n")));
        q.open();
        QStringList lidos;
        for (; !q.eof(); q.next()) lidos << q.fields(0).asString();
        // Each criterion above is true for 1 to 3, so these rows must all come back, and 4 to 10
        // must stay out. The ordering by n makes the sequence predictable.
        QCOMPARE(lidos, (QStringList{"1", "2", "3"}));
        q.close();
        q.setSql(sql::instrucaoFiltro(base, criterio, QStringLiteral("n < 4"), QStringLiteral("n"), true));
        q.open();
        QVERIFY(q.isEmpty());
    }

    void orderingCommaText_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ordem");
        // The direction arrives inside the quotes, as comma text writes an item with a blank. It
        // has to move outside, or the server would look for a column called NOME desc; its case is
        // kept as typed.
        QTest::newRow("ascending and descending") << "CODIGO,\"NOME desc\"" << "CODIGO,\"NOME\" desc";
        QTest::newRow("two descending, any case") << "\"A DESC\",\"B desc\"" << "\"A\" DESC,\"B\" desc";
        QTest::newRow("ascending only") << "A,B" << "A,B";
    }
    void orderingCommaText()
    {
        QFETCH(QString, texto);
        QFETCH(QString, ordem);
        QCOMPARE(sql::ajustaOrdenacao(texto), ordem);
    }

    // ---- plain statements --------------------------------------------------------------------------

    void topLevelClauses_data()
    {
        QTest::addColumn<QString>("instrucao");
        QTest::addColumn<QString>("where");     // text from the WHERE on, up to ORDER (empty: none)
        QTest::addColumn<QString>("ordem");     // the ORDER BY part (empty: none)
        QTest::newRow("plain") << "select a from t where a = 1 order by a" << "where a = 1 " << "order by a";
        QTest::newRow("upper case, lines") << "SELECT a\nFROM t\nWHERE a = 1\nORDER BY a DESC" << "WHERE a = 1\n" << "ORDER BY a DESC";
        // The where inside the parentheses belongs to the sub-select. Only a clause at the outer
        // level counts, so the later one is found.
        QTest::newRow("sub-select first") << "select (select max(b) from u where u.k = t.k) m from t where a > 0"
                                          << "where a > 0" << "";
        QTest::newRow("words in literals and comments") << "select 'where' w, \"order by\" from t -- where\n/* order by */ where x = 'order by'"
                                                        << "where x = 'order by'" << "";
        // The ORDER BY part ends where LIMIT begins, blank included, so a sort can be replaced
        // without losing the limit.
        QTest::newRow("limit after the order") << "select a from t order by a limit 5" << "" << "order by a ";
        QTest::newRow("no clause") << "select somewhere, border from t" << "" << "";
        QTest::newRow("parameter named where") << "select a from t where a = :where" << "where a = :where" << "";
    }
    void topLevelClauses()
    {
        QFETCH(QString, instrucao);
        QFETCH(QString, where);
        QFETCH(QString, ordem);
        const sql::Clausulas c = sql::localizaClausulas(instrucao);
        // A position below zero means that the clause is absent. The WHERE text then runs to the
        // end of the statement instead of to the ORDER BY.
        const int fimWhere = c.orderBy >= 0 ? c.orderBy : int(instrucao.size());
        QCOMPARE(c.where >= 0 ? instrucao.mid(c.where, fimWhere - c.where) : QString(), where);
        QCOMPARE(c.orderBy >= 0 ? instrucao.mid(c.orderBy, c.fimOrderBy - c.orderBy) : QString(), ordem);
    }

    // The generation-1 sort on statements that the old text search broke, run by the server.
    void plainStatementSortRunsOnTheServer_data()
    {
        QTest::addColumn<QString>("instrucao");
        QTest::addColumn<QString>("primeiro");    // first value after one click (ascending)
        QTest::addColumn<QString>("segundo");     // after a second click (descending)
        QTest::newRow("sub-select with its own where")
            << "select n \"N\", (select count(*) from generate_series(1, 3) g where g <= n) c from generate_series(1, 5) n WHERE n > 1"
            << "2" << "5";
        // An order by put straight after this comment on the same line would become part of it,
        // and the rows would come back unsorted without an error.
        QTest::newRow("last line ends in a comment")
            << "select n \"N\" from generate_series(1, 5) n\nwhere n < 4 -- small ones" << "1" << "3";
        // The expected 1 shows that the old order is replaced before the limit applies. Sorting
        // the limited rows 5, 4, 3 afterwards would give 3 as the first value.
        QTest::newRow("own order and limit")
            << "select n \"N\" from generate_series(1, 5) n order by n desc limit 3" << "1" << "5";
    }
    void plainStatementSortRunsOnTheServer()
    {
        QFETCH(QString, instrucao);
        QFETCH(QString, primeiro);
        QFETCH(QString, segundo);
        FreshDb db;
        auto conn = openOn(db);
        const QString uma = sql::ordenaInstrucao(instrucao, QStringLiteral("N"));
        QVERIFY2(uma.contains(QStringLiteral(" order by \"N\" ASC /* ORDER ASC */")), qPrintable(uma));
        QCOMPARE(valor(uma).toString(), primeiro);
        // The second click works on the output of the first, since the direction to reverse is
        // found only in that text.
        const QString duas = sql::ordenaInstrucao(uma, QStringLiteral("N"));
        QVERIFY2(duas.contains(QStringLiteral(" order by \"N\" DESC /* ORDER DESC */")), qPrintable(duas));
        // The new sort must take the place of the old one. The ORDER DESC note does not add to the
        // count because it lacks the word by.
        QCOMPARE(duas.count(QStringLiteral("order by"), Qt::CaseInsensitive), 1);
        QCOMPARE(valor(duas).toString(), segundo);
    }
};

QTEST_MAIN(TestSqlComposer)
#include "test_sql_composer.moc"
