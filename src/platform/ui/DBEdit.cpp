#include "platform/ui/DBEdit.h"
#include "platform/db/Values.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <cmath>

namespace quaro::ui {

using quaro::db::DataType;
using quaro::db::Field;

namespace {
// Keys that change the text of a line edit.
bool changesText(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo)
        || e->matches(QKeySequence::Redo) || e->matches(QKeySequence::DeleteEndOfWord)
        || e->matches(QKeySequence::DeleteStartOfWord))
        return true;
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) return true;
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
} // namespace

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), DataAwareControl(this)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Changes that bypass the keyboard (context menu paste, drops) pass the same gate.
        if (!beginUserChange()) { reset(); return; }
        if (m_charCase != CharCase::Normal) {
            const QString t = m_charCase == CharCase::Upper ? text.toUpper() : text.toLower();
            if (t != text) {
                const int pos = cursorPosition();
                setText(t);
                setCursorPosition(pos);
            }
        }
    });
    connect(this, &QLineEdit::textChanged, this, [this] {
        markModified();
        valueShown();
    });
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (m_naTecla) m_recusadaNaTecla = true;                  // told once the key has done its work
        else if (!m_carregando && hasFocus()) entradaRecusada();   // a paste from the context menu, a drop
    });
}

void DBEdit::focusInEvent(QFocusEvent* e)
{
    m_recusaAvisada = false;
    QLineEdit::focusInEvent(e);
}

void DBEdit::entradaRecusada()
{
    if (m_recusaAvisada || QLineEdit::isReadOnly()) return;
    m_recusaAvisada = true;
    QString motivo;
    if (qobject_cast<DBDateEdit*>(this))
        motivo = tr("Este campo aceita uma data na forma dd/mm/aaaa, somente com algarismos.");
    else if (qobject_cast<DBTimeEdit*>(this))
        motivo = tr("Este campo aceita uma hora na forma hh:mm, somente com algarismos.");
    else if (maxLength() < 32767 && text().size() >= maxLength())
        motivo = tr("Este campo aceita no máximo %1 caracteres: o que passou disso ficou de fora.").arg(maxLength());
    else if (auto* numero = qobject_cast<DBNumEdit*>(this))
        motivo = numero->decimals() == 0 ? tr("Este campo aceita somente algarismos.")
                                         : tr("Este campo aceita somente algarismos e a vírgula, com até %1 casas decimais.")
                                               .arg(numero->decimals());
    else
        motivo = tr("Este campo aceita no máximo %1 caracteres: o que passou disso ficou de fora.").arg(maxLength());
    quaro::ui::avisa(motivo);
}

void DBEdit::setCharCase(CharCase c)
{
    m_charCase = c;
}

void DBEdit::keyPressEvent(QKeyEvent* e)
{
    if (!QLineEdit::isReadOnly() && changesText(e) && !beginUserChange()) {
        e->accept();   // the dataset cannot be edited: the key does nothing
        return;
    }
    // A mask takes from a pasted text the characters it wants and drops the rest unseen: a text
    // that is not all digits and separators is refused whole.
    if (!inputMask().isEmpty() && e->matches(QKeySequence::Paste) && !QLineEdit::isReadOnly()) {
        const QString mascara = inputMask().section(QLatin1Char(';'), 0, 0);
        const QString colado = QGuiApplication::clipboard()->text();
        if (std::any_of(colado.begin(), colado.end(), [&](QChar c) { return !c.isDigit() && !mascara.contains(c); })) {
            e->accept();
            entradaRecusada();
            return;
        }
    }
    m_naTecla = true;
    m_recusadaNaTecla = false;
    QLineEdit::keyPressEvent(e);
    m_naTecla = false;
    // A separator of the mask typed where the mask already shows it ("/" of a date) is no refusal.
    const QString t = e->text();
    const bool separador = t.size() == 1 && !t.at(0).isLetterOrNumber() && inputMask().section(QLatin1Char(';'), 0, 0).contains(t);
    if (m_recusadaNaTecla && !separador) entradaRecusada();
}

void DBEdit::setMaxLength(int length)
{
    m_maxLength = qMax(0, length);
    aplicaLimite(field());
}

void DBEdit::aplicaLimite(Field* field)
{
    // Like the data-aware edits of old: no more characters than the column takes, so a long text
    // (a paste) is cut where the user sees it instead of being refused by the server at the save.
    if (!inputMask().isEmpty()) return;   // the mask is the limit
    const int limite = m_maxLength > 0 ? m_maxLength : field && field->size() > 0 ? field->size() : 32767;
    if (QLineEdit::maxLength() != limite) QLineEdit::setMaxLength(limite);
}

void DBEdit::loadFromField(Field* field)
{
    aplicaLimite(field);
    const QString t = field ? textFor(*field) : QString();
    // The same text again (after a write) keeps the cursor where the user is typing.
    if (t == text()) return;
    // A stored value the edit cannot show whole (a negative number in a digits-only edit) is no
    // input of the user's: nothing is told.
    m_carregando = true;
    setText(t);
    m_carregando = false;
    if (!hasFocus()) setCursorPosition(0);
}

QVariant DBEdit::valueToWrite() const
{
    const QString t = text();
    if (t.isEmpty()) return {};
    return t;
}

void DBEdit::applyColor(const QColor& color)
{
    DataAwareControl::applyColor(color);
}

// ---------------------------------------------------------------------------------------------

DBNumEdit::DBNumEdit(QWidget* parent) : DBEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateValidator();
}

void DBNumEdit::setDecimals(int decimals)
{
    m_decimals = qMax(0, decimals);
    updateValidator();
    reset();
}

void DBNumEdit::updateValidator()
{
    const QString re = m_decimals == 0 ? QStringLiteral("\\d*")
                                       : QStringLiteral("\\d*(,\\d{0,%1})?").arg(m_decimals);
    setValidator(new QRegularExpressionValidator(QRegularExpression(re), this));
}

QString DBNumEdit::textFor(Field& field) const
{
    if (field.isNull()) return {};
    QString t = QString::number(field.asFloat(), 'f', m_decimals);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QVariant DBNumEdit::valueToWrite() const
{
    QString t = text();
    if (t.isEmpty() || t == QLatin1String(",")) return {};
    bool ok = false;
    const double v = quaro::db::parseNumber(t, &ok);
    if (!ok) recusaErro(QCoreApplication::translate("quaro::ui::DBEdit", "'%1' não é um número válido").arg(text()));
    return v;
}

// ---------------------------------------------------------------------------------------------

DBDateEdit::DBDateEdit(QWidget* parent) : DBEdit(parent)
{
    // '9' = optional digit: the date may stay empty.
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QDate DBDateEdit::date() const
{
    return QDate::fromString(text(), QStringLiteral("dd/MM/yyyy"));
}

QString DBDateEdit::textFor(Field& field) const
{
    if (field.isNull()) return {};
    return field.asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

QVariant DBDateEdit::valueToWrite() const
{
    QString digits = text();
    digits.remove(QLatin1Char('/'));
    if (digits.trimmed().isEmpty()) return {};
    const QDate d = date();
    if (!d.isValid()) recusaErro(QCoreApplication::translate("quaro::ui::DBEdit", "'%1' não é uma data válida!").arg(text()));
    return QDateTime(d, QTime(0, 0));
}

// ---------------------------------------------------------------------------------------------

DBTimeEdit::DBTimeEdit(QWidget* parent) : DBEdit(parent)
{
    // Optional first hour digit, required second, the colon kept; blanks shown as "_" so that an
    // empty time reads as a time to fill ("__:__"), like the dates.
    setInputMask(QStringLiteral("09:99;_"));
}

bool DBTimeEdit::isCompleteTime() const
{
    static const QRegularExpression hhmm(QStringLiteral("^\\d{1,2}:\\d{2}$"));
    return hhmm.match(text()).hasMatch();
}

QString DBTimeEdit::timeText() const
{
    if (!isCompleteTime()) return {};
    const QStringList partes = text().split(QLatin1Char(':'));
    return partes[0].rightJustified(2, QLatin1Char('0')) + QLatin1Char(':') + partes[1];
}

QString DBTimeEdit::fractionToText(double days)
{
    const qint64 minutes = qint64(std::llround(days * 1440.0));
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

double DBTimeEdit::textToFraction(const QString& text, bool* ok)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    bool okH = false, okM = false;
    const int h = parts.value(0).trimmed().toInt(&okH);
    const int m = parts.value(1).trimmed().toInt(&okM);
    *ok = okH && okM;
    return h / 24.0 + m / 1440.0;
}

QString DBTimeEdit::textFor(Field& field) const
{
    if (field.isNull()) return {};
    if (m_storage == Storage::DayFraction) return fractionToText(field.asFloat());
    return field.asString();
}

QVariant DBTimeEdit::valueToWrite() const
{
    // Blanks removed: "08:30", or ":" when untouched. Half a time ("08:") is no time.
    if (isEmptyTime()) {
        if (m_storage == Storage::DayFraction || m_emptyAsNull) return {};
        return text();
    }
    if (!isCompleteTime())
        recusaErro(QCoreApplication::translate("quaro::ui::DBEdit", "'%1' não é uma hora válida!").arg(text()));
    const QString t = timeText();
    if (m_storage == Storage::DayFraction) {
        bool ok = false;
        return textToFraction(t, &ok);
    }
    return t;
}

} // namespace quaro::ui
