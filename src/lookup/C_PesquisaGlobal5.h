#pragma once
// TF_PesquisaGlobal5: the fifth-generation single-pick search, used by every coded field of the
// parameters editor. Like TF_PesquisaGlobal2, plus an initial sort column, a hidden ROWID column,
// and a search that finds exactly one row confirms it at once.
#include "lookup/C_PesquisaGlobalColunas.h"

class TF_PesquisaGlobal5 : public TF_PesquisaGlobalColunas {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // Modal. Columns and operators are 1-based ("Iniciado", "Finalizado", "Contendo", "=", "<",
    // "<=", ">", ">=", "<>"); OrderField (an output column name, empty: none) sorts the first
    // opening. OK: the value of column ResultField of the current row; Cancel or no row: null.
    // The query is closed on return.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);

    QToolButton* B_Localiza = nullptr;
    int Tag = 0;   // 1 while the search bar is shown

    // Search; one row found: confirmed (the dialog closes); two or more: the first row is current
    // and the action that started the search ends silently.
    void B_LocalizaClick();

protected:
    void aplicaEstilo(pgStyle Style, int DefaultField, int DefaultOperator) override;
    void FormShow() override;
    void pesquisarPorAtalho() override { B_LocalizaClick(); }

    void changeEvent(QEvent* event) override;

private:
    void retranslate_TF_PesquisaGlobal5();
    void QueryAfterOpen();
    QAction* m_acaoLocaliza = nullptr;
};

// The module-wide instance (created at library load).
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
