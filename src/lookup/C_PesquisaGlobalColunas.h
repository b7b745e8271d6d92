#pragma once
// The search of TF_PesquisaGlobal2 and TF_PesquisaGlobal5: the caller's statement wrapped in an
// outer select whose WHERE and ORDER BY lines the dialog rewrites by their marker lines, a column
// chosen in ComboBox1, an operator in ComboBox2 and a typed value.
#include "lookup/C_PesquisaGlobalBase.h"
#include "platform/db/SqlComposicao.h"

class QComboBox;
class QRadioButton;

class TF_PesquisaGlobalColunas : public TF_PesquisaGlobalBase {
    Q_OBJECT
public:
    QComboBox* ComboBox1 = nullptr;        // column (output names of the caller's select list)
    QComboBox* ComboBox2 = nullptr;        // operator
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Localizar1 = nullptr;         // Enter in the search box: search, then focus to the grid

    // The predicate for an operator of ComboBox2 and a value: the value trimmed, as a quoted
    // literal; in LIKE patterns the user's % and _ are wildcards. Ends with one blank.
    static QString Predicado(const QString& operador, const QString& valor);

    static inline const QString& MarcaWhere = quaro::db::sql::MarcaWhere;       // "/* Clausula WHERE */"
    static inline const QString& MarcaOrderBy = quaro::db::sql::MarcaOrderBy;   // "/* Clausula ORDER BY */"

protected:
    // The operators of the column searches of the second generation (item data of ComboBox2).
    static QStringList operadoresGeracao5()
    {
        return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                QStringLiteral(">="), QStringLiteral("<>")};
    }
    TF_PesquisaGlobalColunas(const QString& name, const QString& pesquisar1, const QStringList& operadores,
                             QWidget* parent);

    // Open of both generations; an empty OrderField adds no initial sort.
    QVariant abre(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);
    // Shows or hides the search bar for the style (after the query opened).
    virtual void aplicaEstilo(pgStyle Style, int DefaultField, int DefaultOperator);
    // The search: replaces the last search by the one in the search bar and opens the query.
    void pesquisa();

    void DBGrid1TitleClick(int coluna) override;
    void changeEvent(QEvent* event) override;

    // The statement as data, for a dialog that wraps the caller's statement its own way.
    quaro::db::sql::InstrucaoEnvolvida& instrucao() { return m_instrucao; }

private:
    void retranslate_TF_PesquisaGlobalColunas();
    // The statement as data: the caller's statement, the last search and the last sort.
    quaro::db::sql::InstrucaoEnvolvida m_instrucao;
};
