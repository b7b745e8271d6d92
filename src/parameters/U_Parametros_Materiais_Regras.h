#pragma once
// The rules a parameter record goes through before it is posted: a fixed, ordered table of small
// named rules. Each rule reads the row (and a few controls of the editor), fills columns or
// returns a refusal; the runner stops at the first refusal, shows its message, brings the DIFAL
// page to the front when the rule asks for it, moves the focus to the offending control when
// that control can take it, and aborts the save silently.
//
// The rules know the editor only through EditorRegras, so they run (and are tested) without the
// editor on screen; with no editor, nothing is focused and the values the editor would show are
// read from the row itself.
#include "platform/db/Query.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class TParametros_Materiais_Dados;

namespace regras_parametros {

// What the rules read of the editor.
class EditorRegras {
public:
    virtual ~EditorRegras() = default;
    // A control of the editor by its object name; null when the editor has none of that name.
    virtual QWidget* controle(const QString& nome) const = 0;
    // The editor's company list (its current row is the company shown in the company box).
    virtual quaro::db::Query* empresas() const = 0;
    // Makes the DIFAL page the active page of the editor's page control.
    virtual void mostraPaginaDifal() = 0;
};

// EditorRegras over a form whose controls and company list are its children, found by object
// name ("Q_Empresa" for the list, "TbS_DIFAL" for the page). Every page control between the
// DIFAL page and the form is turned to the page that holds it.
class EditorPorNome final : public EditorRegras {
public:
    explicit EditorPorNome(QWidget* form);
    QWidget* controle(const QString& nome) const override;
    quaro::db::Query* empresas() const override;
    void mostraPaginaDifal() override;

private:
    QPointer<QWidget> m_form;
};

// Message kinds of the refusals: I, W, E and M ("Atenção" box with the warning icon).
enum class Tipo { Informacao, Aviso, Erro, Atencao };

struct Recusa {
    Tipo tipo = Tipo::Informacao;
    QString texto;
    QString controle;              // object name of the control to focus; empty: none
    bool selecionaTexto = false;   // the control's text is selected after the focus
    bool paginaDifal = false;      // the DIFAL page comes to the front first
};

// What a rule sees: the row being posted, the record's data module (its job routines), the
// editor (may be null) and temporary queries on the record's connection.
class Contexto {
public:
    Contexto(quaro::db::Query& registro, TParametros_Materiais_Dados* dados, EditorRegras* editor)
        : registro(registro), dados(dados), editor(editor) {}

    quaro::db::Query& registro;
    TParametros_Materiais_Dados* dados;
    EditorRegras* editor;

    quaro::db::Field& campo(const char* nome) const;
    // Null; for a text column also blank.
    bool vazio(const char* nome) const;
    // A flag compared as a floating-point number (empty reads as 0).
    double numero(const char* nome) const;
    // The column read as an integer (empty reads as 0).
    qint64 inteiro(const char* nome) const;
    QString texto(const char* nome) const;

    // The control of the editor of that name, null without editor or control.
    QWidget* controle(const char* nome) const;
    // The text a control shows (its "text" property); `semControle` when there is no control.
    QString textoControle(const char* nome, const QString& semControle) const;
    // The current row of the editor's company list; null without one.
    quaro::db::Query* empresas() const;
    // The company of that list, the record's company without a list.
    double codigoEmpresaLista() const;

    // A temporary statement on the record's connection, released by its owner.
    std::unique_ptr<quaro::db::Query> consulta(const QStringList& sql) const;
};

using Resultado = std::optional<Recusa>;

struct Regra {
    int numero;
    const char* nome;
    Resultado (*aplica)(Contexto&);
};

// The rules in the order they run.
const std::vector<Regra>& Regras();

// Refusal of a run: the rule that refused and why.
struct RecusaDaRegra {
    int numero = 0;
    const char* nome = "";
    Recusa recusa;
};

// Runs the rules in order up to the first refusal, which it returns without showing anything.
std::optional<RecusaDaRegra> Avalia(Contexto& contexto);

// Shows a refusal: the message, the DIFAL page when asked, the focus when the control can take
// it (visible, enabled, on the page showing), the text selected when marked.
void MostraRecusa(const Recusa& recusa, EditorRegras* editor);

// Avalia, and on a refusal MostraRecusa and the silent abort.
void Executa(Contexto& contexto);

// Installs the rules as the record's save rules; `editor` gives the editor at the moment of the
// save (null when there is none).
void LigaRegrasGravacao(TParametros_Materiais_Dados& dados, std::function<EditorRegras*()> editor);

} // namespace regras_parametros
