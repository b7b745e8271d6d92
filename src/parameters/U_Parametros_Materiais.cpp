/*
 * Lists the companies that have materials parameters and opens the editor on them. Dados creates
 * the queries; this screen keeps pointers to them, shows Q_Parametros in the grid and passes it to
 * the editor on each new, change or delete. The editor shares the screen's data source, and its
 * OnGravado callback leads back to Dados->DepoisDeGravar. The constructor's order matters: the
 * queries come before the grid, and the grid and editor before the texts and rules that use them.
 */
#include "parameters/U_Parametros_Materiais.h"

#include "framework/Legendas.h"
#include "platform/i18n/LangDispatcher.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "parameters/U_Parametros_Materiais_Regras.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TF_Parametros_Materiais* F_Parametros_Materiais = nullptr;

namespace {
// A divider of the inherited toolbar: a toolbar shows or hides its widgets through their actions.
void escondeNaBarra(QToolBar* barra, const char* nome)
{
    QWidget* w = barra->findChild<QWidget*>(QString::fromLatin1(nome));
    // A name that is not in the toolbar is ignored and nothing is hidden.
    if (!w) return;
    for (QAction* a : barra->actions())
        if (barra->widgetForAction(a) == w) a->setVisible(false);
}
} // namespace

TF_Parametros_Materiais::TF_Parametros_Materiais(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Parametros_Materiais"));
    // Closing this window does not make Qt quit the application, even when it is the last one
    // open.
    setAttribute(Qt::WA_QuitOnClose, false);

    // Created first, because the pointers copied below, the data source and the grid all depend on
    // its queries.
    Dados = new TParametros_Materiais_Dados(this);
    Q_Parametros = Dados->Q_Parametros;
    Upd_Parametros = Dados->Upd_Parametros;
    Q_ValidaJob = Dados->Q_ValidaJob;
    Q_AtualizaParametrosReserva = Dados->Q_AtualizaParametrosReserva;
    DS_Parametros = new quaro::ui::DataSource(Q_Parametros, this);
    DS_Parametros->setObjectName(QStringLiteral("DS_Parametros"));

    DBGrid1 = new quaro::ui::DBGrid(clientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSet(Q_Parametros);
    DBGrid1->addColumn(QStringLiteral("CODIGO_EMPRESA"));
    DBGrid1->addColumn(QStringLiteral("RAZAO_SOCIAL"), QString(), 520);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    clientLayout()->addWidget(DBGrid1, 1);
    quaro::ui::connectGuarded(DBGrid1, &quaro::ui::DBGrid::dblClick, this, [this] { DBGrid1DblClick(); });
    LigaCliqueTitulo(DBGrid1);

    B_Print->setEnabled(true);
    escondeNaBarra(ToolBar1, "ToolButton5");
    escondeNaBarra(ToolBar1, "ToolButton6");

    MainTable = Q_Parametros;
    LigaHistorico();

    m_detalhe = new TF_Parametros_Materiais_Detalhe(this);
    m_detalhe->DS_Parametros = DS_Parametros;
    m_detalhe->OnGravado = [this] { Dados->DepoisDeGravar(); };
    F_Parametros_Materiais_Detalhe = m_detalhe;
    // The save rules read the editor's controls by name.
    regras_parametros::LigaRegrasGravacao(
        *Dados, [editor = std::make_shared<regras_parametros::EditorPorNome>(m_detalhe), this]()
                    -> regras_parametros::EditorRegras* {
            // Decided at each call: an editor that implements EditorRegras itself is used
            // directly, any other through the by-name adapter. The lambda's shared pointer keeps
            // that adapter alive as long as the rules hold the lambda.
            if (auto* proprio = dynamic_cast<regras_parametros::EditorRegras*>(m_detalhe)) return proprio;
            return editor.get();
        });

    quaro::i18n::registerForm(this);
    retranslate_TF_Parametros_Materiais();
}

// The base closes the query; the editor goes with this screen (it is a child of it).
TF_Parametros_Materiais::~TF_Parametros_Materiais() = default;

void TF_Parametros_Materiais::retranslate_TF_Parametros_Materiais()
{
    setWindowTitle(tr("Parâmetros do Módulo Suprimentos"));
    retranslateHistorico();
    // Works on a copy of the columns, which has to be set back. Indexes 0 and 1 follow the
    // addColumn order in the constructor, so both columns must exist before this first runs.
    QVector<quaro::ui::DBGrid::Column> colunas = DBGrid1->columns();
    colunas[0].title = tr("Empresa");
    colunas[1].title = tr("Razão Social");
    DBGrid1->setColumns(colunas);
}

void TF_Parametros_Materiais::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate_TF_Parametros_Materiais();
    TF_EntryGrid2::changeEvent(event);
}

void TF_Parametros_Materiais::B_NovoClick()
{
    // Goes straight to the editor, without the base handler that the change and delete buttons run
    // first.
    m_detalhe->NovoRegistro(Q_Parametros);
}

void TF_Parametros_Materiais::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    m_detalhe->AlteraRegistro(Q_Parametros);
}

void TF_Parametros_Materiais::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    // Stands before the deletion so that an exception thrown by the check leaves the record
    // untouched.
    Dados->VerificaExclusao(*Q_Parametros);
    m_detalhe->ExcluiRegistro(Q_Parametros);
}

QHash<QString, QString> TF_Parametros_Materiais::LegendasDosCampos() const
{
    QHash<QString, QString> legendas = quaro::framework::LegendasDosControles(m_detalhe, Q_Parametros);
    // Inserting the base's captions second makes them win: for a field present in both, the base's
    // text replaces the one taken from the editor's controls.
    legendas.insert(TF_EntryGrid2::LegendasDosCampos());
    return legendas;
}

void TF_Parametros_Materiais::DBGrid1DblClick()
{
    // Goes through the button's handler, so a double click also runs the base's step before the
    // editor opens.
    B_AlteraClick();
}

void TF_Parametros_Materiais::B_PrintClick()
{
    // Must be set before the base handler, which receives no grid as an argument.
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}
