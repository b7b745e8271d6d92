/*
 * Asks the server, in one SELECT, for the three permission flags and turns them into bools.
 * Building the statement is kept apart from running it, so LePermissoes opens, reads and closes
 * its own copy.
 */
#include "framework/Permissoes.h"

#include "platform/db/Query.h"

namespace quaro::framework {

std::unique_ptr<quaro::db::Query> ConsultaPermissoes()
{
    auto q = std::make_unique<quaro::db::Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->setSql(QStringList{QStringLiteral(
        "SELECT NVL(quaro.pkg_quaro_get_no_insert(),0) NO_INSERT, NVL(quaro.pkg_quaro_get_no_update(),0) NO_UPDATE, "
        "NVL(quaro.pkg_quaro_get_no_delete(),0) NO_DELETE from DUAL")});
    return q;
}

TPermissoes LePermissoes()
{
    const std::unique_ptr<quaro::db::Query> consulta = ConsultaPermissoes();
    quaro::db::Query& q = *consulta;
    q.open();
    TPermissoes p;
    // Only 1 gives true, so 0 or 2 leaves the action allowed; NVL has already turned a null into
    // 0.
    p.NO_Insert = q.fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    p.NO_Update = q.fieldByName(QStringLiteral("NO_UPDATE")).asInteger() == 1;
    p.NO_Delete = q.fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    q.close();
    return p;
}

} // namespace quaro::framework
