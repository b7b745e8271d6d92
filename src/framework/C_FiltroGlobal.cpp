/*
 * Builds a selection criterion and an ordering for a query, tries the composed statement on the
 * database and hands back its SQL text. Filtro is the entry: it loads the field lists from the
 * query, then runs the OK action at once when hidden or opens the dialog. On the criterion page
 * the buttons append pieces of SQL to MemoWhere; on the ordering page columns move between two
 * lists whose items carry the real column name. The base statement, extra condition, captions,
 * criterion and ordering must be in place before Filtro runs. OK and the saved filters share one
 * check, verifica, and a failed check ends the action before a result is stored.
 */
#include "framework/C_FiltroGlobal.h"
#include "ui_C_FiltroGlobal.h"

#include "framework/FiltrosSalvos.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/SqlComposicao.h"
#include "platform/i18n/FormatSettings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolButton>
#include <functional>
#include <optional>

namespace sql = quaro::db::sql;
using quaro::db::DatabaseError;
using quaro::db::DataType;
using quaro::ui::connectGuarded;

namespace {
// A comparison button: its prompt caption and operator.
struct Comparacao {
    // A pointer to member, because this table exists before any form does; the constructor
    // resolves it against its own page with u.*c.botao.
    QToolButton* Ui::Pagina_FiltroGlobal::*botao;
    // Only marked for translation here. The click handler passes it to tr, so the prompt follows
    // the language in use at that moment.
    const char* titulo;
    // Goes into the SQL as it stands; Expressao puts the spaces around it.
    const char* operador;
};
const Comparacao kComparacoes[] = {
    {&Ui::Pagina_FiltroGlobal::SpeedButton3, QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Valor igual a"), "="},
    {&Ui::Pagina_FiltroGlobal::SpeedButton6, QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Diferente de"), "<>"},
    {&Ui::Pagina_FiltroGlobal::SpeedButton14, QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Menor que"), "<"},
    {&Ui::Pagina_FiltroGlobal::SpeedButton16, QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Maior que"), ">"},
    {&Ui::Pagina_FiltroGlobal::SpeedButton13, QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Menor ou igual a"), "<="},
    {&Ui::Pagina_FiltroGlobal::SpeedButton15, QT_TRANSLATE_NOOP("TF_FiltroGlobal", "Maior ou igual a"), ">="},
};

// True for an item that LeTextoVirgulas would otherwise split or misread: one with a blank or
// control character, a comma or a double quote. A descending column falls under this rule because
// of the space in its suffix.
bool precisaAspas(const QString& item)
{
    for (const QChar c : item)
        if (c.unicode() <= 32 || c == QLatin1Char(',') || c == QLatin1Char('"')) return true;
    return false;
}

// The typed value of a prompt; a cancelled prompt is an empty text.
QString pergunta(const QString& titulo, const QString& texto)
{
    return quaro::ui::dialogs().input(titulo, texto, QString()).value_or(QString());
}

// Suffix that marks a descending column in item data and in the comma text. The leading space
// belongs to it, and the test for it is case-sensitive, so code that writes or strips the mark
// must use this constant.
const QString kDesc = QStringLiteral(" desc");

// A criterion or an ordering that cannot be applied: the user's words and the technical text.
struct Problema {
    // Shown in the message itself.
    QString explicacao;
    // Goes to the details of the message: the database's full text, or the analysis followed by
    // the criterion.
    QString tecnico;
};
} // namespace

// The buttons and the page are created first, since the connections, setTela and the texts at the
// end all reach into them.
TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent)
    : TF_Global_Form5(parent), m_ui(std::make_unique<Ui::Pagina_FiltroGlobal>())
{
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setWindowModality(Qt::ApplicationModal);
    resize(477, 348);

    B_OK = addToolButton(QStringLiteral("B_OK"), 67);
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), 67);
    B_OK->setIcon(quaro::ui::icone(quaro::ui::Icone::OK));
    B_Cancela->setIcon(quaro::ui::icone(quaro::ui::Icone::Cancela));

    auto* pagina = new QWidget(clientArea());
    m_ui->setupUi(pagina);
    clientLayout()->addWidget(pagina);
    Ui::Pagina_FiltroGlobal& u = *m_ui;
    // The operator buttons fill their cells, so the wide ones line up under the small ones.
    for (QToolButton* b : u.GroupBox1->findChildren<QToolButton*>()) b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connectGuarded(B_OK, &QToolButton::clicked, this, [this](bool) { B_OKClick(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this](bool) { B_CancelaClick(); });
    for (const Comparacao& c : kComparacoes) {
        // The table entry is captured by value, so the handler depends on nothing local to this
        // loop.
        connectGuarded(u.*c.botao, &QToolButton::clicked, this, [this, c](bool) {
            Acrescenta(Expressao(tr(c.titulo), QString::fromLatin1(c.operador)));
        });
    }
    // The number picks the position of the typed text: 1 at the start, 2 anywhere, 3 at the end.
    connectGuarded(u.SpeedButton7, &QToolButton::clicked, this, [this](bool) { Acrescenta(ExpressaoLike(1)); });
    connectGuarded(u.SpeedButton11, &QToolButton::clicked, this, [this](bool) { Acrescenta(ExpressaoLike(2)); });
    connectGuarded(u.SpeedButton10, &QToolButton::clicked, this, [this](bool) { Acrescenta(ExpressaoLike(3)); });
    connectGuarded(u.SpeedButton12, &QToolButton::clicked, this, [this](bool) { SpeedButton12Click(); });
    // The connectives and parentheses bring their own spaces, because Acrescenta joins the text
    // directly to what is already there.
    connectGuarded(u.SpeedButton9, &QToolButton::clicked, this, [this](bool) { Acrescenta(QStringLiteral(" AND ")); });
    connectGuarded(u.SpeedButton8, &QToolButton::clicked, this, [this](bool) { Acrescenta(QStringLiteral(" OR ")); });
    connectGuarded(u.SpeedButton4, &QToolButton::clicked, this, [this](bool) { Acrescenta(QStringLiteral(" ( ")); });
    connectGuarded(u.SpeedButton5, &QToolButton::clicked, this, [this](bool) { Acrescenta(QStringLiteral(" ) ")); });
    connectGuarded(u.SpeedButton1, &QToolButton::clicked, this, [this](bool) { SpeedButton1Click(); });
    connectGuarded(u.SpeedButton2, &QToolButton::clicked, this, [this](bool) { SpeedButton2Click(); });
    connectGuarded(u.B_adiciona, &QPushButton::clicked, this, [this](bool) { B_adicionaClick(); });
    connectGuarded(u.B_Remove, &QPushButton::clicked, this, [this](bool) { B_RemoveClick(); });
    connectGuarded(u.ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { B_adicionaClick(); });
    connectGuarded(u.ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
                   [this](QListWidgetItem*) { B_RemoveClick(); });
    connectGuarded(u.cbFiltrosSalvos, &QComboBox::activated, this, [this](int i) { cbFiltrosSalvosActivated(i); });
    connectGuarded(u.B_SalvaFiltro, &QPushButton::clicked, this, [this](bool) { B_SalvaFiltroClick(); });
    connectGuarded(u.B_ExcluiFiltro, &QPushButton::clicked, this, [this](bool) { B_ExcluiFiltroClick(); });

    // Starts with the saved filter controls hidden; they appear when a non-empty key is given.
    setTela(QString());
    retranslate_TF_FiltroGlobal();
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

void TF_FiltroGlobal::retranslate_TF_FiltroGlobal()
{
    setWindowTitle(tr("Filtro"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    m_ui->cbFiltrosSalvos->setPlaceholderText(tr("(nenhum)"));
}

void TF_FiltroGlobal::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi needs the widget that setupUi received. That was a local of the
        // constructor, reached here as the parent of PageControl1.
        m_ui->retranslateUi(m_ui->PageControl1->parentWidget());
        // The window title, the two toolbar buttons and the placeholder are set in code, so they
        // need this second call.
        retranslate_TF_FiltroGlobal();
    }
    TF_Global_Form5::changeEvent(event);
}

// ---- inputs and results ------------------------------------------------------------------------

void TF_FiltroGlobal::setCriterio(const QString& text) { m_ui->MemoWhere->setPlainText(text); }

QString TF_FiltroGlobal::criterio() const { return m_ui->MemoWhere->toPlainText(); }

// Replaces the chosen ordering. The text NOME,"DATA desc" gives NOME ascending and then DATA
// descending. Names are not checked against the query, and the list of available columns is left
// alone, so call PreencheListFieldOrder afterwards when that list is on show.
void TF_FiltroGlobal::setOrdenacao(const QString& commaText)
{
    m_ui->ListFieldOrderSelect->clear();
    for (QString item : LeTextoVirgulas(commaText)) {
        const bool desc = item.endsWith(kDesc);
        if (desc) item.chop(kDesc.size());
        m_ui->ListFieldOrderSelect->addItem(ItemDeCampo(item, desc));
    }
}

// Reads the item data and not the visible text, which may be a caption with a translated
// "decrescente" mark. The order of the items is the order of sorting.
QString TF_FiltroGlobal::ordenacao() const
{
    QStringList itens;
    for (int i = 0; i < m_ui->ListFieldOrderSelect->count(); ++i)
        itens << m_ui->ListFieldOrderSelect->item(i)->data(Qt::UserRole).toString();
    return TextoVirgulas(itens);
}

// The keys of m_legendas must be case-folded, or the lookup misses them. A column with no caption,
// or an empty one, is shown by its own name.
QString TF_FiltroGlobal::Legenda(const QString& campo) const
{
    const QString legenda = m_legendas.value(campo.toCaseFolded());
    return legenda.isEmpty() ? campo : legenda;
}

// The item is created without a list and belongs to the caller until addItem takes it over.
QListWidgetItem* TF_FiltroGlobal::ItemDeCampo(const QString& campo, bool decrescente) const
{
    // The user reads the caption; the item carries the column the criterion and ordering use.
    auto* item = new QListWidgetItem(decrescente ? tr("%1 (decrescente)").arg(Legenda(campo)) : Legenda(campo));
    item->setData(Qt::UserRole, decrescente ? campo + kDesc : campo);
    item->setToolTip(campo);
    return item;
}

// The key under which filters are saved and looked up. An empty key hides the four controls and
// makes Filtro skip loading the names.
void TF_FiltroGlobal::setTela(const QString& tela)
{
    m_tela = tela;
    const bool visivel = !tela.isEmpty();
    for (QWidget* w : {static_cast<QWidget*>(m_ui->Label5), static_cast<QWidget*>(m_ui->cbFiltrosSalvos),
                       static_cast<QWidget*>(m_ui->B_SalvaFiltro), static_cast<QWidget*>(m_ui->B_ExcluiFiltro)})
        w->setVisible(visivel);
}

// ---- comma text --------------------------------------------------------------------------------

QString TF_FiltroGlobal::TextoVirgulas(const QStringList& itens)
{
    // Example: the items NOME and DATA desc become NOME,"DATA desc".
    QStringList partes;
    for (const QString& item : itens) {
        if (!precisaAspas(item)) {
            partes << item;
            continue;
        }
        QString q = item;
        // Inner quotes are doubled before the outer ones are added; in the other order the outer
        // pair would be doubled too.
        q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        partes << QLatin1Char('"') + q + QLatin1Char('"');
    }
    return partes.join(QLatin1Char(','));
}

// Reads back what TextoVirgulas writes. A run of blanks and commas counts as one separator, so A,
// ,B gives two items and a name with a space must be quoted. A quoted item that is not closed runs
// to the end of the text.
QStringList TF_FiltroGlobal::LeTextoVirgulas(const QString& texto)
{
    QStringList itens;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    auto separador = [](QChar c) { return c.unicode() <= 32 || c == QLatin1Char(','); };
    while (i < n) {
        while (i < n && separador(texto[i])) ++i;
        if (i >= n) break;
        QString item;
        if (texto[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (texto[i] == QLatin1Char('"')) {
                    // Two quotes in a row stand for one character of the item, so "a""b" reads as
                    // a"b; a single quote closes the item.
                    if (i + 1 < n && texto[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
        } else {
            while (i < n && !separador(texto[i])) item += texto[i++];
        }
        itens << item;
    }
    return itens;
}

// ---- Filtro and the OK action --------------------------------------------------------------------

QString TF_FiltroGlobal::Filtro(quaro::db::Query& MainTable, bool Oculto)
{
    // Kept as a pointer for PreencheListFieldOrder and FormataValor, so the query must outlive the
    // use of this form's lists and prompts.
    MTable = &MainTable;
    m_oculto = Oculto;
    // Kept for TestaInstrucao, whose separate query needs the same parameter values to run the
    // statement.
    ParametersValues = MainTable.params();
    ParametersCount = ParametersValues.count();

    // A closed query offers no fields to pick, but a criterion already in the memo can still be
    // tested and applied.
    const QStringList campos = MainTable.active() ? MainTable.fieldNames() : QStringList{};
    m_ui->ListFieldWhere->clear();
    for (const QString& campo : campos) m_ui->ListFieldWhere->addItem(ItemDeCampo(campo));
    // The chosen ordering, captioned by the legends given after it.
    setOrdenacao(ordenacao());
    // Comes after the ordering has been rebuilt, because it leaves out the columns chosen there.
    PreencheListFieldOrder();
    AjustaLarguras();
    // The criterion as it was on entry, which SpeedButton2Click puts back.
    StrWhere = m_ui->MemoWhere->toPlainText();

    // m_oculto keeps B_OKClick from accepting a dialog that was not opened. A failing criterion
    // still shows its error message here, and the caller gets no statement.
    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    if (!m_tela.isEmpty()) CarregaFiltrosSalvos();
    m_ui->PageControl1->setCurrentIndex(0);
    m_ui->MemoWhere->setFocus();
    if (exec() == QDialog::Accepted) return ResultCommand;
    // On cancel the caller receives the statement the query already has, so installing the result
    // changes nothing.
    return quaro::framework::TextoSQL(MainTable.sql());
}

// Offers the query's columns that are not yet in the ordering. The descending mark is stripped
// before comparing, and case is ignored because a stored ordering may spell a name differently.
void TF_FiltroGlobal::PreencheListFieldOrder()
{
    QStringList escolhidos;
    for (int i = 0; i < m_ui->ListFieldOrderSelect->count(); ++i) {
        QString item = m_ui->ListFieldOrderSelect->item(i)->data(Qt::UserRole).toString();
        if (item.endsWith(kDesc)) item.chop(kDesc.size());
        escolhidos << item;
    }
    m_ui->ListFieldOrder->clear();
    // The list has been cleared by now, so a closed query leaves it empty instead of showing the
    // columns of an earlier one.
    if (!MTable || !MTable->active()) return;
    for (const QString& campo : MTable->fieldNames())
        if (!escolhidos.contains(campo, Qt::CaseInsensitive)) m_ui->ListFieldOrder->addItem(ItemDeCampo(campo));
}

void TF_FiltroGlobal::AjustaLarguras()
{
    // The lists are as wide as their longest caption (the two of the ordering page side by side
    // fit the screen), so the names are read whole; the dialog grows with them.
    int largura = 0;
    for (QListWidget* l : {m_ui->ListFieldWhere, m_ui->ListFieldOrder, m_ui->ListFieldOrderSelect})
        for (int i = 0; i < l->count(); ++i)
            largura = qMax(largura, l->fontMetrics().horizontalAdvance(l->item(i)->text()));
    // The fixed size stands in when the form has no screen yet.
    const QRect tela = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    // Room for what surrounds the text: the frame on both sides, the vertical scroll bar and a
    // small margin.
    const int bordas = 2 * m_ui->ListFieldOrder->frameWidth()
                       + m_ui->ListFieldOrder->verticalScrollBar()->sizeHint().width() + 12;
    // The cap keeps two lists and the controls around them within the screen: with 1280 pixels
    // available, each list gets at most (1280 - 240) / 2 = 520.
    largura = qMin(largura + bordas, (tela.width() - 240) / 2);
    for (QListWidget* l : {m_ui->ListFieldWhere, m_ui->ListFieldOrder, m_ui->ListFieldOrderSelect})
        l->setMinimumWidth(largura);
    adjustSize();
    // adjustSize may shrink the dialog, so the size set in the constructor is kept as the minimum
    // outcome.
    resize(qMax(width(), 477), qMax(height(), 348));
}

// The single place where the statement is put together, so the tested one and the returned one
// come from the same parts and differ only by the teste flag. A blank ordering is passed on as
// empty without going through ajustaOrdenacao.
QString TF_FiltroGlobal::Compoe(const QString& criterio, const QString& ordem, bool teste) const
{
    const QString o = ordem.trimmed().isEmpty() ? QString() : sql::ajustaOrdenacao(ordem.trimmed());
    return sql::instrucaoFiltro(SQL_MAINTABLE, criterio, m_CONDICAO_EXTRA, o, teste);
}

void TF_FiltroGlobal::TestaInstrucao(const QString& instrucao)
{
    // A query of its own, so a failing criterion does not disturb the open list. A DatabaseError
    // from open goes up to the caller, and verifica turns it into a Problema.
    quaro::db::Query Query1;
    Query1.setObjectName(QStringLiteral("Query1"));
    Query1.setDatabaseName(QStringLiteral("Data_Base"));
    // Whatever of the criterion runs here runs read-only, as the list's read of it does.
    Query1.setReadOnlyStatement(true);
    Query1.setSql(QStringList{instrucao});
    // Values are matched by name; a parameter that the composed statement does not have is
    // skipped.
    for (const quaro::db::Param& p : ParametersValues)
        if (quaro::db::Param* destino = Query1.params().findParam(p.name())) {
            destino->setValue(p.value());
            destino->setDataType(p.dataType());
        }
    quaro::ui::WaitCursor espera;
    Query1.open();
    Query1.close();
}

QString TF_FiltroGlobal::MensagemErroFiltro(const QString& erro)
{
    return tr("Erro no filtro!") + QLatin1Char('\n') + tr("Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.")
           + QLatin1Char('\n') + erro;
}

// Chooses the sentence by SQLSTATE, which stays the same whatever language the server writes its
// messages in. An unlisted code gets the general sentence at the end, and the callers show the
// full text in the details.
QString TF_FiltroGlobal::ExplicaErro(const DatabaseError& e)
{
    const QString estado = e.sqlState();
    // This is how the read-only mode set in TestaInstrucao shows itself when the criterion calls
    // something that writes.
    if (estado == QLatin1String("25006"))
        return tr("O critério tenta gravar dados (por exemplo, chamando uma rotina que grava). Um filtro só pode ler.");
    if (estado == QLatin1String("42703")) {
        // The code does not carry the column name, so the first text in double quotes is taken
        // from the message: column "nomee" does not exist gives nomee. Without a quoted name the
        // sentence omits it.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\"([^\"]+)\"")).match(e.message());
        return m.hasMatch() ? tr("O critério cita o campo \"%1\", que esta lista não tem.").arg(m.captured(1))
                            : tr("O critério cita um campo que esta lista não tem.");
    }
    if (estado == QLatin1String("42601"))
        return tr("O critério não está escrito corretamente: confira as aspas, os parênteses e os operadores.");
    if (estado == QLatin1String("22P02") || estado == QLatin1String("42804"))
        return tr("Um valor do critério não combina com o tipo do campo (por exemplo, um texto num campo numérico).");
    if (estado == QLatin1String("22007") || estado == QLatin1String("22008"))
        return tr("Uma data ou hora do critério não é válida.");
    if (estado == QLatin1String("42883"))
        return tr("O critério usa uma função ou um operador que não existe para estes tipos de valor.");
    if (estado == QLatin1String("42501")) return tr("Você não tem permissão para ler um dado que o critério usa.");
    if (estado == QLatin1String("22012")) return tr("O critério divide um valor por zero.");
    if (estado == QLatin1String("42P01")) return tr("O critério cita uma tabela que não existe.");
    if (estado == QLatin1String("57014")) return tr("O critério demorou demais e foi cancelado.");
    return tr("O banco de dados recusou o critério.");
}

namespace {
// Words for a criterion refused by its text alone. A new FalhaCriterio value needs a case here,
// otherwise its explanation comes out empty.
QString explicaFalha(const sql::AnaliseCriterio& a)
{
    switch (a.falha) {
    case sql::FalhaCriterio::Comentario:
        return TF_FiltroGlobal::tr("O critério não pode ter comentários (\"--\" ou \"/*\").");
    case sql::FalhaCriterio::Separador:
        return TF_FiltroGlobal::tr("O critério não pode ter ponto e vírgula (;): ele é uma única condição.");
    case sql::FalhaCriterio::ParentesesFechados:
        return TF_FiltroGlobal::tr("O critério fecha um parêntese que ele não abriu.");
    case sql::FalhaCriterio::ParentesesAbertos:
        return TF_FiltroGlobal::tr("O critério abre um parêntese que ele não fecha.");
    case sql::FalhaCriterio::AspasAbertas: return TF_FiltroGlobal::tr("O critério abre aspas que ele não fecha.");
    case sql::FalhaCriterio::Nenhuma: break;
    }
    return {};
}
} // namespace

// What keeps a criterion and an ordering from being applied; nothing when they run.
static std::optional<Problema> verifica(const QString& criterio, const std::function<void()>& testa)
{
    // The text is analysed before testa runs, so a criterion with a comment, a semicolon or
    // unbalanced parentheses or quotes is not sent to the database. Such text could alter the
    // statement around it, including the screen's own condition, instead of being one condition
    // inside it.
    const sql::AnaliseCriterio a = sql::analisaCriterio(criterio);
    if (!a.ok()) return Problema{explicaFalha(a), a.descricao() + QStringLiteral("\n\n") + criterio};
    try {
        testa();
    } catch (const DatabaseError& e) {
        // Only database errors become a Problema; any other exception passes through to the
        // caller's guard.
        return Problema{TF_FiltroGlobal::ExplicaErro(e), e.fullText()};
    }
    return std::nullopt;
}

// Returns normally only when the filter runs. Otherwise it shows the problem and ends the action
// with Abort, and its callers rely on this: they go straight on to use the filter without checking
// a result.
void TF_FiltroGlobal::Testa(const QString& criterio, const QString& ordem)
{
    // The statement is composed inside the callback, so this too waits until the criterion has
    // passed the text analysis.
    const std::optional<Problema> p = verifica(criterio, [&] { TestaInstrucao(Compoe(criterio, ordem, true)); });
    if (!p) return;
    quaro::ui::dialogs().messageWithDetails(quaro::ui::MsgKind::Error, MensagemErroFiltro(p->explicacao),
                                            p->tecnico, QString());
    quaro::ui::Abort();
}

// Gives an error already caught while reading the same message and details that Testa would show,
// and ends the action in the same way.
void TF_FiltroGlobal::MostraErroDeLeitura(const DatabaseError& erro)
{
    quaro::ui::dialogs().messageWithDetails(quaro::ui::MsgKind::Error, MensagemErroFiltro(ExplicaErro(erro)),
                                            erro.fullText(), QString());
    quaro::ui::Abort();
}

void TF_FiltroGlobal::B_OKClick()
{
    // Both are read once, so the statement returned is made from exactly the text that was tested.
    const QString c = criterio(), o = ordenacao();
    Testa(c, o);
    // Reached only after Testa returns, so a refused criterion leaves ResultCommand as it was and
    // the dialog open for correction.
    ResultCommand = Compoe(c, o, false);
    if (!m_oculto) accept();
}

void TF_FiltroGlobal::B_CancelaClick() { reject(); }

// ---- criterion page ------------------------------------------------------------------------------

QString TF_FiltroGlobal::CampoSelecionado() const
{
    // The column name from the item data; empty when nothing is selected, which the callers test
    // before building an expression.
    const QList<QListWidgetItem*> s = m_ui->ListFieldWhere->selectedItems();
    return s.isEmpty() ? QString() : s.first()->data(Qt::UserRole).toString();
}

QString TF_FiltroGlobal::PerguntaValor(const QString& titulo) const
{
    return tr("Campo: %1").arg(Legenda(CampoSelecionado())) + QLatin1Char('\n') + titulo + QLatin1Char(':');
}

void TF_FiltroGlobal::Acrescenta(const QString& texto)
{
    // Empty text is how Expressao and ExpressaoLike say that there is nothing to add, for instance
    // after a cancelled prompt.
    if (texto.isEmpty()) return;
    // Always at the end, wherever the caret is; the user's undo still works.
    QTextCursor c(m_ui->MemoWhere->document());
    c.movePosition(QTextCursor::End);
    c.insertText(texto);
}

// Writes the typed value in the form the column's type needs: a string as an SQL literal, a date
// through TO_DATE, anything else as typed. When the column isn't found its type is unknown and the
// text also goes in as typed; the test on OK tells whether the database accepts it.
QString TF_FiltroGlobal::FormataValor(const QString& campo, const QString& valor) const
{
    const quaro::db::Field* f = MTable ? MTable->findField(campo) : nullptr;
    const DataType tipo = f ? f->dataType() : DataType::Unknown;
    if (tipo == DataType::String) return sql::literal(valor);
    if (tipo == DataType::DateTime) {
        // The result is a plain date, so no time of day reaches the criterion.
        const QDate d = quaro::i18n::parseDate(valor.trimmed());
        if (!d.isValid())
            quaro::ui::recusaErro(tr("Data Inválida!") + QLatin1Char('\n') + tr("Estilo válido : DD/MM/AAAA"));
        // The date is written again from the parsed value, so the SQL doesn't depend on how the
        // user typed it.
        return QStringLiteral("TO_DATE('") + quaro::i18n::formatDate(d) + QStringLiteral("', 'DD-MM-YYYY')");
    }
    return valor;
}

// For a numeric column, the operator >= and the typed value 100, the result is a space, the
// column, >= and 100. With no column selected or no value typed it returns empty text and the
// criterion stays as it is.
QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador)
{
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) {
        quaro::ui::erro(tr("Selecione um campo disponível!"));
        return {};
    }
    const QString v = pergunta(titulo, PerguntaValor(titulo));
    if (v.isEmpty()) return {};
    return QLatin1Char(' ') + sql::identificador(campo) + QLatin1Char(' ') + operador + QLatin1Char(' ')
           + FormataValor(campo, v);
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) quaro::ui::recusaErro(tr("Nenhum campo foi selecionado !"));
    const char* titulos[] = {QT_TR_NOOP("Iniciado por"), QT_TR_NOOP("Contendo"), QT_TR_NOOP("Finalizado por")};
    // Must come before titulos is indexed with opcao - 1.
    if (opcao < 1 || opcao > 3) return {};
    // Outer blanks are dropped here, unlike in Expressao, as they would become part of the
    // pattern.
    const QString v = pergunta(tr(titulos[opcao - 1]), PerguntaValor(tr(titulos[opcao - 1]))).trimmed();
    if (v.isEmpty()) return {};
    // The order matters: padraoLike handles the user's text first, then the wildcards are added,
    // then the whole becomes a literal. With p as ana, option 1 gives ana%, option 2 %ana% and
    // option 3 %ana.
    const QString p = sql::padraoLike(v);
    const QString padrao = opcao == 1 ? p + QLatin1Char('%')
                         : opcao == 2 ? QLatin1Char('%') + p + QLatin1Char('%')
                                      : QLatin1Char('%') + p;
    return QLatin1Char(' ') + sql::identificador(campo) + QStringLiteral(" like ") + sql::literal(padrao);
}

void TF_FiltroGlobal::SpeedButton12Click()
{
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) {
        quaro::ui::erro(tr("Selecione um campo disponível!"));
        return;
    }
    const QString inicial = pergunta(tr("Valor Inicial"), PerguntaValor(tr("Valor Inicial")));
    const QString final_ = pergunta(tr("Valor Final"), PerguntaValor(tr("Valor Final")));
    // Both ends are formatted before Acrescenta runs, so an invalid date is refused without
    // leaving half an expression in the memo. BETWEEN includes both end values.
    Acrescenta(QLatin1Char(' ') + sql::identificador(campo) + QStringLiteral(" BETWEEN ") + FormataValor(campo, inicial)
               + QStringLiteral(" AND ") + FormataValor(campo, final_));
}

void TF_FiltroGlobal::SpeedButton1Click() { m_ui->MemoWhere->clear(); }

// Like clearing, this replaces the whole text and drops the undo history, whereas the pieces added
// by Acrescenta can be undone.
void TF_FiltroGlobal::SpeedButton2Click() { m_ui->MemoWhere->setPlainText(StrWhere); }

// ---- ordering page -------------------------------------------------------------------------------

void TF_FiltroGlobal::B_adicionaClick()
{
    const QList<QListWidgetItem*> s = m_ui->ListFieldOrder->selectedItems();
    if (s.isEmpty()) return;
    QListWidgetItem* item = s.first();
    // The direction is taken from ckDesc at this moment; to change it later the column has to be
    // removed and added again. New columns go to the end, as the least significant sort key.
    m_ui->ListFieldOrderSelect->addItem(ItemDeCampo(item->data(Qt::UserRole).toString(), m_ui->ckDesc->isChecked()));
    // Deleting the item also takes it out of its list, so the column is not offered twice.
    delete item;
}

void TF_FiltroGlobal::B_RemoveClick()
{
    const QList<QListWidgetItem*> s = m_ui->ListFieldOrderSelect->selectedItems();
    if (s.isEmpty()) return;
    QListWidgetItem* item = s.first();
    QString nome = item->data(Qt::UserRole).toString();
    // The available list holds bare column names, so the mark is removed. The column returns at
    // the end of that list, not at its former place.
    if (nome.endsWith(kDesc)) nome.chop(kDesc.size());
    m_ui->ListFieldOrder->addItem(ItemDeCampo(nome));
    delete item;
}

// ---- named filters ---------------------------------------------------------------------------------

void TF_FiltroGlobal::CarregaFiltrosSalvos(const QString& selecionar)
{
    QComboBox* cb = m_ui->cbFiltrosSalvos;
    cb->clear();
    cb->addItems(quaro::framework::NomesFiltrosSalvos(m_tela));
    // Index -1 shows the placeholder; findText also gives -1 for an unknown name. Setting the
    // index from code doesn't emit activated, so a reload does not apply a filter.
    cb->setCurrentIndex(selecionar.isEmpty() ? -1 : cb->findText(selecionar));
    m_ui->B_ExcluiFiltro->setEnabled(cb->count() > 0);
}

void TF_FiltroGlobal::AplicaAosControles(const QString& criterioSalvo, const QString& ordenacaoSalva)
{
    setCriterio(criterioSalvo);
    setOrdenacao(ordenacaoSalva);
    // Must follow setOrdenacao, since the available columns are those the new ordering doesn't
    // use.
    PreencheListFieldOrder();
}

void TF_FiltroGlobal::cbFiltrosSalvosActivated(int index)
{
    if (index < 0) return;
    const QString nome = m_ui->cbFiltrosSalvos->itemText(index);
    // Read again at the moment of choice, because the filter may have been deleted since the names
    // were loaded. In that case the list is refreshed before the user is told.
    const std::optional<quaro::framework::FiltroSalvo> f = quaro::framework::LeFiltroSalvo(m_tela, nome);
    if (!f) {
        CarregaFiltrosSalvos();
        quaro::ui::recusaAvisa(tr("O filtro \"%1\" não existe mais.").arg(nome));
    }
    // Tried as a whole, under the screen's own condition, before any part of it reaches the
    // dialog or the list.
    const std::optional<Problema> p =
        verifica(f->criterio, [&] { TestaInstrucao(Compoe(f->criterio, f->ordenacao, true)); });
    if (p) {
        // The refused filter is not in force, so it must not look selected, whatever the user
        // answers next.
        m_ui->cbFiltrosSalvos->setCurrentIndex(-1);
        const bool corrige = quaro::ui::pergunta(tr("O filtro salvo \"%1\" não pode mais ser aplicado.").arg(nome)
                                                 + QLatin1Char('\n') + p->explicacao + QStringLiteral("\n\n")
                                                 + tr("Deseja abri-lo para correção?"));
        if (corrige) {
            AplicaAosControles(f->criterio, f->ordenacao);
            // Selecting the name again makes B_SalvaFiltroClick propose it, so the corrected
            // filter can be saved over the old one.
            m_ui->cbFiltrosSalvos->setCurrentIndex(index);
            m_ui->PageControl1->setCurrentIndex(0);
            m_ui->MemoWhere->setFocus();
        }
        quaro::ui::Abort();
    }
    AplicaAosControles(f->criterio, f->ordenacao);
    // Choosing a filter that works applies it at once: the OK action tests it from the controls,
    // stores the statement and closes the dialog.
    B_OKClick();
}

void TF_FiltroGlobal::B_SalvaFiltroClick()
{
    const std::optional<QString> resposta = quaro::ui::dialogs().input(
        tr("Salvar filtro"), tr("Nome do filtro:"), m_ui->cbFiltrosSalvos->currentText());
    const QString nome = resposta.value_or(QString()).trimmed();
    // A cancelled prompt and a blank name both end here without saving.
    if (nome.isEmpty()) return;
    if (nome.size() > 60) quaro::ui::recusaAvisa(tr("O nome do filtro pode ter no máximo 60 caracteres."));
    // Only a filter that runs is kept.
    Testa(criterio(), ordenacao());
    // Asked after the test, so the user isn't troubled about replacing a filter with one that
    // cannot be kept.
    if (quaro::framework::ExisteFiltroSalvo(m_tela, nome)
        && !quaro::ui::pergunta(tr("Já existe um filtro salvo com o nome \"%1\". Deseja substituí-lo?").arg(nome)))
        return;
    quaro::framework::GravaFiltroSalvo(m_tela, {nome, criterio(), ordenacao()});
    // Reloads the names so that the new one appears, and leaves it selected.
    CarregaFiltrosSalvos(nome);
}

void TF_FiltroGlobal::B_ExcluiFiltroClick()
{
    // Without a selection the name is taken as empty, whatever the box is displaying.
    const QString nome = m_ui->cbFiltrosSalvos->currentIndex() < 0 ? QString() : m_ui->cbFiltrosSalvos->currentText();
    if (nome.isEmpty()) quaro::ui::recusaAvisa(tr("Selecione o filtro salvo a excluir."));
    if (!quaro::ui::pergunta(tr("Excluir o filtro salvo \"%1\"?").arg(nome))) return;
    quaro::framework::ExcluiFiltroSalvo(m_tela, nome);
    CarregaFiltrosSalvos();
}

// ---- registration ----------------------------------------------------------------------------------

namespace quaro::framework {
// Must run before a filter dialog is first requested through the factory.
void RegistraFiltroGlobal()
{
    // A new form is built on each call, so the criterion, ordering and key of one use don't carry
    // over to the next unless the caller sets them.
    setFabricaFiltroGlobal([] { return std::make_unique<TF_FiltroGlobal>(); });
}
} // namespace quaro::framework
