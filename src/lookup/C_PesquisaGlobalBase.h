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

// Text as an SQL string literal: in single quotes, every single quote doubled.
QString literalSql(const QString& value);
// Name as a quoted identifier: in double quotes, every double quote doubled.
QString identificadorSql(const QString& name);
// Makes the wildcards of a LIKE pattern literal (backslash is the escape character).
QString escapaLike(const QString& value);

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
    // one takes the room that is left.
    void ajustaColunas();
    void mostraOrdem();

    QString m_pesquisar1;            // Pesquisar1's caption (Portuguese source text)
    QString m_campoOrdem;            // field of the last title click, empty: none
    Qt::SortOrder m_ordem = Qt::AscendingOrder;

    QVBoxLayout* m_corpo = nullptr;
    QHash<QWidget*, QMenu*> m_menus;
    bool m_sincronizando = false;
};
