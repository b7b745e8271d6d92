#pragma once
// What the three single-pick search dialogs share: the query and its grid, the OK / Cancel
// toolbar, the search bar panel, the grid menu and the way the dialogs run modally.
#include "platform/db/Query.h"
#include "platform/ui/DatasetModel.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolBar;
class QToolButton;
class QVBoxLayout;

// Whether a search dialog shows its search bar.
enum pgStyle { pgSingle, pgWordSearch };

namespace quaro::lookup {

// How the dialogs run modally: QDialog::exec() unless another runner is installed. Tests and
// benchmarks install one that shows the dialog, drives its widgets and returns its result.
using ModalRunner = std::function<int(QDialog&)>;
// Installs a runner and returns the previous one; an empty runner restores exec().
ModalRunner setModalRunner(ModalRunner runner);
int runModal(QDialog& dialog);

// The title a search shows for a column of its statement: the module's searches name their
// columns in Portuguese ("Código", "Descrição"), and the user reads them in his language.
QString TituloDaColuna(const QString& nome);

// What a search opened from `controle` looks for: the control's caption, or the title of a
// grid's column when it is a cell's editor; empty when it cannot be told.
QString AssuntoDoControle(const QWidget* controle);

} // namespace quaro::lookup

class TF_PesquisaGlobalBase : public QDialog {
    Q_OBJECT
public:
    quaro::db::Query* Query = nullptr;
    quaro::ui::DatasetModel* DataSource1 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QFrame* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;

    // What the next Open searches ("Fornecedor"): its title reads "Pesquisa de Fornecedor". Unset,
    // the Open takes it from the control holding the focus (the code edit the search belongs to).
    // It lasts for one Open.
    void setAssunto(const QString& assunto) { m_assunto = assunto; }
    // An Open that fails before it shows forgets the subject it was given.
    void esqueceAssunto() { m_assunto.clear(); }

    // Grid menu: Pesquisar1 (F3), a separator, OK1 (Enter), Cancela1 (Esc).
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;

protected:
    TF_PesquisaGlobalBase(const QString& name, const QString& pesquisar1, QWidget* parent);

    QVBoxLayout* corpo() const { return m_corpo; }
    // Order shown by the arrow on a title after a click on it: ascending unless a derived dialog
    // alternates (`mesmaColuna`: the column clicked the last time).
    virtual Qt::SortOrder ordemDoClique(bool mesmaColuna, Qt::SortOrder anterior) const;
    // Gives a widget a popup menu. As in the original forms, a menu's shortcuts act while the focus
    // is in that widget or inside it; the nearest widget with a menu holding the key wins.
    void ligaMenu(QWidget* widget, QMenu* menu);
    // Call once every child widget exists.
    void ativaAtalhos();

    // Value of field number `campo` (1-based) of the current row; null when the query is not
    // open or has no row.
    QVariant valorAtual(int campo);
    // Runs the dialog modally (runModal) titled after what it searches.
    int executa();
    // A search text belongs to the search it was typed in: another statement starts empty.
    void esqueceTextoDeOutraPesquisa(const QString& instrucao);

    virtual void FormShow() {}
    virtual void DBGrid1TitleClick(int coluna) = 0;
    virtual void pesquisarPorAtalho() = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Puts the grid's cursor on a row of the query (on a visible column).
    void mostraLinhaAtual(int row);

private:
    bool roteiaAtalho(QWidget* from, int key);
    void retranslate_TF_PesquisaGlobalBase();
    // Columns as wide as their titles and values (none wider than most of the grid); the last
    // one takes the room that is left. A search that finds nothing keeps the widths the same
    // columns had.
    void ajustaColunas();
    void mostraOrdem();
    void titulo();
    // "Nenhum registro encontrado." over the empty grid of an open query.
    void mostraVazio();

    QString m_pesquisar1;            // Pesquisar1's caption (Portuguese source text)
    QString m_campoOrdem;            // field of the last title click, empty: none
    QString m_assunto;               // what the running Open searches
    QString m_ultimaInstrucao;       // the statement the search text was typed for
    QHash<QString, int> m_larguras;  // column widths of the last result with rows
    QLabel* m_vazio = nullptr;
    Qt::SortOrder m_ordem = Qt::AscendingOrder;

    QVBoxLayout* m_corpo = nullptr;
    QHash<QWidget*, QMenu*> m_menus;
    bool m_sincronizando = false;
};
