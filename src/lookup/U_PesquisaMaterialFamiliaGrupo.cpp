/*
 * Lets the user list materials by family, group or single code and tick the ones wanted; the
 * choice is written to the work table QUARO.CLAUSULA_IN under key 1, not returned as a value.
 * Leaving a code edit looks up its description, and B_LocalizaClick() turns the three codes into
 * the parameters of Q_Material. A single tick reaches the table through the query's afterPost,
 * while Marca() handles the whole list with m_emLote set and writes the codes in one statement.
 * Key 1, the SELECIONA column and m_marcados describe the same choice and have to be changed
 * together.
 */
#include "lookup/U_PesquisaMaterialFamiliaGrupo.h"

#include "ui_U_PesquisaMaterialFamiliaGrupo.h"

#include "framework/EnterKey.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/C_PesquisaGlobal2.h"
#include "platform/db/Query.h"
#include "platform/i18n/LangDispatcher.h"
#include "platform/ui/GroupedView.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"
#include "platform/ui/Progresso.h"
#include "session/U_Rotinas_Sessao.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTimer>

using quaro::db::DataType;
using quaro::db::Query;
using quaro::ui::connectGuarded;

namespace {

// The DELETE in ExcluiCodigoClausulaIn() has this key written out as 1, so the two must change
// together.
constexpr int ChaveEscolha = 1;

// Key 1 in one statement: the codes go as one array parameter.
void InsereCodigosClausulaIn(int chave, const QStringList& codigos)
{
    // With nothing ticked there is nothing to insert, and the trip to the server is spared.
    if (codigos.isEmpty()) return;
    Query Q;
    Q.setDatabaseName(QStringLiteral("Data_Base"));
    Q.setSql({QStringLiteral("INSERT INTO QUARO.CLAUSULA_IN ( CHAVE , NUMERO )"),
              QStringLiteral("SELECT :CHAVE , UNNEST( CAST( :NUMEROS AS NUMERIC[] ) )")});
    // The codes travel as the text of a PostgreSQL array: 10 and 30 become "{10,30}", which the
    // cast and UNNEST turn into two rows with the same CHAVE.
    Q.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    Q.paramByName(QStringLiteral("NUMEROS")).setAsString(QLatin1Char('{') + codigos.join(QLatin1Char(',')) + QLatin1Char('}'));
    Q.execSQL();
    // A whole catalogue: the statement that reads the key next (the barcode list's include) is
    // planned on the work table's statistics, which do not know these rows yet.
    if (codigos.size() >= 1000) {
        Query analisa;
        analisa.setDatabaseName(QStringLiteral("Data_Base"));
        analisa.setSql(QStringLiteral("select quaro.clausula_in_analisa()"));
        analisa.execSQL();
    }
}

// Takes one code out of the choice when its tick is removed; the other codes under key 1 stay.
void ExcluiCodigoClausulaIn(const QVariant& codigo)
{
    Query Q;
    Q.setDatabaseName(QStringLiteral("Data_Base"));
    Q.setSql({QStringLiteral("DELETE FROM QUARO.CLAUSULA_IN WHERE CHAVE = 1 and NUMERO = :CODIGO_MATERIAL")});
    Q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigo);
    Q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setDataType(DataType::Float);
    Q.execSQL();
}

// Goes through qint64 so that a code delivered as a floating value is written as plain digits,
// with no decimals or exponent. A null would read "0", which is why the callers test for null
// first.
QString textoCodigo(const QVariant& v) { return QString::number(qint64(v.toDouble())); }

} // namespace

// Zero stands for "no code" in this dialog: an empty edit, or text that is no whole number, gives
// 0, and " 42 " gives 42. The edits accept at most 15 digits, which fit in qint64 and also in a
// double without rounding.
qint64 NumeroDoTexto(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

TF_PesquisaMaterialFamiliaGrupo::TF_PesquisaMaterialFamiliaGrupo(QWidget* parent)
    : QDialog(parent), Tela(std::make_unique<Ui::F_PesquisaMaterialFamiliaGrupo>())
{
    Tela->setupUi(this);
    setObjectName(QStringLiteral("F_PesquisaMaterialFamiliaGrupo"));
    grd_Materiais = Tela->grd_Materiais;
    B_OK = Tela->B_OK;
    B_Cancela = Tela->B_Cancela;
    B_Localiza = Tela->B_Localiza;
    // The numbers do not follow the order of use: Edit1, SpeedButton1 and Label15 belong to the
    // material, Edit2, SpeedButton2 and Label11 to the family, Edit3, SpeedButton3 and Label12 to
    // the group.
    Edit1 = Tela->Edit1;
    Edit2 = Tela->Edit2;
    Edit3 = Tela->Edit3;
    SpeedButton1 = Tela->SpeedButton1;
    SpeedButton2 = Tela->SpeedButton2;
    SpeedButton3 = Tela->SpeedButton3;
    Label11 = Tela->Label11;
    Label12 = Tela->Label12;
    Label15 = Tela->Label15;
    b_SelecionarTodos = Tela->b_SelecionarTodos;
    b_DesmarcarTodos = Tela->b_DesmarcarTodos;
    b_InverterSelecao = Tela->b_InverterSelecao;
    b_Expandir = Tela->b_Expandir;
    b_Retrair = Tela->b_Retrair;
    lblMarcados = Tela->lblMarcados;

    Q_Material = new Query(this);
    Q_Material->setObjectName(QStringLiteral("Q_Material"));
    Q_Material->setDatabaseName(QStringLiteral("data_base"));
    // decode() of the IN-list's server compares like types only: the codes are cast to numeric.
    Q_Material->setSql({
        QStringLiteral("select 0 seleciona,"),
        QStringLiteral("       m.codigo_material,"),
        QStringLiteral("       m.nome,"),
        QStringLiteral("       m.codigo_familia,"),
        QStringLiteral("       m.codigo_familia || ' - ' || m.familia familia,"),
        QStringLiteral("       m.codigo_grupo,"),
        QStringLiteral("       m.codigo_grupo || ' - ' || m.grupo grupo"),
        QStringLiteral("  from quaro_mat.v_material m"),
        QStringLiteral(" where m.codigo_familia  = decode(:codigo_familia::numeric,0::numeric,m.codigo_familia,:codigo_familia::numeric)"),
        QStringLiteral("   and m.codigo_grupo    = decode(:codigo_grupo::numeric,0::numeric,m.codigo_grupo,:codigo_grupo::numeric)"),
        QStringLiteral("   and m.codigo_material = decode(:codigo_material::numeric,0::numeric,m.codigo_material,:codigo_material::numeric)"),
        QStringLiteral("   and not exists (select 1 from quaro_mat.material_saida_codbarras s where s.codigo_material = m.codigo_material)"),
        QString(),
        QStringLiteral(" order by to_number(m.codigo_familia), to_number(m.codigo_grupo), m.codigo_material")});
    // In the statement's decode() a code of 0 compares the column with itself and so filters
    // nothing. With family 12, group 0 and material 0, the family condition becomes codigo_familia
    // = 12 and the other two hold for any row that has a group and a code.
    for (const char* p : {"codigo_familia", "codigo_grupo", "codigo_material"})
        Q_Material->paramByName(QString::fromLatin1(p)).setDataType(DataType::Float);
    // SELECIONA is a constant 0 in the select list, not a stored column: a tick is an edit held by
    // the query, and what outlives the list is the row written under key 1.
    Q_Material->setCachedUpdates(true);
    // Runs at each open and is also called by hand after a language change, so it may only do what
    // can be repeated on an open query.
    Q_Material->afterOpen = [this](Query& q) {
        q.fieldByName(QStringLiteral("FAMILIA")).setDisplayLabel(tr("Família"));
        q.fieldByName(QStringLiteral("GRUPO")).setDisplayLabel(tr("Grupo"));
    };
    // Each posted tick is carried to the work table from here. Marca() posts many rows and writes
    // them together afterwards, so m_emLote keeps this step out; otherwise the codes would be
    // inserted twice.
    Q_Material->afterPost = [this](Query&) {
        if (!m_emLote) view_MateriaisSELECIONAPropertiesEditValueChanged();
    };

    Ligacoes.addDataSet(QStringLiteral("Q_Material"), Q_Material);
    Ligacoes.bind(this);
    grd_Materiais->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grd_Materiais->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grd_Materiais->setStyleSheet(QStringLiteral("QTreeView { alternate-background-color: #F1EDED; }"));

    B_OK->setIcon(quaro::ui::icone(quaro::ui::Icone::OK));
    B_Cancela->setIcon(quaro::ui::icone(quaro::ui::Icone::Cancela));
    B_Localiza->setIcon(quaro::ui::icone(quaro::ui::Icone::Pesquisa));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        b->setIcon(quaro::ui::icone(quaro::ui::Icone::Pesquisa));
    // One validator serves the three edits; the dialog owns it.
    const auto* numeros = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,15}")), this);
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) {
        e->setValidator(numeros);
        e->installEventFilter(this);
        // What is no code (a letter, a sign, a 16th digit) is dropped by the validator: the user is
        // told, once per visit to the edit.
        connect(e, &QLineEdit::inputRejected, this, [e] {
            if (e->property("quaroRecusaAvisada").toBool()) return;
            e->setProperty("quaroRecusaAvisada", true);
            quaro::ui::avisa(tr("Este campo aceita somente um código numérico, de até 15 algarismos."));
        });
        // The list belongs to the codes it was searched with.
        connect(e, &QLineEdit::textChanged, this, [this] {
            Q_Material->close();
            m_marcados = 0;
            mostraMarcados();
        });
    }

    connectGuarded(B_OK, &QToolButton::clicked, this, [this](bool) { B_OKClick(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this](bool) { B_CancelaClick(); });
    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this](bool) { B_LocalizaClick(); });
    connectGuarded(b_SelecionarTodos, &QToolButton::clicked, this, [this](bool) { b_SelecionarTodosClick(); });
    connectGuarded(b_DesmarcarTodos, &QToolButton::clicked, this, [this](bool) { b_DesmarcarTodosClick(); });
    connectGuarded(b_InverterSelecao, &QToolButton::clicked, this, [this](bool) { b_InverterSelecaoClick(); });
    connectGuarded(b_Expandir, &QToolButton::clicked, this, [this](bool) { b_ExpandirClick(); });
    connectGuarded(b_Retrair, &QToolButton::clicked, this, [this](bool) { b_RetrairClick(); });
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this](bool) { SpeedButton1Click(); });
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, [this](bool) { SpeedButton2Click(); });
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, [this](bool) { SpeedButton3Click(); });

    quaro::i18n::registerForm(this);
    // The grid gets its columns only in this call, so it is needed even when the language never
    // changes.
    retranslate_TF_PesquisaMaterialFamiliaGrupo();
}

// Defined here, where the generated Ui class is complete, because the unique_ptr must be able to
// delete it.
TF_PesquisaMaterialFamiliaGrupo::~TF_PesquisaMaterialFamiliaGrupo() = default;

// Goes through runModal() rather than exec(), so that an installed runner drives this dialog as it
// does the search dialogs.
int TF_PesquisaMaterialFamiliaGrupo::ShowModal() { return quaro::lookup::runModal(*this); }

void TF_PesquisaMaterialFamiliaGrupo::retranslate_TF_PesquisaMaterialFamiliaGrupo()
{
    // Sets all columns again because their titles are part of the definition. The first width
    // follows the style's indentation: at 20 pixels it is 24 + 3 * 20 = 84.
    grd_Materiais->setColumns({
        // The group rows' decoration and the two grouping levels indent the first column: the
        // tick box keeps its 20 pixels beside them.
        {QStringLiteral("SELECIONA"), QString(), false, quaro::ui::GroupedColumn::Kind::Check,
         24 + 3 * grd_Materiais->indentation(), {}, {}},
        {QStringLiteral("CODIGO_MATERIAL"), tr("Código"), true, quaro::ui::GroupedColumn::Kind::Text, 77, {}, {}},
        {QStringLiteral("NOME"), tr("Material"), true, quaro::ui::GroupedColumn::Kind::Text, 454, {}, {}},
    });
    // Field labels are set by the open; a list already on screen needs them again in the new
    // language, and a closed query is left alone.
    if (Q_Material->active()) Q_Material->afterOpen(*Q_Material);
    mostraMarcados();
}

void TF_PesquisaMaterialFamiliaGrupo::mostraMarcados()
{
    // A closed query shows an empty text instead of "0 de 0". The second number counts the rows
    // fetched at this moment, so callers refresh the text after reading more.
    lblMarcados->setText(Q_Material->active()
                             ? tr("Marcados: %1 de %2").arg(m_marcados).arg(Q_Material->fetchedCount())
                             : QString());
    // The bar makes room for the new text at once, not at the next layout pass.
    if (QLayout* barra = lblMarcados->parentWidget()->layout()) barra->activate();
}

void TF_PesquisaMaterialFamiliaGrupo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && Tela) {
        // Saved first because retranslateUi() puts the form's own texts back into the labels,
        // descriptions included.
        const QString familia = Label11->text(), grupo = Label12->text(), material = Label15->text();
        Tela->retranslateUi(this);
        // Descriptions found in the database stay; the "all" texts follow the language.
        if (NumeroDoTexto(Edit2->text()) != 0) Label11->setText(familia);
        if (NumeroDoTexto(Edit3->text()) != 0) Label12->setText(grupo);
        if (NumeroDoTexto(Edit1->text()) != 0) Label15->setText(material);
        retranslate_TF_PesquisaMaterialFamiliaGrupo();
    }
    QDialog::changeEvent(event);
}

void TF_PesquisaMaterialFamiliaGrupo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Event handlers are called by Qt, which does not carry exceptions; the guard stops a database
    // error from FormShow() here.
    quaro::ui::guard(this, [this] { FormShow(); });
}

// Key 1 is emptied whenever the dialog is shown, so that codes ticked in an earlier run do not mix
// with the new choice.
void TF_PesquisaMaterialFamiliaGrupo::FormShow() { ExcluiClausulaIn(ChaveEscolha); }

// --- keys and leaving the code edits --------------------------------------------------------------

bool TF_PesquisaMaterialFamiliaGrupo::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return QDialog::eventFilter(watched, event);
    // A new visit to the edit allows the warning about rejected characters once more.
    if (event->type() == QEvent::FocusIn) edit->setProperty("quaroRecusaAvisada", false);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F3) {
            QToolButton* botao = edit == Edit2 ? SpeedButton2
                               : edit == Edit3 ? SpeedButton3 : SpeedButton1;
            // With the button disabled, as for a group without a family, F3 does nothing but is
            // still consumed.
            if (botao->isEnabled()) botao->click();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Moving the focus causes the FocusOut handled below, so Enter runs the same lookup as
            // Tab or a click elsewhere. Returning true also keeps the key from reaching the
            // dialog's default button.
            quaro::framework::focusNextControl(edit);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // isVisible() leaves out the focus lost while the dialog closes, when a lookup would query
        // the database for labels nobody sees.
        const auto motivo = static_cast<QFocusEvent*>(event)->reason();
        // Another window or a menu taking the focus is not leaving the edit.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && isVisible())
            saidaDe(edit);
    }
    return QDialog::eventFilter(watched, event);
}

void TF_PesquisaMaterialFamiliaGrupo::saidaDe(QLineEdit* edit)
{
    // The exit steps read the database inside an event filter, so their errors are caught here
    // instead of passing through Qt.
    quaro::ui::guard(this, [&] {
        if (edit == Edit2) Edit2Exit();
        else if (edit == Edit3) Edit3Exit();
        else Edit1Exit();
    });
}

// The family decides whether a group can be typed: group codes are looked up within a family, so
// without one Edit3 and its button are disabled. The label shows the name found.
void TF_PesquisaMaterialFamiliaGrupo::Edit2Exit()
{
    const qint64 familia = NumeroDoTexto(Edit2->text());
    if (familia != 0) {
        Label11->setText(BuscaCampo(QStringLiteral("QUARO_MAT.Familia"), QStringLiteral("Nome"),
                                          QStringLiteral("Codigo_Familia"), familia).toString());
        Edit3->setEnabled(true);
        SpeedButton3->setEnabled(true);
        Label12->clear();
        // Not from inside the focus change that ran this step.
        QTimer::singleShot(0, Edit3, [e = Edit3] { if (e->isEnabled() && e->isVisible()) e->setFocus(Qt::OtherFocusReason); });
    } else {
        Label11->setText(tr("< Todas >"));
        Edit3->setEnabled(false);
        SpeedButton3->setEnabled(false);
        Label12->setText(tr("< Todos >"));
    }
}

// The same group code may exist in several families, so the lookup adds the family's code as a
// condition.
void TF_PesquisaMaterialFamiliaGrupo::Edit3Exit()
{
    const qint64 grupo = NumeroDoTexto(Edit3->text());
    if (grupo != 0)
        Label12->setText(BuscaCampo(QStringLiteral("QUARO_MAT.Grupo"), QStringLiteral("Nome"),
                                          QStringLiteral("Codigo_Grupo"), grupo,
                                          QStringLiteral("codigo_familia = %1").arg(NumeroDoTexto(Edit2->text())))
                                   .toString());
    else
        Label12->setText(tr("< Todos >"));
}

void TF_PesquisaMaterialFamiliaGrupo::Edit1Exit()
{
    const qint64 material = NumeroDoTexto(Edit1->text());
    if (material == 0) {
        Label15->setText(tr("< Todos >"));
        return;
    }
    // The name is looked up inside the chosen family and group, so a material that belongs
    // elsewhere is not matched. The group counts only together with a family: 12 and 3 give "
    // CODIGO_FAMILIA = 12 AND CODIGO_GRUPO = 3", while 0 and 3 give no condition.
    const qint64 familia = NumeroDoTexto(Edit2->text()), grupo = NumeroDoTexto(Edit3->text());
    QString condicao;
    if (familia != 0) {
        condicao = QStringLiteral(" CODIGO_FAMILIA = %1").arg(familia);
        if (grupo != 0) condicao += QStringLiteral(" AND CODIGO_GRUPO = %1").arg(grupo);
    }
    Label15->setText(BuscaCampo(QStringLiteral("QUARO_MAT.Material"), QStringLiteral("Nome"),
                                      QStringLiteral("Codigo_Material"), material, condicao)
                               .toString());
}

// --- search buttons (F3 in an edit) ---------------------------------------------------------------

void TF_PesquisaMaterialFamiliaGrupo::SpeedButton2Click()
{
    // Puts the focus in the edit the search fills, whichever control it was in; an edit that loses
    // it here goes through its own exit step first.
    Edit2->setFocus(Qt::OtherFocusReason);
    // The dialog upper-cases the typed text; names are stored in mixed case.
    F_PesquisaGlobal->Query->setSql({QStringLiteral("select Nome \"Descrição\", CODIGO_Familia \"Código\""),
                                     QStringLiteral("  FROM QUARO_MAT.Familia"),
                                     QStringLiteral(" WHERE upper(nome) like upper(:wordsearch) ")});
    // The second column of the select is the code, and that is the value Open() hands back.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    F_PesquisaGlobal->setAssunto(quaro::lookup::AssuntoDoControle(Edit2));
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    Edit2->setText(textoCodigo(codigo));
    // Called by hand: setText() moves no focus, and the focus lost to the search window is ignored
    // by eventFilter(), so the label and the group edit would otherwise stay as they were.
    Edit2Exit();
}

void TF_PesquisaMaterialFamiliaGrupo::SpeedButton3Click()
{
    Edit3->setFocus(Qt::OtherFocusReason);
    // The family is appended as a number from NumeroDoTexto(), so it needs no quotes or parameter;
    // only :wordsearch is left for the search dialog to fill.
    F_PesquisaGlobal->Query->setSql({QStringLiteral("select Nome \"Descrição\", CODIGO_grupo \"Código\""),
                                     QStringLiteral("  FROM QUARO_MAT.grupo"),
                                     QStringLiteral(" WHERE upper(nome) like upper(:wordsearch) "),
                                     QStringLiteral(" and codigo_familia = %1").arg(NumeroDoTexto(Edit2->text()))});
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    F_PesquisaGlobal->setAssunto(quaro::lookup::AssuntoDoControle(Edit3));
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    Edit3->setText(textoCodigo(codigo));
    Edit3Exit();
}

void TF_PesquisaMaterialFamiliaGrupo::SpeedButton1Click()
{
    Edit1->setFocus(Qt::OtherFocusReason);
    // This search takes a complete statement without a :wordsearch condition, since the dialog
    // puts its own conditions around it. The family and group typed so far narrow it by the same
    // rule as in Edit1Exit().
    QString sql = QStringLiteral("select CODIGO_MATERIAL \"Código\", NOME \"Material\" from QUARO_MAT.MATERIAL");
    const qint64 familia = NumeroDoTexto(Edit2->text()), grupo = NumeroDoTexto(Edit3->text());
    if (familia != 0) {
        sql += QStringLiteral(" WHERE CODIGO_FAMILIA = %1").arg(familia);
        if (grupo != 0) sql += QStringLiteral(" AND CODIGO_GRUPO = %1").arg(grupo);
    }
    F_PesquisaGlobal2->setAssunto(quaro::lookup::AssuntoDoControle(Edit1));
    const QVariant codigo = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
    // A null means that no code was chosen; the edit, its label and the list stay as they are.
    if (codigo.isNull()) return;
    Edit1->setText(textoCodigo(codigo));
    Edit1Exit();
}

// --- list ----------------------------------------------------------------------------------------

void TF_PesquisaMaterialFamiliaGrupo::B_LocalizaClick()
{
    // The new list starts with no row ticked, so the codes of the previous one leave key 1 first.
    ExcluiClausulaIn(ChaveEscolha);
    Q_Material->close();
    Q_Material->paramByName(QStringLiteral("codigo_familia")).setAsFloat(NumeroDoTexto(Edit2->text()));
    Q_Material->paramByName(QStringLiteral("codigo_grupo")).setAsFloat(NumeroDoTexto(Edit3->text()));
    Q_Material->paramByName(QStringLiteral("codigo_material")).setAsFloat(NumeroDoTexto(Edit1->text()));
    {
        quaro::ui::WaitCursor espera;
        Q_Material->open();
    }
    // Has to come before the automatic tick below: its post adds 1 to this count, and a reset
    // afterwards would show 0 with one row ticked.
    m_marcados = 0;
    // A single result is ticked for the user, by way of edit and post, so that it takes the same
    // path as a click in the grid.
    if (Q_Material->recordCount() == 1) {
        Q_Material->first();
        Q_Material->edit();
        Q_Material->fieldByName(QStringLiteral("SELECIONA")).setAsInteger(1);
        Q_Material->post();   // the tick's bookkeeping puts the code under key 1
    }
    grd_Materiais->expandAllGroups();
    mostraMarcados();
}

// Works on the query's current row, the one just posted. A value of 1 adds its code under key 1
// and another number removes it; a null or a text that is no number changes neither the table nor
// the count.
void TF_PesquisaMaterialFamiliaGrupo::view_MateriaisSELECIONAPropertiesEditValueChanged()
{
    const QVariant marca = Q_Material->fieldByName(QStringLiteral("SELECIONA")).value();
    const QVariant codigo = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    bool numero = false;
    const double valor = marca.toString().toDouble(&numero);
    if (!numero) return;
    if (valor == 1) InsereClausulaIn(ChaveEscolha, codigo.toDouble());
    else ExcluiCodigoClausulaIn(codigo);
    // A tick is posted only when it changes: the count follows it (after the choice took it).
    m_marcados = qMax(0, m_marcados + (valor == 1 ? 1 : -1));
    mostraMarcados();
}

void TF_PesquisaMaterialFamiliaGrupo::Marca(Marcacao marcacao)
{
    // Emptying the key first lets the insert at the end write the complete choice without looking
    // for codes already there.
    ExcluiClausulaIn(ChaveEscolha);
    if (!Q_Material->active()) {
        m_marcados = 0;
        quaro::ui::recusaInforma(
            tr("Nenhum material está listado. Use \"Localiza\" para listar os materiais antes de marcá-los ou desmarcá-los."));
    }
    quaro::ui::WaitCursor espera;
    quaro::ui::Progresso progresso(this, tr("Lendo os materiais..."));
    // The list may be only partly read; without this, rows not fetched yet would be missing from
    // the number given to the progress display.
    Q_Material->fetchAll();
    const int atual = Q_Material->recNo();
    QStringList marcados;
    {
        grd_Materiais->setUpdatesEnabled(false);
        // Declared before the scope guard and so destroyed after it: the query is still silent
        // while the guard puts the cursor back, and the grid is then repainted once.
        const QSignalBlocker semAvisos(Q_Material);
        m_emLote = true;
        // Runs on an exception too. Without it a failed post would leave m_emLote set, and later
        // single ticks would no longer reach the work table. A row still in edit is cancelled
        // before the cursor moves back to where the user was.
        const auto devolve = qScopeGuard([&] {
            m_emLote = false;
            if (Q_Material->state() != Query::State::Browse) Q_Material->cancel();
            if (atual >= 0 && atual < Q_Material->fetchedCount()) Q_Material->moveTo(atual);
            grd_Materiais->setUpdatesEnabled(true);
            grd_Materiais->viewport()->update();
        });
        progresso.etapa(marcacao == Marcacao::Nenhum ? tr("Desmarcando os materiais...") : tr("Marcando os materiais..."),
                        Q_Material->fetchedCount());
        // Looked up once, outside the loop: the fields follow the query's cursor and give the
        // values of the row it stands on.
        quaro::db::Field& seleciona = Q_Material->fieldByName(QStringLiteral("SELECIONA"));
        quaro::db::Field& codigo = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"));
        int feitos = 0;
        for (Q_Material->first(); !Q_Material->eof(); Q_Material->next()) {
            // A null tick counts as not ticked and is always rewritten as 0 or 1; other rows are
            // posted only when their value changes. Inverting turns 1 into 0, and 0 or null into
            // 1.
            const bool marcado = seleciona.asInteger() == 1 && !seleciona.isNull();
            const bool novo = marcacao == Marcacao::Todos ? true : marcacao == Marcacao::Nenhum ? false : !marcado;
            if (novo != marcado || seleciona.isNull()) {
                Q_Material->edit();
                seleciona.setAsInteger(novo ? 1 : 0);
                Q_Material->post();
            }
            // Rows that were ticked before and stay so are collected as well, because key 1 was
            // emptied. With codes 10, 20 and 30 and only 20 ticked, inverting collects 10 and 30.
            if (novo) marcados << codigo.asString();
            // The display is refreshed every 256 rows, so that drawing it does not slow down a
            // long list.
            if (++feitos % 256 == 0) progresso.passo(feitos);
        }
    }
    if (!marcados.isEmpty()) progresso.etapa(tr("Guardando a escolha..."));
    m_marcados = 0;
    InsereCodigosClausulaIn(ChaveEscolha, marcados);
    // The new count is taken over only after the insert has succeeded.
    m_marcados = int(marcados.size());
    mostraMarcados();
}

void TF_PesquisaMaterialFamiliaGrupo::b_SelecionarTodosClick() { Marca(Marcacao::Todos); }
void TF_PesquisaMaterialFamiliaGrupo::b_DesmarcarTodosClick() { Marca(Marcacao::Nenhum); }
void TF_PesquisaMaterialFamiliaGrupo::b_InverterSelecaoClick() { Marca(Marcacao::Inverte); }
void TF_PesquisaMaterialFamiliaGrupo::b_ExpandirClick() { grd_Materiais->expandAllGroups(); }
// Collapsing only hides rows: ticks, key 1 and the count stay as they are.
void TF_PesquisaMaterialFamiliaGrupo::b_RetrairClick() { grd_Materiais->collapseAllGroups(); }

// Nothing is left to save here, since each tick has already been written under key 1.
void TF_PesquisaMaterialFamiliaGrupo::B_OKClick() { accept(); }
// Does not empty key 1; the result of ShowModal() is what tells a confirmed choice from a
// cancelled one.
void TF_PesquisaMaterialFamiliaGrupo::B_CancelaClick() { reject(); }
