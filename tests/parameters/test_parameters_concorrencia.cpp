// Concurrent saves of parameter records. Ten users, each in a process of its own with its own
// session (sessao_gravacao_parametros), save ten companies at the same moment, round after round,
// each creating, moving or dropping its delivery-deadline job, joining, leaving or moving the shared
// reservation job and switching the monitoring job; after every round a separate session checks
// the queue against the records. Two users saving the same company: the second is told that the
// record changed and keeps what it typed.
#include "barreira.h"
#include "concorrencia_roteiro.h"
#include "editor_modal.h"
#include "parametros_ambiente.h"
#include "platform/ui/DBEdit.h"
#include "scripteddialogs.h"

#include <QProcess>
#include <QtTest>
#include <memory>
#include <vector>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;

namespace {

constexpr int kSessoes = 10;
constexpr int kRodadas = 4;
constexpr int kPrimeiraEmpresa = 101;

// Ten more companies, each with a copy of company 3's record and no jobs yet.
void criaEmpresas(const Ambiente& a)
{
    a.executa(QStringLiteral(
        "insert into quaro_fis.empresa (codigo_empresa, razao_social) "
        "  select %1 + i, 'Empresa Concorrente ' || i from generate_series(0, %2) i;"
        "create temp table modelo as select * from quaro_mat.parametro_materiais where codigo_empresa = 3;"
        "insert into quaro_mat.parametro_materiais "
        "  select (jsonb_populate_record(m, jsonb_build_object("
        "     'id_parametro_materiais', 5000 + i, 'codigo_empresa', %1 + i,"
        "     'numero_job_prazo_entrega', null, 'numero_job_reserva', null))).* "
        "    from modelo m, generate_series(0, %2) i;"
        "drop table modelo")
                  .arg(kPrimeiraEmpresa)
                  .arg(kSessoes - 1));
}

// A user's session in its own process.
std::unique_ptr<QProcess> sessao(const Ambiente& a, int empresa, int primeira, int ultima, bool barreira = true)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{a.db.name(), QString::number(empresa), QString::number(primeira), QString::number(ultima)};
    if (!barreira) args << QStringLiteral("--sem-barreira");
    p->start(QStringLiteral(QUARO_SESSAO_GRAVACAO), args);
    return p;
}

// The line a session printed for the round ("ok" or "falha ...").
QString linhaDaRodada(QProcess& p, int rodada)
{
    const QByteArray prefixo = "rodada " + QByteArray::number(rodada) + ' ';
    for (;;) {
        while (p.canReadLine()) {
            const QByteArray linha = p.readLine().trimmed();
            if (linha.startsWith(prefixo)) return QString::fromUtf8(linha.mid(prefixo.size()));
        }
        if (p.state() == QProcess::NotRunning && !p.canReadLine()) return QStringLiteral("sessão terminou");
        p.waitForReadyRead(1000);
    }
}

int contagem(const Ambiente& a, const QString& sql) { return a.valor(sql).toInt(); }

// The queue against the records, from a session of its own. Returns what is wrong.
QStringList confereJobs(const Ambiente& a, int rodada)
{
    QStringList erros;
    const auto confere = [&](const char* regra, const QString& sql) {
        const int n = contagem(a, sql);
        if (n != 0) erros << QStringLiteral("%1: %2").arg(QLatin1String(regra)).arg(n);
    };
    const QString P = QStringLiteral("quaro_mat.parametro_materiais p");
    const QString corpoPrazo = QStringLiteral("j.what like '%notificar_prazo_oc(' || p.codigo_empresa || ')%'");
    const QString corpoReserva = QStringLiteral("j.what like '%gera_requisicao_reservado%'");

    confere("record sending notices without its own delivery job",
            QStringLiteral("select count(*) from %1 where p.envia_notif_prazo_entrega = 1 and not exists "
                           "(select 1 from quaro.job j where j.job = p.numero_job_prazo_entrega and %2)")
                .arg(P, corpoPrazo));
    confere("record without notices still holding a delivery job number",
            QStringLiteral("select count(*) from %1 where p.envia_notif_prazo_entrega = 0 "
                           "and p.numero_job_prazo_entrega is not null").arg(P));
    confere("delivery job number held by two records",
            QStringLiteral("select count(*) from (select numero_job_prazo_entrega from %1 "
                           "where numero_job_prazo_entrega is not null group by 1 having count(*) > 1) d").arg(P));
    confere("reservation jobs beyond one",
            QStringLiteral("select greatest(count(*) - 1, 0) from quaro.job j where %1").arg(corpoReserva));
    confere("reserving records without the one reservation job",
            QStringLiteral("select count(*) from %1 where p.gera_reserva_preventiva = 1 and not exists "
                           "(select 1 from quaro.job j where j.job = p.numero_job_reserva and %2)")
                .arg(P, corpoReserva));
    confere("record holding a reservation number that is not the reservation job",
            QStringLiteral("select count(*) from %1 where p.numero_job_reserva is not null and not exists "
                           "(select 1 from quaro.job j where j.job = p.numero_job_reserva and %2)")
                .arg(P, corpoReserva));
    confere("reserving records with different times",
            QStringLiteral("select greatest(count(distinct hr_execucao_reserva) - 1, 0) from %1 "
                           "where gera_reserva_preventiva = 1").arg(P));
    confere("reservation job at another time than the reserving records",
            QStringLiteral("select count(*) from quaro.job j, %1 where p.numero_job_reserva = j.job "
                           "and p.gera_reserva_preventiva = 1 "
                           "and substring(j.interval from '\\+ ([0-9.]+)$')::numeric <> p.hr_execucao_reserva").arg(P));
    confere("reservation job while nobody reserves",
            QStringLiteral("select count(*) from quaro.job j where %1 and not exists "
                           "(select 1 from %2 where p.gera_reserva_preventiva = 1)").arg(corpoReserva, P));
    confere("monitoring job out of step with the records",
            QStringLiteral("select abs((select count(*) from quaro.job where job = 200000) - "
                           "(select count(*) from (select 1 from %1 where monitorar_processa_compra = 1 limit 1) m))")
                .arg(P));
    confere("orphan jobs",
            QStringLiteral("select count(*) from quaro.job j where j.job <> 200000 and not (%1) and "
                           "(select count(*) from %2 where p.numero_job_prazo_entrega = j.job "
                           "and p.envia_notif_prazo_entrega = 1 and %3) <> 1")
                .arg(corpoReserva, P, corpoPrazo));

    // What every session typed reached its record; the shared time is one that a reserving
    // company typed in this round.
    QList<double> horasAceitas;
    for (int e = kPrimeiraEmpresa; e < kPrimeiraEmpresa + kSessoes; ++e) {
        const concorrencia::Digitado d = concorrencia::digitado(e, rodada);
        if (d.reserva) horasAceitas << d.horaReserva;
        const QString gravado = a.valor(QStringLiteral("select concat_ws('/', envia_notif_prazo_entrega, "
                                                       "gera_reserva_preventiva, monitorar_processa_compra) from %1 "
                                                       "where codigo_empresa = %2").arg(P).arg(e)).toString();
        const QString esperado = QStringLiteral("%1/%2/%3").arg(int(d.prazo)).arg(int(d.reserva)).arg(int(d.monitora));
        if (gravado != esperado) erros << QStringLiteral("company %1 holds %2, typed %3").arg(e).arg(gravado, esperado);
    }
    const QVariant hora = a.valor(QStringLiteral("select max(hr_execucao_reserva) from %1 "
                                                 "where gera_reserva_preventiva = 1").arg(P));
    if (!hora.isNull()) {
        bool aceita = false;
        for (double h : horasAceitas) aceita = aceita || std::abs(h - hora.toDouble()) < 1e-9;
        if (!aceita) erros << QStringLiteral("shared reservation time %1 typed by nobody this round").arg(hora.toString());
    }
    return erros;
}

} // namespace

class TestParametersConcorrencia : public QObject {
    Q_OBJECT
private slots:
    // Ten sessions press "Grava" together, four rounds: every save goes through and after every
    // round the queue matches the records exactly.
    void dezSessoesGravamAoMesmoTempo()
    {
        Ambiente a;
        criaEmpresas(a);
        Barreira barreira(a.outra.get(), kRodadas);
        std::vector<std::unique_ptr<QProcess>> sessoes;
        for (int i = 0; i < kSessoes; ++i) sessoes.push_back(sessao(a, kPrimeiraEmpresa + i, 1, kRodadas));
        const auto vivas = [&] {
            for (const auto& p : sessoes)
                if (p->state() == QProcess::NotRunning) return false;
            return true;
        };

        int gravacoes = 0;
        for (int rodada = 1; rodada <= kRodadas; ++rodada) {
            barreira.libera(rodada, kSessoes, vivas);
            for (int i = 0; i < kSessoes; ++i) {
                const QString linha = linhaDaRodada(*sessoes[i], rodada);
                QVERIFY2(linha == QLatin1String("ok"),
                         qPrintable(QStringLiteral("round %1, company %2: %3").arg(rodada).arg(kPrimeiraEmpresa + i).arg(linha)));
                ++gravacoes;
            }
            const QStringList erros = confereJobs(a, rodada);
            QVERIFY2(erros.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(rodada).arg(erros.join("; "))));
        }
        for (auto& p : sessoes) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitCode(), 0);
        }
        QCOMPARE(gravacoes, kSessoes * kRodadas);
        // The rounds did move the jobs: the shared job was re-created, delivery jobs came and went.
        QVERIFY(contagem(a, "select count(*) from quaro.job") > 1);
        qInfo("concurrent saves: %d (%d sessions x %d rounds)", gravacoes, kSessoes, kRodadas);
    }

    // Two users on company 1: the other one saves while this one is typing. This save is refused:
    // nothing of it reached the database (the other user's values and jobs stand, no job is left
    // over), and the user is told so and asked whether to read the record again. No: the editor
    // stays open with everything typed. Yes: it shows what the other user stored, still open for
    // editing, and closing it then asks nothing.
    void segundaSessaoSabeQueORegistroMudou_data()
    {
        QTest::addColumn<bool>("rele");
        QTest::newRow("mantém o digitado") << false;
        QTest::newRow("lê o registro de novo") << true;
    }
    void segundaSessaoSabeQueORegistroMudou()
    {
        QFETCH(bool, rele);
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        const QString pergunta = QStringLiteral("O registro foi alterado ou excluído por outro usuário.\n\n"
                                                "Deseja ler o registro novamente? O que foi digitado será descartado.");
        altera(tela, 1, [&](TF_Parametros_Materiais_Detalhe& editor) {
            auto* complemento = controle<quaro::ui::DBEdit>(editor, "DBEdit1");
            mostraPagina(complemento);
            complemento->setFocus();
            QTest::keyClicks(complemento, " digitado");
            const QString digitado = complemento->text();
            concorrencia::digita(*tela.Q_Parametros, concorrencia::digitado(1, 2));

            auto outra = sessao(a, 1, 1, 1, false);
            QVERIFY(outra->waitForFinished(120000));
            QCOMPARE(linhaDaRodada(*outra, 1), QStringLiteral("ok"));
            const QString gravadoPelaOutra =
                a.valor("select row_to_json(p)::text from quaro_mat.parametro_materiais p where codigo_empresa = 1").toString();
            const QString jobsDaOutra = a.valor("select string_agg(job || what, ',' order by job) from quaro.job").toString();

            // The only question of the refused save is the offer.
            dlg->answers = {rele ? quaro::ui::Answer::Yes : quaro::ui::Answer::No};
            editor.B_Grava->click();
            QVERIFY(editor.isVisible());
            QCOMPARE(dlg->texts(), QStringList{pergunta});
            QCOMPARE(dlg->asked.last().kind, Asked::Confirm);
            QVERIFY(dlg->answers.empty());
            QCOMPARE(tela.Q_Parametros->state(), Query::State::Edit);
            QCOMPARE(a.valor("select row_to_json(p)::text from quaro_mat.parametro_materiais p where codigo_empresa = 1")
                         .toString(),
                     gravadoPelaOutra);
            QCOMPARE(a.valor("select string_agg(job || what, ',' order by job) from quaro.job").toString(), jobsDaOutra);
            QVERIFY(!a.conexao->inTransaction());
            const QString armazenado = registro(a, 1, "complemento_titulo");
            if (rele) {
                QCOMPARE(tela.Q_Parametros->fieldByName("COMPLEMENTO_TITULO").asString(), armazenado);
                QCOMPARE(complemento->text(), armazenado);
                QCOMPARE(tela.Q_Parametros->fieldByName("CODIGO_EMPRESA").asInteger(), 1);
                QVERIFY(!tela.Q_Parametros->updatesPending());
                // What is shown now is what is stored: closing asks nothing.
                dlg->asked.clear();
                editor.B_Sair->click();
                QVERIFY(!editor.isVisible());
                QVERIFY2(dlg->asked.isEmpty(), qPrintable(dlg->texts().join(" | ")));
            } else {
                QCOMPARE(complemento->text(), digitado);
                QCOMPARE(tela.Q_Parametros->fieldByName("COMPLEMENTO_TITULO").asString(), digitado);
                QCOMPARE(tela.Q_Parametros->fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").asString(),
                         concorrencia::digitado(1, 2).horaPrazo);
                dlg->answers = {quaro::ui::Answer::No};
            }
        });
    }

    // Deleting a record that another user saved after the list read it: refused with the same
    // message; the record and the job the other user created stay (the delete, deciding on the
    // old row, would have left that job behind).
    void exclusaoDeRegistroAlteradoRecusada()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        QVERIFY(concorrencia::digitado(3, 1).prazo);
        auto outra = sessao(a, 3, 1, 1, false);
        QVERIFY(outra->waitForFinished(120000));
        QCOMPARE(linhaDaRodada(*outra, 1), QStringLiteral("ok"));
        const QString jobs = a.valor("select string_agg(job || what, ',' order by job) from quaro.job").toString();
        QVERIFY(jobs.contains("notificar_prazo_oc(3)"));

        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {3}));
        dlg->answers = {quaro::ui::Answer::Yes};
        QTest::mouseClick(tela.B_Exclui, Qt::LeftButton);
        QVERIFY(dlg->texts().contains(QStringLiteral("O registro foi alterado ou excluído por outro usuário.")));
        QCOMPARE(registro(a, 3, "codigo_empresa"), QStringLiteral("3"));
        QCOMPARE(a.valor("select string_agg(job || what, ',' order by job) from quaro.job").toString(), jobs);
        QVERIFY(tela.Q_Parametros->locate("CODIGO_EMPRESA", {3}));
        QVERIFY(!a.conexao->inTransaction());
    }

    // The version follows the session's own saves and ignores the reservation time that other
    // companies' saves write into the record: saving twice, and saving after another reserving
    // company moved the shared time, are not taken for someone else's change.
    void propriaGravacaoNaoConta()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Parametros_Materiais tela;
        mostra(tela);
        for (int rodada : {1, 3}) {
            altera(tela, 3, [&](TF_Parametros_Materiais_Detalhe& editor) {
                concorrencia::digita(*tela.Q_Parametros, concorrencia::digitado(3, rodada));
                dlg->answers.assign(2, quaro::ui::Answer::Yes);
                editor.B_Grava->click();
                QVERIFY2(!editor.isVisible(), qPrintable(dlg->texts().join(" | ")));
            });
            if (rodada == 1) {
                // Another reserving company moves the shared time and job in a session of its own.
                auto outra = sessao(a, 1, 1, 1, false);
                QVERIFY(outra->waitForFinished(120000));
                QCOMPARE(linhaDaRodada(*outra, 1), QStringLiteral("ok"));
                QVERIFY(qAbs(registro(a, 3, "hr_execucao_reserva").toDouble() - concorrencia::digitado(1, 1).horaReserva)
                        < 1e-9);
            }
        }
        QCOMPARE(registro(a, 3, "hr_execucao_reserva").toDouble(), concorrencia::digitado(3, 3).horaReserva);
        QCOMPARE(registro(a, 1, "numero_job_reserva"), registro(a, 3, "numero_job_reserva"));
        QCOMPARE(registro(a, 1, "hr_execucao_reserva"), registro(a, 3, "hr_execucao_reserva"));
    }
};

QTEST_MAIN(TestParametersConcorrencia)
#include "test_parameters_concorrencia.moc"
