#pragma once
// The module's error dialog handles every error that ends an action, as after DBSync; it is
// closed as soon as it shows, and what it showed is kept.
#include "module/U_Erro.h"
#include "platform/ui/Guard.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

namespace quaro::test::parametros {

class DialogoDeErro : public QObject {
public:
    DialogoDeErro()
    {
        F_Erro = &m_janela;
        m_janela.installEventFilter(this);
        quaro::ui::setExceptionHandler([](QObject* s, const std::exception& e) { F_Erro->Translate(s, e); });
    }
    ~DialogoDeErro() override
    {
        quaro::ui::setExceptionHandler({});
        F_Erro = nullptr;
    }
    QStringList mostradas;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == &m_janela && e->type() == QEvent::Show)
            QTimer::singleShot(0, &m_janela, [this] {
                mostradas << m_janela.Memo1->toPlainText();
                m_janela.done(QDialog::Accepted);
            });
        return false;
    }

private:
    TF_Erro m_janela;
};

} // namespace quaro::test::parametros
