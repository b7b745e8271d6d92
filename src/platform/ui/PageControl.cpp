#include "platform/ui/PageControl.h"

#include <QResizeEvent>
#include <algorithm>
#include <vector>

namespace quaro::ui {

PageTabBar::PageTabBar(QWidget* parent) : QTabBar(parent)
{
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
    setExpanding(false);
}

int PageTabBar::larguraDisponivel() const
{
    const auto* abas = qobject_cast<const QTabWidget*>(parentWidget());
    if (!abas) return width();
    int largura = abas->width() - 2;
    for (Qt::Corner canto : {Qt::TopLeftCorner, Qt::TopRightCorner})
        if (const QWidget* c = abas->cornerWidget(canto); c && c->isVisibleTo(abas)) largura -= c->sizeHint().width();
    return largura;
}

QSize PageTabBar::tabSizeHint(int index) const
{
    const QSize natural = QTabBar::tabSizeHint(index);
    // The tab bar's own least size asks for the size of a shortened caption through this function:
    // that one is measured as it stands.
    if (m_medindo) return natural;
    struct Medindo {
        const PageTabBar* b;
        explicit Medindo(const PageTabBar* t) : b(t) { b->m_medindo = true; }
        ~Medindo() { b->m_medindo = false; }
    } medindo(this);
    const int disponivel = larguraDisponivel();
    if (disponivel <= 0) return natural;
    std::vector<int> larguras;
    int soma = 0;
    for (int i = 0; i < count(); ++i) {
        larguras.push_back(QTabBar::tabSizeHint(i).width());
        soma += larguras.back();
    }
    if (soma <= disponivel) return natural;
    // The widest tabs give up width first: every tab gets at most `teto`, the widest width for
    // which the row still fits.
    std::vector<int> ordenadas = larguras;
    std::sort(ordenadas.begin(), ordenadas.end());
    int restante = disponivel;
    int teto = 0;
    for (size_t i = 0; i < ordenadas.size(); ++i) {
        const int partes = int(ordenadas.size() - i);
        if (ordenadas[i] * partes <= restante) {
            restante -= ordenadas[i];
            continue;
        }
        teto = restante / partes;
        break;
    }
    const int minima = QTabBar::minimumTabSizeHint(index).width();
    return {qMax(minima, qMin(natural.width(), teto)), natural.height()};
}

QSize PageTabBar::minimumTabSizeHint(int index) const
{
    // Only as narrow as the width it gets: the page control may be narrower than all captions.
    return {qMin(QTabBar::minimumTabSizeHint(index).width(), tabSizeHint(index).width()),
            QTabBar::minimumTabSizeHint(index).height()};
}

void PageTabBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    if (tabToolTip(index).isEmpty()) setTabToolTip(index, tabText(index));
}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new PageTabBar(this));
}

void PageControl::resizeEvent(QResizeEvent* event)
{
    // The tabs share the new width before the page control places its tab row (setting the elide
    // mode again lays the tabs out anew).
    if (event->size().width() != event->oldSize().width()) tabBar()->setElideMode(tabBar()->elideMode());
    QTabWidget::resizeEvent(event);
}

} // namespace quaro::ui
