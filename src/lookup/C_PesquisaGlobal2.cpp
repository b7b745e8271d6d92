#include "lookup/C_PesquisaGlobal2.h"

#include "platform/ui/Guard.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaGlobalColunas(QStringLiteral("F_PesquisaGlobal2"), QStringLiteral("&Pesquisar"),
                               {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                QStringLiteral(">="), QStringLiteral("<>")},
                               parent)
{
    resize(705, 440);
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("&Pesquisar"));
    static_cast<QBoxLayout*>(Panel1->layout())->addWidget(B_Pesquisa);

    ligaMenu(this, PopupMenu1);
    ligaMenu(DBGrid1, PopupMenu1);
    ligaMenu(Panel1, PopupMenu2);
    ativaAtalhos();

    quaro::ui::connectGuarded(B_Pesquisa, &QToolButton::clicked, this, [this](bool) { B_PesquisaClick(); });
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    return abre(SQL, ResultField, DefaultField, DefaultOperator, Style, QString());
}

void TF_PesquisaGlobal2::FormShow()
{
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) Word_Search->setFocus();
    else DBGrid1->setFocus();
}
