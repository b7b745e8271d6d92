/*
 * Builds the simple screen on the base form: the constructor adds the exit button, hangs Esc on a
 * popup menu, installs the Enter-key rule and sets the captions. Esc, the menu entry and the
 * button share one path, which ends in B_SairClick and closes the window. Buttons added later go
 * through this class's addToolButton, which inserts them ahead of the exit button by means of its
 * recorded toolbar action.
 */
#include "framework/C_Form5.h"

#include "framework/EnterKey.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

using quaro::ui::connectGuarded;

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    B_Sair = TF_Global_Form5::addToolButton(QStringLiteral("B_Sair"), 65);
    B_Sair->setIcon(quaro::ui::icone(quaro::ui::Icone::Sair));
    // The base call has just appended B_Sair, so the last action is the one that holds it. Read
    // after another button was appended, it would name the wrong place.
    m_acaoSair = ToolBar1->actions().constLast();
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });

    // Esc belongs to the form's popup menu, so a control with a menu of its own using the
    // same shortcut takes precedence, as in the rest of the suite.
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QString());
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1); // a menu that is never shown does not fire shortcuts by itself
    connectGuarded(Sair1, &QAction::triggered, this, [this](bool) { Sair1Click(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu3->popup(mapToGlobal(p)); });

    quaro::framework::installEnterKeyRule(this);
    retranslate_TF_Single_Form5();
}

QToolButton* TF_Single_Form5::addToolButton(const QString& objectName, int width)
{
    return TF_Global_Form5::addToolButton(objectName, width, m_acaoSair);
}

void TF_Single_Form5::B_SairClick() { close(); }

// Going through the button keeps Esc and the menu entry in step with its state: click() does
// nothing while B_Sair is disabled.
void TF_Single_Form5::Sair1Click() { B_Sair->click(); }

void TF_Single_Form5::retranslate_TF_Single_Form5()
{
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate_TF_Single_Form5();
    TF_Global_Form5::changeEvent(event);
}
