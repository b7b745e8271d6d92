#include "platform/ui/CachedStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QHashFunctions>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <cmath>
#include <memory>

namespace quaro::ui {

namespace {

// A picture larger than this is drawn each time: copying it would cost about what drawing does.
constexpr qint64 kMaxArea = 320 * 1024;
constexpr int kCacheKilobytes = 16 * 1024;
constexpr int kCachedTexts = 4000;
// Styles draw a little outside the option's rectangle (shadows, focus rings): kept with it.
constexpr int kMargin = 3;

enum Kind { Primitive = 1, Control = 2 };

bool cachedPrimitive(QStyle::PrimitiveElement e, const QRect& r)
{
    switch (e) {
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_Frame:
        return true;
    // Shapes that outgrow a rectangle of another form than their usual one are drawn as they are.
    case QStyle::PE_FrameGroupBox:
        return r.width() >= 32 && r.height() >= 32;
    case QStyle::PE_IndicatorCheckBox:
        return r.width() == r.height();
    default:
        return false;
    }
}

bool cachedControl(QStyle::ControlElement e, const QStyleOption* o)
{
    // Tab shapes are not kept: a selected tab reaches well below its rectangle into the page.
    // Most frames are labels' empty ones: nothing to draw, nothing to keep.
    const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o);
    return e == QStyle::CE_ShapedFrame && f && f->frameShape != QFrame::NoFrame;
}

// The colours a frame can be drawn with; a brush that is not plain colour is not kept.
bool addPalette(CachedStyle::Key& k, const QPalette& pal)
{
    static constexpr QPalette::ColorRole roles[] = {
        QPalette::WindowText, QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark,
        QPalette::Mid, QPalette::Text, QPalette::BrightText, QPalette::ButtonText, QPalette::Base,
        QPalette::Window, QPalette::Shadow, QPalette::Highlight, QPalette::HighlightedText};
    k.add(pal.currentColorGroup());
    for (QPalette::ColorRole role : roles) {
        const QBrush& b = pal.brush(role);
        if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) return false;
        k.add((quint64(b.style()) << 32) | b.color().rgba());
    }
    return true;
}

void addSize(CachedStyle::Key& k, const QSize& s) { k.add((quint64(quint32(s.width())) << 32) | quint32(s.height())); }

// What of the option, beyond its size, state and colours, the element may be drawn from.
void addOption(CachedStyle::Key& k, const QStyleOption* o)
{
    if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o)) {
        k.add(quint64(f->lineWidth));
        k.add(quint64(f->midLineWidth));
        k.add(quint64(f->features));
        k.add(quint64(f->frameShape));
    }
    if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o)) k.add(quint64(b->features));
}

} // namespace

size_t qHash(const CachedStyle::Key& key, size_t seed) noexcept
{
    return qHashBits(key.v.data(), sizeof(quint64) * size_t(key.n), seed);
}

size_t qHash(const CachedStyle::TextKey& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.text, key.font, key.direction, key.dpi);
}

CachedStyle::CachedStyle(QStyle* base) : QProxyStyle(base), m_pixmaps(kCacheKilobytes), m_texts(kCachedTexts)
{
    m_fusionText = base && base->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void CachedStyle::applyTo(QWidget* root)
{
    QStyle* app = QApplication::style();
    const QString name = app ? app->name() : QString();
    if (name.isEmpty()) return;
    QStyle* base = QStyleFactory::create(name);
    if (!base) return;
    auto* style = new CachedStyle(base);
    style->setParent(root);
    root->setStyle(style);
    for (QWidget* w : root->findChildren<QWidget*>()) w->setStyle(style);
}

template <class Draw>
bool CachedStyle::drawCached(int kind, int element, const QStyleOption* o, QPainter* p, const QWidget* w,
                             Draw draw) const
{
    const QRect r = o->rect;
    if (m_rendering || r.isEmpty() || qint64(r.width()) * r.height() > kMaxArea) return false;
    // Copied only where a copy lands on the same pixels the drawing would.
    const QTransform& t = p->worldTransform();
    if (p->viewTransformEnabled() || t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx())
        || t.dy() != std::round(t.dy()) || p->opacity() != 1.0
        || p->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const qreal dpr = p->device() ? p->device()->devicePixelRatio() : 1.0;

    Key k;
    k.add(quint64(kind));
    k.add(quint64(element));
    addSize(k, r.size());
    k.add(quint64(o->state));
    k.add(quint64(o->direction));
    k.add(quint64(std::llround(dpr * 1000)));
    k.add(quint64(p->renderHints()));
    k.add(quint64(o->fontMetrics.height()));
    k.add(p->pen().color().rgba());
    k.add(quint64(p->pen().style()));
    k.add(p->brush().color().rgba());
    k.add(quint64(p->brush().style()));
    // Styles look at the widget's kind (a line edit inside a spin box has no panel) and, for a
    // group box, at its title and tick box.
    k.add(quint64(quintptr(w ? w->metaObject() : nullptr)));
    k.add(quint64(quintptr(w && w->parentWidget() ? w->parentWidget()->metaObject() : nullptr)));
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) k.add(quint64(g->title().isEmpty()) | (quint64(g->isCheckable()) << 1));
    if (!addPalette(k, o->palette)) return false;
    addOption(k, o);
    if (k.full) return false;

    const QRect area = r.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    if (const QPixmap* cached = m_pixmaps.object(k)) {
        p->drawPixmap(area.topLeft(), *cached);
        ++m_reused;
        return true;
    }
    QPixmap pm(area.size() * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        QPainter pp(&pm);
        pp.setRenderHints(p->renderHints());
        pp.setPen(p->pen());
        pp.setBrush(p->brush());
        pp.setFont(p->font());
        pp.translate(-area.topLeft());
        ++m_rendering;
        struct Done {
            int& n;
            ~Done() { --n; }
        } done{m_rendering};
        draw(&pp);
    }
    ++m_drawn;
    p->drawPixmap(area.topLeft(), pm);
    m_pixmaps.insert(k, new QPixmap(pm), int(qint64(pm.width()) * pm.height() * 4 / 1024) + 1);
    return true;
}

void CachedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (option && painter && cachedPrimitive(element, option->rect)
        && drawCached(Primitive, element, option, painter, widget, [&](QPainter* pp) {
               QProxyStyle::drawPrimitive(element, option, pp, widget);
           }))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void CachedStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (option && painter && cachedControl(element, option)
        && drawCached(Control, element, option, painter, widget, [&](QPainter* pp) {
               QProxyStyle::drawControl(element, option, pp, widget);
           }))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

void CachedStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                               bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    if (text.isEmpty()) return;
    if (m_fusionText && painter) {
        // The base style's own steps: the role's colour, the text, the pen back.
        const QPen saved = painter->pen();
        if (textRole != QPalette::NoRole) painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
        const bool drawn = drawLaidOut(painter, rect, flags, text);
        painter->setPen(saved);
        if (drawn) return;
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

bool CachedStyle::drawLaidOut(QPainter* p, const QRect& r, int flags, const QString& text) const
{
    // Only one line of left-to-right text, placed without clipping; the rest (mnemonics, tabs,
    // wrapping, right-to-left scripts, decorated fonts, text wider than its room) is drawn by
    // the painter as before.
    constexpr int kSimple = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine | Qt::TextDontClip
                            | Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextExpandTabs | Qt::TextForceLeftToRight
                            | Qt::TextIncludeTrailingSpaces;
    if ((flags & ~kSimple) || (flags & Qt::AlignJustify) || p->layoutDirection() == Qt::RightToLeft) return false;
    const QFont& font = p->font();
    if (font.underline() || font.overline() || font.strikeOut()) return false;
    for (const QChar c : text)
        if (c.unicode() >= 0x0590 || c == u'&' || c == u'\t' || c == u'\n' || c == u'\r') return false;

    const Qt::LayoutDirection direction = (flags & Qt::TextForceLeftToRight) ? Qt::LeftToRight : p->layoutDirection();
    const TextKey key{text, font, int(direction), p->device() ? p->device()->logicalDpiY() : 0};
    LaidOut* t = m_texts.object(key);
    if (!t) {
        auto novo = std::make_unique<LaidOut>();
        novo->layout.setText(text);
        novo->layout.setFont(font);
        QTextOption option;
        option.setTextDirection(direction);
        option.setAlignment(Qt::AlignLeft);
        // One line that is not wrapped keeps its blanks, as the painter's does.
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        novo->layout.setTextOption(option);
        novo->layout.setCacheEnabled(true);
        novo->layout.beginLayout();
        QTextLine line = novo->layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(0x01000000);
            line.setPosition(QPointF(0, 0));
        }
        const bool oneLine = line.isValid() && !novo->layout.createLine().isValid();
        novo->layout.endLayout();
        if (!oneLine) return false;
        novo->width = line.naturalTextWidth();
        novo->height = line.ascent() + line.descent();
        t = novo.get();
        m_texts.insert(key, novo.release());
    }
    const Qt::Alignment a = QStyle::visualAlignment(direction, Qt::Alignment(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)));
    qreal yoff = 0;
    if (a & Qt::AlignBottom) yoff = r.height() - t->height;
    else if (a & Qt::AlignVCenter) yoff = (r.height() - t->height) / 2;
    qreal xoff = 0;
    if (a & Qt::AlignRight) xoff = r.width() - t->width;
    else if (a & Qt::AlignHCenter) xoff = (r.width() - t->width) / 2;
    if (!(flags & Qt::TextDontClip) && !QRectF(r).contains(QRectF(r.x() + xoff, r.y() + yoff, t->width, t->height)))
        return false;
    const QTextLine line = t->layout.lineAt(0);
    const qreal advance = line.horizontalAdvance();
    xoff = 0;
    if (a & Qt::AlignRight) xoff = r.width() - advance;
    else if (a & Qt::AlignHCenter) xoff = (r.width() - advance) / 2;
    line.draw(p, QPointF(r.x() + xoff, r.y() + yoff));
    ++m_captions;
    return true;
}

} // namespace quaro::ui
