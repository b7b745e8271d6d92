#pragma once
// The user's insert / update / delete permissions on the current screen, as the server's
// permission functions answer them (1 = forbidden; anything else, null included, = allowed).
// Read by the record list form on show and by the record detail form at each opening.
#include "platform/db/Query.h"

#include <memory>

namespace quaro::framework {

struct TPermissoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// One query on "Data_Base"; database errors reach the caller.
TPermissoes LePermissoes();
// Its statement, not yet open (for reading it together with others).
std::unique_ptr<quaro::db::Query> ConsultaPermissoes();

} // namespace quaro::framework
