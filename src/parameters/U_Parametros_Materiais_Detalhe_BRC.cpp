// BRC traceability: the product line of each material group that the company uses. The line is
// stored in the group itself, so a change here holds for every company; it is written as soon as
// the cell is posted.
#include "parameters/U_Parametros_Materiais_Detalhe.h"

#include "ui_U_Parametros_Materiais_Detalhe_NormativaBRC.h"

#include "lookup/C_PesquisaGlobal5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"
#include "session/U_Rotinas_Sessao.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <functional>

using quaro::db::Query;

namespace quaro::parametros {
void aoMudarIdioma(QObject* alvo, std::function<void()> acao);
}

namespace {

// Recognises the line-code cell by the name of the dataset field, ignoring case, so reordering the
// query's fields does not move the editable cell. It takes the model column as the field index,
// and answers false for another kind of model, a closed dataset or a column beyond the last field.
bool ehCodigoLinha(const QModelIndex& index)
{
    const auto* modelo = qobject_cast<const quaro::ui::DatasetModel*>(index.model());
    Query* q = modelo ? modelo->query() : nullptr;
    return q && q->active() && index.column() < q->fieldCount()
        && q->fields(index.column()).fieldName().compare(QLatin1String("codigo_linha"), Qt::CaseInsensitive) == 0;
}

// The line-code cell: a text with a search button (F3 does what the button does); the other
// cells are read-only. Leaving the cell posts the row.
class CelulaLinhaProduto : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent and deletes it; the form is only referenced, for the
    // switch, the dataset and the search.
    CelulaLinhaProduto(TF_Parametros_Materiais_Detalhe* form, QObject* parent) : QStyledItemDelegate(parent), m_form(form) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // A null editor is how Qt is told that a cell cannot be opened. This keeps the other
        // columns read-only although the grid itself accepts editing.
        if (!ehCodigoLinha(index) || !m_form->LinhaProdutoEditavel()) return nullptr;
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("grdMateriaisBRCCodigoLinha"));
        QAction* botao = edit->addAction(quaro::ui::icone(quaro::ui::Icone::Pesquisa), QLineEdit::TrailingPosition);
        botao->setObjectName(QStringLiteral("grdMateriaisBRCCodigoLinhaBotao"));
        // The lambda takes a copy of the form pointer, so a click depends on the form, which is
        // also the connection's context, and not on this delegate.
        TF_Parametros_Materiais_Detalhe* form = m_form;
        QObject::connect(botao, &QAction::triggered, form, [form] {
            quaro::ui::guard(form, [form] { form->grdMateriaisBRCCodigoLinhaPropertiesButtonClick(); });
        });
        // createEditor is const while installEventFilter needs a mutable object, hence the cast.
        // The filter is what brings F3 to this class while the text has the focus.
        edit->installEventFilter(const_cast<CelulaLinhaProduto*>(this));
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(index.data(Qt::DisplayRole).toString());
    }

    // Takes the typed text to the dataset and posts it, which runs Q_MateriaisBRCBeforePost to
    // resolve the code and Q_MateriaisBRCAfterPost to write it. Text that differs only in outer
    // spaces, such as " 12 " over "12", ends here without a post. An emptied cell is passed as a
    // null value, which removes the line from the group.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString texto = static_cast<QLineEdit*>(editor)->text().trimmed();
        if (texto == index.data(Qt::DisplayRole).toString().trimmed()) return;
        quaro::ui::guard(m_form, [&] {
            Query* q = m_form->Q_MateriaisBRC;
            if (!model->setData(index, texto.isEmpty() ? QVariant() : QVariant(texto), Qt::EditRole)) return;
            // With no edit pending there is nothing to post.
            if (q->state() == Query::State::Browse) return;
            try {
                q->post();
            } catch (...) {
                // Not stored: the cell shows the group's line as it is stored.
                if (q->state() == Query::State::Edit) q->cancel();
                throw;
            }
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            // The button is found by the object name given in createEditor; the two names must
            // stay equal or F3 stops working. The key is consumed here, and other events go on to
            // Qt's handling of Enter, Tab, Esc and loss of focus.
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                if (auto* botao = edit->findChild<QAction*>(QStringLiteral("grdMateriaisBRCCodigoLinhaBotao"))) {
                    botao->trigger();
                    return true;
                }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    TF_Parametros_Materiais_Detalhe* m_form;
};

} // namespace

void TF_Parametros_Materiais_Detalhe::PreparaMateriaisBRC()
{
    Q_MateriaisBRC->beforePost = [this](Query& q) { Q_MateriaisBRCBeforePost(q); };
    Q_MateriaisBRC->afterPost = [this](Query& q) { Q_MateriaisBRCAfterPost(q); };

    quaro::ui::DBGrid* grade = NormativaBRC->cxGrid2;
    grade->setReadOnly(false);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setItemDelegate(new CelulaLinhaProduto(this, grade));
    // Captures the form and the grid by value because it is kept and run again after this method
    // has returned. The inner lambdas capture by reference and live only during one run.
    const auto colunas = [this, grade] {
        // Band and column caption on two lines: "Família" / "Código" ... A column is at least as
        // wide as its caption, so a long band name is not cut at both ends.
        const QFontMetrics medida = grade->horizontalHeader()->fontMetrics();
        const auto largura = [&medida](const QString& banda, const QString& coluna, int minima) {
            // A negative width is passed on as it is, without measuring the caption. For the
            // others, with an "M" of 10 pixels, captions of 45 and 40 and a minimum of 60, the
            // result is max(60, 45 + 20) = 65.
            if (minima < 0) return minima;
            const int margem = 2 * medida.horizontalAdvance(QLatin1Char('M'));
            return qMax(minima, qMax(medida.horizontalAdvance(banda), medida.horizontalAdvance(coluna)) + margem);
        };
        const auto titulo = [](const QString& banda, const QString& coluna) { return banda + QLatin1Char('\n') + coluna; };
        const auto coluna = [&](const char* campo, const QString& banda, const QString& nome, int minima) {
            return quaro::ui::DBGrid::Column{QString::fromLatin1(campo), titulo(banda, nome), largura(banda, nome, minima)};
        };
        grade->setColumns({
            coluna("codigo_familia", tr("Família"), tr("Código"), 60),
            coluna("descricao_familia", tr("Família"), tr("Descrição"), 190),
            coluna("codigo_grupo", tr("Grupo"), tr("Código"), 60),
            coluna("descricao_grupo", tr("Grupo"), tr("Descrição"), 190),
            coluna("codigo_linha", tr("Linha Produto"), tr("Código"), 80),
            coluna("descricao_linha", tr("Linha Produto"), tr("Descrição"), -1),
        });
    };
    colunas();
    // Captions and the widths measured from them come from the same lambda, so a translated
    // caption gets a width that fits it.
    quaro::parametros::aoMudarIdioma(grade, colunas);
    // The toggled signal comes only when the tick changes, so the starting state is set by hand.
    // Unlike clicked, it also follows changes made by code.
    NormativaBRC->btnAlterarConfiguracoes->setEnabled(LinhaProdutoEditavel());
    connect(NormativaBRC->chkUtilizaBRC, &QCheckBox::toggled, NormativaBRC->btnAlterarConfiguracoes, &QWidget::setEnabled);
    quaro::ui::connectGuarded(NormativaBRC->btnAlterarConfiguracoes, &QPushButton::clicked, this,
                              [this](bool) { btnAlterarConfiguracoesClick(); });
}

bool TF_Parametros_Materiais_Detalhe::LinhaProdutoEditavel() const
{
    // Reads the tick on the screen, so a switch just changed counts before the record is saved.
    return NormativaBRC->chkUtilizaBRC->isChecked();
}

void TF_Parametros_Materiais_Detalhe::grdMateriaisBRCCodigoLinhaPropertiesButtonClick()
{
    if (!LinhaProdutoEditavel() || !Q_MateriaisBRC->active() || Q_MateriaisBRC->isEmpty()) return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("select l.codigo_linha \"Código\", l.descricao \"Descrição\" from quaro_ven.linha l order by l.codigo_linha"),
        1, 2, 3, pgWordSearch, QString());
    // A null answer means that no line was chosen; the row has not been touched yet.
    if (codigo.isNull()) return;
    Q_MateriaisBRC->edit();
    // The number is turned into whole-number text, 12.0 becoming "12", the form in which a typed
    // code arrives. The line's key and description are filled in by the before-post handler.
    Q_MateriaisBRC->fieldByName(QStringLiteral("codigo_linha")).setAsString(QString::number(qint64(codigo.toDouble())));
    Q_MateriaisBRC->post();
    // The post ends the edit and its handler reopens the list on the same row, so the row is put
    // back into editing. If the post fails, this is not reached.
    Q_MateriaisBRC->edit();
}

void TF_Parametros_Materiais_Detalhe::btnAlterarConfiguracoesClick()
{
    // The record's pending changes are saved first, and the user is told so before it happens.
    if (RegistroAlterado()) {
        if (!quaro::ui::pergunta(tr("As alterações do registro serão gravadas antes de alterar as linhas de produto. "
                                    "Deseja continuar?")))
            return;
        GravaRegistroAntesDaLista();
    }
    if (!Q_MateriaisBRC->active() || Q_MateriaisBRC->isEmpty()) return;
    Q_MateriaisBRC->edit();
    // Editing shows: the current group's line code opens for typing, its search button beside it.
    quaro::ui::DBGrid* grade = NormativaBRC->cxGrid2;
    MostraEFoca(grade);
    // The record number serves as the model row and the field's index as its column, the same
    // mapping that ehCodigoLinha relies on. The page is shown first so that the cell editor opens
    // on a visible grid.
    const QModelIndex celula = grade->model()->index(Q_MateriaisBRC->recNo(),
                                                     Q_MateriaisBRC->fieldByName(QStringLiteral("codigo_linha")).index());
    grade->setCurrentIndex(celula);
    grade->edit(celula);
}

// Keeps the three line fields in step before anything is written: code, key and description come
// from the same line, or a blank code clears the other two.
void TF_Parametros_Materiais_Detalhe::Q_MateriaisBRCBeforePost(Query& DataSet)
{
    quaro::db::Field& codigo = DataSet.fieldByName(QStringLiteral("codigo_linha"));
    quaro::db::Field& sequencial = DataSet.fieldByName(QStringLiteral("sequencial_linha"));
    quaro::db::Field& descricao = DataSet.fieldByName(QStringLiteral("descricao_linha"));
    if (codigo.asString().trimmed().isEmpty()) {
        sequencial.clear();
        descricao.clear();
        return;
    }
    const auto linha = BuscaCampos(QStringLiteral("quaro_ven.linha"), QStringLiteral("sequencial_linha, descricao"),
                                   QStringLiteral("codigo_linha"), codigo.value());
    if (linha) {
        // The positions follow the column list given to BuscaCampos: 0 is sequencial_linha, 1 is
        // descricao.
        sequencial.setAsFloat((*linha)[0].asFloat());
        descricao.setAsString((*linha)[1].asString());
        return;
    }
    quaro::ui::erro(tr("Atenção! Linha de Produto não Encontrada no Sistema! "));
    sequencial.clear();
    descricao.clear();
    // Nothing is written for the row: it shows its previous line again.
    DataSet.cancel();
    // Leaves by an exception, so the post stops here and the after-post handler does not write the
    // row.
    quaro::ui::Abort();
}

void TF_Parametros_Materiais_Detalhe::Q_MateriaisBRCAfterPost(Query& DataSet)
{
    // Sends the change to the server. A refusal is thrown on from here, after the list has been
    // read again, so the lines below run only for a stored change.
    AplicaLista(DataSet, QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"));
    // The keys are copied before the close, because the row is gone afterwards. Family and group
    // are needed together to find the row again, since reopening loses the position.
    const QVariant familia = DataSet.fieldByName(QStringLiteral("CODIGO_FAMILIA")).value();
    const QVariant grupo = DataSet.fieldByName(QStringLiteral("CODIGO_GRUPO")).value();
    DataSet.close();
    DataSet.open();
    DataSet.locate(QStringLiteral("CODIGO_FAMILIA;CODIGO_GRUPO"), {familia, grupo});
}
