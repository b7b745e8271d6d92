#pragma once
// TF_EntryGrid2: base of the record list screens. Toolbar with New, Change, Delete, Filter,
// Print and Exit; the popup menu with their shortcuts; actions enabled from the user's
// permissions; filtering through the filter dialog (FiltroGlobalIntf.h); one-click sort on a
// grid title; printing the grid as a listing (ListagemIntf.h); refreshing the current row.
//
// A derived screen:
//  1. in its constructor sets MainTable to its query (cached updates; an update object when
//     rows are refreshed with AtualizaValueFields) and optionally calls SetMaintableFiltro;
//  2. overrides B_NovoClick (the base does nothing), B_AlteraClick and B_ExcluiClick (empty
//     in the base; the override runs the base one, then e.g. calls the detail form's
//     AlteraRegistro / ExcluiRegistro with MainTable);
//  3. to print, sets Grid (or cxGridTV / cxGridBandTV), e.g. in an override of B_PrintClick
//     that runs the base one afterwards, and enables B_Print;
//  4. calls LigaCliqueTitulo for each grid whose query sorts on a title click.
// The form owns no dataset: MainTable, MainTableFiltro and the grids belong to the derived screen.
//
// A statement the filter installs is read read-only (Query::setReadOnlyStatement): the user's
// criterion can read but never write. While a criterion of the user is in force a bar over the
// list says so and offers to remove it (the ordering and the screen's own condition stay).
#include "framework/C_Global_Form5.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;

namespace quaro::db { class Query; }
namespace quaro::ui { class DBGrid; }

class TF_EntryGrid2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;   // closes MainTable

    // Remembered between filters (all start empty).
    QString SQL_INICIAL_Filtro;       // MainTableFiltro's statement when the form was shown
    QString ULTIMO_CRITERIO_Filtro;   // criterion of the last filter
    QString ULTIMO_ORDER_BY_Filtro;   // comma text of the last ordering
    QString ULTIMA_CONDICAO_EXTRA;    // extra condition of the last AplicaFiltro
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;

    QPointer<quaro::db::Query> MainTableFiltro;   // target of filtering; defaults to MainTable
    QPointer<quaro::ui::DBGrid> Grid;             // grid to print, first choice
    QPointer<QAbstractItemView> cxGridTV;         // second choice (table view)
    QPointer<QAbstractItemView> cxGridBandTV;     // third choice (banded view)
    QPointer<quaro::db::Query> MainTable;         // the screen's main dataset

    // Toolbar and popup menu.
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QToolButton* B_Sair = nullptr;
    // The bar that tells a filter of the user is in force.
    QFrame* pnlFiltro = nullptr;
    QLabel* lblFiltro = nullptr;
    QToolButton* B_LimpaFiltro = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;
    QAction* Permisses1 = nullptr;

    void SetMaintableFiltro(quaro::db::Query* Query);
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Re-applies the kept criterion and ordering with the extra condition, without the dialog.
    void AplicaFiltro(const QString& Condicao);
    // Re-reads the current row of MainTable from the database by its key column.
    void AtualizaValueFields(const QString& pChaveUnica);
    // Sorts the grid's query by the clicked column, toggling ascending / descending.
    void OnCliqueTitulo(quaro::ui::DBGrid* grid, int column);
    // Binds a grid's title click to OnCliqueTitulo (inside the exception guard).
    void LigaCliqueTitulo(quaro::ui::DBGrid* grid);
    // Captions of the list's columns for the filter builder (case-folded column name -> caption):
    // the grid's titles and the fields' display labels. A screen adds its editor's captions.
    virtual QHash<QString, QString> LegendasDosCampos() const;
    // Removes the user's criterion (the ordering and the screen's own condition stay).
    void B_LimpaFiltroClick();

    // Button actions (run inside the exception guard when reached from a widget).
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    // The user's insert / update / delete permissions on this screen, told in a message.
    virtual void Permisses1Click();

protected:
    virtual void FormShow();
    void Novo1Click() { B_NovoClick(); }
    void Altera1Click() { B_AlteraClick(); }
    void Exclui1Click() { B_ExcluiClick(); }
    void Filtro1Click() { B_FiltroClick(); }
    void Imprime1Click() { B_PrintClick(); }
    void Sair1Click() { B_SairClick(); }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The common part of B_FiltroClick and AplicaFiltro.
    void Filtra(bool Oculto, const QString* Condicao);
    QAction* item(const char* name, const QKeySequence& shortcut);
    void retranslate_TF_EntryGrid2();
    void mostraFiltro();
    void textosAltera();   // B_Altera and Altera1: change, or view without update permission
};
