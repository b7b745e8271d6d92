/*
 * Puts a search button on top of the inherited column search and supplies the comparison operators
 * it offers. Open passes the statement and defaults to the base class's abre, while a click goes
 * to B_PesquisaClick. This class itself handles only the button, the menus, the button's
 * translation and the first focus.
 */
#include "lookup/C_PesquisaGlobal2.h"

#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaGlobalColunas(QStringLiteral("F_PesquisaGlobal2"),
                               QString::fromUtf8(QT_TRANSLATE_NOOP("TF_PesquisaGlobalBase", "&Pesquisar")),
                               {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                QStringLiteral(">="), QStringLiteral("<>")},
                               parent)
{
    resize(705, 440);
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setIcon(quaro::ui::icone(quaro::ui::Icone::Pesquisa));
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The cast is unchecked: the base constructor must have given Panel1 a box layout, otherwise
    // this is undefined behaviour.
    static_cast<QBoxLayout*>(Panel1->layout())->addWidget(B_Pesquisa);

    ligaMenu(this, PopupMenu1);
    ligaMenu(DBGrid1, PopupMenu1);
    ligaMenu(Panel1, PopupMenu2);
    ativaAtalhos();

    quaro::ui::connectGuarded(B_Pesquisa, &QToolButton::clicked, this, [this](bool) { B_PesquisaClick(); });
    // Needs B_Pesquisa to exist, so it comes after the button is created.
    retranslate_TF_PesquisaGlobal2();
}

void TF_PesquisaGlobal2::retranslate_TF_PesquisaGlobal2() { B_Pesquisa->setText(tr("&Pesquisar")); }

void TF_PesquisaGlobal2::changeEvent(QEvent* event)
{
    TF_PesquisaGlobalColunas::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate_TF_PesquisaGlobal2();
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, QString());
}

void TF_PesquisaGlobal2::FormShow()
{
    // isVisibleTo asks whether the edit would show along with the window, so the answer holds even
    // if the window is not yet on screen. With the edit hidden or disabled the grid takes the
    // focus.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) Word_Search->setFocus();
    else DBGrid1->setFocus();
}
