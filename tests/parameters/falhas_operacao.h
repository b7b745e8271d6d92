#pragma once
// Faults at every statement of one user action of the parameters screen (a save of the editor, a
// delete of the list, a write of a companion list). The action first runs whole on a fresh
// database, counted, while the server says before each statement what the database looks like to
// another session and what the module's transaction has written (Falhas::observa). Then it runs
// again on fresh databases with statement k failing, for every k the action sends, once by an
// error of the server and once by the end of the session. After each attempt:
//  - the fault hit the statement the count saw at k, and the module's session is usable again,
//    outside any transaction;
//  - the database, as another session reads it, is exactly what it was when statement k's round
//    trip left in the counted run: before the action when k came before the action's commit, after
//    it when k came later (a commit is where the server showed the change, never a guess from a
//    statement's text);
//  - the error dialog told the fault (or the action's own refusal when it refuses), and the screen
//    passes the action's own checks: what the user typed is still there while nothing is stored,
//    and a list shows what is stored.
// The counted run must change the database in as many steps as the action commits (one for a
// save): another session never sees a save half done.
#include "dialogo_erro.h"
#include "editor_modal.h"
#include "falhas.h"
#include "parametros_ambiente.h"
#include "platform/ui/Dialogs.h"

#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

namespace quaro::test::parametros {

// Everything an action of the screen may touch, as another session reads it. The activation time
// of the numeric ranges and the first run of the monitoring job follow the real clocks: only
// whether they are set counts.
inline QString estadoVisivel(PGconn* c)
{
    return scalar(c, QStringLiteral(
        "SELECT concat_ws(E'\\n',"
        " (SELECT json_agg(p ORDER BY p.id_parametro_materiais) FROM quaro_mat.parametro_materiais p),"
        " (SELECT json_agg(to_jsonb(j) || CASE WHEN j.job = 200000 THEN jsonb_build_object('next_date', j.next_date IS NOT NULL)"
        "                                     ELSE '{}' END ORDER BY j.job) FROM quaro.job j),"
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
inline QString formaDaInstrucao(const QByteArray& sql)
{
    static const QRegularExpression nomes(QStringLiteral("\\bquaro_(c|sp)\\d+")), brancos(QStringLiteral("\\s+"));
    return QString::fromUtf8(sql).replace(nomes, QStringLiteral("quaro_\\1#")).replace(brancos, QStringLiteral(" "));
}

// Every question answered Yes (the reservation job's question, the delete confirmations); every
// box kept.
class SempreSim final : public quaro::ui::Dialogs {
public:
    QStringList textos;
    void message(quaro::ui::MsgKind, const QString& t, const QString&) override { textos << t; }
    bool confirm(const QString& t, const QString&) override { textos << t; return true; }
    quaro::ui::Answer question(const QString& t, const QString&) override { textos << t; return quaro::ui::Answer::Yes; }
    std::optional<QString> input(const QString&, const QString& t, const QString&) override
    {
        textos << t;
        return std::nullopt;
    }
};

// A fresh database in the given state, the list screen shown on it, faults ready.
struct Cenario {
    explicit Cenario(const QString& preparo)
    {
        preparaFalhas(a.outra.get());
        if (!preparo.isEmpty()) a.executaComoAplicacao(preparo);
        anterior = quaro::ui::setDialogs(std::unique_ptr<quaro::ui::Dialogs>(dlg = new SempreSim));
        tela = std::make_unique<TF_Parametros_Materiais>();
        mostra(*tela);
    }
    ~Cenario()
    {
        tela.reset();
        quaro::ui::setDialogs(std::move(anterior));
    }
    QString estado() const { return estadoVisivel(a.outra.get()); }
    Ambiente a;
    Falhas falhas{*a.conexao};
    DialogoDeErro erro;
    SempreSim* dlg = nullptr;
    std::unique_ptr<quaro::ui::Dialogs> anterior;
    std::unique_ptr<TF_Parametros_Materiais> tela;
};

// One user action whose every statement gets a fault.
struct Operacao {
    QString nome;
    QString preparo;         // the fresh database's state, set as the module's login
    int confirmacoes = 1;    // how many commits the action makes, as the user is told it works
    // Opens what the action needs and runs `corpo` while it is shown (the editor is modal). The
    // list screen alone: call corpo().
    std::function<void(Cenario&, const std::function<void()>& corpo)> abre = [](Cenario&, const std::function<void()>& corpo) {
        corpo();
    };
    // What the user does before the first attempt (types values, selects a row).
    std::function<void(Cenario&)> prepara = [](Cenario&) {};
    // One attempt: the click that writes.
    std::function<void(Cenario&)> tenta;
    // Before an attempt that follows a failed one: what the user does again first (a row the
    // list dropped with the refusal typed again).
    std::function<void(Cenario&)> retoma = [](Cenario&) {};
    // The screen after an attempt that failed; empty when right. `gravado`: the database holds
    // what the action writes (its statements up to the commit ran).
    std::function<QString(Cenario&, bool gravado)> tela;
    // After the counted run, on its database: the action did what it is for.
    std::function<void(Cenario&)> confere = [](Cenario&) {};
};

// What the error dialog must have said about attempt k: one message, the fault's.
inline QString mensagemErrada(const QStringList& mostradas, qsizetype antes, TipoFalha tipo, int k)
{
    if (mostradas.size() != antes + 1) return QStringLiteral("%1 error messages").arg(mostradas.size() - antes);
    const QString m = mostradas.last();
    const QString esperada = tipo == TipoFalha::ErroNoServidor
                                 ? QStringLiteral("Falha provocada na instrução %1").arg(k)
                                 : QStringLiteral("A conexão com o banco de dados foi perdida e já foi restabelecida. "
                                                  "A operação não foi concluída: tente novamente.");
    return m.contains(esperada) ? QString() : QStringLiteral("message \"%1\"").arg(m);
}

struct Placar {
    int total = 0, escreveram = 0, tentadas = 0, antes = 0, depois = 0;
    QList<int> confirmacoes;
};

// The whole action, counted and observed; then a fault at every statement it sent.
inline void falhaEmCadaInstrucao(const Operacao& op, TipoFalha tipo)
{
    QList<QByteArray> referencia;
    QList<QString> esperadoEm;   // per statement: the database after a fault there
    QString antes, depois;
    Placar placar;
    {
        Cenario c(op.preparo);
        antes = c.estado();
        c.falhas.observa([&c] { return c.estado(); });
        op.abre(c, [&] {
            op.prepara(c);
            c.falhas.conta();
            op.tenta(c);
            c.falhas.desarma();
        });
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(c.erro.mostradas.isEmpty(), qPrintable(c.erro.mostradas.join('\n')));
        referencia = c.falhas.instrucoes();
        placar.total = int(referencia.size());
        depois = c.estado();
        QVERIFY2(antes != depois, "the action changed nothing");
        for (int k = 1; k <= placar.total; ++k) {
            esperadoEm << c.falhas.antesDe(k).visivel;
            if (c.falhas.escreveu(k)) ++placar.escreveram;
        }
        placar.confirmacoes = c.falhas.confirmacoes();
        if (qEnvironmentVariableIsSet("QUARO_FALHAS_LISTA"))
            for (int k = 1; k <= placar.total; ++k)
                qInfo("%3d %s%s%s %s", k, c.falhas.naTransacao()[k - 1] ? "T" : "-", c.falhas.escreveu(k) ? "W" : "-",
                      c.falhas.confirmou(k) && c.falhas.inicioDoLote(k) == k ? "C" : "-",
                      qPrintable(formaDaInstrucao(referencia[k - 1]).left(150)));
        // Another session sees the action's work appear in as many steps as it commits.
        QVERIFY2(placar.confirmacoes.size() == op.confirmacoes,
                 qPrintable(QStringLiteral("the database changed after statements %1").arg([&] {
                     QStringList s;
                     for (int k : placar.confirmacoes) s << QString::number(k);
                     return s.join(QLatin1Char(','));
                 }())));
        QCOMPARE(c.falhas.depoisDe(placar.total).visivel, depois);
        op.confere(c);
    }

    int k = 1;
    while (k <= placar.total && !QTest::currentTestFailed()) {
        Cenario c(op.preparo);
        QCOMPARE(c.estado(), antes);
        op.abre(c, [&] {
            op.prepara(c);
            for (bool primeira = true; k <= placar.total; ++k, primeira = false) {
                if (!primeira) op.retoma(c);
                const qsizetype mensagens = c.erro.mostradas.size();
                c.falhas.arma(k, tipo);
                op.tenta(c);
                c.falhas.desarma();
                ++placar.tentadas;
                const QString onde =
                    QStringLiteral("k = %1 (%2): ").arg(k).arg(formaDaInstrucao(referencia[k - 1]).left(110));
                QVERIFY2(c.falhas.disparou(), qPrintable(onde + "never reached"));
                QVERIFY2(formaDaInstrucao(c.falhas.instrucoes()[k - 1]) == formaDaInstrucao(referencia[k - 1]),
                         qPrintable(onde + "another statement: " + formaDaInstrucao(c.falhas.instrucoes()[k - 1])));
                const QString agora = c.estado();
                // A failure that cost nothing (the end of a transaction that only read) need not
                // be told when the action went on and completed. Any other leaves the database as
                // it was when statement k's round trip left, is told once, and the session is
                // usable again at once.
                const bool completou = c.erro.mostradas.size() == mensagens && agora == depois;
                if (!completou) {
                    if (agora != esperadoEm[k - 1])
                        QFAIL(qPrintable(onde + (agora == antes    ? QStringLiteral("nothing stored, yet the statement came after the commit")
                                                 : agora == depois ? QStringLiteral("stored, yet the statement came before the commit")
                                                                   : QStringLiteral("the database is between before and after:\n") + agora)));
                    const QString mensagem = mensagemErrada(c.erro.mostradas, mensagens, tipo, k);
                    QVERIFY2(mensagem.isEmpty(), qPrintable(onde + mensagem));
                    QVERIFY2(!c.a.conexao->sessionLost(), qPrintable(onde + "the session was not replaced"));
                }
                QVERIFY2(!c.a.conexao->inTransaction(), qPrintable(onde + "left inside a transaction"));
                const bool gravado = agora != antes;
                const QString tela = op.tela(c, gravado);
                QVERIFY2(tela.isEmpty(), qPrintable(onde + tela));
                if (gravado) {
                    ++placar.depois;
                    ++k;
                    return;   // the next attempt needs the database as it was before
                }
                ++placar.antes;
            }
        });
    }
    qInfo("%s (%s): %d statements, %d of them wrote, committed after %s; %d faults tried, %d left nothing stored, "
          "%d stored whole",
          qPrintable(op.nome), qPrintable(nomeDaFalha(tipo)), placar.total, placar.escreveram,
          qPrintable([&] {
              QStringList s;
              for (int x : placar.confirmacoes) s << QString::number(x);
              return s.join(QLatin1Char(','));
          }()),
          placar.tentadas, placar.antes, placar.depois);
    QCOMPARE(placar.tentadas, placar.total);
}

} // namespace quaro::test::parametros
