#pragma once
// Faults at every statement of an operation. Falhas watches one connection of the module through
// its statement interceptor: it counts the statements an operation sends, and it can make the
// k-th of them fail in one of two ways, both happening in the server exactly where that statement
// would have run:
//  - ErroNoServidor: the statement is replaced by a call that raises an error (SQLSTATE P0001)
//    and binds the same parameters, so the server refuses it where the statement would have run;
//  - FimDaSessao: the statement is replaced by a call that terminates its own backend, as a
//    server restart or an administrator would.
// Statements pipelined in one round trip are counted and replaced one by one (the server runs
// those before the failed one and skips those after it, as with a real failure); a text holding
// several commands sent in one piece counts once (only the rollback of a savepoint, never on the
// path of a successful operation).
#include "platform/db/Connection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <libpq-fe.h>

namespace quaro::test {

enum class TipoFalha { ErroNoServidor, FimDaSessao };

QString nomeDaFalha(TipoFalha tipo);

// Creates the routines a fault calls (schema "falha") in the database of `admin`, which must be
// a superuser's session: ending a backend needs that right, whoever the module's login is.
void preparaFalhas(PGconn* admin);

class Falhas {
public:
    explicit Falhas(quaro::db::Connection& conexao);
    ~Falhas();   // the connection sends its statements untouched again
    Falhas(const Falhas&) = delete;
    Falhas& operator=(const Falhas&) = delete;

    // From now on: count, and make no statement fail.
    void conta();
    // From now on: count, and make statement k (1 = the next one) fail.
    void arma(int k, TipoFalha tipo);
    // Counting and faults stop; what was seen stays readable.
    void desarma();

    // The statements seen since conta() or arma(), as the module meant them.
    const QList<QByteArray>& instrucoes() const { return m_vistas; }
    // For each of them: whether it ran inside the module's own transaction (the save's).
    const QList<bool>& naTransacao() const { return m_naTransacao; }
    // Position (1-based) of the COMMIT that ended the module's last transaction; 0 when none.
    int confirmacao() const;
    int contadas() const { return int(m_vistas.size()); }
    // Whether the armed fault happened (the operation reached statement k).
    bool disparou() const { return m_disparou; }

private:
    QByteArray intercepta(const QByteArray& sql, int parametros);

    quaro::db::Connection& m_conexao;
    bool m_ativo = false;
    int m_alvo = 0;
    TipoFalha m_tipo = TipoFalha::ErroNoServidor;
    bool m_disparou = false;
    QList<QByteArray> m_vistas;
    QList<bool> m_naTransacao;
};

// Statements that only read, end a transaction or fill the session's work lists (QUARO.CLAUSULA_IN):
// a fault at one of them cannot leave a record, a job or a companion row half written.
bool soLeitura(const QByteArray& sql);

} // namespace quaro::test
