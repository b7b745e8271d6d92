/*
 * Works out which caption a user reads for a control, and from that a map of column names to
 * captions for a dataset. LegendaDoControle tries the control's own text, then a label bound to
 * it, then what stands before it in the layouts, then the title of the box around it.
 * LegendasDosControles runs this over the data-aware controls under a root and adds a heading, box
 * or page name to captions that several columns share. Nothing is stored: the widgets are
 * inspected as they stand at the call.
 */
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
#include <QBoxLayout>
#include <QStackedWidget>
#include <QTabWidget>

namespace quaro::framework {

namespace {

// Follows nested layouts but does not enter the layout of a child widget. A control inside a
// container widget is therefore not found from outside, which is why the callers climb through
// parentWidget() and ask again for the container.
bool contem(QLayout* l, const QWidget* w)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == w || (item->layout() && contem(item->layout(), w))) return true;
    }
    return false;
}

// A data-aware label shows a field's value, so its text must not be taken for a caption.
bool ehRotulo(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) && !dynamic_cast<const quaro::ui::DataAwareControl*>(w);
}

// Accepts a null item, which is what a grid returns for an empty cell; that, a non-label and a
// blank label all give an empty text.
QString textoDoRotulo(const QLayoutItem* item)
{
    const QWidget* w = item ? item->widget() : nullptr;
    return w && ehRotulo(w) ? TextoDeLegenda(static_cast<const QLabel*>(w)->text()) : QString();
}

struct Rotulo {
    QString texto;
    // Kept so that LegendaDoControle can see whether the label's buddy is another control; null
    // when the text came from a check box or a group box.
    const QLabel* label = nullptr;   // when the caption is a label's
};

// What stands before w in the layout that holds it (directly or in a nested layout): the label on
// its left in a grid row, or the label - or the check box or box that w completes, "after [n]
// days" - before it in a row of widgets.
Rotulo antesNoLayout(QLayout* l, const QWidget* w)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        // Passes over items that neither are w nor hold it; the first one that does decides the
        // result, and the loop goes no further.
        if (item->widget() != w && !(item->layout() && contem(item->layout(), w))) continue;
        if (auto* grade = qobject_cast<QGridLayout*>(l)) {
            int linha, coluna, linhas, colunas;
            grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
            // Goes left from the cell next to w, past empty cells and other widgets, so with w in
            // column 3 the columns 2, 1 and 0 are tried. This comes before the nested layout is
            // searched: in a grid, the row's label wins over one inside the cell.
            for (int c = coluna - 1; c >= 0; --c) {
                QLayoutItem* antes = grade->itemAtPosition(linha, c);
                if (const QString t = textoDoRotulo(antes); !t.isEmpty())
                    return {t, static_cast<const QLabel*>(antes->widget())};
            }
        }
        // For rows and forms, a caption inside the nested layout is closer to w than one outside
        // it, so it is asked first.
        if (item->layout())
            if (Rotulo r = antesNoLayout(item->layout(), w); !r.texto.isEmpty()) return r;
        if (auto* forma = qobject_cast<QFormLayout*>(l)) {
            const QWidget* campo = item->widget();
            // The form layout is asked by widget here; a field that is itself a layout has no
            // widget and gets no caption from this branch.
            if (auto* rotulo = campo ? qobject_cast<const QLabel*>(forma->labelForField(const_cast<QWidget*>(campo))) : nullptr)
                return {TextoDeLegenda(rotulo->text()), rotulo};
        }
        // Grids and forms without a caption end here, because only in a box layout does a lower
        // index mean standing before w. In a vertical box that is above it.
        if (!qobject_cast<QBoxLayout*>(l)) return {};
        for (int j = i - 1; j >= 0; --j) {
            QLayoutItem* antes = l->itemAt(j);
            if (!antes->widget()) continue;
            if (const QString t = textoDoRotulo(antes); !t.isEmpty()) return {t, static_cast<const QLabel*>(antes->widget())};
            const auto* botao = qobject_cast<const QAbstractButton*>(antes->widget());
            if (botao && !botao->isCheckable()) continue;   // a search button is nobody's caption
            const auto* caixa = qobject_cast<const QGroupBox*>(antes->widget());
            QString t = TextoDeLegenda(botao ? botao->text() : caixa ? caixa->title() : QString());
            // Widgets with no caption to offer, such as an edit box, are stepped over and the
            // search goes on backwards.
            if (t.isEmpty()) continue;
            // The label after w completes the phrase: a check box "Avisar após", the control and a
            // label "dias" give "Avisar após (dias)".
            if (const QString depois = i + 1 < l->count() ? textoDoRotulo(l->itemAt(i + 1)) : QString(); !depois.isEmpty())
                t += QStringLiteral(" (%1)").arg(depois);
            return {t, nullptr};
        }
        return {};
    }
    return {};
}

// The grid that holds w (directly or through a nested layout) and w's row in it.
QGridLayout* gradeDe(const QWidget* w, int* linha)
{
    // Climbs from w to its containers and, at each level, searches the parent's layouts from the
    // outermost inwards. The first grid found is returned with the row of the widget reached by
    // then, which may be a container of w. Without a grid the result is null and linha is left
    // untouched.
    for (const QWidget* alvo = w; alvo && !alvo->isWindow(); alvo = alvo->parentWidget()) {
        QWidget* pai = alvo->parentWidget();
        QList<QLayout*> pendentes;
        if (pai && pai->layout()) pendentes << pai->layout();
        while (!pendentes.isEmpty()) {
            QLayout* l = pendentes.takeFirst();
            for (int i = 0; i < l->count(); ++i) {
                QLayoutItem* item = l->itemAt(i);
                const bool aqui = item->widget() == alvo || (item->layout() && contem(item->layout(), alvo));
                if (!aqui) continue;
                if (auto* grade = qobject_cast<QGridLayout*>(l)) {
                    int c, linhas, colunas;
                    grade->getItemPosition(i, linha, &c, &linhas, &colunas);
                    return grade;
                }
                if (item->layout()) pendentes << item->layout();
            }
        }
    }
    return nullptr;
}

// The check box that heads w's part of its grid ("Notificar ... Aprovada" over "Auto Texto").
QString cabecalhoAcima(const QWidget* w)
{
    int linha = -1;
    QGridLayout* grade = gradeDe(w, &linha);
    // Rows are read upwards from the one above w and each from left to right, so the nearest
    // heading wins. With w in row 3 and check boxes in rows 0 and 1, the one in row 1 is taken.
    for (int r = linha - 1; grade && r >= 0; --r)
        for (int c = 0; c < grade->columnCount(); ++c) {
            QLayoutItem* item = grade->itemAtPosition(r, c);
            auto* marca = item ? qobject_cast<const QAbstractButton*>(item->widget()) : nullptr;
            if (marca && marca->isCheckable() && !marca->text().isEmpty()) return TextoDeLegenda(marca->text());
        }
    return {};
}

// The title of a box or the caption of a page that p is; empty for any other widget.
QString tituloDoLugar(const QWidget* p)
{
    // A group box that is itself data-aware is a field's control, not a place that holds others,
    // so its title does not count.
    if (auto* caixa = qobject_cast<const QGroupBox*>(p); caixa && !caixa->title().isEmpty()
        && !dynamic_cast<const quaro::ui::DataAwareControl*>(p))
        return TextoDeLegenda(caixa->title());
    // QTabWidget keeps its pages in an internal stacked widget, so a page is recognised by a stack
    // as parent and a tab widget as grandparent.
    auto* pilha = p->parentWidget() ? qobject_cast<const QStackedWidget*>(p->parentWidget()) : nullptr;
    if (auto* abas = pilha ? qobject_cast<const QTabWidget*>(pilha->parentWidget()) : nullptr)
        if (const int i = abas->indexOf(const_cast<QWidget*>(p)); i >= 0) return TextoDeLegenda(abas->tabText(i));
    return {};
}

// The nearest box title or page caption around w.
QString lugarDe(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (const QString t = tituloDoLugar(p); !t.isEmpty()) return t;
    return {};
}

} // namespace

QString TextoDeLegenda(const QString& texto)
{
    QString t;
    t.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('&')) {
            // A single & marks the shortcut letter and is dropped, while && stands for one visible
            // &. So "&Nome  do cliente :" becomes "Nome do cliente" and "P&&D:" becomes "P&D".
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
    if (auto* caixa = qobject_cast<const QGroupBox*>(controle); caixa && !caixa->title().isEmpty())
        return TextoDeLegenda(caixa->title());
    // An explicit buddy is searched for in the whole window and comes before any guess from the
    // position in a layout.
    for (const QLabel* l : controle->window()->findChildren<const QLabel*>())
        if (l->buddy() == controle && !l->text().isEmpty()) return TextoDeLegenda(l->text());
    for (const QWidget* alvo = controle; alvo && !alvo->isWindow(); alvo = alvo->parentWidget()) {
        QWidget* pai = alvo->parentWidget();
        // The climb ends at a container whose parent has no layout and at a group box around the
        // control: what stands beside the box describes the box, and its title is tried further
        // down.
        if (!pai || !pai->layout() || (alvo != controle && qobject_cast<const QGroupBox*>(alvo))) break;
        const Rotulo r = antesNoLayout(pai->layout(), alvo);
        if (r.texto.isEmpty()) continue;
        // A label that names another control (the code) beside a shown description.
        if (r.label && r.label->buddy() && r.label->buddy() != controle) {
            // The label belongs to its buddy, so an ordinary control gets no caption from it. A
            // DBText beside the code labelled "Cliente" gets "Cliente - descrição", which keeps
            // the two columns apart.
            if (!qobject_cast<const quaro::ui::DBText*>(controle)) return {};
            return QCoreApplication::translate("Legendas", "%1 - descrição").arg(r.texto);
        }
        return r.texto;
    }
    // Alone in a box: the box's title.
    for (const QWidget* p = controle->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* caixa = qobject_cast<const QGroupBox*>(p); caixa && !caixa->title().isEmpty()
            && !dynamic_cast<const quaro::ui::DataAwareControl*>(p))
            return TextoDeLegenda(caixa->title());
    return {};
}

// Lists where a control sits: first the check box heading it, then box titles and page captions
// from the innermost outwards, without repeats. The climb stops before raiz, whose own title is
// not included.
QStringList LugaresDoControle(const QWidget* controle, const QWidget* raiz)
{
    QStringList out;
    if (!controle) return out;
    if (const QString t = cabecalhoAcima(controle); !t.isEmpty()) out << t;
    for (const QWidget* p = controle->parentWidget(); p && p != raiz; p = p->parentWidget())
        if (const QString t = tituloDoLugar(p); !t.isEmpty() && !out.contains(t)) out << t;
    return out;
}

QHash<QString, QString> LegendasDosControles(const QWidget* raiz, const quaro::db::Query* dataset)
{
    QHash<QString, QString> legendas;
    if (!raiz || !dataset) return legendas;
    struct Achado { QString coluna; const QWidget* controle; };
    QList<Achado> achados;
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<quaro::ui::DataAwareControl*>(w);
        if (!c) continue;
        QString campo;
        if (c->dataSource()) {
            // A control bound to another dataset leaves campo empty and is skipped, as is an
            // unbound one that declares a dataSource of its own.
            if (c->dataSource()->dataSet() == dataset) campo = c->dataField();
        } else if (!w->property("dataSource").isValid()) {
            // A declared control not bound yet (a form binds its pages when it first opens):
            // its page's own source is the form's dataset.
            campo = w->property("dataField").toString();
        }
        if (campo.isEmpty()) continue;
        // Keys are case-folded, so a lookup must fold the column name too.
        const QString coluna = campo.toCaseFolded();
        // The first control with a caption settles the column. One without a caption does not
        // reserve it, so a later control of the same column can still supply the text.
        if (legendas.contains(coluna)) continue;
        const QString legenda = LegendaDoControle(w);
        if (legenda.isEmpty()) continue;
        legendas.insert(coluna, legenda);
        achados << Achado{coluna, w};
    }
    // Captions several columns share are told apart by what heads them, then by their box or page.
    for (const auto& qualifica : {cabecalhoAcima, lugarDe}) {
        QHash<QString, int> repetidas;
        // Counted before this pass changes anything, so every column of a shared caption is
        // treated alike. Two columns "Data" in the boxes "Entrada" and "Saída" both count 2 and
        // become "Data (Entrada)" and "Data (Saída)".
        for (const Achado& a : achados) ++repetidas[legendas.value(a.coluna)];
        for (const Achado& a : achados) {
            const QString legenda = legendas.value(a.coluna);
            if (repetidas.value(legenda) < 2) continue;
            const QString qualificador = qualifica(a.controle);
            // Without a qualifier, or with one the caption already contains, the caption stays as
            // it is. Columns still alike after the check box heading get the box or page name in
            // the second pass, and may remain equal if that is shared as well.
            if (!qualificador.isEmpty() && !legenda.contains(qualificador))
                legendas.insert(a.coluna, legenda + QStringLiteral(" (") + qualificador + QLatin1Char(')'));
        }
    }
    return legendas;
}

} // namespace quaro::framework
