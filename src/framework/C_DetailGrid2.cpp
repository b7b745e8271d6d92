#include "framework/C_DetailGrid2.h"

#include "framework/EnterKey.h"
#include "framework/Permissoes.h"
#include "session/U_Rotinas_Sessao.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
#include "platform/db/Values.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataAwareControl.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

using quaro::db::Query;
using quaro::ui::connectGuarded;
using quaro::ui::guard;

namespace {
bool editando(const Query* q)
{
    return q && (q->state() == Query::State::Edit || q->state() == Query::State::Insert);
}

// The apply found the row no longer as it was read: another user changed or deleted it.
bool alteradoPorOutroUsuario(const quaro::db::DatabaseError& e)
{
    return e.sqlState().isEmpty()
        && e.message() == QCoreApplication::translate("quaro::db::Query", "O registro foi alterado ou excluído por outro usuário.");
}
} // namespace

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid2"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(535, 245);

    B_Novo = addToolButton(QStringLiteral("B_Novo"));
    B_Grava = addToolButton(QStringLiteral("B_Grava"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"));
    B_Novo->setIcon(quaro::ui::icone(quaro::ui::Icone::Novo));
    B_Grava->setIcon(quaro::ui::icone(quaro::ui::Icone::Grava));
    B_Sair->setIcon(quaro::ui::icone(quaro::ui::Icone::Sair));
    connectGuarded(B_Novo, &QToolButton::clicked, this, [this](bool) { B_NovoClick(); });
    connectGuarded(B_Grava, &QToolButton::clicked, this, [this](bool) { B_GravaClick(); });
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });

    auto item = [this](QMenu* menu, const char* name, const QKeySequence& shortcut) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(shortcut);
        return a;
    };
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = item(PopupMenu1, "Novo1", QKeySequence(Qt::Key_Insert));
    Grava1 = item(PopupMenu1, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = item(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape));
    for (QAction* a : {Novo1, Grava1, Sair1}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);   // a menu that is never shown does not fire shortcuts by itself
    }
    connectGuarded(Novo1, &QAction::triggered, this, [this](bool) { Novo1Click(); });
    connectGuarded(Grava1, &QAction::triggered, this, [this](bool) { Grava1Click(); });
    connectGuarded(Sair1, &QAction::triggered, this, [this](bool) { Sair1Click(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    // Attached by derived forms to their sub-lists; the shortcuts then belong to that list.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = item(PopupMenu2, "Adiciona1", QKeySequence(Qt::Key_Insert));
    Modifica1 = item(PopupMenu2, "Modifica1", QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = item(PopupMenu2, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction* a : {Adiciona1, Modifica1, Exclui1}) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    quaro::framework::installEnterKeyRule(this);
    retranslate_TF_DetailGrid2();
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

void TF_DetailGrid2::retranslate_TF_DetailGrid2()
{
    // The hints name the keys that do the same (the menu items' shortcuts).
    const auto dica = [](const QString& texto, const QAction* a) {
        return texto + QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')');
    };
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(dica(tr("Grava e insere um novo registro"), Novo1));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(dica(tr("Grava e fecha a tela"), Grava1));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(dica(tr("Fechar a tela"), Sair1));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

void TF_DetailGrid2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate_TF_DetailGrid2();
    TF_Global_Form5::changeEvent(event);
}

// --- opening routines ----------------------------------------------------------------------------

void TF_DetailGrid2::LePermissoes()
{
    const quaro::framework::TPermissoes p = quaro::framework::LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

void TF_DetailGrid2::IniciaLeituraDaAbertura(Query* MTable)
{
    quaro::db::Connection* c = nullptr;
    try {
        if (MTable) c = MTable->connection();
    } catch (const quaro::db::DatabaseError&) {
        // no connection of that name: nothing to share
    }
    m_leituraDaAbertura = std::make_unique<quaro::db::ReadBatch>(c);
}

void TF_DetailGrid2::NovoRegistro(Query* MTable)
{
    IniciaLeituraDaAbertura(MTable);
    const auto fim = qScopeGuard([this] { m_leituraDaAbertura.reset(); });
    LePermissoes();
    DevolveEstados();
    MainTable = MTable;
    SaveObjectsNow = false;
    m_modo = Modo::Insercao;
    NovoOuDesfaz();
    mostraModal();
    FimDoModal();
}

void TF_DetailGrid2::NovoOuDesfaz()
{
    // A new record whose opening failed (the new-record or after-insert handler, a derived
    // Novo) is dropped: no blank row stays behind in the list.
    try {
        Novo();
    } catch (...) {
        if (MainTable && MainTable->state() == Query::State::Insert) MainTable->cancel();
        throw;
    }
}

void TF_DetailGrid2::AlteraRegistro(Query* MTable)
{
    MainTable = MTable;
    IniciaLeituraDaAbertura(MTable);
    const auto fim = qScopeGuard([this] { m_leituraDaAbertura.reset(); });
    LePermissoes();
    DevolveEstados();
    // Without update permission the coming activation locks the form into a view.
    SaveObjectsNow = NO_Update;
    m_modo = NO_Update ? Modo::Visualizacao : Modo::Edicao;
    Altera();
    mostraModal();
    FimDoModal();
}

void TF_DetailGrid2::ConsultaRegistro(Query* MTable)
{
    MainTable = MTable;
    IniciaLeituraDaAbertura(MTable);
    const auto fim = qScopeGuard([this] { m_leituraDaAbertura.reset(); });
    DevolveEstados();
    SaveObjectsNow = false;
    m_modo = Modo::Consulta;
    struct Estado { QObject* o; bool enabled; };
    const QList<Estado> antes{{B_Grava, B_Grava->isEnabled()}, {B_Novo, B_Novo->isEnabled()},
                              {Grava1, Grava1->isEnabled()}, {Novo1, Novo1->isEnabled()}};
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    mostraModal();
    B_Grava->setEnabled(antes[0].enabled);
    B_Novo->setEnabled(antes[1].enabled);
    Grava1->setEnabled(antes[2].enabled);
    Novo1->setEnabled(antes[3].enabled);
    // Whatever was typed in a consultation is not kept.
    FimDoModal();
}

void TF_DetailGrid2::ExcluiRegistro(Query* MTable)
{
    if (!quaro::ui::pergunta(tr("Deseja excluir registro?"))) return;
    MainTable = MTable;
    quaro::db::TransactionGuard transacao(*MainTable->connection());
    try {
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        OnCommit(true);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        Cancela();   // the deleted row comes back
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid2::mostraModal() { exec(); }

void TF_DetailGrid2::FimDoModal()
{
    if (editando(MainTable)) MainTable->cancel();
}

// --- record routines -----------------------------------------------------------------------------

void TF_DetailGrid2::Novo() { MainTable->insert(); }

void TF_DetailGrid2::Altera() { MainTable->edit(); }

void TF_DetailGrid2::Cancela()
{
    if (MainTable) MainTable->cancelUpdates();
    OnCancel();
}

void TF_DetailGrid2::Grava()
{
    ExecutaOnExit();
    quaro::db::TransactionGuard transacao(*MainTable->connection());
    try {
        MainTable->post();   // the before-post validation runs here
        MainTable->applyUpdates();
        OnCommit(false);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        // Back into edit state so the user can correct the row; the original error is the one
        // that matters.
        try { Altera(); } catch (...) {}
        throw;
    }
    Gravado();
}

void TF_DetailGrid2::Gravado()
{
    MainTable->commitUpdates();
    OnGravado();
}

void TF_DetailGrid2::ExecutaOnExit()
{
    // A save from a toolbar button or a shortcut does not move the focus: the edit being typed
    // in writes its text and runs its exit validation now, once (leaving it later does not run
    // the validation again unless the value changes).
    quaro::ui::DataAwareControl* c = quaro::ui::DataAwareControl::focused(this);
    if (c && qobject_cast<quaro::ui::DBEdit*>(c->widget())) c->commitEdit();
}

// --- events --------------------------------------------------------------------------------------

void TF_DetailGrid2::FormShow()
{
    try {
        if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
            FirstTabField->setFocus(Qt::OtherFocusReason);
    } catch (...) {
    }
}

void TF_DetailGrid2::showEvent(QShowEvent* event)
{
    TF_Global_Form5::showEvent(event);
    if (event->spontaneous()) return;
    if (!m_showHandlerDetached) guard(this, [this] { FormShow(); });
    FormActivate();
    GuardaEstadoDaAbertura();
    m_leituraDaAbertura.reset();   // the opening is over: its read transaction ends
}

bool TF_DetailGrid2::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return TF_Global_Form5::event(event);
}

void TF_DetailGrid2::FormActivate()
{
    if (!SaveObjectsNow) return;
    SaveObjectsNow = false;
    raise();
    activateWindow();
    m_showHandlerDetached = true;
    m_saved.clear();
    // Only plain tool buttons, menu items and data grids are locked; derived kinds, edits,
    // check boxes and other controls keep their state.
    for (QToolButton* b : findChildren<QToolButton*>()) {
        if (b->metaObject() != &QToolButton::staticMetaObject || b == B_Sair) continue;
        if (qobject_cast<QTabBar*>(b->parentWidget())) continue;   // a page control's own arrows
        m_saved.append({b, QStringLiteral("TSpeedButton"), b->isEnabled(), false});
        b->setEnabled(false);
    }
    for (QMenu* m : findChildren<QMenu*>()) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || a == Sair1) continue;
            m_saved.append({a, QStringLiteral("TMenuItem"), a->isEnabled(), false});
            a->setEnabled(false);
        }
    }
    for (quaro::ui::DBGrid* g : findChildren<quaro::ui::DBGrid*>()) {
        if (g->metaObject() != &quaro::ui::DBGrid::staticMetaObject) continue;
        m_saved.append({g, QStringLiteral("TDBGrid"), false, g->readOnly()});
        g->setReadOnly(true);
    }
}

void TF_DetailGrid2::DevolveEstados()
{
    if (!m_showHandlerDetached && m_saved.isEmpty()) return;
    m_showHandlerDetached = false;
    for (const TSavedObject& s : m_saved) {
        if (!s.SavedObject) continue;
        if (s.SavedClass == QLatin1String("TSpeedButton")) {
            if (auto* b = qobject_cast<QToolButton*>(s.SavedObject.data())) b->setEnabled(s.Enabled);
        } else if (s.SavedClass == QLatin1String("TMenuItem")) {
            if (auto* a = qobject_cast<QAction*>(s.SavedObject.data())) a->setEnabled(s.Enabled);
        } else if (s.SavedClass == QLatin1String("TDBGrid")) {
            if (auto* g = qobject_cast<quaro::ui::DBGrid*>(s.SavedObject.data())) g->setReadOnly(s.ReadOnly);
        }
    }
    m_saved.clear();
}

void TF_DetailGrid2::B_NovoClick()
{
    GravaDoUsuario();
    NovoOuDesfaz();
    if (!m_showHandlerDetached) FormShow();
    GuardaEstadoDaAbertura();
}

void TF_DetailGrid2::B_GravaClick()
{
    GravaDoUsuario();
    close();
}

void TF_DetailGrid2::GravaDoUsuario()
{
    try {
        Grava();
    } catch (const quaro::db::DatabaseError& e) {
        if (!alteradoPorOutroUsuario(e)) throw;
        // The save was undone and the typed values are still in the row: the user chooses between
        // them and what the other user stored.
        if (!quaro::ui::pergunta(e.message() + QStringLiteral("\n\n")
                                 + tr("Deseja ler o registro novamente? O que foi digitado será descartado.")))
            quaro::ui::Abort();
        if (!RelerRegistro()) {
            quaro::ui::informa(tr("O registro não existe mais: outro usuário o excluiu."));
            close();
        }
        quaro::ui::Abort();
    }
}

QStringList TF_DetailGrid2::CamposChave() const
{
    if (!MainTable || MainTable->fieldCount() == 0) return {};
    return {MainTable->fields(0).fieldName()};
}

bool TF_DetailGrid2::RelerRegistro()
{
    const QStringList chaves = CamposChave();
    QVariantList valores;
    for (const QString& c : chaves) {
        const quaro::db::Field& f = MainTable->fieldByName(c);
        valores << (f.oldValue().isNull() ? f.value() : f.oldValue());
    }
    MainTable->cancelUpdates();
    MainTable->close();
    MainTable->open();
    if (chaves.isEmpty() || !MainTable->locate(chaves.join(QLatin1Char(';')), valores)) return false;
    Altera();
    if (!m_showHandlerDetached) FormShow();
    GuardaEstadoDaAbertura();
    return true;
}

void TF_DetailGrid2::GuardaEstadoDaAbertura()
{
    m_estadoDaAbertura.clear();
    if (!MainTable || MainTable->state() != Query::State::Edit) return;
    for (int i = 0; i < MainTable->fieldCount(); ++i) m_estadoDaAbertura << MainTable->fields(i).value();
}

bool TF_DetailGrid2::AlteradoDesdeAAbertura() const
{
    for (int i = 0; i < MainTable->fieldCount(); ++i) {
        const quaro::db::Field& f = MainTable->fields(i);
        if (f.isBlob()) {
            if (f.modified()) return true;
            continue;
        }
        if (!f.differsFromStored()) continue;
        if (i >= m_estadoDaAbertura.size() || !quaro::db::sameValue(f.dataType(), f.value(), m_estadoDaAbertura[i]))
            return true;
    }
    return false;
}

void TF_DetailGrid2::B_SairClick() { close(); }

bool TF_DetailGrid2::PerguntaAoFechar() const
{
    // A view or a consultation is never saved: whatever was typed is dropped at the end.
    if (!MainTable || m_modo == Modo::Visualizacao || m_modo == Modo::Consulta) return false;
    if (!MainTable->cachedUpdates()) return false;
    if (MainTable->updatesPending()) return true;
    if (MainTable->state() == Query::State::Edit && !m_estadoDaAbertura.isEmpty()) return AlteradoDesdeAAbertura();
    return RegistroModificado(MainTable);
}

void TF_DetailGrid2::closeEvent(QCloseEvent* event)
{
    bool fecha = true;
    guard(this, [&] {
        // What is still being typed counts as a change (written without its exit validation,
        // which runs if the user chooses to save).
        if (m_modo != Modo::Visualizacao && m_modo != Modo::Consulta)
            if (quaro::ui::DataAwareControl* c = quaro::ui::DataAwareControl::focused(this)) c->updateRecord();
        if (!PerguntaAoFechar()) return;
        fecha = false;
        switch (quaro::ui::dialogs().question(tr("Dados alterados. Deseja gravar o registro?"), QString())) {
        case quaro::ui::Answer::Yes:
            GravaDoUsuario();   // a failure is shown and the form stays open
            fecha = true;
            break;
        case quaro::ui::Answer::No:
            Cancela();
            fecha = true;
            break;
        default:
            break;   // Cancel: the form stays open with what was typed
        }
    });
    if (!fecha) {
        event->ignore();
        return;
    }
    m_closing = true;
    TF_Global_Form5::closeEvent(event);
    m_closing = false;
}

void TF_DetailGrid2::reject()
{
    if (m_closing) TF_Global_Form5::reject();
    else close();
}
