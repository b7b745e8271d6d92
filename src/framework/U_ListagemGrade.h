#pragma once
// The columns of a grid as the listings read them: the data grid (its declared columns, or one
// per field), a table view over a dataset model (every model column), a table view over any other
// item model (every model column, its rows as the view shows them) and the grouped (banded) view
// (its columns). Hidden columns are read too, flagged; each listing decides which it takes.
#include "platform/db/Params.h"

#include <QList>
#include <QPointer>
#include <QString>

class QAbstractItemModel;
class QAbstractItemView;

namespace quaro::db { class Query; }

namespace quaro::framework {

struct ColunaGrade {
    QString titulo;
    QString campo;
    double largura = 0;                    // pixels of the grid = report units
    bool visivel = true;
    Qt::Alignment alinhamentoTitulo = Qt::AlignLeft;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    quaro::db::DataType tipo = quaro::db::DataType::Unknown;   // of the bound field
};

struct LeituraGrade {
    QPointer<quaro::db::Query> dataset;    // the grid's dataset
    QPointer<QAbstractItemModel> modelo;   // or, without a dataset, the item model it shows
    QList<ColunaGrade> colunas;
};

// The field name under which a listing reads column `coluna` of an item model.
QString campoDoModelo(int coluna);

LeituraGrade LeGrade(QAbstractItemView* grade);

} // namespace quaro::framework
