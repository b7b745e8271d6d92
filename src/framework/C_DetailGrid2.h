#pragma once
// TF_DetailGrid2: base of the record detail forms, the modal editor a list screen opens on one
// row of its own query (MainTable: the list hands its query over and the form edits it in place).
//
//  - NovoRegistro / AlteraRegistro / ConsultaRegistro open the form modally on a new row, on the
//    current row (to change it or, without update permission, to view it) or read-only;
//    ExcluiRegistro deletes the current row after confirmation without showing the form.
//  - Every save (Grava) and every delete is one transaction around post, apply of the cached
//    updates and OnCommit; on failure it is rolled back and the row goes back to edit state
//    (save) or to the dataset (delete), and the error goes on to the caller. OnGravado runs
//    after a save was committed.
//  - A change opening without update permission locks the form into a view: every plain tool
//    button but B_Sair, every menu item but Sair1 is disabled and every data grid made read-only;
//    the next opening gives their states back.
//  - Closing with unsaved changes asks "Dados alterados. Deseja gravar o registro?" (Yes/No/Cancel).
//    What the opening itself wrote into the row (values it computes for display, columns it
//    tidies) is not a change of the user's: an existing row counts as changed only where it
//    differs both from the stored row and from the row as the opening left it.
//  - A save refused because another user changed or deleted the row meanwhile offers to read
//    the row again (what was typed is then dropped) or to keep the typed values.
//  - Enter moves to the next control (grids: next column; memos: a new line). Saving first runs
//    the exit validation of the data edit that has the focus, exactly once.
//
// A derived form puts its controls in clientArea(), may override Novo, Grava and FormShow
// (running the base ones), sets FirstTabField, and may replace OnCommit / OnCancel.
#include "framework/C_Global_Form5.h"

#include <QList>
#include <QVariant>
#include <QVector>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QToolButton;

namespace quaro::db { class Query; class ReadBatch; }

// The saved state of one component while the view-only lock is in force.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;   // "TSpeedButton" (tool button), "TMenuItem" (menu item), "TDBGrid" (data grid)
    bool Enabled = false;
    bool ReadOnly = false;
};

class TF_DetailGrid2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);
    ~TF_DetailGrid2() override;

    // How the form was opened the last time.
    enum class Modo { Nenhum, Insercao, Edicao, Visualizacao, Consulta };

    QPointer<quaro::db::Query> MainTable;
    QPointer<QWidget> FirstTabField;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    // Called inside the transaction after a successful apply: false after a save, true after a delete.
    std::function<void(bool)> OnCommit = [](bool) {};
    // Called after a save was committed (the user may be told what it did now).
    std::function<void()> OnGravado = [] {};
    // Called when the form discards the row's changes (Cancela).
    std::function<void()> OnCancel = [] {};

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Sair1 = nullptr;
    QMenu* PopupMenu2 = nullptr;   // for the derived form's sub-lists; no actions in the base
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

    // Opening routines.
    void NovoRegistro(quaro::db::Query* MTable);
    void AlteraRegistro(quaro::db::Query* MTable);
    void ExcluiRegistro(quaro::db::Query* MTable);
    void ConsultaRegistro(quaro::db::Query* MTable);

    // Record routines.
    virtual void Novo();
    void Altera();
    virtual void Grava();
    // After the save's commit: the dataset takes what was saved as stored, then OnGravado.
    virtual void Gravado();
    void Cancela();
    void ExecutaOnExit();

    Modo modo() const { return m_modo; }
    // The saved states of the view-only lock (empty when nothing is locked).
    const QList<TSavedObject>& SavedObjects() const { return m_saved; }
    bool SaveObjectsNow = false;

    // Toolbar helper for derived forms: a button in the framework's look.
    QToolButton* addToolButton(const QString& objectName, int width = 76)
    { return TF_Global_Form5::addToolButton(objectName, width); }

protected:
    virtual void FormShow();
    void FormActivate();
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    void Novo1Click() { B_NovoClick(); }
    void Grava1Click() { B_GravaClick(); }
    void Sair1Click() { B_SairClick(); }

    // Shows the form modally. The one place where the opening routines wait for the user.
    virtual void mostraModal();

    // The row holds changes that closing would ask to save.
    bool RegistroAlterado() const { return PerguntaAoFechar(); }

    // The save the user asked for (toolbar, menu, the question on closing): Grava, and when the
    // row was changed or deleted by another user meanwhile, the offer to read it again.
    void GravaDoUsuario();
    // The row as the opening left it (values the opening wrote are not the user's changes).
    // Taken after every opening of the form; a derived form that re-opens a row takes it again.
    void GuardaEstadoDaAbertura();
    // The fields that find the row again after it was read anew (default: the first field).
    virtual QStringList CamposChave() const;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void reject() override;   // Esc and the window's close go through closeEvent
    void changeEvent(QEvent* event) override;

private:
    void DevolveEstados();   // gives back the states saved by the view-only lock
    void NovoOuDesfaz();     // Novo(); on failure the new row is cancelled
    void LePermissoes();
    bool PerguntaAoFechar() const;
    bool AlteradoDesdeAAbertura() const;
    // Reads the row again from the database; false when it no longer exists.
    bool RelerRegistro();
    void FimDoModal();
    void retranslate_TF_DetailGrid2();
    // From the permission read to the end of the show handler the opening's datasets share one
    // read transaction (one COMMIT at the end instead of one per dataset).
    void IniciaLeituraDaAbertura(quaro::db::Query* MTable);

    std::unique_ptr<quaro::db::ReadBatch> m_leituraDaAbertura;
    QList<TSavedObject> m_saved;
    QVector<QVariant> m_estadoDaAbertura;   // empty: nothing taken (a new row, a view)
    bool m_showHandlerDetached = false;
    bool m_closing = false;
    Modo m_modo = Modo::Nenhum;
};
