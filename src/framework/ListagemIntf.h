#pragma once
// Printing a list screen's grid as a listing. The record list form chooses the kind of grid
// (first set wins: Grid, then cxGridTV, then cxGridBandTV) and hands it to the installed
// listing printer, which builds the report, shows its preview and releases it.
#include <QString>
#include <functional>

class QAbstractItemView;

namespace quaro::framework {

enum class TipoGridListagem {
    Grid,          // data grid: first-generation listing (TF_Listagem)
    TableView,     // table view: second-generation listing (TF_Listagem5)
    BandedView,    // banded table view: second-generation listing (TF_Listagem5)
};

// titulo: "Listagem " + the list screen's caption.
using ImprimeListagem = std::function<void(TipoGridListagem tipo, QAbstractItemView* grid, const QString& titulo)>;

// The listing reports register their printer here (an empty one unregisters it).
void setImprimeListagem(ImprimeListagem imprime);
const ImprimeListagem& imprimeListagem();

} // namespace quaro::framework
