// Faults at every statement of the saves of the parameters screen that touch the record and its
// jobs (falhas_operacao.h says what each fault must leave behind): the editor's "Grava" of a
// record whose save moves the delivery and the reservation jobs, creates the monitoring job and
// writes the configuration row with it; the save that switches the three jobs off and drops them;
// a save that changes only the numeric ranges of the configuration row; and the list's "Exclui"
// of a record that takes its three jobs with it.
#include "falhas_operacao.h"

#include <QLineEdit>
#include <QtTest>

Q_DECLARE_METATYPE(quaro::test::TipoFalha)

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;
using Editor = TF_Parametros_Materiais_Detalhe;

namespace {

// Company 3 alone reserves (job 10 at 06:00), company 1 sends delivery notices (job 11 at 07:00),
// nobody monitors.
const char* const kAntesDaGravacao =
    "SELECT quaro.pkg_notificacao_criar_job_notificacao(10, timestamp '2024-05-11 06:00:00', "
    "  'trunc(sysdate()) + 1 + 0.25', 'begin perform quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado(); end;');"
    "SELECT quaro.pkg_notificacao_criar_job_notificacao(11, timestamp '2024-05-11 07:00:00', 'sysdate() + 1', "
    "  'begin perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc(1); end;');"
    "UPDATE quaro_mat.parametro_materiais SET monitorar_processa_compra = 0, gera_reserva_preventiva = 0;"
    "UPDATE quaro_mat.parametro_materiais SET gera_reserva_preventiva = 1, hr_execucao_reserva = 0.25, "
    "  almoxarifado_reserva = 4, dias_execucao_reserva = 1, numero_job_reserva = 10 WHERE codigo_empresa = 3;"
    "UPDATE quaro_mat.parametro_materiais SET envia_notif_prazo_entrega = 1, hr_execucao_prazo_entrega = '07:00', "
    "  id_auto_texto_prazo_entrega = 6, numero_job_prazo_entrega = 11 WHERE codigo_empresa = 1;";

// The record of company `e` holds all three jobs and is the only one that reserves and monitors.
QString todosOsJobs(int e)
{
    return QStringLiteral(
               "SELECT quaro.pkg_notificacao_criar_job_notificacao(10, timestamp '2024-05-11 06:00:00', "
               "  'trunc(sysdate()) + 1 + 0.25', 'begin perform quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado(); end;');"
               "SELECT quaro.pkg_notificacao_criar_job_notificacao(11, timestamp '2024-05-11 07:00:00', 'sysdate() + 1', "
               "  'begin perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc(%1); end;');"
               "SELECT quaro.pkg_notificacao_criar_job_notificacao();"
               "UPDATE quaro_mat.parametro_materiais SET monitorar_processa_compra = 0, gera_reserva_preventiva = 0;"
               "UPDATE quaro_mat.parametro_materiais SET gera_reserva_preventiva = 1, hr_execucao_reserva = 0.25, "
               "  almoxarifado_reserva = 4, dias_execucao_reserva = 1, numero_job_reserva = 10, "
               "  envia_notif_prazo_entrega = 1, hr_execucao_prazo_entrega = '07:00', id_auto_texto_prazo_entrega = 6, "
               "  numero_job_prazo_entrega = 11, monitorar_processa_compra = 1, id_auto_texto_monitorar = 4, "
               "  qtd_horas_solicitacao_urgente = 1, qtd_horas_solicitacao_normal = 1, qtd_horas_processo_compra = 1, "
               "  qtd_horas_requisicao_material = 1, email_destinatario = 'compras@empresa.com.br' "
               "WHERE codigo_empresa = %1;")
        .arg(e);
}

// The editor on company 1's record; `corpo` runs while it is shown.
void abreEditor(Cenario& c, const std::function<void()>& corpo)
{
    altera(*c.tela, 1, [&](Editor&) { corpo(); });
}

Editor& editor(Cenario& c) { return *c.tela->detalhe(); }
Query& lista(Cenario& c) { return *c.tela->Q_Parametros; }

void clicaGrava(Cenario& c) { QTest::mouseClick(editor(c).B_Grava, Qt::LeftButton); }

// After a save's commit the list holds the row as saved: nothing pending, the saved value there.
QString listaComOGravado(Cenario& c, const char* coluna, const QString& valor)
{
    Query& q = lista(c);
    if (q.updatesPending() || q.state() != Query::State::Browse) return QStringLiteral("the list keeps the save pending");
    if (q.fieldByName(QLatin1String(coluna)).asString() != valor)
        return QStringLiteral("the list shows %1 = %2").arg(QLatin1String(coluna), q.fieldByName(QLatin1String(coluna)).asString());
    return {};
}

// What the user typed is still there, ready for another "Grava".
QString digitadoPerdido(Cenario& c, const QMap<QString, QString>& digitado, bool faixas)
{
    Editor& ed = editor(c);
    Query& q = lista(c);
    if (!ed.isVisible()) return QStringLiteral("the editor closed");
    if (q.state() != Query::State::Edit) return QStringLiteral("the record is not in edit state");
    for (auto it = digitado.begin(); it != digitado.end(); ++it)
        if (q.fieldByName(it.key()).asString() != it.value())
            return QStringLiteral("%1 is %2, typed %3").arg(it.key(), q.fieldByName(it.key()).asString(), it.value());
    if (faixas && ed.Q_CONFIG_QUARO->state() != Query::State::Edit) return QStringLiteral("the ranges are not in edit state");
    return {};
}

} // namespace

class TestParametersFalhas : public QObject {
    Q_OBJECT
private slots:
    void gravacaoDoEditor_data()
    {
        QTest::addColumn<TipoFalha>("tipo");
        QTest::newRow("erro no servidor") << TipoFalha::ErroNoServidor;
        QTest::newRow("fim da sessão") << TipoFalha::FimDaSessao;
    }
    // The delivery notice moves to 08:00, the company joins the reservation at 12:00 (the other
    // company's job moves with it), monitoring starts, a plain value changes and the numeric
    // ranges are switched on.
    void gravacaoDoEditor()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("editor save");
        op.preparo = QString::fromLatin1(kAntesDaGravacao);
        op.abre = abreEditor;
        op.prepara = [](Cenario& c) {
            Query& q = lista(c);
            q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").setAsString("08:00");
            q.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(1);
            q.fieldByName("HR_EXECUCAO_RESERVA").setAsFloat(0.5);
            q.fieldByName("ALMOXARIFADO_RESERVA").setAsFloat(4);
            q.fieldByName("DIAS_EXECUCAO_RESERVA").setAsFloat(1);
            q.fieldByName("MONITORAR_PROCESSA_COMPRA").setAsFloat(1);
            q.fieldByName("ID_AUTO_TEXTO_MONITORAR").setAsFloat(4);
            for (const char* horas : {"QTD_HORAS_SOLICITACAO_URGENTE", "QTD_HORAS_SOLICITACAO_NORMAL",
                                      "QTD_HORAS_PROCESSO_COMPRA", "QTD_HORAS_REQUISICAO_MATERIAL"})
                q.fieldByName(QLatin1String(horas)).setAsFloat(2);
            q.fieldByName("EMAIL_DESTINATARIO").setAsString("compras@valedoaco.com.br");
            q.fieldByName("TAMANHO_MAXIMO_ANEXO").setAsFloat(7);
            editor(c).Q_CONFIG_QUARO->edit();
            editor(c).Q_CONFIG_QUARO->fieldByName("FAIXA_NUMERICA_ATIVAR").setAsFloat(1);
        };
        op.tenta = clicaGrava;
        op.tela = [](Cenario& c, bool gravado) -> QString {
            if (gravado) {
                // The save is committed: the user is told about the monitoring job it created.
                if (!c.dlg->textos.contains(QStringLiteral("Serviço de monitoramento CRIADO com sucesso! (Job 200000)")))
                    return QStringLiteral("the monitoring job was created and nobody was told");
                return listaComOGravado(c, "TAMANHO_MAXIMO_ANEXO", QStringLiteral("7"));
            }
            if (c.dlg->textos.contains(QStringLiteral("Serviço de monitoramento CRIADO com sucesso! (Job 200000)")))
                return QStringLiteral("told that the monitoring job was created, and it was not");
            const QString perdido = digitadoPerdido(c, {{"HR_EXECUCAO_PRAZO_ENTREGA", "08:00"}, {"HR_EXECUCAO_RESERVA", "0.5"},
                                                        {"MONITORAR_PROCESSA_COMPRA", "1"}, {"TAMANHO_MAXIMO_ANEXO", "7"}},
                                                    true);
            if (!perdido.isEmpty()) return perdido;
            if (editor(c).Q_CONFIG_QUARO->fieldByName("FAIXA_NUMERICA_ATIVAR").asInteger() != 1)
                return QStringLiteral("the typed range switch is gone");
            if (controle<QLineEdit>(editor(c), "edtTamanhoAnexo")->text() != QLatin1String("7"))
                return QStringLiteral("the control no longer shows the typed value");
            return {};
        };
        op.confere = [](Cenario& c) {
            QVERIFY(!editor(c).isVisible());
            // Every job change happened: the delivery job moved to 08:00, the shared reservation
            // job to 12:00 (company 3 follows), the monitoring job was created.
            QCOMPARE(c.a.valor("SELECT string_agg(to_char(next_date, 'HH24:MI'), ',' ORDER BY job) FROM quaro.job "
                               "WHERE job <> 200000").toString(),
                     QStringLiteral("08:00,12:00"));
            QCOMPARE(registro(c.a, 1, "numero_job_prazo_entrega"),
                     c.a.valor("SELECT job::text FROM quaro.job WHERE what LIKE '%notificar_prazo_oc(1)%'").toString());
            QCOMPARE(registro(c.a, 1, "numero_job_reserva"),
                     c.a.valor("SELECT job::text FROM quaro.job WHERE what LIKE '%reservado%'").toString());
            QCOMPARE(c.a.valor("SELECT count(*) FROM quaro.job WHERE job = 200000").toInt(), 1);
            QCOMPARE(registro(c.a, 3, "hr_execucao_reserva"), QStringLiteral("0.5"));
            QCOMPARE(c.a.valor("SELECT faixa_numerica_ativar FROM quaro.config_quaro").toInt(), 1);
        };
        falhaEmCadaInstrucao(op, tipo);
    }

    // The delivery notice, the reservation and the monitoring switched off in one save: the
    // record's three jobs are dropped (nobody else reserves or monitors).
    void desligaOsJobs_data() { gravacaoDoEditor_data(); }
    void desligaOsJobs()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("save dropping the jobs");
        op.preparo = todosOsJobs(1);
        op.abre = abreEditor;
        op.prepara = [](Cenario& c) {
            Query& q = lista(c);
            q.fieldByName("ENVIA_NOTIF_PRAZO_ENTREGA").setAsFloat(0);
            q.fieldByName("GERA_RESERVA_PREVENTIVA").setAsFloat(0);
            q.fieldByName("MONITORAR_PROCESSA_COMPRA").setAsFloat(0);
        };
        op.tenta = clicaGrava;
        op.tela = [](Cenario& c, bool gravado) -> QString {
            const bool avisado =
                c.dlg->textos.contains(QStringLiteral("Serviço de monitoramento EXCLUÍDO com sucesso! (Job 200000)"));
            if (gravado) {
                if (!avisado) return QStringLiteral("the monitoring job was dropped and nobody was told");
                return listaComOGravado(c, "ENVIA_NOTIF_PRAZO_ENTREGA", QStringLiteral("0"));
            }
            if (avisado) return QStringLiteral("told that the monitoring job was dropped, and it was not");
            return digitadoPerdido(c, {{"ENVIA_NOTIF_PRAZO_ENTREGA", "0"}, {"GERA_RESERVA_PREVENTIVA", "0"},
                                       {"MONITORAR_PROCESSA_COMPRA", "0"}},
                                   false);
        };
        op.confere = [](Cenario& c) {
            QCOMPARE(c.a.jobs(), 0);
            QCOMPARE(registro(c.a, 1, "coalesce(numero_job_prazo_entrega, numero_job_reserva)"),
                     QString());
        };
        falhaEmCadaInstrucao(op, tipo);
    }

    // Only the numeric ranges change: the configuration row is written with the record's save.
    void faixasNumericas_data() { gravacaoDoEditor_data(); }
    void faixasNumericas()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("numeric ranges");
        op.abre = abreEditor;
        op.prepara = [](Cenario& c) {
            Query& config = *editor(c).Q_CONFIG_QUARO;
            config.edit();
            config.fieldByName("FAIXA_NUMERICA_ATIVAR").setAsFloat(1);
            config.fieldByName("FAIXA_NUMERICA_SERVICO_FIM").setAsFloat(999998);
        };
        op.tenta = clicaGrava;
        op.tela = [](Cenario& c, bool gravado) -> QString {
            Query& config = *editor(c).Q_CONFIG_QUARO;
            if (gravado) {
                // Saved: the row as saved, or nothing at all when reading it back failed.
                if (config.state() == Query::State::Inactive) return {};
                if (config.state() != Query::State::Browse || config.updatesPending())
                    return QStringLiteral("the ranges stay pending after their save");
            } else if (config.state() != Query::State::Edit) {
                return QStringLiteral("the typed ranges are not in edit state");
            }
            if (config.active() && config.fieldByName("FAIXA_NUMERICA_SERVICO_FIM").asString() != QLatin1String("999998"))
                return QStringLiteral("the ranges show %1").arg(config.fieldByName("FAIXA_NUMERICA_SERVICO_FIM").asString());
            return gravado || editor(c).isVisible() ? QString() : QStringLiteral("the editor closed");
        };
        op.confere = [](Cenario& c) {
            QCOMPARE(c.a.valor("SELECT faixa_numerica_servico_fim || '/' || faixa_numerica_ativar FROM quaro.config_quaro")
                         .toString(),
                     QStringLiteral("999998/1"));
        };
        falhaEmCadaInstrucao(op, tipo);
    }

    // The list's delete of a record that holds all three jobs.
    void exclusao_data() { gravacaoDoEditor_data(); }
    void exclusao()
    {
        QFETCH(TipoFalha, tipo);
        Operacao op;
        op.nome = QStringLiteral("delete");
        op.preparo = todosOsJobs(3);
        op.tenta = [](Cenario& c) {
            QVERIFY(lista(c).locate("CODIGO_EMPRESA", {3}));
            QTest::mouseClick(c.tela->B_Exclui, Qt::LeftButton);
        };
        op.tela = [](Cenario& c, bool gravado) -> QString {
            Query& q = lista(c);
            if (q.state() != Query::State::Browse || q.updatesPending()) return QStringLiteral("the list keeps a pending change");
            // The row stays in the list while the record is stored, and only then.
            if (q.locate("CODIGO_EMPRESA", {3}) == gravado)
                return gravado ? QStringLiteral("the deleted row is still in the list") : QStringLiteral("the row left the list");
            return {};
        };
        op.confere = [](Cenario& c) {
            QVERIFY(!lista(c).locate("CODIGO_EMPRESA", {3}));
            QCOMPARE(c.a.jobs(), 0);
        };
        falhaEmCadaInstrucao(op, tipo);
    }
};

QTEST_MAIN(TestParametersFalhas)
#include "test_parameters_falhas.moc"
