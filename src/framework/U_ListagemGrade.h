#pragma once
// The columns of a grid as the listings read them: the data grid (its declared columns, or one
// per field), a table view over a dataset model (every model column) and the grouped (banded)
// view (its columns). Hidden columns are read too, flagged; each listing decides which it takes.
#include "platform/db/Params.h"

#include <QList>
#include <QPointer>
#include <QString>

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
    QPointer<quaro::db::Query> dataset;    // null: the grid has none
    QList<ColunaGrade> colunas;
};

LeituraGrade LeGrade(QAbstractItemView* grade);

} // namespace quaro::framework
