/*
 * Reads, writes and deletes the named filters of a screen, one SQL statement per call on a query
 * local to the routine. The shared helper sets the text and binds the screen, so each statement
 * must contain :tela; the caller then binds what remains and opens or executes the query.
 */
#include "framework/FiltrosSalvos.h"

#include "platform/db/Query.h"

namespace quaro::framework {

namespace {
void prepara(db::Query& q, const QStringList& sql, const QString& tela)
{
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSql(sql);
    q.paramByName(QStringLiteral("tela")).setAsString(tela);
}
} // namespace

QStringList NomesFiltrosSalvos(const QString& tela)
{
    db::Query q;
    prepara(q, {QStringLiteral("SELECT nome FROM quaro.filtro_salvo WHERE tela = :tela ORDER BY nome")}, tela);
    q.open();
    QStringList nomes;
    for (q.first(); !q.eof(); q.next()) nomes << q.fields(0).asString();
    q.close();
    return nomes;
}

std::optional<FiltroSalvo> LeFiltroSalvo(const QString& tela, const QString& nome)
{
    db::Query q;
    prepara(q, {QStringLiteral("SELECT nome, criterio, ordenacao FROM quaro.filtro_salvo"),
                QStringLiteral(" WHERE tela = :tela AND nome = :nome")}, tela);
    q.paramByName(QStringLiteral("nome")).setAsString(nome);
    q.open();
    // No row gives nullopt, which keeps a missing filter apart from a saved one whose criterion
    // and ordering are empty.
    if (q.isEmpty()) return std::nullopt;
    FiltroSalvo f{q.fields(0).asString(), q.fields(1).asString(), q.fields(2).asString()};
    q.close();
    return f;
}

bool ExisteFiltroSalvo(const QString& tela, const QString& nome) { return LeFiltroSalvo(tela, nome).has_value(); }

void GravaFiltroSalvo(const QString& tela, const FiltroSalvo& filtro)
{
    db::Query q;
    // A null criterion or ordering is stored as empty text. When login, screen and name already
    // exist the row is rewritten in place, so saving a name twice leaves one filter with the later
    // texts.
    prepara(q, {QStringLiteral("INSERT INTO quaro.filtro_salvo (tela, nome, criterio, ordenacao)"),
                QStringLiteral("VALUES (:tela, :nome, coalesce(:criterio, ''), coalesce(:ordenacao, ''))"),
                QStringLiteral("ON CONFLICT (usuario, tela, nome) DO UPDATE SET criterio = EXCLUDED.criterio,"),
                QStringLiteral("  ordenacao = EXCLUDED.ordenacao, alterado_em = localtimestamp")}, tela);
    // The name is stored without outer blanks, while reading and deleting compare it as given: a
    // filter saved as " X " is found under "X".
    q.paramByName(QStringLiteral("nome")).setAsString(filtro.nome.trimmed());
    q.paramByName(QStringLiteral("criterio")).setAsString(filtro.criterio);
    q.paramByName(QStringLiteral("ordenacao")).setAsString(filtro.ordenacao);
    q.execSQL();
}

void ExcluiFiltroSalvo(const QString& tela, const QString& nome)
{
    db::Query q;
    prepara(q, {QStringLiteral("DELETE FROM quaro.filtro_salvo WHERE tela = :tela AND nome = :nome")}, tela);
    q.paramByName(QStringLiteral("nome")).setAsString(nome);
    q.execSQL();
}

} // namespace quaro::framework
