#pragma once
// The module's toolbar icons: one set (Breeze, see icons/LICENSE.md) compiled into the library,
// so no icon theme has to be installed where it runs.
#include <QIcon>

namespace quaro::ui {

enum class Icone { Novo, Altera, Exclui, Filtro, Imprime, Sair, Grava, Pesquisa, OK, Cancela, Historico };

// The icon at 16 px with its 32 px version for high-density screens.
QIcon icone(Icone qual);

} // namespace quaro::ui
