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
//
// While counting, Falhas can also ask the server what each statement did (observa): before every
// statement that leaves on its own (not queued behind another in a pipeline) it reads, on the
// module's own session, the transaction's id if one was assigned and how many rows the open
// transaction wrote (pg_stat_xact_all_tables: rows written by routines and triggers count too),
// and, on another session, the database as everybody else sees it. So which statements wrote and
// which one made the work visible come from the server, never from the statements' text.
#include "platform/db/Connection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <libpq-fe.h>

namespace quaro::test {

enum class TipoFalha { ErroNoServidor, FimDaSessao };

QString nomeDaFalha(TipoFalha tipo);

// Creates the routines a fault calls (schema "falha") in the database of `admin`, which must be
// a superuser's session: ending a backend needs that right, whoever the module's login is.
void preparaFalhas(PGconn* admin);

// What the server said right before a statement left (or, for the last one, after the operation).
struct Amostra {
    bool lida = false;    // false: queued behind the previous statement, nothing could be asked
    QString visivel;      // the database as another session reads it
    bool emTransacao = false;
    bool sessaoLida = false;   // the module's session answered (idle inside a transaction)
    QString xid;          // the module's transaction id, when the transaction has one
    qint64 linhas = 0;    // rows the module's open transaction has written so far
};

class Falhas {
public:
    explicit Falhas(quaro::db::Connection& conexao);
    ~Falhas();   // the connection sends its statements untouched again
    Falhas(const Falhas&) = delete;
    Falhas& operator=(const Falhas&) = delete;

    // While counting, ask the server before each statement; `visivel` reads the database on
    // another session (it must not use the module's connection).
    void observa(std::function<QString()> visivel) { m_visivel = std::move(visivel); }

    // From now on: count (asking the server when observa() was given), and make no statement fail.
    void conta();
    // From now on: count, and make statement k (1 = the next one) fail. Nothing is asked.
    void arma(int k, TipoFalha tipo);
    // Counting and faults stop; what was seen stays readable. After conta(), the last sample.
    void desarma();

    // The statements seen since conta() or arma(), as the module meant them.
    const QList<QByteArray>& instrucoes() const { return m_vistas; }
    // For each of them: whether it ran inside the module's own transaction (the save's).
    const QList<bool>& naTransacao() const { return m_naTransacao; }
    int contadas() const { return int(m_vistas.size()); }
    // Whether the armed fault happened (the operation reached statement k).
    bool disparou() const { return m_disparou; }

    // After conta() with observa(), per statement k (1-based):
    // the first statement of the round trip k left in (k itself unless it was queued);
    int inicioDoLote(int k) const;
    // the server's samples before statement k's round trip and after it;
    const Amostra& antesDe(int k) const { return m_amostras[inicioDoLote(k) - 1]; }
    const Amostra& depoisDe(int k) const;
    // whether its round trip wrote: a transaction id assigned, rows written by the open
    // transaction, or a change everybody sees (a statement that commits by itself);
    bool escreveu(int k) const;
    // whether its round trip made a change visible to other sessions (a commit).
    bool confirmou(int k) const { return antesDe(k).visivel != depoisDe(k).visivel; }
    // The statements after which the database as others see it changed.
    QList<int> confirmacoes() const;

private:
    QByteArray intercepta(const QByteArray& sql, int parametros);
    Amostra amostra();

    quaro::db::Connection& m_conexao;
    bool m_ativo = false;
    bool m_observando = false;
    int m_alvo = 0;
    quint64 m_ultimaViagem = 0;
    TipoFalha m_tipo = TipoFalha::ErroNoServidor;
    bool m_disparou = false;
    QList<QByteArray> m_vistas;
    QList<bool> m_naTransacao;
    QList<Amostra> m_amostras;   // one per statement, and one more after the last
    std::function<QString()> m_visivel;
};

} // namespace quaro::test
