#include "parameters/U_Parametros_Materiais.h"

#include "i18n/LangDispatcher.h"

#include <QEvent>

TF_Parametros_Materiais* F_Parametros_Materiais = nullptr;

TF_Parametros_Materiais::TF_Parametros_Materiais(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Parametros_Materiais"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(720, 420);
    // ---- list screen content (grid on Q_Parametros, toolbar, editor) goes here ----
    quaro::i18n::registerForm(this);
    retranslate_TF_Parametros_Materiais();
}

void TF_Parametros_Materiais::retranslate_TF_Parametros_Materiais()
{
    setWindowTitle(tr("Parâmetros do Módulo Suprimentos"));
}

void TF_Parametros_Materiais::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate_TF_Parametros_Materiais();
    QDialog::changeEvent(event);
}
