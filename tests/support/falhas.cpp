#include "falhas.h"
#include "testdb.h"

#include <QRegularExpression>

namespace quaro::test {

QString nomeDaFalha(TipoFalha tipo)
{
    return tipo == TipoFalha::ErroNoServidor ? QStringLiteral("erro no servidor") : QStringLiteral("fim da sessão");
}

void preparaFalhas(PGconn* admin)
{
    // Both take the replaced statement's parameters as text and ignore them. The session's end
    // runs with its owner's rights (a superuser's backend can only be ended by a superuser); the
    // sleep lets the backend act on its own signal before the statement could complete.
    exec(admin, QStringLiteral(
        "CREATE SCHEMA falha;"
        "GRANT USAGE ON SCHEMA falha TO PUBLIC;"
        "CREATE FUNCTION falha.erro(k integer, p text[] DEFAULT '{}') RETURNS void "
        "LANGUAGE plpgsql AS $$ BEGIN "
        "  RAISE EXCEPTION 'Falha provocada na instrução %', k USING ERRCODE = 'P0001'; "
        "END $$;"
        "CREATE FUNCTION falha.termina(k integer, p text[] DEFAULT '{}') RETURNS void "
        "LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$ BEGIN "
        "  PERFORM pg_terminate_backend(pg_backend_pid()); "
        "  PERFORM pg_sleep(5); "
        "END $$;"
        "GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA falha TO PUBLIC;"));
}

Falhas::Falhas(quaro::db::Connection& conexao) : m_conexao(conexao)
{
    m_conexao.setStatementInterceptor(
        [this](const QByteArray& sql, int parametros) { return intercepta(sql, parametros); });
}

Falhas::~Falhas() { m_conexao.setStatementInterceptor({}); }

void Falhas::conta()
{
    m_ativo = true;
    m_alvo = 0;
    m_disparou = false;
    m_vistas.clear();
    m_naTransacao.clear();
}

int Falhas::confirmacao() const
{
    for (int i = int(m_vistas.size()) - 1; i >= 0; --i)
        if (m_naTransacao[i] && m_vistas[i].trimmed().compare("COMMIT", Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

bool soLeitura(const QByteArray& sql)
{
    static const QRegularExpression leitura(
        QStringLiteral("^\\s*(SELECT|DECLARE|FETCH|MOVE|CLOSE|BEGIN|COMMIT|ROLLBACK|SET LOCAL"
                       "|DELETE\\s+FROM\\s+QUARO\\.CLAUSULA_IN|INSERT\\s+INTO\\s+QUARO\\.CLAUSULA_IN)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return leitura.match(QString::fromUtf8(sql)).hasMatch();
}

void Falhas::arma(int k, TipoFalha tipo)
{
    conta();
    m_alvo = k;
    m_tipo = tipo;
}

void Falhas::desarma() { m_ativo = false; }

QByteArray Falhas::intercepta(const QByteArray& sql, int parametros)
{
    if (!m_ativo) return sql;
    m_vistas.append(sql);
    m_naTransacao.append(m_conexao.ownsTransaction());
    if (int(m_vistas.size()) != m_alvo) return sql;
    m_disparou = true;
    QByteArray troca = m_tipo == TipoFalha::ErroNoServidor ? "SELECT falha.erro(" : "SELECT falha.termina(";
    troca += QByteArray::number(m_alvo);
    // In an array: a function takes at most 100 arguments, the record's update binds 156.
    if (parametros > 0) {
        troca += ", ARRAY[";
        for (int i = 1; i <= parametros; ++i) troca += (i > 1 ? ", $" : "$") + QByteArray::number(i) + "::text";
        troca += "]";
    }
    return troca + ")";
}

} // namespace quaro::test
