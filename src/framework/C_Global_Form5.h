#pragma once
// TF_Global_Form5: layout of the suite's simple screens. A white toolbar strip at the top
// (Panel_ToolBar with the spacer Panel_TopToolBar, ToolBar1 and the separator Bevel_Panel)
// and a client area below it for the derived form's content.
#include <QDialog>

class QAction;
class QFrame;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar = nullptr;
    QFrame* Panel_TopToolBar = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QFrame* Panel_Separator_1 = nullptr;

    // Where derived forms put their controls (everything under the toolbar strip).
    QWidget* clientArea() const { return m_client; }

    // A flat toolbar button in the framework's look (bold navy caption, grey when disabled),
    // appended to ToolBar1 or put before `before`. `width` is the least width: the button grows
    // with its caption. Toolbar buttons take no focus, as speed buttons never did.
    QToolButton* addToolButton(const QString& objectName, int width, QAction* before = nullptr);
    QVBoxLayout* clientLayout() const { return m_clientLayout; }

protected:
    void changeEvent(QEvent* event) override;
    // Before the first show the form and its controls take the cached style.
    bool event(QEvent* event) override;

private:
    void retranslate_TF_Global_Form5();
    // Widgets drawn through a style sheet keep the font they had when the sheet was applied: when
    // the form's font changes (a larger application font), their sheets are applied again so
    // that captions, descriptions and toolbar grow with everything else.
    void ReaplicaFolhasDeEstilo();
    bool m_reaplicacaoPendente = false;
    QWidget* m_client = nullptr;
    QVBoxLayout* m_clientLayout = nullptr;
    bool m_styled = false;
};
