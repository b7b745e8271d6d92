#pragma once
// PageControl: a page control whose tabs all stay in view. When the captions do not fit in one
// row, the short ones keep their whole caption and the long ones share what is left, shortened
// with an ellipsis (the whole caption is the tab's tooltip); there are no scroll arrows, so no tab
// is ever half shown at the edge.
#include <QTabBar>
#include <QTabWidget>

namespace quaro::ui {

class PageTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit PageTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void tabInserted(int index) override;

private:
    int larguraDisponivel() const;
    mutable bool m_medindo = false;
};

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace quaro::ui
