#pragma once
// TCampoCodificado: a coded field of a detail form. A data-aware code edit, a search button and a
// description text, served by three handlers: the search (the button, and F3 in the edit), which
// opens F_PesquisaGlobal5 over a statement and writes the chosen code into the edit's column, and
// the leave handler, which checks the code and fills the description. The form gives what differs
// per field as data (TPesquisaCampo) and its leave handler as a function.
//
// Refusals. A leave handler refuses with Rejeita(): one message box, then the silent abort, so
// that nothing later in the user's action runs (a search that ran the handler stops there). With
// the focus given back the user corrects the code where it was typed; without it, a refusal raised
// while the focus is leaving the edit ends there and the focus stays where the user moved it.
#include "lookup/C_PesquisaGlobalBase.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QAbstractButton>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

namespace quaro::lookup {

// How the chosen value is written into the edit's column.
enum class Escrita { Numero, Texto, ComoRetornado };
// Which control must be enabled for the search to run (F3 reaches a search whose button is off).
enum class Guarda { Nenhuma, Botao, Edit };

struct TPesquisaCampo {
    explicit TPesquisaCampo(std::function<QString()> sql) : instrucao(std::move(sql)) {}
    // The statement; its first column is returned and its second searched by default.
    std::function<QString()> instrucao;
    int ResultField = 1;
    int DefaultField = 2;
    int DefaultOperator = 3;   // "Contendo"
    Escrita escrita = Escrita::Numero;
    Guarda guarda = Guarda::Nenhuma;
    // The focus goes into the edit first (when it can take it); the edit that held it is left
    // first, and its refusal stops the search.
    bool focaEdit = true;
    bool f3 = true;
    // Replaces writing and leaving when the chosen value needs more (the value is never null).
    std::function<void(const QVariant&)> aplica;
};

// A refusal that leaves the focus where the user moved it.
class ERecusaSemFoco : public quaro::ui::EAbort {};

// Shows the message (one OK button) and ends the action silently. With `devolveFoco` the focus goes
// back into the edit that is being left (`edit`); without it, it stays where the user moved it.
[[noreturn]] void Rejeita(quaro::ui::MsgKind tipo, const QString& mensagem, QWidget* edit, bool devolveFoco);

// The control can take the focus now (shown and enabled, with its parents).
bool PodeFocar(const QWidget* w);
// Gives the focus back to w once the focus change under way is over (no abort).
void DevolveFoco(QWidget* w);

class TCampoCodificado : public QObject {
    Q_OBJECT
public:
    // The leave handler runs when the focus leaves the edit, when the form saves with the focus in
    // it (through the data-aware control) and at the end of a search.
    TCampoCodificado(quaro::ui::DBEdit* edit, QAbstractButton* botao, TPesquisaCampo pesquisa,
                     std::function<void()> sai, QObject* parent);

    quaro::ui::DBEdit* edit() const { return m_edit; }
    QAbstractButton* botao() const { return m_botao; }
    const TPesquisaCampo& pesquisa() const { return m_pesquisa; }

    // Search handler (the button's click). Throws the silent abort when a leave handler refused.
    void Pesquisa();
    // Leave handler, exactly as if the user had left the edit.
    void Sai();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The button's hint names the key that does what it does (F3).
    void dicaDoBotao();
    QPointer<quaro::ui::DBEdit> m_edit;
    QPointer<QAbstractButton> m_botao;
    TPesquisaCampo m_pesquisa;
    std::function<void()> m_sai;
};

// Makes `sai` the edit's exit hook, with the refusal rule above.
void LigaSaida(quaro::ui::DBEdit* edit, std::function<void()> sai);

// F3 (whatever Shift, Ctrl and Alt say) in `edit` runs `acao` inside the guard; other keys pass.
void LigaF3(QWidget* edit, QObject* contexto, std::function<void()> acao);

} // namespace quaro::lookup
