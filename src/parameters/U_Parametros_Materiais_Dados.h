#pragma once
// The parameter record of the supplies module (one row per company of
// QUARO_MAT.PARAMETRO_MATERIAIS): its dataset Q_Parametros with cached updates, the update object
// Upd_Parametros, the defaults of a new record, the delete check and the upkeep of the three
// server jobs that follow the record (delivery-deadline notification of the company, the
// materials-reservation job shared by every company, the purchasing-monitoring job 200000).
//
// The list screen TF_Parametros_Materiais owns one instance and binds its grid and the editor to
// Q_Parametros. Every statement runs on Q_Parametros' own connection, so the job statements of a
// save belong to the save's transaction and a rollback takes them back with the record.
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <functional>

class TParametros_Materiais_Dados : public QObject {
    Q_OBJECT
public:
    explicit TParametros_Materiais_Dados(QObject* parent = nullptr);

    quaro::db::Query* Q_Parametros = nullptr;
    quaro::db::UpdateSQL* Upd_Parametros = nullptr;
    quaro::db::Query* Q_ValidaJob = nullptr;
    quaro::db::Query* Q_AtualizaParametrosReserva = nullptr;

    // Statement texts.
    static QStringList SqlParametros();
    static QStringList SqlModifica();
    static QStringList SqlInsere();
    static QStringList SqlExclui();

    // Dataset events (installed on Q_Parametros by the constructor).
    void Q_ParametrosAfterOpen(quaro::db::Query& DataSet);
    void Q_ParametrosAfterInsert(quaro::db::Query& DataSet);
    void Q_ParametrosBeforePost(quaro::db::Query& DataSet);
    void Q_ParametrosAfterPost(quaro::db::Query& DataSet);
    // Drops the record's jobs inside the delete's transaction.
    void Q_ParametrosBeforeDelete(quaro::db::Query& DataSet);

    // The rules checked on save (installed by the list screen); they run in Q_ParametrosBeforePost,
    // keep the jobs in step among them, and stop the save by throwing (a refusal shows its message
    // and aborts silently). Without them the post only keeps the jobs in step.
    std::function<void(quaro::db::Query&)> RegrasGravacao;

    // Default texts of a new record.
    void SetValorDefaultEMail(quaro::db::Query& DataSet);
    void SetValorDefaultWeb(quaro::db::Query& DataSet);
    void SetValorDefaultEMailOC(quaro::db::Query& DataSet);

    // Server jobs kept in step with the record being posted.
    void AtualizaJobPrazoEntrega(quaro::db::Query& DataSet);
    void AtualizaJobReserva(quaro::db::Query& DataSet);

    // Runs once a save of the record was committed: the rows of other companies that the save
    // changed in the database are read again into the list, then the monitoring job's notice is
    // shown. Nothing of a save that was rolled back is shown or kept.
    void DepoisDeGravar();

    // Delete check of the current record: a company that still has purchase users keeps its
    // record (warning, then silent abort).
    void VerificaExclusao(quaro::db::Query& DataSet);

    // Submits a job of the server queue under `job` (a positive whole number) on the dataset's
    // connection. When that number was taken in the meantime by another session (both read the
    // same max(JOB) + 1), it takes the next free number and tries again; returns the number used.
    static double CriaJobNotificacao(quaro::db::Connection& conexao, double job, const QDateTime& proximaExecucao,
                                     const QString& intervalo, const QString& corpo);
    static double MaiorJob(quaro::db::Connection& conexao);   // max(JOB) of the queue, 0 when empty
    static bool JobExiste(quaro::db::Connection& conexao, double job);

    // Job bodies and intervals in the server queue's format.
    static QString CorpoJobPrazoEntrega(double codigoEmpresa);
    static QString CorpoJobReserva();
    static QString IntervaloJobReserva(double horario);   // "trunc(sysdate()) + 1 + <fraction>"

    static constexpr double JobMonitoramento = 200000;

    // Takes, once per save or delete, the server's lock that serializes the job decisions of
    // every session (quaro.pkg_notificacao_trava_jobs): held until the transaction ends.
    void TravaJobs(quaro::db::Connection& conexao);
    // The job routines' reads that come before their first write (the lock first), and the
    // monitoring check's, added to the save's reads sent ahead (the rules' lookups).
    void AntecipaLeituras(quaro::db::Query& DataSet, quaro::db::ReadAhead& leituras);

private:
    // The shared reservation job `antigo` was dropped (and `novo` created, 0 = none): the other
    // records that held its number now hold the new one (or none).
    void ReapontaJobReserva(quaro::db::Connection& conexao, double empresa, double antigo, double novo);
    bool m_jobsTravados = false;
    void RelerRegistros(const QList<double>& empresas);
    QString m_avisoAposGravar;          // notice of the monitoring job, shown after the commit
    QList<double> m_empresasRelidas;    // companies whose stored row the save changed
};
