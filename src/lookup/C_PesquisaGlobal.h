#pragma once
// TF_PesquisaGlobal: the first-generation single-pick search. The caller writes the whole
// statement into Query (with the parameter :WordSearch when the search bar is wanted), sets
// ResultField and WordSearch and calls Open.
#include "lookup/C_PesquisaGlobalBase.h"

#include <QVariantList>

class QLabel;
class QRadioButton;

class TF_PesquisaGlobal : public TF_PesquisaGlobalBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    int ResultField = 1;        // 1-based column whose value Open returns
    bool WordSearch = false;    // search bar shown; the statement has :WordSearch
    QVariantList Results;       // every column of the row chosen by the last OK

    // Modal. OK: the value of column ResultField of the current row (Results filled); Cancel or
    // no row: null (Results unchanged). Query is closed on return.
    QVariant Open();
    // Element index - 1 of Results; null when there is no such element.
    QVariant GetResults(int index) const;

    QLabel* Label1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;   // "Conteúdo"
    QRadioButton* RadioButton2 = nullptr;   // "Iniciado por"
    QRadioButton* RadioButton3 = nullptr;   // "Finalizado por"
    QToolButton* B_Pesquisa = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Pesquisar2 = nullptr;          // Enter in the search bar

    void B_PesquisaClick();

protected:
    void FormShow() override;
    void DBGrid1TitleClick(int coluna) override;
    void pesquisarPorAtalho() override { B_PesquisaClick(); }
    void changeEvent(QEvent* event) override;
    Qt::SortOrder ordemDoClique(bool mesmaColuna, Qt::SortOrder anterior) const override;

private:
    void retranslate_TF_PesquisaGlobal();
    void ajustaParametro(const QString& texto);
};

// Sorts the grid's query by the clicked column: rebuilds the statement as one line with the
// condition kept and " order by " the quoted column; clicking the same column again alternates
// ascending and descending. Parameters survive. When the rebuilt statement fails, shows "Erro no
// filtro!", reopens the previous statement and ends the action silently. Does nothing for a grid
// that is not over a dataset model.
void OrdenaGrid(QTableView* Grid, int Column);

// The module-wide instance (created at library load).
extern TF_PesquisaGlobal* F_PesquisaGlobal;
