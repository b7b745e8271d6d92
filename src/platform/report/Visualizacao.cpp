#include "platform/report/Visualizacao.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace quaro::report {

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("quaro::report", texto); }
} // namespace

bool salvaPdf(const Layout& layout, const QString& arquivo)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(arquivo);
    printReport(layout, printer);
    return QFileInfo(arquivo).size() > 0;
}

void visualizaRelatorio(const Layout& layout, const QString& titulo, const QList<AcaoVisualizacao>& extras,
                        QWidget* parent, const std::function<void(QPrintPreviewDialog&)>& preparada)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(titulo);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("Visualizacao"));
    preview.setWindowTitle(titulo);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&layout](QPrinter* p) { printReport(layout, *p); });

    QToolBar* barra = preview.findChild<QToolBar*>();
    QAction* primeira = barra && !barra->actions().isEmpty() ? barra->actions().first() : nullptr;
    QList<QAction*> acoes;
    auto* pdf = new QAction(tr("Salvar como PDF..."), &preview);
    pdf->setObjectName(QStringLiteral("SalvaPdf"));
    QObject::connect(pdf, &QAction::triggered, &preview, [&preview, &layout, titulo] {
        const QString arquivo = QFileDialog::getSaveFileName(
            &preview, tr("Salvar como PDF"), QDir::home().filePath(titulo + QStringLiteral(".pdf")),
            tr("Documento PDF (*.pdf)"));
        if (!arquivo.isEmpty()) salvaPdf(layout, arquivo);
    });
    acoes << pdf;
    for (const AcaoVisualizacao& extra : extras) {
        auto* a = new QAction(extra.texto, &preview);
        a->setObjectName(extra.objectName);
        QObject::connect(a, &QAction::triggered, &preview, [&preview, f = extra.executa] { f(&preview); });
        acoes << a;
    }
    if (barra) {
        for (QAction* a : acoes) barra->insertAction(primeira, a);
        if (primeira) barra->insertSeparator(primeira);
    } else {
        preview.addActions(acoes);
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
