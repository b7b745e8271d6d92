// Users allowed to release divergences of supply purchase invoices (page "Compras" > "Usuários"):
// a per-company list of database users, usable while the record's switch is on. Adds and
// removals are written at once.
#include "parameters/U_Parametros_Materiais_Detalhe.h"

#include "ui_U_Parametros_Materiais_Detalhe_Compras.h"

#include "lookup/C_PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using quaro::db::DataType;
using quaro::db::Query;

namespace {

void releLista(Query* q, const QVariant& empresa)
{
    q->close();
    quaro::db::Param& p = q->paramByName(QStringLiteral("codigo_empresa"));
    p.setValue(empresa);
    p.setDataType(DataType::Float);
    q->open();
}

} // namespace

QMenu* TF_Parametros_Materiais_Detalhe::CriaMenuDaLista(quaro::ui::DBGrid* grade, const QString& nome,
                                                        QToolButton* adiciona, QToolButton* exclui)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(nome);
    const auto item = [menu](const QKeySequence& atalho) {
        QAction* a = menu->addAction(QString());
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        return a;
    };
    QAction* adiciona1 = item(QKeySequence(Qt::Key_Insert));
    QAction* modifica1 = item(QKeySequence(Qt::ALT | Qt::Key_Return));
    QAction* exclui1 = item(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // A stored row is not changed from here, only added or deleted.
    modifica1->setVisible(false);
    modifica1->setEnabled(false);
    grade->addActions({adiciona1, exclui1});
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grade, &QWidget::customContextMenuRequested, menu,
            [menu, grade](const QPoint& p) { menu->popup(grade->viewport()->mapToGlobal(p)); });
    // The buttons take no focus: the grid keeps it while they act on its current row.
    for (QToolButton* b : {adiciona, exclui}) b->setFocusPolicy(Qt::NoFocus);
    connect(adiciona1, &QAction::triggered, adiciona, &QToolButton::click);
    connect(exclui1, &QAction::triggered, exclui, &QToolButton::click);
    return menu;
}

void TF_Parametros_Materiais_Detalhe::CriaUsuarios()
{
    PopupUsuarios = CriaMenuDaLista(Compras->cxGrid1, QStringLiteral("PopupUsuarios"), Compras->b_adiciona_usuario,
                                    Compras->b_exclui_usuario);
    using quaro::ui::connectGuarded;
    connectGuarded(Compras->b_adiciona_usuario, &QToolButton::clicked, this, [this](bool) { b_adiciona_usuarioClick(); });
    connectGuarded(Compras->b_exclui_usuario, &QToolButton::clicked, this, [this](bool) { b_exclui_usuarioClick(); });
    Compras->DBCheckBox6->onChange = [this] { DBCheckBox6Click(); };

    retranslateListas();
}

void TF_Parametros_Materiais_Detalhe::retranslateListas()
{
    Compras->dbgParticipantes->setColumns({{QStringLiteral("VALOR_INICIAL"), tr("Valor Inicial"), 168},
                                           {QStringLiteral("VALOR_FINAL"), tr("Valor Final"), 168},
                                           {QStringLiteral("QUANTIDADE_PARTICIPANTE"), tr("Quantidade Participantes"), 168}});
    Compras->cxGrid1->setColumns({{QStringLiteral("USUARIO"), tr("Usuário")}});
    for (QMenu* menu : {PopupParticipantes, PopupUsuarios}) {
        const QList<QAction*> itens = menu->actions();
        itens[0]->setText(tr("&Adiciona"));
        itens[1]->setText(tr("&Modifica"));
        itens[2]->setText(tr("&Exclui"));
    }
}

void TF_Parametros_Materiais_Detalhe::DBCheckBox6Click()
{
    const bool permite = Compras->DBCheckBox6->isChecked();
    Compras->b_adiciona_usuario->setEnabled(permite);
    Compras->b_exclui_usuario->setEnabled(permite);
    Compras->cxGrid1->setEnabled(permite);
    const QList<QAction*> itens = PopupUsuarios->actions();
    itens[0]->setEnabled(permite);
    itens[2]->setEnabled(permite);
}

void TF_Parametros_Materiais_Detalhe::GravaRegistroAntesDaLista()
{
    if (!MainTable || (MainTable->state() != Query::State::Edit && MainTable->state() != Query::State::Insert)) return;
    GravaDoUsuario();    // a refusal ends the caller's action here
    Altera();
}

void TF_Parametros_Materiais_Detalhe::b_adiciona_usuarioClick()
{
    // The company's parameter record exists before users are attached to the company.
    GravaRegistroAntesDaLista();
    const QVariant empresa = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();

    // The database users holding the suite's role, read from the server's catalog, less the ones
    // the company already lists. Role names are lower case: the search text is compared upper case.
    F_PesquisaGlobal->Query->setSql({
        // Logins are told apart by their names: the role's internal number means nothing to a user.
        QStringLiteral("SELECT /*PRG #4773*/ u.name \"Usuário\" "),
        QStringLiteral("   FROM quaro.usuarios_quaro u "),
        QStringLiteral("  WHERE u.name NOT IN ( SELECT usuario FROM quaro_mat.parametro_materiais_usuario_cp "),
        QStringLiteral("                         WHERE codigo_empresa = :codigo_empresa ) "),
        QStringLiteral("    AND upper(u.name) like :WordSearch")});
    quaro::db::Param& p = F_PesquisaGlobal->Query->paramByName(QStringLiteral("codigo_empresa"));
    p.setValue(empresa);
    p.setDataType(DataType::Float);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant usuario = F_PesquisaGlobal->Open();
    if (usuario.isNull()) return;

    Query insere;
    insere.setDatabaseName(QStringLiteral("Data_Base"));
    insere.setSql({QStringLiteral("insert into quaro_mat.parametro_materiais_usuario_cp "),
                   QStringLiteral("(ID_PARAMETRO_MATERIAIS_USUARIO, USUARIO, CODIGO_EMPRESA)"),
                   QStringLiteral("values "),
                   QStringLiteral("(nextval('QUARO_MAT.SQ_PARAMETRO_MATERIAIS_USUARIO'), :USUARIO, :CODIGO_EMPRESA)")});
    insere.paramByName(QStringLiteral("USUARIO")).setAsString(usuario.toString());
    insere.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    insere.paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(DataType::Float);
    // Read again also when the write is refused (another user may have changed the list meanwhile).
    EscreveLista(*Q_Compras_Usuarios, [&insere] { insere.execSQL(); }, [this, &empresa] { releLista(Q_Compras_Usuarios, empresa); });
    releLista(Q_Compras_Usuarios, empresa);
}

void TF_Parametros_Materiais_Detalhe::b_exclui_usuarioClick()
{
    if (!quaro::ui::pergunta(tr("Deseja excluir registro?"))) return;
    const QVariant id = Q_Compras_Usuarios->active() && !Q_Compras_Usuarios->isEmpty()
                            ? Q_Compras_Usuarios->fieldByName(QStringLiteral("ID_PARAMETRO_MATERIAIS_USUARIO")).value()
                            : QVariant();
    Query exclui;
    exclui.setDatabaseName(QStringLiteral("Data_Base"));
    exclui.setSql({QStringLiteral("DELETE FROM quaro_mat.parametro_materiais_usuario_cp "),
                   QStringLiteral(" WHERE ID_PARAMETRO_MATERIAIS_USUARIO = :ID_PARAMETRO_MATERIAIS_USUARIO")});
    exclui.paramByName(QStringLiteral("ID_PARAMETRO_MATERIAIS_USUARIO")).setValue(id);
    exclui.paramByName(QStringLiteral("ID_PARAMETRO_MATERIAIS_USUARIO")).setDataType(DataType::Float);
    const QVariant empresa = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    EscreveLista(*Q_Compras_Usuarios, [&exclui] { exclui.execSQL(); }, [this, &empresa] { releLista(Q_Compras_Usuarios, empresa); });
    releLista(Q_Compras_Usuarios, empresa);
}
