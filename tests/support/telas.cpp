#include "telas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace quaro::test {

namespace {

bool visivel(QWidget* w, QWidget* janela) { return w->isVisibleTo(janela) && w->width() > 0; }

QString nomeDe(QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Width a caption needs in its widget.
int larguraNecessaria(QAbstractButton* b)
{
    if (qobject_cast<QToolButton*>(b) || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
        return b->sizeHint().width();
    // Push buttons: their size hint has a least width of its own; what counts is the caption,
    // the icon and the frame around them.
    QString texto = b->text();
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int w = b->fontMetrics().horizontalAdvance(texto);
    if (!b->icon().isNull()) w += b->iconSize().width() + 4;
    const int margem = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    const int moldura = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    return w + margem + 2 * moldura;
}

} // namespace

QString pastaDeTelas()
{
    QString pasta = qEnvironmentVariable("QUARO_SCREENSHOT_DIR");
    if (pasta.isEmpty()) pasta = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(pasta);
    return pasta;
}

QString salvaTela(QWidget* janela, const QString& nome)
{
    const QString arquivo = QDir(pastaDeTelas()).filePath(nome + QStringLiteral(".png"));
    return janela->grab().save(arquivo) ? arquivo : QString();
}

QStringList textosCortados(QWidget* janela)
{
    QStringList problemas;
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        if (!visivel(b, janela) || b->text().isEmpty()) continue;
        const int precisa = larguraNecessaria(b);
        if (precisa > b->width())
            problemas << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(nomeDe(b), b->text()).arg(precisa).arg(b->width());
    }
    for (QLabel* l : janela->findChildren<QLabel*>()) {
        if (!visivel(l, janela) || l->text().isEmpty() || l->wordWrap()) continue;
        const int precisa = l->sizeHint().width();
        if (precisa > l->width())
            problemas << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(nomeDe(l), l->text()).arg(precisa).arg(l->width());
    }
    // A combo box's chosen item has to be readable in its field.
    for (QComboBox* c : janela->findChildren<QComboBox*>()) {
        if (!visivel(c, janela) || c->currentText().isEmpty()) continue;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        opt.currentText = c->currentText();
        const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const int precisa = c->fontMetrics().horizontalAdvance(c->currentText());
        if (precisa > campo.width())
            problemas << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(nomeDe(c), c->currentText()).arg(precisa).arg(campo.width());
    }
    // A toolbar too narrow for its buttons hides the last ones behind its extension arrow.
    for (QToolBar* t : janela->findChildren<QToolBar*>()) {
        if (!visivel(t, janela)) continue;
        for (QToolButton* e : t->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            if (e->isVisibleTo(janela)) problemas << QStringLiteral("%1: buttons hidden behind the extension arrow").arg(nomeDe(t));
    }
    return problemas;
}

QStringList desabilitadosComoHabilitados(QWidget* janela)
{
    QStringList problemas;
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        if (!visivel(b, janela) || b->isEnabled() || b->objectName() == QLatin1String("qt_toolbar_ext_button")) continue;
        // Only a button disabled by itself: enabling it shows how it looks when available.
        if (b->testAttribute(Qt::WA_ForceDisabled) && b->parentWidget() && b->parentWidget()->isEnabled()) {
            // The caption must show it: an icon greyed by Qt beside a caption drawn as before
            // still reads as available.
            const QIcon icone = b->icon();
            b->setIcon(QIcon());
            const QImage desabilitado = b->grab().toImage();
            b->setEnabled(true);
            const QImage habilitado = b->grab().toImage();
            b->setEnabled(false);
            b->setIcon(icone);
            if (desabilitado == habilitado)
                problemas << QStringLiteral("%1: \"%2\" looks the same disabled and enabled").arg(nomeDe(b), b->text());
        }
    }
    return problemas;
}

} // namespace quaro::test
