#pragma once
// What the editor's switches do to the values of the record, without the editor: a switch that is
// off clears (or zeroes) the settings that only make sense while it is on. The editor's dependent
// controls (U_Parametros_Materiais_Detalhe_Dependentes.cpp) take their clearing from this table, and
// a copy of settings from another company or from a file runs it over the target row before the
// save, so that a row written without the editor is the row the editor would have left.
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace quaro::db { class Query; }

namespace regras_parametros {

struct Dependencia {
    const char* interruptor;                                  // the switch's column (on = 1)
    std::vector<std::pair<const char*, QVariant>> aoDesligar; // written while it is off
};

// In the order a change cascades (the BRC switch turns quality control off, which clears its block).
const std::vector<Dependencia>& Dependencias();

// The columns the switch clears when it goes off (empty for a switch not in the table).
std::vector<std::pair<const char*, QVariant>> AoDesligar(const char* interruptor);

// Writes, for every switch of the row that is off, what it clears; only values that differ are
// written. The row must be in edit or insert state.
void AplicaDependencias(quaro::db::Query& registro);

// The "rejected" notifications need their auto text while they are on: the refusal's text, or
// nothing when the row passes. The editor's save checks it before the rules, and so does a copy.
std::optional<QString> RecusaAutoTextoReprovada(quaro::db::Query& registro);

} // namespace regras_parametros
