/*
 * Runs a caller's statement in a search dialog and returns one value, confirming by itself when a
 * search leaves exactly one row. Open hands its arguments to abre; aplicaEstilo fits the search
 * bar to the style and leaves in Tag the choice that FormShow uses for the focus. QueryAfterOpen
 * hides ROWID columns after the query opens, and B_LocalizaClick closes the dialog through B_OK.
 */
#include "lookup/C_PesquisaGlobal5.h"

#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {
bool ehRowid(const QString& nome) { return nome.toUpper() == QLatin1String("ROWID"); }
} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaGlobalColunas(QStringLiteral("F_PesquisaGlobal5"),
                               QString::fromUtf8(QT_TRANSLATE_NOOP("TF_PesquisaGlobalBase", "&Localizar")),
                               operadoresGeracao5(),
                               parent)
{
    resize(540, 438);

    B_Localiza = new QToolButton(ToolBar1);
    B_Localiza->setObjectName(QStringLiteral("B_Localiza"));
    B_Localiza->setIcon(quaro::ui::icone(quaro::ui::Icone::Pesquisa));
    B_Localiza->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Localiza->setAutoRaise(true);
    B_Localiza->setFocusPolicy(Qt::NoFocus);
    B_Localiza->setEnabled(false);
    // The returned action is kept because a widget in a toolbar is shown or hidden through its
    // action, not directly.
    m_acaoLocaliza = ToolBar1->insertWidget(ToolBar1->actions().value(0), B_Localiza);

    ligaMenu(this, PopupMenu1);
    ligaMenu(DBGrid1, PopupMenu1);
    ligaMenu(Word_Search, PopupMenu2);
    // Puts the key filter on the widgets that exist at this moment, so it comes after B_Localiza
    // is created.
    ativaAtalhos();

    quaro::ui::connectGuarded(B_Localiza, &QToolButton::clicked, this, [this](bool) { B_LocalizaClick(); });
    // Word_SearchChange
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& texto) { B_Localiza->setEnabled(!texto.isEmpty()); });
    Query->afterOpen = [this](quaro::db::Query&) { QueryAfterOpen(); };
    retranslate_TF_PesquisaGlobal5();
}

void TF_PesquisaGlobal5::retranslate_TF_PesquisaGlobal5()
{
    Localizar1->setText(tr("Localizar"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
}

void TF_PesquisaGlobal5::changeEvent(QEvent* event)
{
    TF_PesquisaGlobalColunas::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate_TF_PesquisaGlobal5();
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField)
{
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

void TF_PesquisaGlobal5::aplicaEstilo(pgStyle Style, int DefaultField, int DefaultOperator)
{
    TF_PesquisaGlobalColunas::aplicaEstilo(Style, DefaultField, DefaultOperator);
    m_acaoLocaliza->setVisible(Style == pgWordSearch);
    if (Style == pgWordSearch) {
        // Runs backwards because removeItem moves the later entries down by one; counting up would
        // skip the entry after a removed one.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ehRowid(ComboBox1->itemData(i).toString())) ComboBox1->removeItem(i);
        Tag = 1;
    } else {
        Tag = 0;
    }
}

void TF_PesquisaGlobal5::FormShow()
{
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen()
{
    for (int i = 0; i < Query->fieldCount(); ++i) {
        const bool esconde = ehRowid(Query->fields(i).fieldName());
        if (DBGrid1->isColumnHidden(i) != esconde) DBGrid1->setColumnHidden(i, esconde);
    }
    // The current cell may lie in a column that was just hidden, so the row is selected again
    // through a visible one.
    mostraLinhaAtual(Query->recNo());
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    pesquisa();
    if (Query->isEmpty()) return;
    Query->first();
    Query->next();
    // With one row next() reaches the end; with two it stands on the second, so the user has to
    // choose and the dialog stays open.
    if (!Query->eof()) {
        Query->first();
        quaro::ui::Abort();
    }
    Query->first();
    B_OK->click();
}
