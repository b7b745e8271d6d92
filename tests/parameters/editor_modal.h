#pragma once
// Driving the parameters editor, which opens modally, from the screen suites.
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"

#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace quaro::test::parametros {

// The page (inside its scroll area) that holds w, made current in every page control above it.
inline void mostraPagina(QWidget* w)
{
    QList<QPair<QTabWidget*, QWidget*>> caminho;
    for (QWidget* a = w; a && a->parentWidget(); a = a->parentWidget())
        if (a->parentWidget()->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(a->parentWidget()->parentWidget())) caminho.prepend({tabs, a});
    for (const auto& [tabs, pagina] : caminho) tabs->setCurrentWidget(pagina);
}

inline void mostra(QWidget& w)
{
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return w.isActiveWindow(); }));
}

// Runs an action that opens the editor modally; drive() acts while it is shown. An editor still
// open at the end is hidden without any question, so a failing test cannot hang.
inline void comEditor(TF_Parametros_Materiais& tela, const std::function<void()>& abre,
                      const std::function<void(TF_Parametros_Materiais_Detalhe&)>& drive)
{
    TF_Parametros_Materiais_Detalhe& editor = *tela.detalhe();
    bool dirigiu = false;
    QTimer::singleShot(0, &editor, [&] {
        dirigiu = true;
        editor.activateWindow();
        if (QTest::qWaitFor([&] { return editor.isActiveWindow(); })) drive(editor);
        else QTest::qFail("the editor never became active", __FILE__, __LINE__);
        if (editor.isVisible()) editor.done(QDialog::Rejected);
    });
    abre();
    QVERIFY(dirigiu);
}

// The page (inside its scroll area) that holds w, made current in every page control above it.
inline void mostraPagina(QWidget* w)
{
    QList<QPair<QTabWidget*, QWidget*>> caminho;
    for (QWidget* a = w; a && a->parentWidget(); a = a->parentWidget())
        if (a->parentWidget()->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(a->parentWidget()->parentWidget())) caminho.prepend({tabs, a});
    for (const auto& [tabs, pagina] : caminho) tabs->setCurrentWidget(pagina);
}

} // namespace quaro::test::parametros
