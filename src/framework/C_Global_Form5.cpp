/*
 * Lays out the base dialog, a toolbar strip of fixed height over a client area that takes the
 * rest, and keeps its look current. The constructor builds the frame; derived constructors then
 * fill the client area and add toolbar buttons, and the first Polish event styles the whole form.
 * Later changes arrive through changeEvent: a new font queues a refresh of the child style sheets,
 * and a new language rewrites the title of a plain base form.
 */
#include "framework/C_Global_Form5.h"

#include "platform/i18n/LangDispatcher.h"
#include "platform/ui/CachedStyle.h"

#include <QEvent>
#include <QFrame>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    // A module window never ends the host's event loop when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    resize(398, 210);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    // The 37 pixels hold the spacer (5), the toolbar (26) and the bevel (3), 34 in all; the
    // stretch takes the remaining 3. A taller part needs a taller strip.
    Panel_ToolBar->setFixedHeight(37);
    Panel_ToolBar->setAutoFillBackground(true);
    // The selectors name the strip and its toolbar, so the white background does not spread to the
    // buttons inside them.
    Panel_ToolBar->setStyleSheet(QStringLiteral("#Panel_ToolBar, #Panel_ToolBar QToolBar { background: white; border: none; }"));
    auto* bar = new QVBoxLayout(Panel_ToolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);

    Panel_TopToolBar = new QFrame(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(5);
    bar->addWidget(Panel_TopToolBar);

    ToolBar1 = new QToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(26);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    Panel_Separator_1 = new QFrame(ToolBar1);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedSize(1, 26);
    ToolBar1->addWidget(Panel_Separator_1);
    bar->addWidget(ToolBar1);
    bar->addStretch(1);

    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFixedHeight(3);
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    bar->addWidget(Bevel_Panel);
    outer->addWidget(Panel_ToolBar);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_clientLayout = new QVBoxLayout(m_client);
    m_clientLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_client, 1);

    quaro::i18n::registerForm(this);
    retranslate_TF_Global_Form5();
}

void TF_Global_Form5::retranslate_TF_Global_Form5()
{
    setWindowTitle(tr("<Inserir um Título>"));
}

void TF_Global_Form5::changeEvent(QEvent* event)
{
    // Once every widget of the form took the new font (the change reaches them one by one).
    if (event->type() == QEvent::FontChange && !m_reaplicacaoPendente) {
        // While the flag is up, further font changes queue nothing, so several in a row cost one
        // pass.
        m_reaplicacaoPendente = true;
        // With the form as context object, the queued call is dropped if the form is destroyed
        // first.
        QTimer::singleShot(0, this, [this] { ReaplicaFolhasDeEstilo(); });
    }
    // Derived forms set their own caption; only the placeholder follows the language here.
    if (event->type() == QEvent::LanguageChange && metaObject() == &TF_Global_Form5::staticMetaObject)
        retranslate_TF_Global_Form5();
    QDialog::changeEvent(event);
}

void TF_Global_Form5::ReaplicaFolhasDeEstilo()
{
    // Lowered before the sheets are set again, so a font change that arrives during the loop
    // queues a new pass instead of being lost.
    m_reaplicacaoPendente = false;
    // Setting the same text is not a no-op: Qt polishes the widget again, with the current font.
    // The search covers the children, not a sheet set on the form itself.
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->styleSheet().isEmpty()) w->setStyleSheet(w->styleSheet());
}

bool TF_Global_Form5::event(QEvent* event)
{
    // Polished once, before the first show: the derived form's controls all exist by then.
    if (event->type() == QEvent::Polish && !m_styled) {
        // Raised before the style is applied, so a Polish event that applying it may cause does
        // not enter this branch again.
        m_styled = true;
        quaro::ui::CachedStyle::applyTo(this);
    }
    return QDialog::event(event);
}

QToolButton* TF_Global_Form5::addToolButton(const QString& objectName, int width, QAction* before)
{
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(objectName);
    b->setAutoRaise(true);
    b->setMinimumWidth(width);
    b->setFixedHeight(26);
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont f;   // only the weight is the button's own: the size follows the form's font
    f.setBold(true);
    b->setFont(f);
    // A sheet of its own puts the button among the widgets that ReaplicaFolhasDeEstilo refreshes.
    b->setStyleSheet(QStringLiteral("QToolButton { color: navy; } QToolButton:disabled { color: #9aa0a8; }"));
    if (before) ToolBar1->insertWidget(before, b);
    else ToolBar1->addWidget(b);
    return b;
}
