#pragma once
// The system colours the screens name (an editable field, a field that is off, a caption that is
// on or off), taken from the application's palette so that they follow the platform's theme.
#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace quaro::ui {

enum class CorSistema {
    clWindow,       // background of an editable field
    clMenu,         // background of a field that is off (the menu face)
    clBtnFace,      // background of a field that is off (the button face)
    clWindowText,   // caption that is on
    clGray,         // caption that is off
};

inline QColor corSistema(CorSistema cor)
{
    const QPalette p = QGuiApplication::palette();
    switch (cor) {
    case CorSistema::clWindow: return p.color(QPalette::Active, QPalette::Base);
    case CorSistema::clMenu: return p.color(QPalette::Active, QPalette::Window);
    case CorSistema::clBtnFace: return p.color(QPalette::Active, QPalette::Button);
    case CorSistema::clWindowText: return p.color(QPalette::Active, QPalette::WindowText);
    case CorSistema::clGray: return QColor(0x80, 0x80, 0x80);
    }
    return {};
}

} // namespace quaro::ui
