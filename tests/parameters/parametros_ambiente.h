#pragma once
// Shared set-up of the parameter-record suites: a fresh database with the server clock frozen at
// 2024-05-10 12:00:00, the module's connection "Data_Base" on it (as quaro_admin, or another login),
// a second plain libpq session for checks, and the save protocol of the record forms.
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
#include "testdb.h"
#include "sessao.h"

#include <QString>
#include <QVariant>
#include <libpq-fe.h>
#include <memory>

namespace quaro::test::parametros {

inline void congelaRelogioServidor(PGconn* c)
{
    // public comes before oracle on the search path: unqualified sysdate() calls read this one.
    exec(c, "CREATE FUNCTION public.sysdate() RETURNS timestamp LANGUAGE sql AS "
            "$$ SELECT timestamp '2024-05-10 12:00:00' $$;"
            "GRANT EXECUTE ON FUNCTION public.sysdate() TO PUBLIC");   // new routines get no rights by default
}

struct Ambiente {
    explicit Ambiente(const QString& usuario = {})
    {
        outra = db.connect();
        congelaRelogioServidor(outra.get());
        conexao = std::make_unique<quaro::db::Connection>();
        // as the host logs in: the suite's application login, never the cluster's superuser
        abreDataBase(*conexao, db, usuario.isEmpty() ? QStringLiteral("quaro_admin") : usuario);
    }
    QVariant valor(const QString& sql) const { return scalar(outra.get(), sql); }
    void executa(const QString& sql) const { exec(outra.get(), sql); }
    // Set-up as the module's own login: a job belongs to whoever creates it, and a superuser may
    // own none.
    void executaComoAplicacao(const QString& sql) const
    {
        exec(outra.get(), QStringLiteral("BEGIN; SET LOCAL SESSION AUTHORIZATION quaro_admin; ") + sql + QStringLiteral("; COMMIT"));
    }
    int jobs() const { return valor(QStringLiteral("select count(*) from quaro.job")).toInt(); }

    FreshDb db;
    PgConnPtr outra;
    std::unique_ptr<quaro::db::Connection> conexao;
};

// A column of a company's parameter record, as text.
inline QString registro(const Ambiente& a, int empresa, const QString& coluna)
{
    return a.valor(QStringLiteral("select %1::text from quaro_mat.parametro_materiais where codigo_empresa = %2")
                       .arg(coluna)
                       .arg(empresa))
        .toString();
}

// A column of a server job, as text.
inline QString job(const Ambiente& a, const QString& numero, const QString& coluna)
{
    return a.valor(QStringLiteral("select %1::text from quaro.job where job = %2").arg(coluna, numero)).toString();
}

// The record forms' save (the editor's own save path is tested through the editor): one transaction around post, apply and commit; on failure the
// transaction is rolled back and the row goes back into edit state, and the error goes on.
inline void grava(quaro::db::Query& q)
{
    quaro::db::TransactionGuard transacao(*q.connection());
    try {
        q.post();
        q.applyUpdates();
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        q.edit();
        throw;
    }
    q.commitUpdates();
}

} // namespace quaro::test::parametros
