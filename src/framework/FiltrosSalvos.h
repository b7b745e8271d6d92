#pragma once
// Named filters of the list screens, kept per login and screen in quaro.filtro_salvo. The
// table's row security shows and changes only the rows of the session's login, so none of these
// routines names the user. A named filter is what the user wrote (criterion and ordering): the
// condition a screen imposes is the screen's, never stored with it nor brought back by it.
#include <QString>
#include <QStringList>
#include <optional>

namespace quaro::framework {

struct FiltroSalvo {
    QString nome;
    QString criterio;    // text of the criterion box
    QString ordenacao;   // comma text of the ordering list
};

// Names of the login's filters of a screen, in alphabetical order.
QStringList NomesFiltrosSalvos(const QString& tela);
std::optional<FiltroSalvo> LeFiltroSalvo(const QString& tela, const QString& nome);
bool ExisteFiltroSalvo(const QString& tela, const QString& nome);
// Writes the filter under its name (replacing one of the same name).
void GravaFiltroSalvo(const QString& tela, const FiltroSalvo& filtro);
void ExcluiFiltroSalvo(const QString& tela, const QString& nome);

} // namespace quaro::framework
