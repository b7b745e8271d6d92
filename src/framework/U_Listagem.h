#pragma once
// TF_Listagem: the first-generation listing of a data grid (the record list form's Grid): a bold
// title row on a silver band and one line per row of the grid's dataset, one printed column per
// visible grid column.
#include "framework/U_Relatorio_Default.h"

namespace quaro::ui { class DBGrid; }

class TF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject* parent = nullptr);

    // Builds the listing columns from the grid's visible columns, with their alignments.
    void CriaRelatorio(quaro::ui::DBGrid* Grid);
};

namespace quaro::framework {
// Registers the listings as the record list forms' printer (module load).
void RegistraListagens();
} // namespace quaro::framework
