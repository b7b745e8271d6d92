#pragma once
// Looks at a window as a user would: saves a picture of it, finds captions that do not fit in
// their widget and disabled buttons that look exactly like enabled ones. Every screen's test can
// run these on its windows, in each language.
#include <QString>
#include <QStringList>

class QWidget;

namespace quaro::test {

// Folder of the pictures: $QUARO_SCREENSHOT_DIR, or "screenshots" beside the test executable
// (inside the build folder). Created when missing.
QString pastaDeTelas();

// Saves the window (as grab() paints it) as <pastaDeTelas>/<nome>.png; returns the file's path,
// empty when it could not be written.
QString salvaTela(QWidget* janela, const QString& nome);

// Captions wider than their widget, one line each ("B_Novo: \"&Visualiza\" needs 84 px, has 67"):
// visible buttons (tool, push, check and radio buttons), labels that do not wrap, the chosen item
// of combo boxes, and toolbars that hide buttons behind their extension arrow.
QStringList textosCortados(QWidget* janela);

// Visible disabled buttons whose caption is drawn the same as when they are enabled (the icon,
// which Qt greys by itself, is left out of the comparison).
QStringList desabilitadosComoHabilitados(QWidget* janela);

} // namespace quaro::test
