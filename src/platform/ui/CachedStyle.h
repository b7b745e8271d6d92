#pragma once
// CachedStyle: the application's style, with the frames and indicators it draws kept as
// pixmaps per size, state and colours, and its one-line captions kept shaped.
//
// A page of the parameters editor repaints some two hundred controls; the style draws each line
// edit's rounded, antialiased frame, each group box's border and each check box's indicator
// anew at every paint and shapes every caption again, which costs far more than copying the
// same picture. Only elements that depend on nothing but their option, colours and widget kind
// are kept (see CachedStyle.cpp); everything else, and anything painted through a scaling
// painter, goes to the style as before.
//
// applyTo() gives a form and every widget under it a style of its own (owned by the form). It
// draws what the application's style draws: the same style kind is created under it, and when
// the application's style cannot be created by name nothing is changed.
#include <QCache>
#include <QFont>
#include <QProxyStyle>
#include <QTextLayout>

#include <array>

class QWidget;

namespace quaro::ui {

class CachedStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Owns `base`.
    explicit CachedStyle(QStyle* base);

    // Gives `root` and the widgets under it a cached style owned by `root`; widgets created
    // later keep the application's style. Does nothing when the style kind has no name.
    static void applyTo(QWidget* root);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // Captions (labels, titles, tabs, check boxes) keep their shaped text: shaping is most of the
    // cost of drawing a short text. Placed as the painter places a text in a rectangle.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // Pictures drawn by the base style and pictures copied from the cache (tests, benchmarks).
    quint64 drawn() const { return m_drawn; }
    quint64 reused() const { return m_reused; }
    quint64 captionsFromLayouts() const { return m_captions; }

    struct TextKey {
        QString text;
        QFont font;
        int direction;
        int dpi;   // a font's glyphs are placed for its device's resolution
        bool operator==(const TextKey& o) const
        {
            return direction == o.direction && dpi == o.dpi && text == o.text && font == o.font;
        }
    };
    struct Key {
        std::array<quint64, 48> v{};
        int n = 0;
        bool full = false;   // more than it holds: such a picture is not kept
        void add(quint64 x)
        {
            if (n < int(v.size())) v[size_t(n++)] = x;
            else full = true;
        }
        bool operator==(const Key& o) const { return n == o.n && v == o.v; }
    };

private:
    template <class Draw>
    bool drawCached(int kind, int element, const QStyleOption* option, QPainter* painter,
                    const QWidget* widget, Draw draw) const;

    struct LaidOut {
        QTextLayout layout;
        qreal width = 0, height = 0;
    };
    bool drawLaidOut(QPainter* painter, const QRect& rect, int flags, const QString& text) const;

    mutable QCache<Key, QPixmap> m_pixmaps;
    mutable QCache<TextKey, LaidOut> m_texts;
    bool m_fusionText = false;   // the base style draws a caption as it is, in the role's colour
    mutable int m_rendering = 0;   // drawing into a pixmap: nested elements are drawn as they are
    mutable quint64 m_drawn = 0, m_reused = 0, m_captions = 0;
};

size_t qHash(const CachedStyle::Key& key, size_t seed = 0) noexcept;
size_t qHash(const CachedStyle::TextKey& key, size_t seed = 0) noexcept;

} // namespace quaro::ui
