/*
 * Reads different kinds of grid into one common list of columns, so that the listings need not
 * know the widget they print. LeGrade picks a reader by the widget's class, and each reader sets
 * either the dataset or the item model as the source of the rows, never both. The field name
 * stored in each column is the key by which the report later finds its values in that source.
 */
#include "framework/U_ListagemGrade.h"

#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GroupedView.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

using quaro::db::Query;

namespace quaro::framework {

namespace {
// Keeps only the horizontal part of an alignment: AlignRight with AlignVCenter gives AlignRight,
// while AlignVCenter alone leaves nothing and so gives `padrao`, as does a missing value.
Qt::Alignment horizontal(const QVariant& v, Qt::Alignment padrao = Qt::AlignLeft)
{
    if (!v.isValid()) return padrao;
    const Qt::Alignment a = Qt::Alignment(v.toInt()) & Qt::AlignHorizontal_Mask;
    return a ? a : padrao;
}

QHeaderView* cabecalho(QAbstractItemView* v)
{
    if (auto* t = qobject_cast<QTableView*>(v)) return t->horizontalHeader();
    if (auto* t = qobject_cast<QTreeView*>(v)) return t->header();
    return nullptr;
}

// The width of a column as the grid has it; a hidden one keeps its declared width, or the default.
double largura(QHeaderView* h, int logical, int declarada)
{
    // Qt reports size 0 for a hidden section, so a hidden column must take its width elsewhere: a
    // declared 120 gives 120, a declared -1 gives the header's default, or 64 without a header.
    if (h && logical >= 0 && !h->isSectionHidden(logical)) return h->sectionSize(logical);
    if (declarada > 0) return declarada;
    return h ? h->defaultSectionSize() : 64;
}

db::DataType tipoDe(Query* q, const QString& campo)
{
    // Fields are looked up only in an open dataset; otherwise the type stays Unknown.
    db::Field* f = q && q->active() ? q->findField(campo) : nullptr;
    return f ? f->dataType() : db::DataType::Unknown;
}

LeituraGrade leDBGrid(ui::DBGrid* g)
{
    LeituraGrade out;
    out.dataset = g->dataSet();
    Query* q = out.dataset;
    QHeaderView* h = g->horizontalHeader();
    QVector<ui::DBGrid::Column> colunas = g->columns();
    // A grid that declares no columns lists one visible column per field. The width of -1 means
    // none is declared, so largura takes the header's.
    if (colunas.isEmpty() && q && q->active())
        for (const QString& f : q->fieldNames()) colunas.append({f, {}, -1, true});
    ui::DatasetModel* m = g->datasetModel();
    for (const ui::DBGrid::Column& c : colunas) {
        db::Field* f = q && q->active() ? q->findField(c.fieldName) : nullptr;
        // The field's index serves as the column number in both the header and the model; -1 marks
        // a column without a field and sends the code below to its defaults.
        const int logical = f ? f->index() : -1;
        ColunaGrade col;
        col.campo = c.fieldName;
        col.titulo = !c.title.isEmpty() ? c.title : f ? f->displayLabel() : c.fieldName;
        col.visivel = c.visible;
        // The declared flag decides here, so a column declared invisible takes its declared or
        // default width even if the header still shows its section.
        col.largura = c.visible ? largura(h, logical, c.width) : (c.width > 0 ? c.width : h->defaultSectionSize());
        col.alinhamentoTitulo = horizontal(logical >= 0 ? m->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole)
                                                        : QVariant(),
                                           h->defaultAlignment() & Qt::AlignHorizontal_Mask);
        col.tipo = tipoDe(q, c.fieldName);
        // The first row's cell stands for the whole column. With no rows to ask, numbers go right
        // and the rest stay left.
        if (logical >= 0 && m->rowCount() > 0) col.alinhamento = horizontal(m->data(m->index(0, logical), Qt::TextAlignmentRole));
        else if (col.tipo == db::DataType::Float || col.tipo == db::DataType::Integer) col.alinhamento = Qt::AlignRight;
        out.colunas << col;
    }
    return out;
}

LeituraGrade leAgrupada(ui::GroupedView* v)
{
    LeituraGrade out;
    ui::GroupingModel* m = v->groupingModel();
    out.dataset = m->query();
    QHeaderView* h = v->header();
    // Goes by the model's order of columns, whereas the readers of table views below follow the
    // order on screen.
    for (int i = 0; i < int(m->columns().size()); ++i) {
        const ui::GroupedColumn& c = m->columns()[size_t(i)];
        ColunaGrade col;
        col.campo = c.field;
        col.titulo = c.caption;
        col.visivel = !v->isColumnHidden(i);
        col.largura = largura(h, i, c.width);
        col.alinhamentoTitulo = h->defaultAlignment() & Qt::AlignHorizontal_Mask;
        col.tipo = tipoDe(out.dataset, c.field);
        // The cell alignment is left at its default, since the listing for this view works it out
        // from `tipo`.
        out.colunas << col;
    }
    return out;
}

// A table of an item model that no dataset stands behind: its texts as the view shows them.
LeituraGrade leItens(QAbstractItemView* v)
{
    LeituraGrade out;
    QAbstractItemModel* m = v->model();
    if (!m) return out;
    out.modelo = m;
    QHeaderView* h = cabecalho(v);
    const int n = h ? h->count() : m->columnCount();
    for (int visual = 0; visual < n; ++visual) {
        // The header translates screen position to model column: if column 2 was dragged to the
        // front, visual 0 gives logical 2, and it is printed first.
        const int logical = h ? h->logicalIndex(visual) : visual;
        if (logical < 0 || logical >= m->columnCount()) continue;
        ColunaGrade col;
        // An item model has no field names, so the column number becomes the key.
        col.campo = campoDoModelo(logical);
        col.titulo = m->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        col.visivel = !(h && h->isSectionHidden(logical));
        col.largura = largura(h, logical, -1);
        col.alinhamentoTitulo = h ? h->defaultAlignment() & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
        out.colunas << col;
    }
    return out;
}

LeituraGrade leModelo(QAbstractItemView* v)
{
    LeituraGrade out;
    // Proxies are unwrapped only to find out whether a dataset model lies beneath. If none does,
    // leItens starts again from the view's own model, so its rows keep the proxy's order and
    // filter.
    QAbstractItemModel* modelo = v->model();
    while (auto* proxy = qobject_cast<QAbstractProxyModel*>(modelo)) modelo = proxy->sourceModel();
    auto* m = qobject_cast<ui::DatasetModel*>(modelo);
    if (!m) return leItens(v);
    if (!m->query()) return out;
    out.dataset = m->query();
    Query* q = out.dataset;
    // Columns come from the fields of an open dataset; a closed one is returned with an empty
    // column list.
    if (!q->active()) return out;
    QHeaderView* h = cabecalho(v);
    const int n = h ? h->count() : m->columnCount();
    for (int visual = 0; visual < n; ++visual) {
        const int logical = h ? h->logicalIndex(visual) : visual;
        if (logical < 0 || logical >= q->fieldCount()) continue;
        db::Field& f = q->fields(logical);
        ColunaGrade col;
        col.campo = f.fieldName();
        // Asked of the outermost model, so a heading changed by a proxy is the one printed.
        col.titulo = v->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        col.visivel = !(h && h->isSectionHidden(logical));
        col.largura = largura(h, logical, -1);
        col.alinhamentoTitulo = h ? h->defaultAlignment() & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
        col.tipo = f.dataType();
        out.colunas << col;
    }
    return out;
}
} // namespace

// Column 3 becomes "#3". Dados names its fields with this same function, which is what makes the
// lookup by `campo` succeed.
QString campoDoModelo(int coluna) { return QStringLiteral("#%1").arg(coluna); }

LeituraGrade LeGrade(QAbstractItemView* grade)
{
    if (!grade) return {};
    // The specific grids are tested first because leModelo accepts any view and would miss their
    // declared columns.
    if (auto* g = qobject_cast<ui::DBGrid*>(grade)) return leDBGrid(g);
    if (auto* g = qobject_cast<ui::GroupedView*>(grade)) return leAgrupada(g);
    return leModelo(grade);
}

} // namespace quaro::framework
