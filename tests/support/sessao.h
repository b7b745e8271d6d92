#pragma once
// The module's side of a test database: its connection "Data_Base" and the errors that reach the
// application's exception handler (the error dialog in the module), gathered instead of shown.
#include "testdb.h"

#include <QString>
#include <QStringList>

namespace quaro::db { class Connection; }

namespace quaro::test {

// Names the connection "Data_Base" (the name every screen's datasets use) and opens it on the
// test database, optionally as another login.
void abreDataBase(db::Connection& conexao, const FreshDb& db, const QString& usuario = {});

struct ErrosCapturados {
    ErrosCapturados();
    ~ErrosCapturados();
    ErrosCapturados(const ErrosCapturados&) = delete;
    ErrosCapturados& operator=(const ErrosCapturados&) = delete;
    QStringList textos;
    QStringList estados;   // beside each text: its SQLSTATE when the database raised it, else empty
};

} // namespace quaro::test
