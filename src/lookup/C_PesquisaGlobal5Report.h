#pragma once
// TF_PesquisaGlobal5Report: the search dialog that can return several values. The caller fills
// parametrosPesquisa and calls Open; in multi-selection mode the user ticks rows in the check
// column (or selects all, clears all, inverts) and gets the chosen column of every ticked row.
// A column holding 1 for active rows and 0 for inactive ones turns on the "Ativos" / "Inativos"
// filter; inactive rows are drawn in red.
#include "lookup/C_PesquisaGlobalColunas.h"

#include <QStringList>
#include <QVariant>
#include <optional>

class QCheckBox;
class QFrame;
class QToolButton;

// What a caller asks of one Open; reset to these values after every Open, whatever its end.
struct TParametrosPesquisa {
    QString Sql;                          // the caller's inner statement
    QVariant ResultField = 1;             // 1-based data column returned (SEL not counted)
    QVariant DefaultField = 2;            // 1-based column preselected for searching
    QVariant DefaultOperator = 3;         // 1-based operator preselected ("Contendo")
    QString nomeCampoAtivo;               // active-flag column, upper case; empty: detect "ATIVO"
    pgStyle Style = pgWordSearch;         // kept for callers: the search bar is always shown
    bool utilizaMultiplasSelecao = false; // the statement's first column is SEL (1 ticked, 0 not)
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobalColunas {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    // The most data columns the grid shows.
    static constexpr int MaximoColunas = 10;

    TParametrosPesquisa parametrosPesquisa;

    // Modal. OK: the texts of column ResultField of the ticked rows (multi-selection; the one row
    // of a one-row result, ticked or not) or of the current row. Cancel: nothing. A failure is
    // shown through the error handler and returns nothing. The record is reset in every case.
    std::optional<QStringList> Open();

    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Tabela = nullptr;
    QFrame* pnlAtivo = nullptr;
    QCheckBox* chkAtivos = nullptr;
    QCheckBox* chkInativos = nullptr;
    QFrame* pnlMultiplasSelecao = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;

    // Search; one row found: confirmed; two or more: the first row is current and the action
    // that started the search ends silently.
    void B_LocalizaClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    // Ticks the row (multi-selection) and confirms.
    void cxGrid1DBTableView1DblClick(int row);
    // Flips the tick of one row (the check column's click, Space in the grid).
    void marcaLinha(int row);

    void ResetaParametros() { parametrosPesquisa = TParametrosPesquisa{}; }

    // Field positions of the open statement: SEL (multi-selection) and the active flag; -1: none.
    int campoSel() const { return m_campoSel; }
    int campoAtivo() const { return m_campoAtivo; }

protected:
    void FormShow() override;
    void pesquisarPorAtalho() override { B_LocalizaClick(); }
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Marca { Liga, Desliga, Inverte };
    void retranslate_TF_PesquisaGlobal5Report();
    void preparaColunas();
    void ajustaLarguras();
    void marcaTodas(Marca marca);
    void grava(int row, Marca marca);
    void confirma();
    QStringList resultado();
    // Field number of data column `coluna` (1-based, SEL not counted).
    int campoDaColuna(int coluna) const;

    int m_campoSel = -1;
    int m_campoAtivo = -1;
    QString m_nomeAtivo;        // the active column's name as the statement returns it
    bool m_multipla = false;
    bool m_mostrando = false;   // inside the show step: a confirmation waits for the dialog's loop
};

// The module-wide instance (created at library load).
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
