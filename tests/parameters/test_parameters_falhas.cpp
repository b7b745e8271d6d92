// Faults at every statement of the two saves of the parameters screen: the editor's "Grava" of a
// record whose save moves the delivery and the reservation jobs, creates the monitoring job and
// writes the configuration row with it, and the list's "Exclui" of a record that takes its three
// jobs with it. Each save first runs whole, on its own database, to count its statements; then
// it runs again with statement k failing, for every k up to the COMMIT of its transaction (the
// statements after it only read what the screen shows again, which is checked), once by an error
// of the server and once by the end of the session. After each attempt another session finds the database (records, jobs,
// configuration row, companion lists, change history) exactly as before the save or exactly as
// after it, never between; the screen stays usable: after a failure the module's error dialog has
// spoken, the editor is open with what was typed (the list keeps its row), and a lost session has
// been replaced, so the same editor tries the next k.
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "dialogo_erro.h"
#include "editor_modal.h"
#include "falhas.h"
#include "parametros_ambiente.h"
#include "platform/ui/Guard.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(quaro::test::TipoFalha)

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;
using quaro::ui::Answer;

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

// Company 3 has all three jobs and is the only one that reserves and monitors.
const char* const kAntesDaExclusao =
    "SELECT quaro.pkg_notificacao_criar_job_notificacao(10, timestamp '2024-05-11 06:00:00', "
    "  'trunc(sysdate()) + 1 + 0.25', 'begin perform quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado(); end;');"
    "SELECT quaro.pkg_notificacao_criar_job_notificacao(11, timestamp '2024-05-11 07:00:00', 'sysdate() + 1', "
    "  'begin perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc(3); end;');"
    "SELECT quaro.pkg_notificacao_criar_job_notificacao();"
    "UPDATE quaro_mat.parametro_materiais SET monitorar_processa_compra = 0, gera_reserva_preventiva = 0;"
    "UPDATE quaro_mat.parametro_materiais SET gera_reserva_preventiva = 1, hr_execucao_reserva = 0.25, "
    "  almoxarifado_reserva = 4, dias_execucao_reserva = 1, numero_job_reserva = 10, "
    "  envia_notif_prazo_entrega = 1, hr_execucao_prazo_entrega = '07:00', id_auto_texto_prazo_entrega = 6, "
    "  numero_job_prazo_entrega = 11, monitorar_processa_compra = 1, id_auto_texto_monitorar = 4, "
    "  qtd_horas_solicitacao_urgente = 1, qtd_horas_solicitacao_normal = 1, qtd_horas_processo_compra = 1, "
    "  qtd_horas_requisicao_material = 1, email_destinatario = 'compras@serragaucha.com.br' "
    "WHERE codigo_empresa = 3;";

// Everything a save may touch, as another session reads it. The activation time of the numeric
// ranges and the first run of the monitoring job follow the real clocks: only whether they are set
// counts.
QString estado(const Ambiente& a)
{
    return a.valor(QStringLiteral(
        "SELECT concat_ws(E'\\n',"
        " (SELECT json_agg(p ORDER BY p.id_parametro_materiais) FROM quaro_mat.parametro_materiais p),"
        " (SELECT json_agg(to_jsonb(j) || jsonb_build_object('next_date', j.job = 200000 OR j.next_date IS NULL)"
        "                  || CASE WHEN j.job = 200000 THEN '{}' ELSE jsonb_build_object('next_date', j.next_date) END"
        "                  ORDER BY j.job) FROM quaro.job j),"
        " (SELECT json_agg((to_jsonb(c) - 'faixa_numerica_data_ativacao')"
        "                  || jsonb_build_object('ativado', c.faixa_numerica_data_ativacao IS NOT NULL))"
        "    FROM quaro.config_quaro c),"
        " (SELECT json_agg(x ORDER BY x::text) FROM quaro_mat.parametro_cotacao_participante x),"
        " (SELECT json_agg(x ORDER BY x::text) FROM quaro_mat.parametro_materiais_usuario_cp x),"
        " (SELECT json_agg(x ORDER BY x::text) FROM quaro_mat.material_saida_codbarras x),"
        " (SELECT json_agg(g.sequencial_linha ORDER BY g.codigo_familia, g.codigo_grupo) FROM quaro_mat.grupo g),"
        " (SELECT json_agg(jsonb_build_object('empresa', h.codigo_empresa) || (to_jsonb(a) - 'id_alteracao' - 'id_historico')"
        "                  ORDER BY h.id_historico, a.id_alteracao)"
        "    FROM quaro_mat.historico_parametro h JOIN quaro_mat.historico_parametro_alteracao a USING (id_historico)"
        "   WHERE a.coluna IS DISTINCT FROM 'FAIXA_NUMERICA_DATA_ATIVACAO'))")).toString();
}

// Cursor and savepoint names are numbered per process: the same statement of two runs differs only there.
QString forma(const QByteArray& sql)
{
    static const QRegularExpression nomes(QStringLiteral("\\bquaro_(c|sp)\\d+"));
    return QString::fromUtf8(sql).replace(nomes, QStringLiteral("quaro_\\1#"));
}

// Every question answered Yes (the reservation job's question, the delete's confirmation); every
// box kept.
class SempreSim final : public quaro::ui::Dialogs {
public:
    QStringList textos;
    void message(quaro::ui::MsgKind, const QString& t, const QString&) override { textos << t; }
    bool confirm(const QString& t, const QString&) override { textos << t; return true; }
    Answer question(const QString& t, const QString&) override { textos << t; return Answer::Yes; }
    std::optional<QString> input(const QString&, const QString& t, const QString&) override
    {
        textos << t;
        return std::nullopt;
    }
};

// A fresh database in the given state, the list screen shown on it, faults ready.
struct Cenario {
    explicit Cenario(const char* preparo)
    {
        preparaFalhas(a.outra.get());
        a.executaComoAplicacao(QString::fromUtf8(preparo));
        anterior = quaro::ui::setDialogs(std::unique_ptr<quaro::ui::Dialogs>(dlg = new SempreSim));
        tela = std::make_unique<TF_Parametros_Materiais>();
        mostra(*tela);
    }
    ~Cenario()
    {
        tela.reset();
        quaro::ui::setDialogs(std::move(anterior));
    }
    Ambiente a;
    Falhas falhas{*a.conexao};
    DialogoDeErro erro;
    SempreSim* dlg = nullptr;
    std::unique_ptr<quaro::ui::Dialogs> anterior;
    std::unique_ptr<TF_Parametros_Materiais> tela;
};

// What the user types for the editor's save of company 1: the delivery notice moves to 08:00,
// the company joins the reservation at 12:00 (the other company's job moves with it), monitoring
// starts, a plain value changes and the numeric ranges are switched on.
void digita(TF_Parametros_Materiais_Detalhe& ed, Query& q)
{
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
    ed.Q_CONFIG_QUARO->edit();
    ed.Q_CONFIG_QUARO->fieldByName("FAIXA_NUMERICA_ATIVAR").setAsFloat(1);
}

// What digita() typed is still there, ready for another "Grava".
QString digitadoPerdido(TF_Parametros_Materiais_Detalhe& ed, Query& q)
{
    if (q.state() != Query::State::Edit) return QStringLiteral("the record is not in edit state");
    if (ed.Q_CONFIG_QUARO->state() != Query::State::Edit) return QStringLiteral("the ranges are not in edit state");
    if (q.fieldByName("HR_EXECUCAO_PRAZO_ENTREGA").asString() != QLatin1String("08:00")
        || q.fieldByName("HR_EXECUCAO_RESERVA").asFloat() != 0.5
        || q.fieldByName("MONITORAR_PROCESSA_COMPRA").asInteger() != 1
        || q.fieldByName("TAMANHO_MAXIMO_ANEXO").asFloat() != 7
        || ed.Q_CONFIG_QUARO->fieldByName("FAIXA_NUMERICA_ATIVAR").asInteger() != 1)
        return QStringLiteral("a typed value is gone");
    if (controle<QLineEdit>(ed, "edtTamanhoAnexo")->text() != QLatin1String("7"))
        return QStringLiteral("the control no longer shows the typed value");
    return {};
}

// What the error dialog must have said about attempt k.
QString mensagemErrada(const QStringList& mostradas, int antes, TipoFalha tipo, int k)
{
    if (mostradas.size() != antes + 1) return QStringLiteral("%1 error messages").arg(mostradas.size() - antes);
    const QString m = mostradas.last();
    const QString esperada = tipo == TipoFalha::ErroNoServidor
                                 ? QStringLiteral("Falha provocada na instrução %1").arg(k)
                                 : QStringLiteral("A conexão com o banco de dados foi perdida e já foi restabelecida. "
                                                  "A operação não foi concluída: tente novamente.");
    return m.contains(esperada) ? QString() : QStringLiteral("message \"%1\"").arg(m);
}

const QString kAntes = QStringLiteral("antes"), kDepois = QStringLiteral("depois");

// What attempt k left behind: kAntes or kDepois, or what is wrong. The fault hit the statement the
// count saw at k, the session is usable and outside any transaction, and another session finds
// the database exactly as before or exactly as after the save.
QString resultado(const Cenario& c, const QList<QByteArray>& referencia, int k, const QString& antes,
                  const QString& depois)
{
    if (!c.falhas.disparou()) return QStringLiteral("never reached");
    if (forma(c.falhas.instrucoes()[k - 1]) != forma(referencia[k - 1]))
        return QStringLiteral("another statement: ") + forma(c.falhas.instrucoes()[k - 1]);
    if (c.a.conexao->sessionLost()) return QStringLiteral("the session was not replaced");
    if (c.a.conexao->inTransaction()) return QStringLiteral("left inside a transaction");
    const QString agora = estado(c.a);
    if (agora == antes) return kAntes;
    if (agora == depois) return kDepois;
    return QStringLiteral("the database is between before and after:\n") + agora;
}

struct Placar {
    int total = 0, contadas = 0, tentadas = 0, antes = 0, depois = 0;
};

// The statements of a save up to the COMMIT of its transaction get a fault each. What follows the
// commit only read again what the screen shows or refill the session's work lists (checked here):
// a fault there cannot leave anything half written.
int ateAConfirmacao(const Falhas& f)
{
    const int confirmacao = f.confirmacao();
    if (confirmacao == 0) qWarning("the save committed no transaction of its own");
    for (int i = confirmacao; i < f.contadas(); ++i)
        if (!soLeitura(f.instrucoes()[i])) {
            qWarning("writes after its commit: %s", f.instrucoes()[i].constData());
            return 0;
        }
    return confirmacao;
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
    void gravacaoDoEditor()
    {
        QFETCH(TipoFalha, tipo);
        // The whole save, counted.
        QList<QByteArray> referencia;
        QString antes, depois;
        Placar placar;
        {
            Cenario c(kAntesDaGravacao);
            antes = estado(c.a);
            altera(*c.tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
                digita(ed, *c.tela->Q_Parametros);
                c.falhas.conta();
                QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                c.falhas.desarma();
                QVERIFY(!ed.isVisible());
            });
            QVERIFY(!QTest::currentTestFailed());
            QVERIFY2(c.erro.mostradas.isEmpty(), qPrintable(c.erro.mostradas.join('\n')));
            referencia = c.falhas.instrucoes();
            placar.contadas = ateAConfirmacao(c.falhas);
            depois = estado(c.a);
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
        }
        QVERIFY(antes != depois);

        QVERIFY(placar.contadas > 0);
        placar.total = int(referencia.size());
        int k = 1;
        while (k <= placar.contadas && !QTest::currentTestFailed()) {
            Cenario c(kAntesDaGravacao);
            QCOMPARE(estado(c.a), antes);
            Query& q = *c.tela->Q_Parametros;
            altera(*c.tela, 1, [&](TF_Parametros_Materiais_Detalhe& ed) {
                digita(ed, q);
                for (; k <= placar.contadas; ++k) {
                    const int mensagens = int(c.erro.mostradas.size());
                    c.falhas.arma(k, tipo);
                    QTest::mouseClick(ed.B_Grava, Qt::LeftButton);
                    c.falhas.desarma();
                    ++placar.tentadas;
                    const QString onde = QStringLiteral("k = %1 (%2): ").arg(k).arg(forma(referencia[k - 1]).left(90));
                    const QString r = resultado(c, referencia, k, antes, depois);
                    if (r == kDepois) {
                        // The fault came after the commit: saved whole, and the list holds it as saved.
                        QVERIFY2(!q.updatesPending() && q.fieldByName("TAMANHO_MAXIMO_ANEXO").asFloat() == 7,
                                 qPrintable(onde + "saved, but the list does not hold the saved row"));
                        ++placar.depois;
                        ++k;
                        return;
                    }
                    QVERIFY2(r == kAntes, qPrintable(onde + r));
                    ++placar.antes;
                    QVERIFY2(ed.isVisible(), qPrintable(onde + "the editor closed"));
                    const QString perdido = digitadoPerdido(ed, q);
                    QVERIFY2(perdido.isEmpty(), qPrintable(onde + perdido));
                    const QString mensagem = mensagemErrada(c.erro.mostradas, mensagens, tipo, k);
                    QVERIFY2(mensagem.isEmpty(), qPrintable(onde + mensagem));
                }
            });
        }
        qInfo("editor save (%s): %d statements, %d up to its commit; %d faults tried, %d left it unsaved, "
              "%d saved whole", qPrintable(nomeDaFalha(tipo)), placar.total, placar.contadas, placar.tentadas,
              placar.antes, placar.depois);
        QCOMPARE(placar.tentadas, placar.contadas);
    }

    void exclusao_data() { gravacaoDoEditor_data(); }
    void exclusao()
    {
        QFETCH(TipoFalha, tipo);
        QList<QByteArray> referencia;
        QString antes, depois;
        Placar placar;
        {
            Cenario c(kAntesDaExclusao);
            antes = estado(c.a);
            QVERIFY(c.tela->Q_Parametros->locate("CODIGO_EMPRESA", {3}));
            c.falhas.conta();
            QTest::mouseClick(c.tela->B_Exclui, Qt::LeftButton);
            c.falhas.desarma();
            QVERIFY2(c.erro.mostradas.isEmpty(), qPrintable(c.erro.mostradas.join('\n')));
            QVERIFY(!c.tela->Q_Parametros->locate("CODIGO_EMPRESA", {3}));
            QCOMPARE(c.a.jobs(), 0);
            referencia = c.falhas.instrucoes();
            placar.contadas = ateAConfirmacao(c.falhas);
            depois = estado(c.a);
        }
        QVERIFY(antes != depois);

        QVERIFY(placar.contadas > 0);
        placar.total = int(referencia.size());
        int k = 1;
        while (k <= placar.contadas && !QTest::currentTestFailed()) {
            Cenario c(kAntesDaExclusao);
            QCOMPARE(estado(c.a), antes);
            Query& q = *c.tela->Q_Parametros;
            for (; k <= placar.contadas; ++k) {
                const int mensagens = int(c.erro.mostradas.size());
                QVERIFY(q.locate("CODIGO_EMPRESA", {3}));
                c.falhas.arma(k, tipo);
                QTest::mouseClick(c.tela->B_Exclui, Qt::LeftButton);
                c.falhas.desarma();
                ++placar.tentadas;
                const QString onde = QStringLiteral("k = %1 (%2): ").arg(k).arg(forma(referencia[k - 1]).left(90));
                const QString r = resultado(c, referencia, k, antes, depois);
                if (r == kDepois) {
                    ++placar.depois;
                    ++k;
                    break;
                }
                QVERIFY2(r == kAntes, qPrintable(onde + r));
                ++placar.antes;
                // The row stays in the list, the list stays usable.
                QVERIFY2(q.locate("CODIGO_EMPRESA", {3}), qPrintable(onde + "the row left the list"));
                QVERIFY2(q.state() == Query::State::Browse && !q.updatesPending(),
                         qPrintable(onde + "the list keeps a pending change"));
                const QString mensagem = mensagemErrada(c.erro.mostradas, mensagens, tipo, k);
                QVERIFY2(mensagem.isEmpty(), qPrintable(onde + mensagem));
            }
        }
        qInfo("delete (%s): %d statements, %d up to its commit; %d faults tried, %d left it undeleted, "
              "%d deleted whole", qPrintable(nomeDaFalha(tipo)), placar.total, placar.contadas, placar.tentadas,
              placar.antes, placar.depois);
        QCOMPARE(placar.tentadas, placar.contadas);
    }
};

QTEST_MAIN(TestParametersFalhas)
#include "test_parameters_falhas.moc"
