#pragma once
// TF_Single_Form5: the simple screen with an Exit button (B_Sair), Esc through the form's
// popup menu (PopupMenu3 / Sair1) and the framework's Enter-key rule (EnterKey.h).
#include "framework/C_Global_Form5.h"

class QAction;
class QMenu;
class QToolButton;

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

    // Toolbar button in the framework's look, put before B_Sair: Exit stays the last button.
    QToolButton* addToolButton(const QString& objectName, int width = 65);

protected:
    virtual void B_SairClick();
    virtual void Sair1Click();
    void changeEvent(QEvent* event) override;

private:
    void retranslate_TF_Single_Form5();
    QAction* m_acaoSair = nullptr;   // B_Sair's place on the toolbar
};
