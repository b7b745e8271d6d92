#pragma once
// Banded report: a header band (title, labelled header fields, column headings between lines),
// detail rows whose wrapping columns stretch the row to fit their text, and a footer band on
// every page (left text, emission date and time, page number). layoutReport() computes every
// page as plain geometry (points, 1/72 inch, origin at the paper's top-left corner) so the
// layout can be checked without a printer; render()/printReport() paint it.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QPrinter;

namespace quaro::report {

struct Column {
    QString title;
    double width = 0;           // points; 0 = share of the width the other columns leave
    Qt::Alignment align = Qt::AlignLeft;
    bool wrap = false;          // stretching memo: the row grows with the text
};

struct ReportSpec {
    QPageSize pageSize = QPageSize(QPageSize::A4);
    bool landscape = false;
    QMarginsF marginsMm{6.35, 6.35, 6.35, 19.05};   // left, top, right, bottom
    QString title;
    Qt::Alignment titleAlign = Qt::AlignRight;
    QList<QPair<QString, QString>> headerFields;   // label, value
    QList<Column> columns;
    QList<QStringList> rows;
    QString footerLeft;
    QString emissao;            // text after "Emissão:" (date and time of printing)
    QString rotuloEmissao = QStringLiteral("Emissão: ");   // the footer's words, in the reader's language
    QString rotuloPagina = QStringLiteral("Pag.: ");
    double fontSize = 8;        // points
    double titleFontSize = 12;
};

struct TextItem {
    QRectF rect;
    QString text;
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    bool bold = false;
    double size = 8;
    QString family;             // empty: the reports' default face
};

struct FillItem {
    QRectF rect;
    QColor color;
};

struct ImageItem {
    QRectF rect;                // the picture is stretched into it
    QImage image;
};

struct Page {
    QList<FillItem> fills;      // painted first: band backgrounds
    QList<ImageItem> images;
    QList<TextItem> texts;
    QList<QLineF> lines;
    QList<int> rows;            // indices of the detail rows on this page
    QList<QRectF> rowRects;     // their bands
};

struct Layout {
    QSizeF paper;               // points, orientation applied
    QList<Page> pages;
};

Layout layoutReport(const ReportSpec& spec);

// Paints one page on a painter whose unit is the device's pixel; scale = device dpi / 72.
void renderPage(QPainter& painter, const Layout& layout, int page, double scale);
// Prints every page (the printer is set to the paper of the layout, full page); false when the
// printer could not be started or did not finish.
bool printReport(const Layout& layout, QPrinter& printer);

// Font used for a text item (pixel size in points, so measuring and painting agree); an empty
// family is the reports' default face.
QFont reportFont(double size, bool bold, const QString& family = {});

} // namespace quaro::report
