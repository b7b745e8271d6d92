#include "parameters/U_Parametros_Materiais_Detalhe.h"

#include "platform/i18n/LangDispatcher.h"

#include <QEvent>
#include <QFont>
#include <QTabWidget>
#include <QVBoxLayout>

TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe = nullptr;

TF_Parametros_Materiais_Detalhe::TF_Parametros_Materiais_Detalhe(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Parametros_Materiais_Detalhe"));
    resize(860, 677);
    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    QFont negrito = PageControl1->font();
    negrito.setBold(true);
    PageControl1->setFont(negrito);
    clientLayout()->addWidget(PageControl1, 1);
    quaro::i18n::registerForm(this);
    retranslate_TF_Parametros_Materiais_Detalhe();
}

TF_Parametros_Materiais_Detalhe::~TF_Parametros_Materiais_Detalhe()
{
    if (F_Parametros_Materiais_Detalhe == this) F_Parametros_Materiais_Detalhe = nullptr;
}

void TF_Parametros_Materiais_Detalhe::retranslate_TF_Parametros_Materiais_Detalhe()
{
    setWindowTitle(tr("Detalhes de Parâmetros do Módulo Suprimentos"));
}

void TF_Parametros_Materiais_Detalhe::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate_TF_Parametros_Materiais_Detalhe();
    TF_DetailGrid2::changeEvent(event);
}
