/*
 * Builds a toolbar icon from two PNG resources, registering the library's resources on the first
 * call.
 */
#include "platform/ui/Icones.h"

#include <QString>

// A static library's resources are registered only when something refers to them.
static void registraIcones() { Q_INIT_RESOURCE(icones); }

namespace quaro::ui {

QIcon icone(Icone qual)
{
    static const bool registrado = (registraIcones(), true);
    Q_UNUSED(registrado);
    // Indexed by the enum's value, so the order must match Icone: Filtro is 3 and picks "filtro".
    // A new enumerator needs its name at the same position.
    static const char* const nomes[] = {"novo",    "altera", "exclui", "filtro", "imprime",
                                        "sair",    "grava",  "pesquisa", "ok",   "cancela",
                                        "historico"};
    const QString nome = QString::fromLatin1(nomes[static_cast<int>(qual)]);
    QIcon i;
    i.addFile(QStringLiteral(":/icones/") + nome + QStringLiteral(".png"), QSize(16, 16));
    i.addFile(QStringLiteral(":/icones/") + nome + QStringLiteral("@2x.png"), QSize(32, 32));
    return i;
}

} // namespace quaro::ui
