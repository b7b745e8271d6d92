/*
 * Builds and runs the editor window of one parameter record: its datasets, ten tab pages, setting
 * search, company choice and save. The constructor creates the datasets first, then the pages
 * whose handlers read them; FormShow later binds the controls to DS_Parametros and reopens the
 * lists for the record at hand. MainTable is the record that FormShow, the company check and the
 * click handlers share. Each page sits inside a scroll area, so code that needs the page itself
 * goes through the area's widget(). Companion lists are written through EscreveLista, which reads
 * a list again when its write fails.
 */
#include "parameters/U_Parametros_Materiais_Detalhe.h"

#include "ui_U_Parametros_Materiais_Detalhe.h"
#include "ui_U_Parametros_Materiais_Detalhe_Alcada.h"
#include "ui_U_Parametros_Materiais_Detalhe_Compras.h"
#include "ui_U_Parametros_Materiais_Detalhe_CustoMedio.h"
#include "ui_U_Parametros_Materiais_Detalhe_DIFAL.h"
#include "ui_U_Parametros_Materiais_Detalhe_Devolucao.h"
#include "ui_U_Parametros_Materiais_Detalhe_Geral.h"
#include "ui_U_Parametros_Materiais_Detalhe_NormativaBRC.h"
#include "ui_U_Parametros_Materiais_Detalhe_NotaEnergia.h"
#include "ui_U_Parametros_Materiais_Detalhe_Requisicoes.h"
#include "ui_U_Parametros_Materiais_Detalhe_TipoMovimentacao.h"

#include "lookup/C_PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/i18n/LangDispatcher.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "session/U_Rotinas_Sessao.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QVBoxLayout>

using quaro::db::DataType;
using quaro::db::Query;

TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe = nullptr;

namespace {

// The query belongs to dono and is not opened here. Its object name matters: CriaDatasets
// registers the datasets in Ligacoes under that name, so a rename must reach whatever refers to
// it.
Query* novaQuery(QObject* dono, const char* nome, const QStringList& sql)
{
    auto* q = new Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->setSql(sql);
    return q;
}

quaro::ui::DataSource* novaFonte(QObject* dono, const char* nome, Query* q)
{
    auto* ds = new quaro::ui::DataSource(q, dono);
    ds->setObjectName(QString::fromLatin1(nome));
    return ds;
}

// The query is closed before the parameter changes and then run again, so the rows always belong
// to the new key. The type is given explicitly because a null key carries none; with a null key an
// "= :key" condition matches no row and the list opens empty.
void reabre(Query* q, const char* parametro, const QVariant& valor)
{
    q->close();
    quaro::db::Param& p = q->paramByName(QString::fromLatin1(parametro));
    p.setValue(valor);
    p.setDataType(DataType::Float);
    q->open();
}

// Goes through the text, so a number 1 and a text "1" are both on; null, 0 and text that is not a
// number are off.
bool ligado(const QVariant& v) { return !v.isNull() && v.toString().toDouble() == 1; }

// A page in the outer page control scrolls when the window is smaller than its content.
QWidget* rolavel(QWidget* pagina)
{
    // Created without a parent, because addTab gives it one; setWidget in turn makes the area the
    // owner of the page.
    auto* area = new QScrollArea;
    area->setObjectName(pagina->objectName() + QStringLiteral("_Rolagem"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);   // a click on a page's free space leaves the focus where it is
    area->setWidget(pagina);
    return area;
}

} // namespace

TF_Parametros_Materiais_Detalhe::TF_Parametros_Materiais_Detalhe(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Parametros_Materiais_Detalhe"));
    resize(860, 677);
    // The order counts: CriaPaginas connects handlers that use Q_Empresa, and the retranslation at
    // the end reaches into the Requisicoes and Compras pages.
    CriaDatasets();
    CriaPaginas();
    LigaPesquisas();
    CriaFaixasNumericas();
    CriaParticipantes();
    CriaUsuarios();
    quaro::i18n::registerForm(this);
    retranslate_TF_Parametros_Materiais_Detalhe();
}

TF_Parametros_Materiais_Detalhe::~TF_Parametros_Materiais_Detalhe()
{
    // Clears the global pointer only when it points at this instance, so closing another instance
    // leaves it intact.
    if (F_Parametros_Materiais_Detalhe == this) F_Parametros_Materiais_Detalhe = nullptr;
}

void TF_Parametros_Materiais_Detalhe::CriaDatasets()
{
    // Lists only the companies the database's permission function allows. Company 7 is shown as
    // "(07) " followed by its name, while "nome" keeps the bare name.
    Q_Empresa = novaQuery(this, "Q_Empresa", {
        QStringLiteral("select /*PRG #4773*/ codigo_empresa, razao_social nome, "
                       "'('||to_char(codigo_empresa,'FM09')||') '||razao_social razao_social "
                       "from quaro_fis.empresa where QUARO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1 "
                       "order by empresa.razao_social")});
    DS_Empresa = novaFonte(this, "DS_Empresa", Q_Empresa);
    qryTipoLigacao = novaQuery(this, "qryTipoLigacao", {QStringLiteral("SELECT T.* FROM QUARO_FIS.V_TIPO_LIGACAO T ORDER BY T.CODIGO")});
    dsTipoLigacao = novaFonte(this, "dsTipoLigacao", qryTipoLigacao);
    qryGrupoTensao = novaQuery(this, "qryGrupoTensao", {QStringLiteral("SELECT T.* FROM QUARO_FIS.V_GRUPO_TENSAO T ORDER BY T.CODIGO")});
    dsGrupoTensao = novaFonte(this, "dsGrupoTensao", qryGrupoTensao);

    Q_CONFIG_QUARO = novaQuery(this, "Q_CONFIG_QUARO", {
        QStringLiteral("select c.FAIXA_NUMERICA_ATIVAR, c.FAIXA_NUMERICA_PRODUTO_INI, c.FAIXA_NUMERICA_PRODUTO_FIM, "
                       "c.FAIXA_NUMERICA_SUPRIMENTO_INI, c.FAIXA_NUMERICA_SUPRIMENTO_FIM, c.FAIXA_NUMERICA_SERVICO_INI, "
                       "c.FAIXA_NUMERICA_SERVICO_FIM, c.FAIXA_NUMERICA_USUARIO, c.FAIXA_NUMERICA_DATA_ATIVACAO "
                       "from QUARO.CONFIG_QUARO c")});
    upd_CONFIG_QUARO = new quaro::db::UpdateSQL(this);
    upd_CONFIG_QUARO->setObjectName(QStringLiteral("upd_CONFIG_QUARO"));
    // The statement has no where clause: it writes the table's settings as a whole, without a key.
    upd_CONFIG_QUARO->setModifySQL({QStringLiteral(
        "update QUARO.CONFIG_QUARO set FAIXA_NUMERICA_ATIVAR =:FAIXA_NUMERICA_ATIVAR, "
        "FAIXA_NUMERICA_PRODUTO_INI =:FAIXA_NUMERICA_PRODUTO_INI, FAIXA_NUMERICA_PRODUTO_FIM =:FAIXA_NUMERICA_PRODUTO_FIM, "
        "FAIXA_NUMERICA_SUPRIMENTO_INI =:FAIXA_NUMERICA_SUPRIMENTO_INI, FAIXA_NUMERICA_SUPRIMENTO_FIM =:FAIXA_NUMERICA_SUPRIMENTO_FIM, "
        "FAIXA_NUMERICA_SERVICO_INI =:FAIXA_NUMERICA_SERVICO_INI, FAIXA_NUMERICA_SERVICO_FIM =:FAIXA_NUMERICA_SERVICO_FIM, "
        "FAIXA_NUMERICA_USUARIO =:FAIXA_NUMERICA_USUARIO, FAIXA_NUMERICA_DATA_ATIVACAO =:FAIXA_NUMERICA_DATA_ATIVACAO")});
    // With cached updates a post stays in memory until the updates are applied, and the update
    // object then supplies the statement that writes it.
    Q_CONFIG_QUARO->setCachedUpdates(true);
    Q_CONFIG_QUARO->setUpdateObject(upd_CONFIG_QUARO);
    Q_CONFIG_QUARO->beforePost = [this](Query& q) { Q_CONFIG_QUAROBeforePost(q); };
    Q_CONFIG_QUARO->afterPost = [this](Query& q) { Q_CONFIG_QUAROAfterPost(q); };
    dsCONFIG_QUARO = novaFonte(this, "dsCONFIG_QUARO", Q_CONFIG_QUARO);

    Q_Participantes = novaQuery(this, "Q_Participantes", {
        QStringLiteral("SELECT P.ID_PARAMETRO_MATERIAIS, P.ID_PARAM_COTACAO_PARTICIPANTE, P.VALOR_INICIAL, P.VALOR_FINAL, "
                       "P.QUANTIDADE_PARTICIPANTE FROM QUARO_MAT.PARAMETRO_COTACAO_PARTICIPANTE P "
                       "WHERE P.ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS ORDER BY P.VALOR_INICIAL")});
    Q_Participantes->setCachedUpdates(true);
    dsParticipantes = novaFonte(this, "dsParticipantes", Q_Participantes);
    // Without auto edit, typing in a bound control does not put the list into edit state; the code
    // has to do it.
    dsParticipantes->setAutoEdit(false);
    Q_Confirmacao = novaQuery(this, "Q_Confirmacao", {});

    Q_Compras_Usuarios = novaQuery(this, "Q_Compras_Usuarios", {
        QStringLiteral("select * from quaro_mat.parametro_materiais_usuario_cp where codigo_empresa = :codigo_empresa")});
    dsCompras_Usuarios = novaFonte(this, "dsCompras_Usuarios", Q_Compras_Usuarios);
    dsCompras_Usuarios->setAutoEdit(false);

    // A fixed list of two choices; the SQL is given as three lines that form one statement.
    Q_TipoCodBarras = novaQuery(this, "Q_TipoCodBarras", {
        QStringLiteral("select 0 ID, 'Simples' descricao from Dual"), QStringLiteral("union all"),
        QStringLiteral("select 1 ID, 'Prefixo 2' descricao from Dual")});
    DS_TipoCodBarras = novaFonte(this, "DS_TipoCodBarras", Q_TipoCodBarras);
    Q_MaterialSaidaCodBarras = novaQuery(this, "Q_MaterialSaidaCodBarras", {
        QStringLiteral("select s.id_material_saida_codbarras, s.codigo_empresa, s.codigo_material, s.tipo_codigo_barra, "
                       "m.nome, m.codigo_familia, m.codigo_familia || ' - ' || m.familia familia, m.codigo_grupo, "
                       "m.codigo_grupo || ' - ' || m.grupo grupo "
                       "from quaro_mat.material_saida_codbarras s, quaro_mat.v_material m "
                       "where m.codigo_material = s.codigo_material and s.codigo_empresa = :codigo_empresa "
                       "order by m.codigo_familia, m.codigo_grupo, s.codigo_material")});
    Q_MaterialSaidaCodBarras->setCachedUpdates(true);
    DS_MaterialSaidaCodBarras = novaFonte(this, "DS_MaterialSaidaCodBarras", Q_MaterialSaidaCodBarras);

    // A group is listed only when it is active and has at least one material in situation 'D' kept
    // in a warehouse of the company. The material's own warehouse decides, and the family's stands
    // in when the material has none. The left join keeps groups that have no linha yet, so one can
    // be chosen for them.
    Q_MateriaisBRC = novaQuery(this, "Q_MateriaisBRC", {
        QStringLiteral("select f.codigo_familia , f.nome descricao_familia , g.codigo_grupo , g.nome descricao_grupo , "
                       "l.codigo_linha , l.descricao descricao_linha , l.sequencial_linha "
                       "from quaro_mat.grupo g join quaro_mat.familia f on f.codigo_familia = g.codigo_familia "
                       "left join quaro_ven.linha l on l.sequencial_linha = g.sequencial_linha "
                       "where g.ativo = 1 "
                       "and exists (select 1 from quaro_mat.material m , quaro_mat.almoxarifado al , quaro_mat.familia fa "
                       "where m.codigo_familia = g.codigo_familia and m.codigo_grupo = g.codigo_grupo "
                       "and fa.codigo_familia = m.codigo_familia and m.situacao = 'D' "
                       "and nvl(m.codigo_almoxarifado, fa.codigo_almoxarifado) = al.codigo_almoxarifado "
                       "and al.codigo_empresa = :codigo_empresa ) "
                       "order by f.codigo_familia , g.codigo_grupo")});
    upd_MateriaisBRC = new quaro::db::UpdateSQL(this);
    upd_MateriaisBRC->setObjectName(QStringLiteral("upd_MateriaisBRC"));
    // The old_ parameters carry the key as it was read. The statement names no company, so a linha
    // chosen here changes the group for every company that uses it.
    upd_MateriaisBRC->setModifySQL({QStringLiteral(
        "update quaro_mat.grupo set sequencial_linha = :sequencial_linha "
        "where codigo_grupo = :old_codigo_grupo and codigo_familia = :old_codigo_familia")});
    Q_MateriaisBRC->setCachedUpdates(true);
    Q_MateriaisBRC->setUpdateObject(upd_MateriaisBRC);
    dsMateriaisBRC = novaFonte(this, "dsMateriaisBRC", Q_MateriaisBRC);

    // The rows depend on what QUARO.CLAUSULA_IN holds under key 10 at the moment of opening: with
    // no entries there the list is empty. Two datasets share the text so that each default has a
    // current row of its own.
    const QStringList devolucao{QStringLiteral(
        "SELECT V.* FROM QUARO_MAT.V_DEVOLUCAO_FINANCEIRA_DEFAULT V "
        "WHERE V.CODIGO IN (SELECT CARACTER FROM QUARO.CLAUSULA_IN WHERE CHAVE = 10)")};
    Q_DevolucaoFinanceiraDefault = novaQuery(this, "Q_DevolucaoFinanceiraDefault", devolucao);
    DS_DevolucaoFinanceiraDefault = novaFonte(this, "DS_DevolucaoFinanceiraDefault", Q_DevolucaoFinanceiraDefault);
    Q_DevolucaoFinanceiraDefaultMP = novaQuery(this, "Q_DevolucaoFinanceiraDefaultMP", devolucao);
    DS_DevolucaoFinanceiraDefaultMP = novaFonte(this, "DS_DevolucaoFinanceiraDefaultMP", Q_DevolucaoFinanceiraDefaultMP);

    // The one list of what the declared controls may name.
    Ligacoes.addSource(QStringLiteral("dsCONFIG_QUARO"), dsCONFIG_QUARO);
    // Registered under the object names given by novaQuery. Q_CONFIG_QUARO is not among them,
    // since it is reached through its source, added just above.
    for (Query* q : {Q_Empresa, qryTipoLigacao, qryGrupoTensao, Q_Participantes, Q_Compras_Usuarios,
                     Q_MaterialSaidaCodBarras, Q_TipoCodBarras, Q_MateriaisBRC, Q_DevolucaoFinanceiraDefault,
                     Q_DevolucaoFinanceiraDefaultMP})
        Ligacoes.addDataSet(q->objectName(), q);
}

void TF_Parametros_Materiais_Detalhe::CriaPaginas()
{
    auto* corpo = new QWidget(clientArea());
    Corpo = std::make_unique<Ui::Corpo_Parametros_Materiais_Detalhe>();
    Corpo->setupUi(corpo);
    clientLayout()->addWidget(corpo, 1);
    PageControl1 = Corpo->PageControl1;
    DBLookupComboBox1 = Corpo->DBLookupComboBox1;
    // Only the page captions are bold; the controls on the pages keep the normal font (the size
    // follows the form's).
    QFont negrito;
    negrito.setBold(true);
    PageControl1->tabBar()->setFont(negrito);

    // Does the same for every page, whatever its Ui class: the class is taken from the unique_ptr
    // passed in. setupUi must run before addTab because the tab's caption is the page's window
    // title.
    const auto pagina = [this](auto& ui, QWidget*& widget) {
        widget = new QWidget;
        ui = std::make_unique<typename std::remove_reference_t<decltype(ui)>::element_type>();
        ui->setupUi(widget);
        PageControl1->addTab(rolavel(widget), widget->windowTitle());
    };
    // The order of these calls is the order of the tabs, counted from 0: Geral is 0, which
    // FormShow selects, and Compras is 7.
    pagina(Geral, TabSheet1);
    pagina(TipoMovimentacao, TabSheet2);
    pagina(CustoMedio, TabSheet3);
    pagina(Alcada, TabSheet4);
    pagina(Requisicoes, tbRequisicoes);
    pagina(NotaEnergia, tbNotaEnergia);
    pagina(NormativaBRC, tbNomativaBRC);
    pagina(Compras, Compra);
    pagina(Devolucao, tabDevolucao);
    pagina(DIFAL, TbS_DIFAL);

    // At the first opening the pages the opening does not choose show these.
    Compras->PageControl3->setCurrentWidget(Compras->TbsParticipantes);
    NormativaBRC->PageControl5->setCurrentWidget(NormativaBRC->tabRecepcaoMateriaisReastreados);

    using quaro::ui::connectGuarded;
    // Connected only after the pages exist, since adding the first tab already emits
    // currentChanged.
    connectGuarded(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        PageControl1Change();
        // The tab holds the scroll area, so the page is compared through widget(); comparing
        // currentWidget() with Compra would never match.
        if (static_cast<QScrollArea*>(PageControl1->currentWidget())->widget() == Compra) CompraShow();
    });
    // One action for two events, choosing an entry and leaving the combo. Running twice does no
    // harm: the second run finds the company already written and leaves the field alone.
    const auto escolhaEmpresa = [this] { DBLookupComboBox1CloseUp(); };
    connectGuarded(DBLookupComboBox1, &QComboBox::activated, this, [escolhaEmpresa](int) { escolhaEmpresa(); });
    DBLookupComboBox1->onExit = escolhaEmpresa;
    // The company list's current row is the company shown in the combo (lookups read it).
    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The bounds keep a cleared combo (index -1) or a list not yet opened or fetched from
        // moving the row.
        if (i >= 0 && Q_Empresa->active() && i < Q_Empresa->fetchedCount()) Q_Empresa->moveTo(i);
    });
    connectGuarded(Compras->sbPesquisaUserName, &QToolButton::clicked, this, [this](bool) { sbPesquisaUserNameClick(); });
    // A plain label has no clicked signal, so its mouse release is caught in eventFilter.
    Compras->Label29->installEventFilter(this);
    Compras->Label29->setCursor(Qt::PointingHandCursor);
    PreparaMateriaisLeituraCodBarras();
    PreparaMateriaisBRC();
    // Comes last because it gathers the captions of all pages and connects to their inner page
    // controls.
    PreparaNavegacao();
}

// --- finding a page and a setting ----------------------------------------------------------------

namespace {
QString semAtalho(QString t)
{
    // A doubled "&&" is a literal ampersand, so it is set aside before the single shortcut marks
    // are removed and then put back as one. "Compras && &Vendas :" becomes "Compras & Vendas": the
    // trailing colon goes next, and the last trim takes the space that stood before it.
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

// The page controls between w and the form, outermost first, with the page that leads to w.
QList<QPair<QTabWidget*, int>> caminhoDasPaginas(QWidget* w, QWidget* form)
{
    // QTabWidget keeps its pages in an inner stack, so a page's tab widget is its grandparent, not
    // its parent. The walk starts at w itself, so a w that is a page counts too. For a control on
    // an inner page of Compras the result is PageControl1 with 7, then the inner control with its
    // own index.
    QList<QPair<QTabWidget*, int>> caminho;
    for (QWidget* p = w; p && p != form; p = p->parentWidget()) {
        QWidget* pilha = p->parentWidget();
        if (!pilha || !pilha->parentWidget()) continue;
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()); abas && abas->indexOf(p) >= 0)
            caminho.prepend({abas, abas->indexOf(p)});
    }
    return caminho;
}
} // namespace

void TF_Parametros_Materiais_Detalhe::PreparaNavegacao()
{
    // Ten pages do not fit one row of tabs: every tab stays in view (PageControl1 shortens the long
    // captions when it must, the whole caption in the tooltip), the corner button lists the pages,
    // and the box above finds a setting by its caption.

    btnPaginas = new QToolButton(PageControl1);
    btnPaginas->setObjectName(QStringLiteral("btnPaginas"));
    btnPaginas->setPopupMode(QToolButton::InstantPopup);
    btnPaginas->setAutoRaise(true);
    // Without focus the button does not pull the cursor out of the field being edited when it is
    // clicked.
    btnPaginas->setFocusPolicy(Qt::NoFocus);
    btnPaginas->setMenu(new QMenu(btnPaginas));
    PageControl1->setCornerWidget(btnPaginas, Qt::TopRightCorner);

    edtLocalizaConfiguracao = new QLineEdit(Corpo->Panel1);
    edtLocalizaConfiguracao->setObjectName(QStringLiteral("edtLocalizaConfiguracao"));
    edtLocalizaConfiguracao->setClearButtonEnabled(true);
    edtLocalizaConfiguracao->setMinimumWidth(220);
    Corpo->Panel1->layout()->addWidget(edtLocalizaConfiguracao);
    m_completaConfiguracao = new QCompleter(this);
    m_completaConfiguracao->setCaseSensitivity(Qt::CaseInsensitive);
    // Matches the typed text anywhere in an entry, so a word from the middle of a caption, or a
    // page name from its path, finds it too.
    m_completaConfiguracao->setFilterMode(Qt::MatchContains);
    m_completaConfiguracao->setCompletionMode(QCompleter::PopupCompletion);
    m_completaConfiguracao->setMaxVisibleItems(12);
    m_completaConfiguracao->setModel(new QStringListModel(m_completaConfiguracao));
    edtLocalizaConfiguracao->setCompleter(m_completaConfiguracao);
    // The overload with the text is used because the entry's text is the key of m_configuracoes.
    quaro::ui::connectGuarded(m_completaConfiguracao, qOverload<const QString&>(&QCompleter::activated), this,
                              [this](const QString& escolha) { LocalizaConfiguracao(escolha); });

    // Inner pages take the height of what they show, not of their tallest sibling.
    for (QTabWidget* abas : findChildren<QTabWidget*>())
        if (abas != PageControl1)
            connect(abas, &QTabWidget::currentChanged, this, [this] { AjustaAlturaDasPaginasInternas(); });
    // Fills the texts, the menu and the search list; changeEvent runs the same method again when
    // the language changes.
    AtualizaNavegacao();
}

void TF_Parametros_Materiais_Detalhe::AtualizaNavegacao()
{
    btnPaginas->setText(tr("Páginas"));
    btnPaginas->setToolTip(tr("Lista das páginas: escolha uma para mostrá-la"));
    edtLocalizaConfiguracao->setPlaceholderText(tr("Localizar configuração..."));
    edtLocalizaConfiguracao->setToolTip(tr("Digite parte do nome de uma configuração e escolha-a na lista para ir até ela"));
    QMenu* menu = btnPaginas->menu();
    // Clearing also deletes the menu's own actions, so a second run leaves neither duplicate
    // entries nor old connections behind.
    menu->clear();
    for (int i = 0; i < PageControl1->count(); ++i) {
        PageControl1->setTabToolTip(i, PageControl1->tabText(i));
        QAction* a = menu->addAction(PageControl1->tabText(i));
        // The index is captured by value, so the entries hold only while the tabs keep their
        // order.
        connect(a, &QAction::triggered, PageControl1, [this, i] { PageControl1->setCurrentIndex(i); });
    }

    // Every caption of every page, with the pages that lead to it.
    m_configuracoes.clear();
    // Builds an entry such as "Prazo — Compras › Geral": the cleaned caption, then the pages that
    // lead to it, outermost first. The path keeps equal captions on different pages apart; on the
    // same page the first widget keeps the entry. Captions shorter than two characters are
    // dropped.
    const auto registra = [this](const QString& legenda, QWidget* alvo) {
        const QString texto = semAtalho(legenda);
        if (texto.size() < 2 || !alvo) return;
        QStringList caminho;
        for (const auto& [abas, i] : caminhoDasPaginas(alvo, this)) caminho << semAtalho(abas->tabText(i));
        const QString entrada = caminho.isEmpty() ? texto : texto + QStringLiteral(" \u2014 ") + caminho.join(QStringLiteral(" \u203a "));
        if (!m_configuracoes.contains(entrada)) m_configuracoes.insert(entrada, alvo);
    };
    for (int p = 0; p < PageControl1->count(); ++p) {
        QWidget* pagina = PageControl1->widget(p);
        // A DBText shows a value of the record, not a caption, so it is left out. A label with a
        // buddy leads straight to that control, which can take the focus.
        for (QLabel* l : pagina->findChildren<QLabel*>())
            if (!qobject_cast<quaro::ui::DBText*>(l)) registra(l->text(), l->buddy() ? l->buddy() : l);
        // Only check boxes and radio buttons are settings; push buttons and tool buttons stay out
        // of the search.
        for (QAbstractButton* b : pagina->findChildren<QAbstractButton*>())
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) registra(b->text(), b);
        for (QGroupBox* g : pagina->findChildren<QGroupBox*>()) registra(g->title(), g);
        for (QTabWidget* abas : pagina->findChildren<QTabWidget*>())
            for (int i = 0; i < abas->count(); ++i) registra(abas->tabText(i), abas->widget(i));
    }
    QStringList entradas = m_configuracoes.keys();
    // Sorted without regard to case, as the completer matches.
    entradas.sort(Qt::CaseInsensitive);
    static_cast<QStringListModel*>(m_completaConfiguracao->model())->setStringList(entradas);
    // The captions may have changed length, so the inner pages are measured again.
    AjustaAlturaDasPaginasInternas();
}

void TF_Parametros_Materiais_Detalhe::LocalizaConfiguracao(const QString& entrada)
{
    // The text must be an entry exactly as registered; anything else gives null and nothing moves.
    QWidget* alvo = m_configuracoes.value(entrada);
    if (!alvo) return;
    // Outermost first, so that the target's page is the current one before the code scrolls to it.
    for (const auto& [abas, i] : caminhoDasPaginas(alvo, this)) abas->setCurrentIndex(i);
    // A label leads to the control beside it; a group to its first control.
    QWidget* foco = alvo;
    if (auto* grupo = qobject_cast<QGroupBox*>(alvo)) {
        // isVisibleTo asks whether the control would show inside its group, whatever the state of
        // the window around it. When no control qualifies, the focus target remains the group
        // itself.
        for (QWidget* w : grupo->findChildren<QWidget*>())
            if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(grupo)) { foco = w; break; }
    }
    // Scrolls to the target found, not to the focus control, so that a group is brought into view
    // as a whole.
    if (auto* area = qobject_cast<QScrollArea*>(PageControl1->currentWidget())) area->ensureWidgetVisible(alvo);
    // The list of the search box is a window of its own: when it closes, the editor becomes active
    // again and gives the focus back to the box. The setting takes it then (or now, if the editor is
    // active already).
    m_focoDaBusca = foco;
    m_completaConfiguracao->popup()->hide();
    // Runs after the current event, when the completer has finished writing the chosen text into
    // the box.
    QTimer::singleShot(0, this, [this] { FocaConfiguracaoLocalizada(); });
}

void TF_Parametros_Materiais_Detalhe::FocaConfiguracaoLocalizada()
{
    // The box showed the chosen entry (the completer writes it after choosing): it is emptied.
    edtLocalizaConfiguracao->clear();
    // Reached from two sides, the timer in LocalizaConfiguracao and the activation in changeEvent;
    // whichever first finds the window active does the work, and the other finds nothing pending.
    QWidget* foco = m_focoDaBusca;
    // While the window is not active the pending target is kept, and changeEvent calls again on
    // activation.
    if (!foco || !isActiveWindow()) return;
    // Forgotten before the focus moves, so a later activation of the window does not pull the user
    // back to this setting.
    m_focoDaBusca = nullptr;
    // A label without a buddy, or a disabled control, was scrolled into view but gets no focus.
    if (foco->isVisible() && foco->isEnabled() && foco->focusPolicy() != Qt::NoFocus) foco->setFocus(Qt::ShortcutFocusReason);
}

void TF_Parametros_Materiais_Detalhe::AjustaAlturaDasPaginasInternas()
{
    // A page control asks for the room of its current page only: the pages not shown do not count
    // in its least height, so a short page does not scroll for the height of its tallest sibling.
    for (QTabWidget* abas : findChildren<QTabWidget*>()) {
        // The outer pages scroll instead, so their heights need no adjustment.
        if (abas == PageControl1) continue;
        for (int i = 0; i < abas->count(); ++i) {
            QWidget* pagina = abas->widget(i);
            // The stack behind a tab widget leaves pages with an Ignored policy out of its size.
            // With three pages and index 1 current, page 1 is Preferred and pages 0 and 2 are
            // Ignored.
            const QSizePolicy::Policy vertical = i == abas->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            if (pagina->sizePolicy().verticalPolicy() == vertical) continue;
            // Changes a copy of the policy, so the horizontal part and the other flags stay as
            // designed.
            QSizePolicy politica = pagina->sizePolicy();
            politica.setVerticalPolicy(vertical);
            pagina->setSizePolicy(politica);
            // Tells the layouts above that the wanted size changed; the tab widget does the same
            // below once its pages are done.
            pagina->updateGeometry();
        }
        abas->updateGeometry();
    }
}

void TF_Parametros_Materiais_Detalhe::LigaControles()
{
    // Binds once in the window's life. Without DS_Parametros it returns unmarked, so the next
    // opening tries again.
    if (m_ligado || !DS_Parametros) return;
    // The default source is set before any control is bound, so that it is known when the binding
    // runs.
    Ligacoes.setDefaultSource(DS_Parametros);
    Ligacoes.bind(Corpo->Panel1);
    for (int i = 0; i < PageControl1->count(); ++i) Ligacoes.bind(PageControl1->widget(i));
    m_ligado = true;
}

void TF_Parametros_Materiais_Detalhe::retranslate_TF_Parametros_Materiais_Detalhe()
{
    setWindowTitle(tr("Detalhes de Parâmetros do Módulo Suprimentos"));
    // A job that does not exist yet says so, instead of leaving its captions without a value.
    for (quaro::ui::DBText* id : {Requisicoes->txtIDJobReserva, Compras->DBText59}) id->setEmptyText(tr("Não agendado"));
    for (quaro::ui::DBText* data : {Requisicoes->txtUltimaExecucaoJobReserva, Requisicoes->txtProximaExecucaoJobReserva,
                                    Compras->DBText60, Compras->DBText61})
        data->setEmptyText(QStringLiteral("\u2014"));
}

void TF_Parametros_Materiais_Detalhe::changeEvent(QEvent* event)
{
    // Deferred so that Qt first gives the focus back to the search box, and the setting takes it
    // after that.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_focoDaBusca)
        QTimer::singleShot(0, this, [this] { FocaConfiguracaoLocalizada(); });
    // Events can arrive while the base class is still being constructed, before the pages exist;
    // Corpo tells whether they do.
    if (event->type() == QEvent::LanguageChange && Corpo) {
        retranslate_TF_Parametros_Materiais_Detalhe();
        Geral->retranslateUi(TabSheet1);
        TipoMovimentacao->retranslateUi(TabSheet2);
        CustoMedio->retranslateUi(TabSheet3);
        Alcada->retranslateUi(TabSheet4);
        Requisicoes->retranslateUi(tbRequisicoes);
        NotaEnergia->retranslateUi(tbNotaEnergia);
        NormativaBRC->retranslateUi(tbNomativaBRC);
        Compras->retranslateUi(Compra);
        Devolucao->retranslateUi(tabDevolucao);
        DIFAL->retranslateUi(TbS_DIFAL);
        // The body widget is a local of CriaPaginas, so it is reached here as the parent of its
        // page control.
        Corpo->retranslateUi(Corpo->PageControl1->parentWidget());
        retranslateListas();
        for (int i = 0; i < PageControl1->count(); ++i) {
            auto* area = static_cast<QScrollArea*>(PageControl1->widget(i));
            // retranslateUi renews the page's window title but not the tab's text, which was
            // copied from it when the tab was added.
            PageControl1->setTabText(i, area->widget()->windowTitle());
            quaro::ui::PageBinder::applyTexts(area->widget());
        }
        // After the tab texts, because the menu, the tooltips and the search entries are built
        // from them.
        AtualizaNavegacao();
    }
    TF_DetailGrid2::changeEvent(event);
}

bool TF_Parametros_Materiais_Detalhe::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release of the left button only, and returns true so that the label does not
    // handle that release as well.
    if (Compras && watched == Compras->Label29 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // An event filter is not a guarded connection, so the guard is placed here to keep an
        // exception out of Qt's event loop.
        quaro::ui::guard(this, [this] { Label26Click(); });
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

QVariant TF_Parametros_Materiais_Detalhe::ChaveEmpresa() const
{
    // An empty combo gives -1 instead of null, so callers can test for "> 0" and the list queries
    // get a plain number.
    const QVariant v = DBLookupComboBox1->value();
    return v.isNull() ? QVariant(-1) : v;
}

// --- opening -------------------------------------------------------------------------------------

void TF_Parametros_Materiais_Detalhe::FormShow()
{
    // The controls are bound before anything below reads their state, such as the check boxes.
    LigaControles();
    LigaRegras();
    // Remembered before the base opening, because MainTable is set from it again afterwards.
    Query* Parametros = DS_Parametros ? DS_Parametros->dataSet() : MainTable.data();

    // 1. Pages (without running the page-change handler).
    {
        // Blocks only the outer page control; the inner ones still emit, and the heights are
        // adjusted again below in either case.
        const QSignalBlocker bloqueio(PageControl1);
        PageControl1->setCurrentIndex(0);
        Compras->PageControl2->setCurrentWidget(Compras->tsGeral);
        Compras->PageControl4->setCurrentWidget(Compras->TabSheet5);
    }
    AjustaAlturaDasPaginasInternas();

    // 2. A new record chooses its company; an existing one keeps it.
    if (MainTable && MainTable->state() == Query::State::Insert) {
        // The first field to get the focus must be one the user can change: the company combo for
        // a new record, the first setting for an existing one.
        FirstTabField = DBLookupComboBox1;
        DBLookupComboBox1->setEnabled(true);
        const QSignalBlocker bloqueio(DBLookupComboBox1);   // key -1: shows nothing, writes nothing
        DBLookupComboBox1->setCurrentIndex(-1);
    } else {
        FirstTabField = Geral->DBComboBox1;
        DBLookupComboBox1->setEnabled(false);
    }

    // 3. The base form's opening.
    TF_DetailGrid2::FormShow();

    // 4.
    MainTable = Parametros;
    // Read again at each opening, so that companies and permissions changed meanwhile show up.
    Q_Empresa->close();
    Q_Empresa->open();
    if (MainTable->state() == Query::State::Insert) {
        // The reopened list may have given the combo an entry again; a new record must start with
        // none, and the blocker keeps the reset from reaching the handlers.
        const QSignalBlocker bloqueio(DBLookupComboBox1);
        DBLookupComboBox1->setCurrentIndex(-1);
    }
    // Reads the field at each call, so later steps see what earlier steps wrote to the record.
    const auto campo = [this](const char* nome) { return MainTable->fieldByName(QString::fromLatin1(nome)).value(); };

    // 5.
    DBCheckBox3Click();
    // Runs only after MainTable points at the record and the company list is open.
    AplicaEstadoAbertura();

    // 6.
    reabre(Q_Participantes, "ID_PARAMETRO_MATERIAIS", campo("ID_PARAMETRO_MATERIAIS"));

    // 7.
    reabre(Q_Compras_Usuarios, "codigo_empresa", ChaveEmpresa());
    DBCheckBox6Click();

    // 8.
    Compras->rdgUnicaSolicitacao->setEnabled(Compras->chbUnicaSolicitacao->isChecked());
    chbUtilizaNotifyFollowUPClick();

    // 9.
    if (!qryTipoLigacao->active()) qryTipoLigacao->open();
    // Unlike the lists tied to a company, these two take no parameter, so once open they are kept
    // for the next opening.
    if (!qryGrupoTensao->active()) qryGrupoTensao->open();
    chbUtilizaProcessoWEBClick();
    dbcMonitorarProcessoCompraClick();

    // 10. Payment-term tolerance: the shown column gets the stored value.
    if (MainTable->state() != Query::State::Browse) {
        // The record stores one number and a type that says how to read it. With type "P" and
        // value 5, the percentage column gets 5 and the days column is left alone; any other type,
        // null included, fills the days column. It is done only in edit or insert state, since a
        // row being browsed cannot take values.
        const QVariant valor = campo("VALOR_TOLERANCIA_PRAZO_PAGTO");
        if (campo("TIPO_TOLERANCIA_PRAZO_PAGTO").toString() != QLatin1String("P"))
            MainTable->fieldByName(QStringLiteral("DIAS_TOLERANCIA_PRAZO_PAGTO")).setValue(valor);
        else
            MainTable->fieldByName(QStringLiteral("PERC_TOLERANCIA_PRAZO_PAGTO")).setValue(valor);
    }
    // Called after the value was copied, so that the handler meets the filled column.
    rdgPercentualClick();

    // 11.
    HabilitaAdiantamento(ligado(campo("GERA_ADIANTAMENTO_DEVOLUCAO")));
    // ligado treats a null column as off, so a new record without a value here starts with the
    // switch off.
    HabilitaTituloReceber(ligado(campo("GERAR_TITULO_RECEBER")));
    HabilitaTipoBaixa(ligado(campo("ABATIMENTO_TITULO_DEVOLUCAO")));
    HabilitaOcorrencia(ligado(campo("GERAR_OCORRENCIA")));
    AtualizaDevolucaoFinanceiraDefault(campo("DEVOLUCAO_FINANCEIRA_DEFAULT"), campo("DEVOLUCAO_MT_PRIMA_DEFAULT"));

    // 12.
    ckbGerarReservaMateriaisExecucaoPreventivasClick();

    // 13.
    reabre(Q_MateriaisBRC, "codigo_empresa", ChaveEmpresa());
    // Closed and opened again so that the settings edited are those now in the database, not the
    // ones read at an earlier opening.
    Q_CONFIG_QUARO->close();
    Q_CONFIG_QUARO->open();

    // 14.
    chkUtilizaBRCClick();
    ckbEnviaItensRecepcionadosControleQualidadeClick();
    HabilitaTituloPagarDifal(ligado(campo("GERAR_TITULO_PAGAR_DIFAL")));

    // 15. No configuration row, or no value: no unified chart of accounts.
    const QVariant plano = GetValorConfig(QStringLiteral("plano_contas_unificado"));
    // The null is tested first, so a missing setting gives a definite 0.
    plano_contas_unificado = plano.isNull() ? 0 : plano.toInt();
    ValidaObjetoCustoDaContaContabil = true;
    RdG_BuscaTipoImpostoDifalClick();

    // 16.
    Q_TipoCodBarras->close();
    Q_TipoCodBarras->open();
    reabre(Q_MaterialSaidaCodBarras, "codigo_empresa", ChaveEmpresa());
    // Follows the reopening of the barcode list, so the switch is applied to the rows of the
    // current company.
    HabilitaLeituraCodBarras(ligado(campo("CODIGO_BARRAS_SAIDA_MATERIAL")));
}

// --- company -------------------------------------------------------------------------------------

void TF_Parametros_Materiais_Detalhe::DBLookupComboBox1CloseUp()
{
    // The combo is enabled only for a new record, so leaving it on an existing one checks and
    // writes nothing.
    if (!DBLookupComboBox1->isEnabled()) return;
    const QVariant chave = ChaveEmpresa();
    // With no company chosen the key is -1: the duplicate check and the write are skipped, and the
    // BRC list below reopens for a company that does not exist.
    if (chave.toDouble() > 0) {
        // Taken from the list's current row, which the combo's index change keeps on the company
        // shown.
        const QVariant empresa = Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
        Query consulta;
        consulta.setDatabaseName(QStringLiteral("Data_Base"));
        // Whether the company has a record: its key is enough (a login may not read every column).
        consulta.setSql({QStringLiteral("SELECT P.ID_PARAMETRO_MATERIAIS FROM QUARO_MAT.PARAMETRO_MATERIAIS P"),
                         QStringLiteral("WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                         QStringLiteral("AND P.ID_PARAMETRO_MATERIAIS <> :ID_PARAMETRO_MATERIAIS")});
        consulta.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        consulta.paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(DataType::Float);
        // A new row has no id yet: every other row counts.
        const QVariant id = MainTable->fieldByName(QStringLiteral("ID_PARAMETRO_MATERIAIS")).value();
        // In SQL a comparison with null is never true, so a null id would hide every existing
        // record and let a duplicate pass; -1 makes the condition hold for the others.
        consulta.paramByName(QStringLiteral("ID_PARAMETRO_MATERIAIS")).setValue(id.isNull() ? QVariant(-1) : id);
        consulta.paramByName(QStringLiteral("ID_PARAMETRO_MATERIAIS")).setDataType(DataType::Float);
        consulta.open();
        if (!consulta.isEmpty()) {
            quaro::ui::erro(tr("Já existe cadastro de Parâmetros Materiais para esta empresa !"));
            // The record must be in edit or insert state before its company can be cleared.
            DS_Parametros->edit();
            MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).clear();
            {
                const QSignalBlocker bloqueio(DBLookupComboBox1);
                DBLookupComboBox1->setCurrentIndex(-1);
            }
            DBLookupComboBox1->setFocus(Qt::OtherFocusReason);
            // Ends the handler here, so the refused company is neither written below nor used for
            // the BRC list.
            quaro::ui::Abort();
        }
        DS_Parametros->edit();
        quaro::db::Field& codigo = MainTable->fieldByName(QStringLiteral("codigo_empresa"));
        // Writes only a real change, so choosing the same company again does not touch the field.
        // The null test is needed because a null converts to 0.
        if (codigo.value().toDouble() != empresa.toDouble() || codigo.isNull()) codigo.setValue(empresa);
    }
    // The groups listed depend on the company, so the list follows each choice.
    reabre(Q_MateriaisBRC, "codigo_empresa", ChaveEmpresa());
}

// --- saving --------------------------------------------------------------------------------------

void TF_Parametros_Materiais_Detalhe::VerificaAutoTextoReprovada()
{
    // Looks at the check boxes and texts on the screen, not at the columns. The first failure
    // stops the save, so the user gets one message at a time.
    const QString mensagem = tr("Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!");
    if (Compras->cxSCompraReprovada->isChecked() && Compras->edtSCompraR->text().isEmpty()) {
        quaro::ui::avisa(mensagem);
        quaro::ui::Abort();
    }
    if (Compras->cxOrdemCompraR->isChecked() && Compras->edtOCompraR->text().isEmpty()) {
        quaro::ui::avisa(mensagem);
        quaro::ui::Abort();
    }
}

// Every save of the editor ("Grava", "&Novo", the question on closing) runs the editor's checks
// and writes the configuration row together with the record.
void TF_Parametros_Materiais_Detalhe::Grava()
{
    VerificaAutoTextoReprovada();
    // The base save is handed over as a function, so GravaComConfiguracao decides when it runs;
    // the check above has passed by then.
    GravaComConfiguracao([this] { TF_DetailGrid2::Grava(); });
}

void TF_Parametros_Materiais_Detalhe::B_GravaClick()
{
    // If the save throws, close() is not reached and the editor stays open with the user's input.
    GravaDoUsuario();
    close();
}

QStringList TF_Parametros_Materiais_Detalhe::CamposChave() const { return {QStringLiteral("ID_PARAMETRO_MATERIAIS")}; }

// --- companion lists -----------------------------------------------------------------------------

void TF_Parametros_Materiais_Detalhe::EscreveLista(Query& lista, const std::function<void()>& escreve,
                                                    const std::function<void()>& rele)
{
    // When writing fails, the list may hold changes the database refused, so it is read again
    // before the error goes on to the caller.
    try {
        escreve();
    } catch (...) {
        try {
            rele();
        } catch (const std::exception&) {
            // The refusal is what the user is told; a list that cannot be read now shows nothing.
            lista.close();
        }
        // The inner catch has ended by now, so this rethrows the write's own error, not one from
        // reading the list again.
        throw;
    }
}

void TF_Parametros_Materiais_Detalhe::AplicaLista(Query& lista, const QString& chaves)
{
    // The cached changes are marked as done only after the whole write succeeded. On a refusal
    // commitUpdates is not reached, and ReleLista has already dropped the changes and shown the
    // stored rows.
    EscreveLista(lista, [&lista] { lista.applyUpdates(); }, [&] { ReleLista(lista, chaves); });
    lista.commitUpdates();
}

void TF_Parametros_Materiais_Detalhe::ReleLista(Query& lista, const QString& chaves)
{
    QVariantList valores;
    // Without a current row there is no key to remember, and the list is just read again.
    const bool naLinha = lista.active() && !lista.isEmpty() && lista.recNo() >= 0;
    // The key values are taken before the cancel and the close, which lose the current row.
    // "CODIGO_FAMILIA;CODIGO_GRUPO" gives two values in that order, the order locate expects them
    // in.
    if (naLinha)
        for (const QString& c : chaves.split(QLatin1Char(';'))) valores << lista.fieldByName(c).value();
    // Pending changes go first, so that closing the list leaves none of them to carry over.
    lista.cancelUpdates();
    lista.close();
    lista.open();
    // If the row is gone from the database, locate finds nothing and the list stays where opening
    // left it.
    if (naLinha) lista.locate(chaves, valores);
}

// --- other handlers ------------------------------------------------------------------------------

void TF_Parametros_Materiais_Detalhe::PageControl1Change()
{
    // Unwraps the scroll area to get the page itself. The BRC page goes back to its first inner
    // page each time it is shown, and the requisitions page opens all groups of its grid.
    QWidget* atual = static_cast<QScrollArea*>(PageControl1->currentWidget())->widget();
    if (atual == tbNomativaBRC)
        NormativaBRC->PageControl5->setCurrentIndex(0);
    else if (atual == tbRequisicoes)
        Requisicoes->grd_MateriaisLeituraCodBarrasObrigatorio->expandAllGroups();
}

void TF_Parametros_Materiais_Detalhe::CompraShow()
{
    // Changes a copy of the control's own font, so that only the weight changes and the family and
    // size stay.
    QFont normal = Compras->DistribUtilCDireta->font();
    normal.setBold(false);
    Compras->DistribUtilCDireta->setFont(normal);
}

void TF_Parametros_Materiais_Detalhe::Label26Click()
{
    // The record enters edit state before the field is read and flipped: 1 becomes 0 and any other
    // number becomes 1. A click on Label29 arrives here through eventFilter.
    DS_Parametros->edit(true);
    quaro::db::Field& f = MainTable->fieldByName(QStringLiteral("COMPRA_ATUALIZA_TABELA_PRECO"));
    f.setAsInteger(f.asInteger() == 1 ? 0 : 1);
}

void TF_Parametros_Materiais_Detalhe::sbPesquisaUserNameClick()
{
    Compras->DBEUsuarioSolicitacaoAutomatica->setFocus(Qt::OtherFocusReason);
    F_PesquisaGlobal->Query->setSql({
        QStringLiteral("select /*PRG #4773*/ f.nome \"Nome\", f.codigo_funcionario \"Código\" "
                       "from quaro_rh.funcionario f, quaro_ven.v_entidade e where f.id_entidade = e.id_entidade "),
        // The dialog upper-cases the typed text; names are stored in mixed case.
        QStringLiteral("and upper(f.nome) like upper(:wordsearch)")});
    // The second column of the query, the employee's code, is what Open returns; the name is there
    // only for the search.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    // Null means that nobody was chosen; the record is left without even entering edit state.
    if (codigo.isNull()) return;
    DS_Parametros->edit(true);
    MainTable->fieldByName(QStringLiteral("USUARIO_SOLICITACAO_AUTOMATICA")).setValue(codigo);
    // Setting the field from code does not make the user leave the edit, so its exit handler is
    // called directly.
    DBEUsuarioSolicitacaoAutomaticaExit(Compras->sbPesquisaUserName);
}
