/*
 * Lays out a table report as pages of plain geometry in points, and paints or prints such a
 * layout. layoutReport fixes the column widths first, then places row after row, and its newPage
 * step repeats the title, header fields, column titles and footer. renderPage draws one page at a
 * given scale, and printReport calls it for each page with the printer's resolution. Measuring and
 * painting both take their fonts from reportFont, so texts keep the sizes they were laid out with.
 */
#include "platform/report/BandedReport.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace quaro::report {

namespace {
constexpr double kMmToPt = 72.0 / 25.4;
constexpr double kPad = 2.0;   // inner padding of a cell, points

double lineHeight(double size, bool bold) { return QFontMetricsF(reportFont(size, bold)).height(); }

double textHeight(const QString& text, double width, double size)
{
    const QFontMetricsF fm(reportFont(size, false));
    // The huge height lets the text wrap to as many lines as it needs, and the minimum width of 1
    // keeps the rectangle valid when the padding uses up a narrow column.
    return fm.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e6), Qt::TextWordWrap | Qt::AlignLeft, text).height();
}
} // namespace

QFont reportFont(double size, bool bold, const QString& family)
{
    QFont f(family.isEmpty() ? QStringLiteral("DejaVu Sans") : family);
    // Layout coordinates are points, so one font pixel stands for one point and the painter's
    // scale does the rest, whatever the device's resolution. Sizes are rounded to whole pixels:
    // 9.6 becomes 10.
    f.setPixelSize(std::max(1, int(std::lround(size))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

Layout layoutReport(const ReportSpec& spec)
{
    Layout out;
    QSizeF paper = spec.pageSize.size(QPageSize::Point);
    if (spec.landscape) paper.transpose();
    out.paper = paper;

    const double left = spec.marginsMm.left() * kMmToPt;
    const double top = spec.marginsMm.top() * kMmToPt;
    const double right = paper.width() - spec.marginsMm.right() * kMmToPt;
    const double bottom = paper.height() - spec.marginsMm.bottom() * kMmToPt;
    const double width = right - left;

    // Column widths: fixed ones as given, the rest share what is left.
    QList<double> widths;
    double fixed = 0;
    int flexible = 0;
    for (const Column& c : spec.columns) {
        fixed += c.width;
        if (c.width <= 0) ++flexible;
    }
    // With 540 points of width and 300 taken by fixed columns, two flexible ones get 120 each.
    // They keep at least 20 points even when the fixed columns leave nothing.
    const double share = flexible ? std::max(20.0, (width - fixed) / flexible) : 0;
    for (const Column& c : spec.columns) widths << (c.width > 0 ? c.width : share);

    const double lh = lineHeight(spec.fontSize, false);
    const double lhBold = lineHeight(spec.fontSize, true);
    const double titleH = lineHeight(spec.titleFontSize, true);
    const double footerH = lh + 2 * kPad;
    const double bodyBottom = bottom - footerH;

    // Appends a complete page without rows and returns the y where its first row goes.
    auto newPage = [&]() -> double {
        Page page;
        double y = top;
        page.texts << TextItem{QRectF(left, y, width, titleH), spec.title,
                               int(spec.titleAlign | Qt::AlignVCenter), true, spec.titleFontSize};
        y += titleH + kPad;
        for (const auto& [label, value] : spec.headerFields) {
            // Measured in bold because the label is painted in bold; the value starts 4 points
            // after it.
            const double lw = QFontMetricsF(reportFont(spec.fontSize, true)).horizontalAdvance(label) + 4;
            page.texts << TextItem{QRectF(left, y, lw, lhBold), label, Qt::AlignLeft | Qt::AlignVCenter, true, spec.fontSize};
            page.texts << TextItem{QRectF(left + lw, y, width - lw, lhBold), value, Qt::AlignLeft | Qt::AlignVCenter,
                                   false, spec.fontSize};
            y += lhBold;
        }
        y += kPad;
        page.lines << QLineF(left, y, right, y);
        double x = left;
        for (int i = 0; i < spec.columns.size(); ++i) {
            page.texts << TextItem{QRectF(x + kPad, y + kPad, widths[i] - 2 * kPad, lhBold), spec.columns[i].title,
                                   int(spec.columns[i].align | Qt::AlignVCenter), true, spec.fontSize};
            x += widths[i];
        }
        y += lhBold + 2 * kPad;
        page.lines << QLineF(left, y, right, y);

        // The page is appended only at the end of this step, hence the + 1.
        const int number = int(out.pages.size()) + 1;
        const double fy = bottom - footerH + kPad;
        page.lines << QLineF(left, bottom - footerH, right, bottom - footerH);
        page.texts << TextItem{QRectF(left, fy, width / 3, lh), spec.footerLeft, Qt::AlignLeft | Qt::AlignVCenter,
                               false, spec.fontSize};
        page.texts << TextItem{QRectF(left + width / 3, fy, width / 3, lh),
                               spec.rotuloEmissao + spec.emissao, Qt::AlignHCenter | Qt::AlignVCenter, false,
                               spec.fontSize};
        page.texts << TextItem{QRectF(right - width / 3, fy, width / 3, lh),
                               spec.rotuloPagina + QString::number(number), Qt::AlignRight | Qt::AlignVCenter,
                               false, spec.fontSize};
        out.pages << page;
        return y;
    };

    double y = newPage();
    const double bodyTop = y;
    for (int r = 0; r < spec.rows.size(); ++r) {
        const QStringList& row = spec.rows[r];
        // A row is at least one line high, and only wrapping columns can raise it: with a line of
        // 12 points, a cell wrapped to 36 gives 36 + 4 = 40 with the padding.
        double h = lh;
        for (int i = 0; i < spec.columns.size(); ++i)
            if (spec.columns[i].wrap) h = std::max(h, textHeight(row.value(i), widths[i] - 2 * kPad, spec.fontSize));
        h += 2 * kPad;
        // A row that is already first on its page stays there, since another page would offer no
        // more room.
        if (y + h > bodyBottom && y > bodyTop) y = newPage();
        // A row taller than a whole page is cut at the page's end.
        h = std::min(h, bodyBottom - y);
        Page& page = out.pages.last();
        double x = left;
        for (int i = 0; i < spec.columns.size(); ++i) {
            const Column& c = spec.columns[i];
            // Wrapping cells are set to the left whatever the column's alignment; the others
            // follow it on a single line.
            const int flags = c.wrap ? int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)
                                     : int(c.align | Qt::AlignTop);
            page.texts << TextItem{QRectF(x + kPad, y + kPad, widths[i] - 2 * kPad, h - 2 * kPad), row.value(i), flags,
                                   false, spec.fontSize};
            x += widths[i];
        }
        page.rows << r;
        page.rowRects << QRectF(left, y, width, h);
        y += h;
    }
    return out;
}

void renderPage(QPainter& painter, const Layout& layout, int page, double scale)
{
    const Page& p = layout.pages.at(page);
    painter.save();
    painter.scale(scale, scale);
    // Fills come first and texts last, so a band's colour does not cover its lines, images or
    // texts.
    for (const FillItem& f : p.fills) painter.fillRect(f.rect, f.color);
    for (const ImageItem& i : p.images) painter.drawImage(i.rect, i.image);
    painter.setPen(QPen(Qt::black, 0.5));
    for (const QLineF& l : p.lines) painter.drawLine(l);
    for (const TextItem& t : p.texts) {
        painter.setFont(reportFont(t.size, t.bold, t.family));
        painter.save();
        // Cuts a text that is too long for its box, with one point to spare on each side; the
        // inner save and restore limit the clip to this text.
        painter.setClipRect(t.rect.adjusted(-1, -1, 1, 1));
        painter.drawText(t.rect, t.flags, t.text);
        painter.restore();
    }
    painter.restore();
}

bool printReport(const Layout& layout, QPrinter& printer)
{
    // The layout's coordinates already include the margins, so the origin must be the corner of
    // the paper.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(layout.paper, QPageSize::Point));
    // A landscape layout already has its width and height swapped, so turning the page here would
    // swap them a second time.
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    // A printer that cannot start (a PDF file that cannot be created) refuses the painter.
    if (!painter.begin(&printer)) return false;
    // Device dots per point: at 300 dpi the scale is about 4.17, and 72 points cover 300 dots.
    const double scale = printer.resolution() / 72.0;
    bool ok = true;
    for (int i = 0; i < layout.pages.size() && ok; ++i) {
        // Starting the painter has already opened the first page, so only the later ones are
        // requested; a failure stops the loop.
        if (i > 0) ok = printer.newPage();
        if (ok) renderPage(painter, layout, i, scale);
    }
    // end() stands first so that the painter is also closed after a failed page.
    return painter.end() && ok;
}

} // namespace quaro::report
