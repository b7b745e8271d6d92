#pragma once
// The Enter-key rule of the framework's forms (single form, record detail form). The form
// sees every key first (key preview) and, for Enter:
//  - focus in a data grid (a QTableView or a widget inside one, e.g. its cell editor): the
//    grid's selected column moves one to the right, from the last back to the first, and the
//    key is left to the grid;
//  - focus in a grouped grid (a QTreeView, or its cell editor): the key is left to the grid,
//    which moves to its next cell;
//  - focus in a memo box (QTextEdit / QPlainTextEdit): nothing, the memo gets the line break;
//  - anywhere else: the key is swallowed and the focus moves to the next control in tab order.
#include <QObject>

class QWidget;
class QTableView;

namespace quaro::framework {

enum class EnterKeyRule {
    GridsAndMemos,   // the rule above
    AlwaysNext       // record list form: Enter always moves to the next control
};

// Installs the rule on a form (for as long as the form lives).
void installEnterKeyRule(QWidget* form, EnterKeyRule rule = EnterKeyRule::GridsAndMemos);

// The steps of the rule, usable on their own.
void focusNextControl(QWidget* from);
void selectNextGridColumn(QTableView* grid);

} // namespace quaro::framework
