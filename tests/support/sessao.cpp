/*
 * Opens a connection on a fresh test database and collects the errors that reach the UI's
 * exception handler.
 */
#include "sessao.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/Guard.h"

namespace quaro::test {

void abreDataBase(db::Connection& conexao, const FreshDb& db, const QString& usuario)
{
    conexao.setDatabaseName(QStringLiteral("Data_Base"));
    QStringList params{QStringLiteral("DATABASE NAME=") + db.name()};
    if (!usuario.isEmpty()) params << QStringLiteral("USER NAME=") + usuario;
    conexao.setParams(params);
    conexao.open();
}

ErrosCapturados::ErrosCapturados()
{
    ui::setExceptionHandler([this](QObject*, const std::exception& e) {
        textos << QString::fromUtf8(e.what());
        auto* erro = dynamic_cast<const db::DatabaseError*>(&e);
        // Other exceptions add an empty string, so estados[i] still belongs to textos[i].
        estados << (erro ? erro->sqlState() : QString());
    });
}

// The handler captures this, so it must be gone before the object is.
ErrosCapturados::~ErrosCapturados() { ui::setExceptionHandler({}); }

} // namespace quaro::test
