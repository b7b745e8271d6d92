/*
 * Builds SQL text from data: it quotes values and names, renders a search or a sort as one line,
 * places those lines after the marker comments of a wrapped statement, and composes the filter
 * statement from a base, an extra condition and a criterion. Values and names go through literal
 * and identificador, while the filter's criterion and ordering go in as written once
 * analisaCriterio has accepted them. Statements without markers take another path:
 * localizaClausulas finds the top-level clauses and ordenaInstrucao cuts and rebuilds the text
 * around them. Both scanners rely on fimDoTrecho, so they agree on where quoted text ends.
 */
#include "platform/db/SqlComposicao.h"

#include "platform/db/DatabaseError.h"

namespace quaro::db::sql {

namespace {

// The trailing comment marks a sort written by this code. Ordem::alternada searches for the whole
// ascending text, so a plain ORDER BY "NOME" ASC written by a caller does not count and the first
// click on that column sorts ascending.
const QString kAsc = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDesc = QStringLiteral(" DESC /* ORDER DESC */");

// The $ counts because PostgreSQL allows it inside a name. Without it A$B would be split and its $
// could be taken for the start of a dollar quote.
bool ehLetraDePalavra(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// A literal, quoted name or dollar-quoted text that starts at i: the position just after it (n when
// it is left open, with *aberto set), or -1 when none starts there. Read as the server's lexer
// reads them with standard_conforming_strings on: '..' with '' inside, E'..' with backslash
// escapes too, "..", and $tag$..$tag$ (a tag starts with a letter or _, and a $ inside a name or
// before a digit starts none).
qsizetype fimDoTrecho(const QString& s, qsizetype i, bool* aberto = nullptr)
{
    const qsizetype n = s.size();
    const QChar ch = s[i];
    if (aberto) *aberto = false;
    const auto semFim = [&] {
        if (aberto) *aberto = true;
        return n;
    };
    if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
        // The E is a prefix only when it stands alone. In E'a\'b' the backslash hides the second
        // quote; in NOME'a\' the E ends a longer word, so the backslash is plain text and the
        // quote after it closes the literal.
        const bool escape = ch == QLatin1Char('\'') && i > 0 && (s[i - 1] == QLatin1Char('E') || s[i - 1] == QLatin1Char('e'))
                            && (i < 2 || !ehLetraDePalavra(s[i - 2]));
        qsizetype j = i + 1;
        while (j < n) {
            // When the backslash is the last character, j passes n; the loop ends and the text is
            // reported as left open.
            if (escape && s[j] == QLatin1Char('\\')) { j += 2; continue; }
            if (s[j] == ch) {
                // A doubled quote is content. For 'a''b' starting at 0, the pair at 2 and 3 is
                // skipped, the quote at 5 closes, and the result is 6.
                if (j + 1 < n && s[j + 1] == ch) { j += 2; continue; }
                return j + 1;
            }
            ++j;
        }
        return semFim();
    }
    if (ch == QLatin1Char('$') && (i == 0 || !ehLetraDePalavra(s[i - 1]))) {
        qsizetype j = i + 1;
        if (j < n && s[j] != QLatin1Char('$') && !(s[j].isLetter() || s[j] == QLatin1Char('_'))) return -1;
        while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_'))) ++j;
        if (j >= n || s[j] != QLatin1Char('$')) return -1;
        // The closing tag must equal the opening one, so other dollar signs inside are content.
        // For $t$a$t$ at 0, j stops at 2, the tag is found again at 4 and the result is 7. $$
        // works the same way with an empty tag.
        const QString marca = s.mid(i, j - i + 1);
        const qsizetype fecha = s.indexOf(marca, j + 1);
        return fecha < 0 ? semFim() : fecha + marca.size();
    }
    return -1;
}

} // namespace

// ---- texts -------------------------------------------------------------------------------------

QString mensagemTextoComNulo()
{
    return QStringLiteral("O texto informado contém um caractere nulo (código 0), que o banco de dados não aceita. "
                          "Remova esse caractere e tente novamente.");
}

void recusaNulo(const QString& texto)
{
    // literal and identificador both call this before they quote, so the text they return holds no
    // NUL.
    if (texto.contains(QChar(0))) throw DatabaseError(mensagemTextoComNulo(), {}, {}, QStringLiteral("22021"));
}

QString literal(const QString& valor)
{
    recusaNulo(valor);
    QString v = valor;
    // Quotes are doubled before the form is chosen, because '' stands for one quote in a plain
    // literal and in an E literal alike.
    v.replace(QLatin1Char('\''), QLatin1String("''"));
    if (!v.contains(QLatin1Char('\\'))) return QLatin1Char('\'') + v + QLatin1Char('\'');
    // An escape string means the same under either setting of standard_conforming_strings.
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return QLatin1String("E'") + v + QLatin1Char('\'');
}

// Quoting makes the name case-sensitive on the server, so nome has to be spelled exactly as the
// column is: "Nome" and "NOME" are different columns.
QString identificador(const QString& nome)
{
    recusaNulo(nome);
    QString v = nome;
    v.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

QString padraoLike(const QString& texto)
{
    QString v = texto;
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return v;
}

QString maiusculasSimples(const QString& texto)
{
    // Works on code points instead of QChar units, so a letter stored as a surrogate pair is
    // mapped whole. Each code point gives exactly one, which is why the reserved size is enough.
    const QList<uint> pontos = texto.toUcs4();
    QList<uint> out;
    out.reserve(pontos.size());
    for (const uint c : pontos) out << QChar::toUpper(char32_t(c));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(out.constData()), out.size());
}

// ---- the search ----------------------------------------------------------------------------------

bool operadorLike(const QString& operador)
{
    // The match is exact, letter case included. predicado tests the same three words, so a new
    // LIKE operator has to be added in both places, or expressaoColuna would leave out the cast to
    // text for it.
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
           || operador == QLatin1String("Finalizado");
}

QString predicado(const QString& operador, const QString& valor, Caixa caixa)
{
    const QString v = valor.trimmed();
    auto valorSql = [caixa](const QString& texto) -> QString {
        const QString l = literal(texto);
        switch (caixa) {
        case Caixa::Maiusculas: return QLatin1String("Upper(") + l + QLatin1Char(')');
        case Caixa::Minusculas: return QLatin1String("Lower(") + l + QLatin1Char(')');
        case Caixa::Identico: break;
        }
        return l;
    };
    const QString pct = QStringLiteral("%");
    // The percent signs are added after padraoLike and before literal. A backslash goes through
    // both steps: a\b becomes the pattern a\\b and then E'%a\\\\b%', which the server reads back
    // as a search for one backslash.
    if (operador == QLatin1String("Contendo")) return QLatin1String("LIKE ") + valorSql(pct + padraoLike(v) + pct) + QLatin1Char(' ');
    if (operador == QLatin1String("Iniciado")) return QLatin1String("LIKE ") + valorSql(padraoLike(v) + pct) + QLatin1Char(' ');
    if (operador == QLatin1String("Finalizado")) return QLatin1String("LIKE ") + valorSql(pct + padraoLike(v)) + QLatin1Char(' ');
    static const QStringList comparacoes{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                         QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    // The operator enters the statement unquoted, so it has to be one of the listed ones; other
    // text is refused here instead of becoming part of the SQL.
    if (!comparacoes.contains(operador))
        throw DatabaseError(QStringLiteral("Operador de pesquisa desconhecido: %1").arg(operador));
    return operador + QLatin1Char(' ') + valorSql(v) + QLatin1Char(' ');
}

QString Pesquisa::expressaoColuna() const
{
    const QString c = identificador(coluna);
    // A LIKE needs text; Oracle converted numbers and dates by itself, PostgreSQL wants the cast.
    switch (caixa) {
    case Caixa::Maiusculas: return QLatin1String("Upper(") + c + QLatin1String("::text)");
    case Caixa::Minusculas: return QLatin1String("Lower(") + c + QLatin1String("::text)");
    case Caixa::Identico: break;
    }
    // Without a cast the column is compared by its own type: on a numeric column "ID" >= '9'
    // accepts 10, which a comparison as text would not.
    return operadorLike(operador) ? c + QLatin1String("::text") : c;
}

QString Pesquisa::linhaWhere() const
{
    // Both sides get the same operador and caixa; if they differed, one side would be upper-cased
    // and the other not, and matches would be lost. NOME, Contendo, ana and Maiusculas give WHERE
    // Upper("NOME"::text) LIKE Upper('%ana%') with a blank at the end.
    return QLatin1String("WHERE ") + expressaoColuna() + QLatin1Char(' ') + predicado(operador, valor, caixa);
}

// ---- sorting -------------------------------------------------------------------------------------

QString Ordem::textoDirecao() const
{
    switch (direcao) {
    case Direcao::Asc: return kAsc;
    case Direcao::Desc: return kDesc;
    case Direcao::Nenhuma: break;
    }
    return {};
}

QString Ordem::linha() const { return QLatin1String("ORDER BY ") + identificador(coluna) + textoDirecao(); }

Ordem Ordem::alternada(const QString& instrucao, const QString& coluna)
{
    // Our own ascending text for this column, after "ORDER BY " in any letter case.
    const QString alvo = identificador(coluna) + kAsc;
    const QString ordemPor = QStringLiteral("ORDER BY ");
    // A hit without ORDER BY right before it, such as the column in second place of a list, is
    // passed over and the search goes on. The descending text does not contain the ascending one,
    // so the click after a descending sort goes back to ascending.
    for (qsizetype p = instrucao.indexOf(alvo); p >= 0; p = instrucao.indexOf(alvo, p + 1)) {
        if (p >= ordemPor.size()
            && QStringView(instrucao).mid(p - ordemPor.size(), ordemPor.size()).compare(ordemPor, Qt::CaseInsensitive) == 0)
            return {coluna, Direcao::Desc};
    }
    return {coluna, Direcao::Asc};
}

// ---- statements ----------------------------------------------------------------------------------

QStringList InstrucaoEnvolvida::linhas() const
{
    // The markers are written even without a search or a sort, because ordenaNoMarcador later
    // looks for MarcaOrderBy to know where a sort belongs.
    QStringList l{abertura, interna, fechamento, MarcaWhere};
    if (pesquisa) l << pesquisa->linhaWhere();
    // Extra conditions continue the WHERE line (the marker is a comment), so they come before a sort.
    l << MarcaOrderBy << linhasFinais;
    if (ordem) l << ordem->linha();
    return l;
}

QStringList envolve(const QStringList& linhas, const QString& fechamento)
{
    QStringList l{QStringLiteral("SELECT * FROM (")};
    l << linhas << fechamento;
    return l;
}

QStringList ordenaNoMarcador(const QStringList& linhas, const Ordem& ordem)
{
    const QString S = linhas.join(QLatin1Char('\n'));
    // The last marker is taken because the caller's statement inside the parentheses may hold
    // markers of its own. Everything from that marker on is dropped, so a second sort replaces the
    // first one instead of following it.
    const qsizetype M = S.lastIndexOf(MarcaOrderBy);
    QStringList base;
    if (M >= 0) {
        // The join left a line break before the marker. It is removed so that repeated sorts do
        // not add an empty line each time.
        QString antes = S.left(M);
        while (antes.endsWith(QLatin1Char('\n'))) antes.chop(1);
        base = antes.split(QLatin1Char('\n'));
    } else {
        base = envolve(linhas);
    }
    base << MarcaOrderBy << ordem.linha();
    return base;
}

int ultimaLinhaCom(const QStringList& linhas, const QString& marca)
{
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas.at(i).contains(marca)) return i;
    return -1;
}

// ---- the filter builder's statement ---------------------------------------------------------------

QString AnaliseCriterio::descricao() const
{
    // posicao counts from 0 and the messages count from 1, so a fault at index 6 is shown as
    // position 7.
    switch (falha) {
    case FalhaCriterio::Nenhuma: return {};
    case FalhaCriterio::Comentario: return QStringLiteral("comentário na posição %1").arg(posicao + 1);
    case FalhaCriterio::Separador: return QStringLiteral("separador de instruções (;) na posição %1").arg(posicao + 1);
    case FalhaCriterio::ParentesesFechados:
        return QStringLiteral("parêntese fechado na posição %1 sem um aberto antes").arg(posicao + 1);
    case FalhaCriterio::ParentesesAbertos:
        return QStringLiteral("parêntese aberto na posição %1 sem fechamento").arg(posicao + 1);
    case FalhaCriterio::AspasAbertas: return QStringLiteral("aspas abertas na posição %1 sem fechamento").arg(posicao + 1);
    }
    return {};
}

AnaliseCriterio analisaCriterio(const QString& s)
{
    const qsizetype n = s.size();
    // Positions of the parentheses still open, the innermost last. In ((A) the closing one removes
    // position 1, and position 0 is left to be reported.
    QList<qsizetype> abertos;
    for (qsizetype i = 0; i < n;) {
        const QChar ch = s[i];
        const QChar prox = i + 1 < n ? s[i + 1] : QChar();
        bool aberto = false;
        // Quoted text is stepped over before the other tests, so a semicolon, a parenthesis or --
        // inside a literal is accepted as data. One left open is refused because it would swallow
        // the text composed after it.
        if (const qsizetype fim = fimDoTrecho(s, i, &aberto); fim >= 0) {
            if (aberto) return {FalhaCriterio::AspasAbertas, int(i)};
            i = fim;
            continue;
        }
        if ((ch == QLatin1Char('-') && prox == QLatin1Char('-')) || (ch == QLatin1Char('/') && prox == QLatin1Char('*')))
            return {FalhaCriterio::Comentario, int(i)};
        if (ch == QLatin1Char(';')) return {FalhaCriterio::Separador, int(i)};
        if (ch == QLatin1Char('(')) abertos << i;
        else if (ch == QLatin1Char(')')) {
            // Equal counts are not enough: A) or (B has one of each, yet its first parenthesis
            // would close the "where (" that instrucaoFiltro opens around the criterion.
            if (abertos.isEmpty()) return {FalhaCriterio::ParentesesFechados, int(i)};
            abertos.removeLast();
        }
        // A name goes whole: a $ inside it starts no dollar quote.
        if (ehLetraDePalavra(ch) && ch != QLatin1Char('$')) {
            while (i < n && ehLetraDePalavra(s[i])) ++i;
        } else {
            ++i;
        }
    }
    if (!abertos.isEmpty()) return {FalhaCriterio::ParentesesAbertos, int(abertos.last())};
    return {};
}

namespace {
// An empty text passes, since the scan finds no fault in it; instrucaoFiltro relies on this for a
// filter without criterion or ordering.
void exigeCriterio(const QString& texto)
{
    const AnaliseCriterio a = analisaCriterio(texto);
    if (!a.ok())
        throw DatabaseError(QStringLiteral("Texto recusado no filtro: %1.").arg(a.descricao()), texto, {},
                            QStringLiteral("42601"));
}

// "SELECT * FROM ( " + the text, ") X" starting a line of its own.
QString camadaFiltro(const QString& dentro)
{
    QString r = QLatin1String("SELECT * FROM ( ") + dentro;
    // The line break keeps a "--" comment on the last line of the inner text from hiding the
    // closing parenthesis. A text that already ends in one gets no second.
    if (!r.endsWith(QLatin1Char('\n'))) r += QLatin1Char('\n');
    return r + QLatin1String(") X");
}
} // namespace

QString instrucaoFiltro(const QString& base, const QString& criterio, const QString& condicaoExtra,
                        const QString& ordenacao, bool teste)
{
    exigeCriterio(criterio);
    exigeCriterio(ordenacao);
    const bool c = !criterio.trimmed().isEmpty(), e = !condicaoExtra.trimmed().isEmpty();
    const QString onde = QStringLiteral("\n where (\n");
    QString r = camadaFiltro(base);
    if (e) r += onde + condicaoExtra + QStringLiteral("\n)");
    if (c) {
        // With both texts present, the statement limited by the extra condition becomes a derived
        // table, and the criterion is applied to the rows that come out of it.
        if (e) r = camadaFiltro(r);
        r += onde + criterio + QStringLiteral("\n)");
    }
    // The server still parses the whole statement but no row qualifies. The parentheses around the
    // texts matter here: without them, A or B and 1 = 0 would still return the rows where A holds.
    if (teste) r += c || e ? QStringLiteral("\n and 1 = 0") : QStringLiteral(" where 1 = 0");
    if (!ordenacao.isEmpty()) r += QLatin1Char('\n') + MarcaOrderBy + QLatin1String(" order by ") + ordenacao;
    return r;
}

QString ajustaOrdenacao(const QString& textoVirgulas)
{
    QString o = textoVirgulas;
    const QString desc = QStringLiteral(" desc\"");
    // In "NOME desc" the match is at 5 and the closing quote at 10, which is p + 5; it is removed
    // there and put back at 5, giving "NOME" desc. The quote no longer follows the word, so
    // starting over from 0 does not find the same item again.
    for (qsizetype p = o.indexOf(desc, 0, Qt::CaseInsensitive); p >= 0; p = o.indexOf(desc, 0, Qt::CaseInsensitive)) {
        o.remove(p + 5, 1);
        o.insert(p, QLatin1Char('"'));
    }
    return o;
}

// ---- statements without markers ------------------------------------------------------------------

Clausulas localizaClausulas(const QString& s)
{
    Clausulas c;
    const qsizetype n = s.size();
    int nivel = 0;
    bool esperaBy = false;
    qsizetype i = 0;
    while (i < n) {
        const QChar ch = s[i];
        const QChar prox = i + 1 < n ? s[i + 1] : QChar();
        if (const qsizetype fim = fimDoTrecho(s, i); fim >= 0) {
            i = fim;
        } else if (ch == QLatin1Char('-') && prox == QLatin1Char('-')) {
            const qsizetype j = s.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? n : j;
        } else if (ch == QLatin1Char('/') && prox == QLatin1Char('*')) {
            int profundidade = 0;
            qsizetype j = i;
            while (j < n) {
                if (s[j] == QLatin1Char('/') && j + 1 < n && s[j + 1] == QLatin1Char('*')) { ++profundidade; j += 2; }
                else if (s[j] == QLatin1Char('*') && j + 1 < n && s[j + 1] == QLatin1Char('/')) {
                    j += 2;
                    if (--profundidade == 0) break;
                } else ++j;
            }
            i = j;
        } else if (ch == QLatin1Char('(')) {
            ++nivel;
            ++i;
        } else if (ch == QLatin1Char(')')) {
            // The level stays at 0 on a surplus closing parenthesis; below 0, the top-level words
            // after it would no longer be recognised.
            if (nivel > 0) --nivel;
            ++i;
        } else if (ch.isLetter() || ch == QLatin1Char('_')) {
            qsizetype j = i;
            while (j < n && ehLetraDePalavra(s[j])) ++j;
            // A word right after a colon is a parameter such as :ORDER, or the type name of a ::
            // cast, and begins no clause.
            const bool parametro = i > 0 && s[i - 1] == QLatin1Char(':');
            if (nivel == 0 && !parametro) {
                const QString palavra = s.mid(i, j - i).toUpper();
                if (esperaBy) {
                    esperaBy = false;
                    // ORDER was recorded on sight and is confirmed by the next top-level word.
                    // When that is not BY the position is withdrawn, and a later ORDER can still
                    // be found.
                    if (palavra != QLatin1String("BY")) c.orderBy = -1;
                } else if (palavra == QLatin1String("WHERE") && c.where < 0 && c.orderBy < 0) {
                    c.where = int(i);
                } else if (palavra == QLatin1String("ORDER") && c.orderBy < 0) {
                    c.orderBy = int(i);
                    esperaBy = true;
                } else if (c.orderBy >= 0 && c.fimOrderBy < 0
                           && (palavra == QLatin1String("LIMIT") || palavra == QLatin1String("OFFSET")
                               || palavra == QLatin1String("FETCH") || palavra == QLatin1String("FOR"))) {
                    c.fimOrderBy = int(i);
                }
            }
            i = j;
        } else {
            ++i;
        }
    }
    // Whenever orderBy is set, fimOrderBy is set too, so a caller can cut between the two without
    // another test.
    if (c.orderBy >= 0 && c.fimOrderBy < 0) c.fimOrderBy = int(n);
    return c;
}

QString ordenaInstrucao(const QString& instrucao, const QString& coluna)
{
    // The direction is read from the untouched text, because the cut below removes the ORDER BY
    // that shows whether this column is already ascending.
    const Ordem ordem = Ordem::alternada(instrucao, coluna);
    const Clausulas c = localizaClausulas(instrucao);
    // For select * from T order by A limit 5, ORDER is at 16 and LIMIT at 27: the head is "select
    // * from T", the tail is "limit 5", and the new ORDER BY goes between them.
    QString cabeca = c.orderBy >= 0 ? instrucao.left(c.orderBy) : instrucao;
    const QString cauda = c.orderBy >= 0 ? instrucao.mid(c.fimOrderBy).trimmed() : QString();
    while (!cabeca.isEmpty() && cabeca.back().isSpace()) cabeca.chop(1);
    // Each part on a line of its own: a "--" comment at the end of the condition ends there.
    QString novo = cabeca + QLatin1String("\n order by ") + identificador(coluna) + ordem.textoDirecao();
    if (!cauda.isEmpty()) novo += QLatin1Char('\n') + cauda;
    return novo;
}

} // namespace quaro::db::sql
