#include "framework/C_EntryGrid2.h"
#include <QCoreApplication>

#include "framework/EnterKey.h"
#include "framework/FiltroGlobalIntf.h"
#include "framework/ListagemIntf.h"
#include "framework/Permissoes.h"
#include "platform/db/Query.h"
#include "platform/db/SqlComposicao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <stdexcept>

using quaro::db::Query;
using quaro::ui::connectGuarded;
using quaro::ui::DBGrid;
using quaro::ui::guard;

namespace quaro::framework {

namespace {
FabricaFiltroGlobal& fabricaFiltro()
{
    static FabricaFiltroGlobal f;
    return f;
}
ImprimeListagem& impressora()
{
    static ImprimeListagem i;
    return i;
}
} // namespace

void setFabricaFiltroGlobal(FabricaFiltroGlobal fabrica) { fabricaFiltro() = std::move(fabrica); }

std::unique_ptr<TFiltroGlobalIntf> CriaFiltroGlobal()
{
    if (!fabricaFiltro()) throw std::logic_error(
        QCoreApplication::translate("TF_EntryGrid2", "O filtro não está disponível neste módulo.").toStdString());
    return fabricaFiltro()();
}

void setImprimeListagem(ImprimeListagem imprime) { impressora() = std::move(imprime); }
const ImprimeListagem& imprimeListagem() { return impressora(); }

} // namespace quaro::framework

using namespace quaro::framework;

namespace sql = quaro::db::sql;

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    resize(630, 341);

    B_Novo = addToolButton(QStringLiteral("B_Novo"), 67);
    B_Altera = addToolButton(QStringLiteral("B_Altera"), 67);
    B_Exclui = addToolButton(QStringLiteral("B_Exclui"), 67);
    auto* ToolButton5 = new QWidget(ToolBar1);
    ToolButton5->setObjectName(QStringLiteral("ToolButton5"));
    ToolButton5->setFixedSize(8, 26);
    ToolBar1->addWidget(ToolButton5);
    B_Filtro = addToolButton(QStringLiteral("B_Filtro"), 67);
    B_Print = addToolButton(QStringLiteral("B_Print"), 67);
    B_Print->setEnabled(false);
    auto* ToolButton6 = new QWidget(ToolBar1);
    ToolButton6->setObjectName(QStringLiteral("ToolButton6"));
    ToolButton6->setFixedSize(8, 26);
    ToolBar1->addWidget(ToolButton6);
    B_Sair = addToolButton(QStringLiteral("B_Sair"), 67);
    using quaro::ui::Icone;
    B_Novo->setIcon(quaro::ui::icone(Icone::Novo));
    B_Altera->setIcon(quaro::ui::icone(Icone::Altera));
    B_Exclui->setIcon(quaro::ui::icone(Icone::Exclui));
    B_Filtro->setIcon(quaro::ui::icone(Icone::Filtro));
    B_Print->setIcon(quaro::ui::icone(Icone::Imprime));
    B_Sair->setIcon(quaro::ui::icone(Icone::Sair));

    connectGuarded(B_Novo, &QToolButton::clicked, this, [this](bool) { B_NovoClick(); });
    connectGuarded(B_Altera, &QToolButton::clicked, this, [this](bool) { B_AlteraClick(); });
    connectGuarded(B_Exclui, &QToolButton::clicked, this, [this](bool) { B_ExcluiClick(); });
    connectGuarded(B_Filtro, &QToolButton::clicked, this, [this](bool) { B_FiltroClick(); });
    connectGuarded(B_Print, &QToolButton::clicked, this, [this](bool) { B_PrintClick(); });
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });

    // The menu items run the actions themselves, whatever the buttons' state.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = item("Novo1", QKeySequence(Qt::Key_Insert));
    Altera1 = item("Altera1", QKeySequence(Qt::ALT | Qt::Key_Return));
    Altera1->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
    Exclui1 = item("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Filtro1 = item("Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = item("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Sair1 = item("Sair1", QKeySequence(Qt::ALT | Qt::Key_F4));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Permisses1 = item("Permisses1", QKeySequence());
    connectGuarded(Novo1, &QAction::triggered, this, [this](bool) { Novo1Click(); });
    connectGuarded(Altera1, &QAction::triggered, this, [this](bool) { Altera1Click(); });
    connectGuarded(Exclui1, &QAction::triggered, this, [this](bool) { Exclui1Click(); });
    connectGuarded(Filtro1, &QAction::triggered, this, [this](bool) { Filtro1Click(); });
    connectGuarded(Imprime1, &QAction::triggered, this, [this](bool) { Imprime1Click(); });
    connectGuarded(Sair1, &QAction::triggered, this, [this](bool) { Sair1Click(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    installEnterKeyRule(this, EnterKeyRule::AlwaysNext);
    retranslate_TF_EntryGrid2();
}

TF_EntryGrid2::~TF_EntryGrid2()
{
    if (MainTable) MainTable->close();
}

QAction* TF_EntryGrid2::item(const char* name, const QKeySequence& shortcut)
{
    QAction* a = PopupMenu1->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);   // shortcuts of a menu that is never shown belong to the form
    return a;
}

void TF_EntryGrid2::retranslate_TF_EntryGrid2()
{
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    textosAltera();
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Novo1->setText(tr("&Novo"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
    Permisses1->setText(tr("Permissões"));
}

void TF_EntryGrid2::textosAltera()
{
    // Without update permission the same action opens the row for viewing, and says so.
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Altera->setToolTip(NO_Update ? tr("Visualiza o registro corrente") : tr("Altera o registro corrente"));
    Altera1->setText(B_Altera->text());
}

void TF_EntryGrid2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate_TF_EntryGrid2();
    TF_Global_Form5::changeEvent(event);
}

void TF_EntryGrid2::showEvent(QShowEvent* event)
{
    TF_Global_Form5::showEvent(event);
    if (!event->spontaneous()) guard(this, [this] { FormShow(); });
}

void TF_EntryGrid2::FormShow()
{
    if (!MainTableFiltro) SetMaintableFiltro(MainTable);
    if (MainTableFiltro) SQL_INICIAL_Filtro = TextoSQL(MainTableFiltro->sql());

    const TPermissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    textosAltera();
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());

    if (MainTable && !MainTable->active()) MainTable->open();

    // The list opens ready for the keyboard: arrows move through the rows at once.
    QAbstractItemView* grade = Grid ? static_cast<QAbstractItemView*>(Grid.data()) : nullptr;
    if (!grade) grade = clientArea()->findChild<QAbstractItemView*>();
    if (grade && grade->isEnabled()) grade->setFocus(Qt::OtherFocusReason);
}

void TF_EntryGrid2::SetMaintableFiltro(Query* Query) { MainTableFiltro = Query; }

void TF_EntryGrid2::B_SairClick() { close(); }

void TF_EntryGrid2::B_FiltroClick() { Filtra(false, nullptr); }

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) { Filtra(true, &Condicao); }

void TF_EntryGrid2::Filtra(bool Oculto, const QString* Condicao)
{
    Query* q = MainTableFiltro ? MainTableFiltro.data() : MainTable.data();
    if (!q) throw std::logic_error("TF_EntryGrid2: MainTable is not set");
    const QString T0 = TextoSQL(q->sql());

    QString R, C, O, E;
    quaro::db::Params parametros;
    {
        std::unique_ptr<TFiltroGlobalIntf> filtro = CriaFiltroGlobal();
        filtro->setSQL_MAINTABLE(SQL_INICIAL_Filtro);
        filtro->setCriterio(ULTIMO_CRITERIO_Filtro);
        filtro->setCONDICAO_EXTRA(Condicao ? *Condicao : ULTIMA_CONDICAO_EXTRA);
        filtro->setOrdenacao(ULTIMO_ORDER_BY_Filtro);
        filtro->setTela(objectName());
        R = filtro->Filtro(*q, Oculto);
        parametros = filtro->parametros();
        C = filtro->criterio();
        O = filtro->ordenacao();
        E = filtro->CONDICAO_EXTRA();
    }
    // A cancelled dialog hands back the statement as it was; a confirmed one always re-runs.
    const QLocale locale;
    if (locale.toLower(R) == locale.toLower(T0)) return;

    ULTIMO_CRITERIO_Filtro = C;
    ULTIMO_ORDER_BY_Filtro = O;
    // The dialog hands back the condition it was given, or the one a named filter picked in it
    // was saved with: the list keeps it with the criterion, so no later filter applies it in part.
    ULTIMA_CONDICAO_EXTRA = E;

    quaro::ui::WaitCursor espera;
    q->setSql(QStringList{R});
    q->setParams(parametros);
    q->open();
}

void TF_EntryGrid2::LigaCliqueTitulo(DBGrid* grid)
{
    QPointer<DBGrid> g(grid);
    connectGuarded(grid, &DBGrid::titleClick, this, [this, g](int column, const QString&) {
        if (g) OnCliqueTitulo(g, column);
    });
}

void TF_EntryGrid2::OnCliqueTitulo(DBGrid* grid, int column)
{
    quaro::ui::WaitCursor espera;
    const QString F = grid->columnFieldName(column);
    Query* Q = grid->dataSet();
    if (!Q || F.isEmpty()) return;

    const sql::Ordem ordem = sql::Ordem::alternada(Q->sql().join(QLatin1Char('\n')), F);
    Q->setSql(sql::ordenaNoMarcador(Q->sql(), ordem));
    Q->open();
    grid->setSortColumn(F, ordem.direcao == sql::Direcao::Desc ? Qt::DescendingOrder : Qt::AscendingOrder);

    // The next filter dialog starts from the column the user sorted by.
    if (Q == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = sql::identificador(F);
}

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica)
{
    if (!MainTable || !MainTable->active() || MainTable->recNo() < 0) return;
    quaro::db::Query Q;
    Q.setDatabaseName(QStringLiteral("Data_Base"));
    // PostgreSQL wants an alias for a sub-select.
    Q.setSql(QStringList{QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" ) X"),
                         QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica")});
    const quaro::db::Field& chave = MainTable->fieldByName(pChaveUnica);
    for (quaro::db::Param& p : Q.params()) {
        if (p.name().compare(QStringLiteral("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            p.setDataType(chave.dataType());
            p.setValue(chave.value());
            p.setDataType(chave.dataType());
        } else if (const quaro::db::Param* origem = MainTable->params().findParam(p.name())) {
            p = *origem;
        }
    }
    Q.open();
    if (Q.isEmpty()) return;
    // The row takes the stored values as its own: no statement runs and the dataset's other
    // cached changes stay as they are.
    QVariantList valores;
    for (int i = 0; i < Q.fieldCount(); ++i) valores << Q.fields(i).value();
    MainTable->refreshCurrentRow(valores);
}

void TF_EntryGrid2::B_PrintClick()
{
    TipoGridListagem tipo;
    QAbstractItemView* view = nullptr;
    if (Grid) { tipo = TipoGridListagem::Grid; view = Grid; }
    else if (cxGridTV) { tipo = TipoGridListagem::TableView; view = cxGridTV; }
    else if (cxGridBandTV) { tipo = TipoGridListagem::BandedView; view = cxGridBandTV; }
    else return;
    const ImprimeListagem& imprime = imprimeListagem();
    if (!imprime) throw std::logic_error(tr("A listagem não está disponível neste módulo.").toStdString());
    imprime(tipo, view, tr("Listagem ") + windowTitle());
}
