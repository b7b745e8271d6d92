#include "framework/Legendas.h"

#include "platform/db/Query.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataAwareControl.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

namespace quaro::framework {

namespace {

// The layout that holds w directly, searched from its parent's layout down.
QLayout* layoutDe(const QWidget* w, QLayout* l)
{
    if (!l) return nullptr;
    if (l->indexOf(const_cast<QWidget*>(w)) >= 0) return l;
    for (int i = 0; i < l->count(); ++i)
        if (QLayout* dentro = layoutDe(w, l->itemAt(i)->layout())) return dentro;
    return nullptr;
}

bool ehRotulo(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) && !dynamic_cast<const quaro::ui::DataAwareControl*>(w);
}

// The label before w on its layout row (grid, form or box layout).
const QLabel* rotuloAoLado(const QWidget* w)
{
    QLayout* l = w->parentWidget() ? layoutDe(w, w->parentWidget()->layout()) : nullptr;
    if (!l) return nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(l)) return qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(w)));
    const int indice = l->indexOf(const_cast<QWidget*>(w));
    if (auto* grade = qobject_cast<QGridLayout*>(l)) {
        int linha, coluna, linhas, colunas;
        grade->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);
        for (int c = coluna - 1; c >= 0; --c) {
            QLayoutItem* item = grade->itemAtPosition(linha, c);
            if (item && item->widget() && ehRotulo(item->widget())) return static_cast<const QLabel*>(item->widget());
        }
        return nullptr;
    }
    for (int i = indice - 1; i >= 0; --i) {
        QWidget* antes = l->itemAt(i)->widget();
        if (antes && ehRotulo(antes)) return static_cast<const QLabel*>(antes);
    }
    return nullptr;
}

// The nearest box title or page caption around w.
QString lugarDe(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* caixa = qobject_cast<const QGroupBox*>(p); caixa && !caixa->title().isEmpty()
            && !dynamic_cast<const quaro::ui::DataAwareControl*>(p))
            return TextoDeLegenda(caixa->title());
        auto* pilha = qobject_cast<const QStackedWidget*>(p->parentWidget());
        if (auto* abas = pilha ? qobject_cast<const QTabWidget*>(pilha->parentWidget()) : nullptr) {
            const int i = abas->indexOf(const_cast<QWidget*>(p));
            if (i >= 0) return TextoDeLegenda(abas->tabText(i));
        }
    }
    return {};
}

} // namespace

QString TextoDeLegenda(const QString& texto)
{
    QString t;
    t.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('&')) {
            if (i + 1 < texto.size() && texto[i + 1] == QLatin1Char('&')) t += texto[++i];
            continue;
        }
        t += texto[i];
    }
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

QString LegendaDoControle(const QWidget* controle)
{
    if (!controle) return {};
    if (auto* b = qobject_cast<const QAbstractButton*>(controle); b && !b->text().isEmpty()) return TextoDeLegenda(b->text());
    if (auto* caixa = qobject_cast<const QGroupBox*>(controle)) return TextoDeLegenda(caixa->title());
    for (const QLabel* l : controle->window()->findChildren<const QLabel*>())
        if (l->buddy() == controle && !l->text().isEmpty()) return TextoDeLegenda(l->text());
    const QLabel* aoLado = rotuloAoLado(controle);
    if (!aoLado || aoLado->text().isEmpty()) return {};
    const QString texto = TextoDeLegenda(aoLado->text());
    // A label that names another control (the code) beside a shown description.
    if (aoLado->buddy() && aoLado->buddy() != controle) {
        if (!qobject_cast<const quaro::ui::DBText*>(controle)) return {};
        return QCoreApplication::translate("Legendas", "%1 - descrição").arg(texto);
    }
    return texto;
}

QHash<QString, QString> LegendasDosControles(const QWidget* raiz, const quaro::db::Query* dataset)
{
    QHash<QString, QString> legendas;
    if (!raiz || !dataset) return legendas;
    struct Achado { QString coluna; const QWidget* controle; };
    QList<Achado> achados;
    QHash<QString, int> usos;
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<quaro::ui::DataAwareControl*>(w);
        if (!c || !c->dataSource() || c->dataSource()->dataSet() != dataset || c->dataField().isEmpty()) continue;
        const QString coluna = c->dataField().toCaseFolded();
        if (legendas.contains(coluna)) continue;
        const QString legenda = LegendaDoControle(w);
        if (legenda.isEmpty()) continue;
        legendas.insert(coluna, legenda);
        achados << Achado{coluna, w};
        ++usos[legenda];
    }
    for (const Achado& a : achados) {
        const QString legenda = legendas.value(a.coluna);
        if (usos.value(legenda) < 2) continue;
        const QString lugar = lugarDe(a.controle);
        if (!lugar.isEmpty() && lugar != legenda) legendas.insert(a.coluna, legenda + QStringLiteral(" (") + lugar + QLatin1Char(')'));
    }
    return legendas;
}

} // namespace quaro::framework
