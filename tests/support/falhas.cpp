#include "falhas.h"
#include "testdb.h"

namespace quaro::test {

QString nomeDaFalha(TipoFalha tipo)
{
    return tipo == TipoFalha::ErroNoServidor ? QStringLiteral("erro no servidor") : QStringLiteral("fim da sessão");
}

void preparaFalhas(PGconn* admin)
{
    // Both take the replaced statement's parameters as text and ignore them. The session's end
    // runs with its owner's rights (a superuser's backend can only be ended by a superuser); the
    // sleep lets the backend act on its own signal before the statement could complete. New
    // routines get no rights by default: the module's login is given them explicitly.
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
    m_observando = bool(m_visivel);
    m_alvo = 0;
    m_disparou = false;
    m_vistas.clear();
    m_naTransacao.clear();
    m_amostras.clear();
}

void Falhas::arma(int k, TipoFalha tipo)
{
    conta();
    m_observando = false;
    m_alvo = k;
    m_tipo = tipo;
}

void Falhas::desarma()
{
    if (m_ativo && m_observando) m_amostras.append(amostra());
    m_ativo = false;
    m_observando = false;
}

Amostra Falhas::amostra()
{
    Amostra a;
    a.lida = true;
    a.visivel = m_visivel();
    PGconn* c = m_conexao.handle();
    const PGTransactionStatusType estado = PQtransactionStatus(c);
    a.emTransacao = estado != PQTRANS_IDLE;
    // Asked on the module's own session, between its statements: a read that changes nothing
    // there. A transaction already refused answers nothing more. A round trip about to be queued
    // has queued nothing yet: the session leaves pipeline mode for the question and enters it again.
    if (estado != PQTRANS_INTRANS) return a;
    const bool emLote = PQpipelineStatus(c) != PQ_PIPELINE_OFF;
    if (emLote && !PQexitPipelineMode(c)) return a;
    PGresult* r = PQexec(c, "SELECT pg_current_xact_id_if_assigned()::text, "
                            "(SELECT coalesce(sum(n_tup_ins + n_tup_upd + n_tup_del), 0) FROM pg_stat_xact_all_tables)");
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) {
        a.sessaoLida = true;
        a.xid = PQgetisnull(r, 0, 0) ? QString() : QString::fromLatin1(PQgetvalue(r, 0, 0));
        a.linhas = QByteArray(PQgetvalue(r, 0, 1)).toLongLong();
    } else {
        qWarning("the server did not say what the transaction wrote: %s", PQerrorMessage(c));
    }
    if (emLote && !PQenterPipelineMode(c)) qWarning("the session did not enter pipeline mode again");
    PQclear(r);
    return a;
}

int Falhas::inicioDoLote(int k) const
{
    while (k > 1 && !m_amostras.value(k - 1).lida) --k;
    return k;
}

const Amostra& Falhas::depoisDe(int k) const
{
    int j = k + 1;
    while (j <= contadas() && !m_amostras[j - 1].lida) ++j;
    return m_amostras[j - 1];
}

bool Falhas::escreveu(int k) const
{
    const Amostra& antes = antesDe(k);
    const Amostra& depois = depoisDe(k);
    // Outside a transaction a statement commits by itself: what it wrote everybody sees at once
    // (a COMMIT that ends the module's transaction writes nothing of its own).
    if (!depois.emTransacao) return !antes.emTransacao && antes.visivel != depois.visivel;
    if (!depois.sessaoLida || depois.xid.isEmpty()) return false;   // refused, or nothing written yet
    if (!antes.emTransacao) return true;                             // began and wrote
    if (!antes.sessaoLida) return false;                             // refused before: nothing ran
    // Same transaction: the id was assigned by this round trip, or more rows were written.
    return antes.xid != depois.xid || depois.linhas > antes.linhas;
}

QList<int> Falhas::confirmacoes() const
{
    QList<int> out;
    for (int k = 1; k <= contadas(); ++k)
        if (inicioDoLote(k) == k) {
            int fim = k;
            while (fim < contadas() && !m_amostras[fim].lida) ++fim;
            if (confirmou(k)) out << fim;
        }
    return out;
}

QByteArray Falhas::intercepta(const QByteArray& sql, int parametros)
{
    if (!m_ativo) return sql;
    // Statements queued behind others in one round trip cannot be asked about one by one: the
    // round trip is asked about before its first statement.
    const quint64 viagem = m_conexao.roundTrips();
    const bool naFila = PQpipelineStatus(m_conexao.handle()) != PQ_PIPELINE_OFF && !m_vistas.isEmpty()
                        && viagem == m_ultimaViagem;
    m_ultimaViagem = viagem;
    if (m_observando) m_amostras.append(naFila ? Amostra{} : amostra());
    m_vistas.append(sql);
    m_naTransacao.append(m_conexao.ownsTransaction());
    if (int(m_vistas.size()) != m_alvo) return sql;
    m_disparou = true;
    if (qEnvironmentVariableIsSet("QUARO_FALHAS_TRAP")) { volatile int zz = 0; (void)zz; __builtin_trap(); } // DEBUG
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
