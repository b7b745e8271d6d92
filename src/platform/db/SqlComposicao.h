#pragma once
// Statement composition in one place: quoting of literals and identifiers, LIKE patterns, the
// search predicate of the search dialogs, and statements whose WHERE and ORDER BY parts live
// after the marker lines "/* Clausula WHERE */" and "/* Clausula ORDER BY */".
//
// Sort and search are kept as data (Pesquisa, Ordem) and rendered at the markers; nobody edits
// the text of a statement to change them. Every text built here is safe whatever the session's
// standard_conforming_strings says, and text with a NUL character is refused before it can reach
// the server (libpq would cut it there).
#include <QString>
#include <QStringList>
#include <optional>

namespace quaro::db::sql {

inline const QString MarcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString MarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// ---- texts -------------------------------------------------------------------------------------

// The message of a text refused for its NUL character.
QString mensagemTextoComNulo();
// Throws DatabaseError (mensagemTextoComNulo(), SQLSTATE 22021) when the text holds a NUL.
void recusaNulo(const QString& texto);

// A string literal: 'a''b'. Text with a backslash is written E'a\\b', so that it reads the same
// with standard_conforming_strings on or off.
QString literal(const QString& valor);
// A quoted identifier: "a""b".
QString identificador(const QString& nome);
// Typed text as a LIKE pattern under PostgreSQL's default escape: the user's % and _ stay
// wildcards, a backslash is a backslash (as in Oracle, which has no default escape).
QString padraoLike(const QString& texto);
// Upper case letter by letter (simple case mapping), as the server's upper() does: "straße" stays
// "STRAßE" where QString::toUpper() would write "STRASSE", which the server's side never equals.
QString maiusculasSimples(const QString& texto);

// ---- the search of the search dialogs ------------------------------------------------------------

// How a search compares letters: both sides upper-cased, both lower-cased (by the server, so that
// the two sides always agree), or as stored.
enum class Caixa { Maiusculas, Minusculas, Identico };

// "Contendo", "Iniciado" and "Finalizado" are LIKE searches; anything else is a comparison operator.
bool operadorLike(const QString& operador);

// The predicate for an operator and a value, ending with one blank: the value trimmed, as a
// literal; "Contendo" LIKE '%v%', "Iniciado" LIKE 'v%', "Finalizado" LIKE '%v'; any other
// operator: the operator, a blank and the literal. With Maiusculas / Minusculas the literal is
// wrapped in Upper( ) / Lower( ).
QString predicado(const QString& operador, const QString& valor, Caixa caixa = Caixa::Identico);

// One search: a column of the outer statement (an output name of the caller's select list), an
// operator, a value and the letter case.
struct Pesquisa {
    QString coluna;
    QString operador;
    QString valor;
    Caixa caixa = Caixa::Maiusculas;

    // The column side: Upper("c"::text), Lower("c"::text), "c"::text for a LIKE as stored, "c".
    QString expressaoColuna() const;
    // "WHERE " + column side + " " + predicado.
    QString linhaWhere() const;
};

// ---- sorting --------------------------------------------------------------------------------------

enum class Direcao {
    Nenhuma,   // ORDER BY "c"
    Asc,       // ORDER BY "c" ASC /* ORDER ASC */
    Desc       // ORDER BY "c" DESC /* ORDER DESC */
};

struct Ordem {
    QString coluna;
    Direcao direcao = Direcao::Nenhuma;

    // "ORDER BY " + the quoted column + the direction text.
    QString linha() const;
    // The direction text alone (" ASC /* ORDER ASC */", " DESC /* ORDER DESC */" or empty).
    QString textoDirecao() const;
    // The title-click toggle: descending when the statement already sorts this column with the
    // ascending text, else ascending.
    static Ordem alternada(const QString& instrucao, const QString& coluna);
};

// ---- statements ---------------------------------------------------------------------------------

// A caller's statement wrapped in an outer select, the markers, and the search and sort rendered
// after them:
//   <abertura>            "SELECT * FROM ("
//   <interna>             the caller's statement, one item (it may hold line breaks)
//   <fechamento>          ") pesquisa", on a line of its own
//   /* Clausula WHERE */
//   [WHERE ...]           from pesquisa
//   /* Clausula ORDER BY */
//   [linhasFinais]        e.g. " AND ATIVO = 1 ", the condition the multi-select dialog adds to its search
//   [ORDER BY ...]        from ordem
struct InstrucaoEnvolvida {
    QString abertura = QStringLiteral("SELECT * FROM (");
    QString interna;
    QString fechamento = QStringLiteral(") pesquisa");
    std::optional<Pesquisa> pesquisa;
    std::optional<Ordem> ordem;
    QStringList linhasFinais;

    QStringList linhas() const;
};

// "SELECT * FROM (", the statement's lines, and `fechamento` on a line of its own, so that a last
// line ending in a "--" comment cannot swallow the rest.
QStringList envolve(const QStringList& linhas, const QString& fechamento = QStringLiteral(") X"));

// The list form's title-click sort: the statement up to its last ORDER BY marker (or, without one,
// wrapped by envolve), then the marker line, then ordem.linha().
QStringList ordenaNoMarcador(const QStringList& linhas, const Ordem& ordem);

// Index of the last line that holds the marker; -1 when none.
int ultimaLinhaCom(const QStringList& linhas, const QString& marca);

// ---- the filter builder's statement ---------------------------------------------------------------

// What keeps a text from going into a filter: a comment ("--" or "/*"), a statement separator
// (";"), a parenthesis that closes what the text did not open or one left open, or a literal or
// quoted name left open. Literals ('..', E'..', $tag$..$tag$) and quoted names are read as the
// server reads them with standard_conforming_strings on (the filter's reads set it).
enum class FalhaCriterio { Nenhuma, Comentario, Separador, ParentesesFechados, ParentesesAbertos, AspasAbertas };
struct AnaliseCriterio {
    FalhaCriterio falha = FalhaCriterio::Nenhuma;
    int posicao = -1;   // where the fault is (0-based), or where the open parenthesis or quote began
    bool ok() const { return falha == FalhaCriterio::Nenhuma; }
    // Technical description (Portuguese), e.g. "comentário na posição 7".
    QString descricao() const;
};
AnaliseCriterio analisaCriterio(const QString& texto);

// The filter's statement. The screen's extra condition goes in an inner layer and the user's
// criterion in an outer one, each on lines of its own, so nothing the criterion holds can reach
// the condition:
//   SELECT * FROM ( SELECT * FROM ( <base>
//   ) X
//    where (
//   <condicaoExtra>
//   )
//   ) X
//    where (
//   <criterio>
//   )
//    and 1 = 0                                (teste; alone: " where 1 = 0")
//   /* Clausula ORDER BY */ order by <ordenacao>
// A layer whose text is empty (tested trimmed) is left out; the texts go in as they are. The base
// is the list's statement as kept (every line followed by a line break). A criterion or an
// ordering that analisaCriterio refuses is refused here too (DatabaseError, SQLSTATE 42601).
QString instrucaoFiltro(const QString& base, const QString& criterio, const QString& condicaoExtra,
                        const QString& ordenacao, bool teste = false);
// The ordering list's comma text made an ORDER BY list: a quoted descending item ("NOME desc")
// becomes "NOME" desc; ascending items stay as the comma text wrote them.
QString ajustaOrdenacao(const QString& textoVirgulas);

// ---- statements without markers -----------------------------------------------------------------

// Where the top-level WHERE and ORDER BY of a statement are, as found by a scanner that skips
// literals, quoted identifiers, comments and parenthesised sub-selects, in any letter case. The
// ORDER BY part ends where a top-level LIMIT, OFFSET, FETCH or FOR begins.
struct Clausulas {
    int where = -1;        // position of the WHERE keyword, -1 when none
    int orderBy = -1;      // position of ORDER, -1 when none
    int fimOrderBy = -1;   // end of the ORDER BY part
};
Clausulas localizaClausulas(const QString& instrucao);

// Sorts a plain statement (no markers) by a column: the top-level ORDER BY is replaced by
// " order by " + the quoted column + the direction text on a line of its own (toggled as
// Ordem::alternada); the condition and whatever follows the ORDER BY stay.
QString ordenaInstrucao(const QString& instrucao, const QString& coluna);

} // namespace quaro::db::sql
