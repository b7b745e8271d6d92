/*
 * Connects a code edit, its search button and the form's leave handler. A click or F3 leads to
 * Pesquisa, which opens the shared search window, writes the chosen value to the field and then
 * runs the leave handler; leaving the edit runs the same handler through the edit's exit hook.
 * Refusals travel as exceptions, and their type decides whether they end at the hook or stop the
 * whole action.
 */
#include "lookup/C_CampoCodificado.h"

#include "lookup/C_PesquisaGlobal5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataAwareControl.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace quaro::lookup {

namespace {

// The filter is a child of `contexto`, not of the edit, so it may outlive the edit; hence the
// QPointer.
class FiltroF3 : public QObject {
public:
    FiltroF3(QWidget* edit, QObject* contexto, std::function<void()> acao)
        : QObject(contexto), m_edit(edit), m_acao(std::move(acao))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            // Exceptions must not escape into Qt's event dispatch, so the action runs inside the
            // guard; returning true afterwards keeps F3 from the edit.
            quaro::ui::guard(m_edit, [this] { m_acao(); });
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_edit;
    std::function<void()> m_acao;
};

} // namespace

void LigaF3(QWidget* edit, QObject* contexto, std::function<void()> acao)
{
    new FiltroF3(edit, contexto, std::move(acao));
}

bool PodeFocar(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

void DevolveFoco(QWidget* w)
{
    QPointer<QWidget> alvo = w;
    // Passing w as context drops the call if w is destroyed first, and PodeFocar is asked when the
    // timer fires because the state may have changed by then.
    QTimer::singleShot(0, w, [alvo] {
        if (PodeFocar(alvo)) alvo->setFocus(Qt::OtherFocusReason);
    });
}

void LigaSaida(quaro::ui::DBEdit* edit, std::function<void()> sai)
{
    QPointer<quaro::ui::DBEdit> alvo = edit;
    edit->onExit = [alvo, sai = std::move(sai)] {
        // The focus has already left when the exit comes from a focus change; a save or a search
        // runs it with the focus still inside, and must stop on any refusal.
        const bool saindo = alvo && !alvo->hasFocusInside();
        try {
            sai();
        } catch (const ERecusaSemFoco&) {
            // Only ERecusaSemFoco can end here, and only when the focus had already left; a plain
            // abort passes through in both cases.
            if (!saindo) throw;
        }
    };
}

void Rejeita(quaro::ui::MsgKind tipo, const QString& mensagem, QWidget* edit, bool devolveFoco)
{
    switch (tipo) {
    case quaro::ui::MsgKind::Error: quaro::ui::erro(mensagem); break;
    case quaro::ui::MsgKind::Warning: quaro::ui::avisa(mensagem); break;
    case quaro::ui::MsgKind::Information: quaro::ui::informa(mensagem); break;
    }
    // Left by a focus change, the data-aware edit takes the focus back itself after the abort;
    // reached from a search or a save, the focus is still in it.
    (void)edit;
    // ERecusaSemFoco derives from EAbort, so code that catches the silent abort catches this one
    // as well.
    if (!devolveFoco) throw ERecusaSemFoco();
    quaro::ui::Abort();
}

TCampoCodificado::TCampoCodificado(quaro::ui::DBEdit* edit, QAbstractButton* botao, TPesquisaCampo pesquisa,
                                   std::function<void()> sai, QObject* parent)
    : QObject(parent), m_edit(edit), m_botao(botao), m_pesquisa(std::move(pesquisa)), m_sai(std::move(sai))
{
    setObjectName(edit->objectName() + QStringLiteral("_Campo"));
    quaro::ui::connectGuarded(botao, &QAbstractButton::clicked, this, [this](bool) { Pesquisa(); });
    if (m_pesquisa.f3) LigaF3(edit, this, [this] { Pesquisa(); });
    // Without a leave handler the edit's existing exit hook is left untouched.
    if (m_sai) LigaSaida(edit, [this] { Sai(); });
    dicaDoBotao();
    botao->installEventFilter(this);
}

void TCampoCodificado::dicaDoBotao()
{
    m_botao->setToolTip(m_pesquisa.f3 ? tr("Pesquisar (F3)") : tr("Pesquisar"));
}

bool TCampoCodificado::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_botao && event->type() == QEvent::LanguageChange) dicaDoBotao();
    return QObject::eventFilter(watched, event);
}

void TCampoCodificado::Pesquisa()
{
    // F3 arrives through the edit, so it can get here while the button is disabled; a click
    // cannot.
    if (m_pesquisa.guarda == Guarda::Botao && !m_botao->isEnabled()) return;
    if (m_pesquisa.guarda == Guarda::Edit && !m_edit->isEnabled()) return;

    if (m_pesquisa.focaEdit && PodeFocar(m_edit)) {
        // Leaving the edit that holds the focus runs its check first; a refusal ends the search.
        quaro::ui::DataAwareControl* atual = quaro::ui::DataAwareControl::focused(m_edit->window());
        // Committed explicitly, before the focus moves, so that a refusal thrown by the other edit
        // reaches this call and no search window opens.
        if (atual && atual != static_cast<quaro::ui::DataAwareControl*>(m_edit.data())) atual->commitEdit();
        m_edit->setFocus(Qt::OtherFocusReason);
    }

    F_PesquisaGlobal5->setAssunto(AssuntoDoControle(m_edit));
    const QVariant escolhido = F_PesquisaGlobal5->Open(m_pesquisa.instrucao(), m_pesquisa.ResultField,
                                                       m_pesquisa.DefaultField, m_pesquisa.DefaultOperator,
                                                       pgWordSearch, QString());
    // Null means nothing was chosen: the field keeps its value and the leave handler does not run.
    if (escolhido.isNull()) return;
    if (m_pesquisa.aplica) {
        m_pesquisa.aplica(escolhido);
        return;
    }
    m_edit->dataSource()->edit(true);
    quaro::db::Field* campo = m_edit->field();
    // The mode matters for codes with leading zeros: a returned text "007" is stored as 7 by
    // Numero but stays "007" with Texto.
    switch (m_pesquisa.escrita) {
    case Escrita::Numero: campo->setAsFloat(escolhido.toDouble()); break;
    case Escrita::Texto: campo->setAsString(escolhido.toString()); break;
    case Escrita::ComoRetornado: campo->setValue(escolhido); break;
    }
    // Calls the handler directly rather than through the exit hook, so an ERecusaSemFoco is not
    // absorbed and reaches whoever started the search.
    Sai();
}

void TCampoCodificado::Sai()
{
    if (m_sai) m_sai();
}

} // namespace quaro::lookup
