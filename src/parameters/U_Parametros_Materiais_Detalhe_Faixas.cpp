// Numeric code ranges reserved for supplies, products and services: the installation-wide
// configuration row QUARO.CONFIG_QUARO edited on the page "Geral" of the parameters editor.
#include "parameters/U_Parametros_Materiais_Detalhe.h"

#include "ui_U_Parametros_Materiais_Detalhe_Geral.h"

#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "session/U_Rotinas_Sessao.h"

#include <QDateTime>
#include <QStackedWidget>
#include <QTabWidget>
#include <functional>
#include <optional>
#include <utility>

using quaro::db::Field;
using quaro::db::Query;

namespace {

struct Faixa {
    qint32 ini = 0, fim = 0;
    bool contem(qint32 x) const { return ini <= x && x <= fim; }
};

} // namespace

void TF_Parametros_Materiais_Detalhe::CriaFaixasNumericas()
{
    Q_CONFIG_QUARO->beforePost = [this](Query& q) { Q_CONFIG_QUAROBeforePost(q); };
    Q_CONFIG_QUARO->afterPost = [this](Query& q) { Q_CONFIG_QUAROAfterPost(q); };
    // The box loads after the dataset opened; the rule reads the row itself.
    Q_CONFIG_QUARO->afterOpen = [this](Query&) { cbControleFaixaNumAtivaClick(); };
    Geral->cbControleFaixaNumAtiva->onChange = [this] { cbControleFaixaNumAtivaClick(); };
}

void TF_Parametros_Materiais_Detalhe::cbControleFaixaNumAtivaClick()
{
    if (!isVisible()) return;
    const Field* ativar = Q_CONFIG_QUARO->active() && !Q_CONFIG_QUARO->isEmpty()
                              ? Q_CONFIG_QUARO->findField(QStringLiteral("FAIXA_NUMERICA_ATIVAR"))
                              : nullptr;
    const bool ativo = ativar && !ativar->isNull() && ativar->asInteger() == 1;
    for (quaro::ui::DBNumEdit* e : {Geral->edtSupIni, Geral->edtSupFim, Geral->edtProdIni, Geral->edtProdFim,
                                    Geral->edtServIni, Geral->edtServFim})
        e->setReadOnly(!ativo);
}

std::optional<TF_Parametros_Materiais_Detalhe::RecusaFaixa>
TF_Parametros_Materiais_Detalhe::ConfereFaixasNumericas(Query& DataSet)
{
    const auto campo = [&DataSet](const char* nome) -> Field& { return DataSet.fieldByName(QString::fromLatin1(nome)); };
    Field& usuario = campo("FAIXA_NUMERICA_USUARIO");
    Field& data = campo("FAIXA_NUMERICA_DATA_ATIVACAO");
    const Field& ativar = campo("FAIXA_NUMERICA_ATIVAR");
    if (ativar.isNull() || ativar.asInteger() != 1) {
        usuario.clear();
        data.clear();
        return std::nullopt;
    }

    const QVariant cadastro = GetValorConfig(QStringLiteral("ATIVA_CAD_PRODUTO_SUPRIMENTO"));
    if (!cadastro.isNull() && cadastro.toDouble() == 0)
        return RecusaFaixa{tr("Atenção! para ativar o controle de faixas numéricas é necessario que esteja ativa a utilização "
                              "da versão mais recente do cadastro de Produtos, Suprimentos e Serviços."),
                           QStringLiteral("FAIXA_NUMERICA_SUPRIMENTO_INI")};

    Field& si = campo("FAIXA_NUMERICA_SUPRIMENTO_INI");
    Field& sf = campo("FAIXA_NUMERICA_SUPRIMENTO_FIM");
    Field& pi = campo("FAIXA_NUMERICA_PRODUTO_INI");
    Field& pf = campo("FAIXA_NUMERICA_PRODUTO_FIM");
    Field& vi = campo("FAIXA_NUMERICA_SERVICO_INI");
    Field& vf = campo("FAIXA_NUMERICA_SERVICO_FIM");
    // An empty limit counts as 0: with every field empty the first test already hits.
    const auto n = [](const Field& f) { return static_cast<qint32>(f.asInteger()); };
    const Faixa S{n(si), n(sf)}, P{n(pi), n(pf)}, V{n(vi), n(vf)};

    const QString suprimentos = tr("Atenção! A Faixa numérica de Suprimentos %1 a %2 conflita com a Faixa de Produtos.");
    const QString suprimentosServicos = tr("Atenção! A Faixa numérica de Suprimentos %1 a %2 conflita com a Faixa de Serviços.");
    const QString servicosProdutos = tr("Atenção! A Faixa numérica de Serviços %1 a %2 conflita com a Faixa de Produtos.");
    const QString servicosSuprimentos = tr("Atenção! A Faixa numérica de Serviços %1 a %2 conflita com a Faixa de Suprimentos.");
    const QString produtosSuprimentos = tr("Atenção! A Faixa numérica de Produtos %1 a %2 conflita com a Faixa de Suprimentos.");
    const QString produtosServicos = tr("Atenção! A Faixa numérica de Produtos %1 a %2 conflita com a Faixa de Serviços.");

    struct Teste {
        qint32 valor;
        const Faixa& faixa;
        const QString& mensagem;
        const Field& ini;
        const Field& fim;
    };
    const Teste testes[] = {
        {S.ini, P, suprimentos, si, sf},          {S.fim, P, suprimentos, si, sf},
        {S.ini, V, suprimentosServicos, si, sf},  {S.fim, V, suprimentosServicos, si, sf},
        {V.ini, P, servicosProdutos, vi, vf},     {V.fim, P, servicosProdutos, vi, vf},
        {V.ini, S, servicosSuprimentos, vi, vf},  {V.fim, S, servicosSuprimentos, vi, vf},
        {P.ini, S, produtosSuprimentos, pi, pf},  {P.fim, S, produtosSuprimentos, pi, pf},
        {P.ini, V, produtosServicos, pi, pf},     {P.fim, V, produtosServicos, pi, pf},
    };
    for (const Teste& t : testes)
        if (t.faixa.contem(t.valor)) return RecusaFaixa{t.mensagem.arg(t.ini.asString(), t.fim.asString()), t.ini.fieldName().toUpper()};

    for (const Field* f : {&si, &sf, &pi, &pf, &vi, &vf})
        if (f->isNull())
            return RecusaFaixa{tr("Atenção! Informe as Faixas Numéricas para Suprimentos, Produtos e Serviços!"),
                               QStringLiteral("FAIXA_NUMERICA_SUPRIMENTO_INI")};

    // Who activated the control, and when (this workstation's clock), at every accepted save.
    usuario.setAsString(GetUsuario());
    const QDateTime agora = QDateTime::currentDateTime();
    data.setAsDateTime(agora.addMSecs(-agora.time().msec()));
    return std::nullopt;
}

void TF_Parametros_Materiais_Detalhe::Q_CONFIG_QUAROBeforePost(Query& DataSet)
{
    const std::optional<RecusaFaixa> recusa = ConfereFaixasNumericas(DataSet);
    if (!recusa) return;
    quaro::ui::erro(recusa->mensagem);
    QWidget* foco = Geral->edtSupIni;
    for (QWidget* w : {static_cast<QWidget*>(Geral->edtSupIni), static_cast<QWidget*>(Geral->edtProdIni),
                       static_cast<QWidget*>(Geral->edtServIni)})
        if (w->property("dataField").toString().toUpper() == recusa->coluna) foco = w;
    MostraEFoca(foco);
    quaro::ui::Abort();
}

void TF_Parametros_Materiais_Detalhe::Q_CONFIG_QUAROAfterPost(Query& DataSet)
{
    DataSet.applyUpdates();
    // Inside the editor's save the transaction commits both rows, and the row is read again then.
    if (m_gravandoConfiguracao) return;
    DataSet.commitUpdates();
    DataSet.close();
    DataSet.open();
}

void TF_Parametros_Materiais_Detalhe::GravaComConfiguracao(const std::function<void()>& gravaRegistro)
{
    if (Q_CONFIG_QUARO->state() != Query::State::Edit) {
        gravaRegistro();
        return;
    }
    dsCONFIG_QUARO->updateRecord();
    {
        // The record's save runs inside this transaction: it takes its values as saved, and tells
        // the user what it did, only once both rows are committed (Gravado).
        struct Adia {
            TF_Parametros_Materiais_Detalhe* f;
            ~Adia() { f->m_gravandoConfiguracao = false; }
        } adia{this};
        m_gravandoConfiguracao = true;
        m_registroGravado = false;

        quaro::db::TransactionGuard transacao(*Q_CONFIG_QUARO->connection());
        try {
            Q_CONFIG_QUARO->post();   // the range checks refuse before anything is written
            gravaRegistro();
            transacao.commit();
        } catch (...) {
            transacao.rollback();
            // The typed ranges stay, to be written by the next save.
            if (Q_CONFIG_QUARO->state() == Query::State::Browse) {
                try { Q_CONFIG_QUARO->edit(); } catch (...) {}
            }
            // So does the record when its own save had finished: a failed commit must not leave it
            // looking saved, or the next "Grava" would write nothing.
            if (m_registroGravado) {
                try { Altera(); } catch (...) {}
            }
            throw;
        }
        MainTable->commitUpdates();
        Q_CONFIG_QUARO->commitUpdates();
    }
    // Both rows are committed: what the save did is told before they are read back.
    OnGravado();
    Q_CONFIG_QUARO->close();
    Q_CONFIG_QUARO->open();
}

void TF_Parametros_Materiais_Detalhe::Gravado()
{
    if (m_gravandoConfiguracao) {
        m_registroGravado = true;   // GravaComConfiguracao finishes it after the commit
        return;
    }
    TF_DetailGrid2::Gravado();
}

void TF_Parametros_Materiais_Detalhe::MostraEFoca(QWidget* w)
{
    if (!w) return;
    // Pages inside pages: each page control on the way up shows the page that leads to w.
    for (QWidget* p = w; p && p != this; p = p->parentWidget()) {
        auto* pilha = qobject_cast<QStackedWidget*>(p->parentWidget());
        if (!pilha) continue;
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget())) abas->setCurrentWidget(p);
        else pilha->setCurrentWidget(p);
    }
    if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::OtherFocusReason);
}

QStringList TF_Parametros_Materiais_Detalhe::SqlConfiguracao()
{
    return {QStringLiteral("select c.FAIXA_NUMERICA_ATIVAR, c.FAIXA_NUMERICA_PRODUTO_INI, c.FAIXA_NUMERICA_PRODUTO_FIM, "
                           "c.FAIXA_NUMERICA_SUPRIMENTO_INI, c.FAIXA_NUMERICA_SUPRIMENTO_FIM, c.FAIXA_NUMERICA_SERVICO_INI, "
                           "c.FAIXA_NUMERICA_SERVICO_FIM, c.FAIXA_NUMERICA_USUARIO, c.FAIXA_NUMERICA_DATA_ATIVACAO "
                           "from QUARO.CONFIG_QUARO c")};
}

QStringList TF_Parametros_Materiais_Detalhe::SqlGravaConfiguracao()
{
    return {QStringLiteral(
        "update QUARO.CONFIG_QUARO set FAIXA_NUMERICA_ATIVAR =:FAIXA_NUMERICA_ATIVAR, "
        "FAIXA_NUMERICA_PRODUTO_INI =:FAIXA_NUMERICA_PRODUTO_INI, FAIXA_NUMERICA_PRODUTO_FIM =:FAIXA_NUMERICA_PRODUTO_FIM, "
        "FAIXA_NUMERICA_SUPRIMENTO_INI =:FAIXA_NUMERICA_SUPRIMENTO_INI, FAIXA_NUMERICA_SUPRIMENTO_FIM =:FAIXA_NUMERICA_SUPRIMENTO_FIM, "
        "FAIXA_NUMERICA_SERVICO_INI =:FAIXA_NUMERICA_SERVICO_INI, FAIXA_NUMERICA_SERVICO_FIM =:FAIXA_NUMERICA_SERVICO_FIM, "
        "FAIXA_NUMERICA_USUARIO =:FAIXA_NUMERICA_USUARIO, FAIXA_NUMERICA_DATA_ATIVACAO =:FAIXA_NUMERICA_DATA_ATIVACAO")};
}
