#pragma once
// TF_Listagem5: the generation-5 listing, from a data grid, a table view or a banded (grouped)
// view. Numbers (and, from the views, also texts and dates) are right-aligned.
#include "framework/U_Relatorio_Default5.h"

class QAbstractItemView;
namespace quaro::ui { class DBGrid; }

class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject* parent = nullptr);

    // Data grid: every column, hidden ones too.
    void CriaRelatorio(quaro::ui::DBGrid* Grid);
    // Table view (cxGridTV): every column of the view, hidden ones too.
    void CriaRelatorioTV(QAbstractItemView* cxGridTV);
    // Banded view (cxGridBDTV): visible columns only.
    void CriaRelatorioBDTV(QAbstractItemView* cxGridBDTV);

private:
    void Cria(QAbstractItemView* grade, bool somenteVisiveis, bool regraDasVisoes);
};
