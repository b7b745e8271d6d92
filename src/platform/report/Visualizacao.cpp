#include "platform/report/Visualizacao.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

namespace quaro::report {

bool salvaPdf(const Layout& layout, const QString& arquivo)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(arquivo);
    return printReport(layout, printer);
}

namespace {
// The preview's own action with this text (Qt names Print and Page setup by their text only).
QAction* acaoDaVisualizacao(QToolBar* barra, const char* texto)
{
    const QString procurado = QCoreApplication::translate("QPrintPreviewDialog", texto);
    for (QAction* a : barra->actions())
        if (!a->isSeparator() && a->text() == procurado) return a;
    return nullptr;
}
} // namespace

void visualizaRelatorio(const Layout& layout, const QString& titulo, const QList<AcaoVisualizacao>& acoes,
                        QWidget* parent, const std::function<void(QPrintPreviewDialog&)>& preparada)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(titulo);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("Visualizacao"));
    preview.setWindowTitle(titulo);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&layout](QPrinter* p) { printReport(layout, *p); });

    QList<QAction*> novas;
    for (const AcaoVisualizacao& acao : acoes) {
        auto* a = new QAction(acao.icone, acao.texto, &preview);
        a->setObjectName(acao.objectName);
        a->setToolTip(QString(acao.texto).remove(QStringLiteral("...")));
        QObject::connect(a, &QAction::triggered, &preview, [&preview, f = acao.executa] { f(&preview); });
        novas << a;
    }
    if (QToolBar* barra = preview.findChild<QToolBar*>()) {
        // Print, Page setup and the caller's actions first; the view's zoom and page buttons after.
        QAction* primeira = barra->actions().isEmpty() ? nullptr : barra->actions().first();
        QList<QAction*> frente;
        for (const char* t : {"Print", "Page setup"})
            if (QAction* a = acaoDaVisualizacao(barra, t)) frente << a;
        frente << novas;
        for (QAction* a : frente) {
            barra->insertAction(primeira, a);
            // The module's own actions read as words beside their icon.
            if (novas.contains(a))
                if (auto* b = qobject_cast<QToolButton*>(barra->widgetForAction(a)))
                    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        if (primeira) barra->insertSeparator(primeira);
        // The separator that stood before Page setup is left at the end.
        while (!barra->actions().isEmpty() && barra->actions().last()->isSeparator())
            barra->removeAction(barra->actions().last());
    } else {
        preview.addActions(novas);
    }

    // A whole page in view, on a window as large as the screen.
    if (auto* widget = preview.findChild<QPrintPreviewWidget*>()) widget->setZoomMode(QPrintPreviewWidget::FitInView);
    for (QAction* a : preview.findChildren<QAction*>())
        if (a->objectName() == QLatin1String("fitPageAction")) a->trigger();
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    if (preparada) preparada(preview);
    preview.exec();
}

} // namespace quaro::report
