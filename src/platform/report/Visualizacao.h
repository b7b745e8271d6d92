#pragma once
// Print preview of a laid-out report: opens maximised and zoomed to show a whole page; besides
// printing it saves the report as PDF (the first action of its toolbar), and a caller may add
// actions of its own (the listings' export to CSV).
#include "platform/report/BandedReport.h"

#include <QList>
#include <QString>
#include <functional>

class QPrintPreviewDialog;
class QWidget;

namespace quaro::report {

struct AcaoVisualizacao {
    QString objectName;
    QString texto;
    std::function<void(QWidget* janela)> executa;
};

// Shows the preview modally; `preparada` runs once the dialog is built (tests look at it there).
void visualizaRelatorio(const Layout& layout, const QString& titulo, const QList<AcaoVisualizacao>& extras = {},
                        QWidget* parent = nullptr,
                        const std::function<void(QPrintPreviewDialog&)>& preparada = {});

// Writes the report as a PDF file; false when the file cannot be written.
bool salvaPdf(const Layout& layout, const QString& arquivo);

} // namespace quaro::report
