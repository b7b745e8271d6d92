#pragma once
// TF_PesquisaGlobal2: the second-generation single-pick search. Open wraps the caller's statement
// and searches by a column and an operator chosen in the search bar.
#include "lookup/C_PesquisaGlobalColunas.h"

class TF_PesquisaGlobal2 : public TF_PesquisaGlobalColunas {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // Modal. Columns and operators are 1-based ("Contendo", "Iniciado", "Finalizado", "=", "<",
    // "<=", ">", ">=", "<>"). OK: the value of column ResultField of the current row; Cancel or no
    // row: null. The query is closed on return.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    QToolButton* B_Pesquisa = nullptr;

    void B_PesquisaClick() { pesquisa(); }

protected:
    void FormShow() override;
    void pesquisarPorAtalho() override { B_PesquisaClick(); }
    void changeEvent(QEvent* event) override;

private:
    void retranslate_TF_PesquisaGlobal2();
};

// The module-wide instance (created at library load).
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
