#pragma once
// Print preview of a laid-out report: opens maximised and zoomed to show a whole page. The caller's
// actions (the listings' save as PDF and export to CSV) come first on its toolbar, right after
// Print and Page setup, so that none of them is pushed into the toolbar's overflow.
#include "platform/report/BandedReport.h"

#include <QIcon>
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
    QIcon icone;
};

// Shows the preview modally; `preparada` runs once the dialog is built (tests look at it there).
void visualizaRelatorio(const Layout& layout, const QString& titulo, const QList<AcaoVisualizacao>& acoes = {},
                        QWidget* parent = nullptr,
                        const std::function<void(QPrintPreviewDialog&)>& preparada = {});

// Writes the report as a PDF file; false when the file cannot be written.
bool salvaPdf(const Layout& layout, const QString& arquivo);

} // namespace quaro::report
