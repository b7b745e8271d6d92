/*
 * Builds CSV from the inside out: each field is guarded, then quoted if needed, then joined into
 * lines that are encoded together.
 */
#include "platform/report/Csv.h"

#include <QRegularExpression>

namespace quaro::report {

QString protegeFormula(const QString& valor)
{
    static const QString inicios = QStringLiteral("=+-@\t\r");
    if (valor.isEmpty() || !inicios.contains(valor.front())) return valor;
    // Dots only group thousands and a comma marks decimals, so "-1.5" fails the match and gets the
    // apostrophe.
    static const QRegularExpression numero(QStringLiteral("^[-+]?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    if (numero.match(valor).hasMatch()) return valor;
    return QLatin1Char('\'') + valor;
}

QString campoCsv(const QString& valor)
{
    QString v = protegeFormula(valor);
    if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\n'))
        || v.contains(QLatin1Char('\r')) || v != v.trimmed()) {
        // Inner quotes are doubled before the outer pair goes on, so a"b becomes "a""b".
        v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + v + QLatin1Char('"');
    }
    return v;
}

QString linhaCsv(const QStringList& valores)
{
    QStringList campos;
    campos.reserve(valores.size());
    for (const QString& v : valores) campos << campoCsv(v);
    return campos.join(QLatin1Char(';'));
}

QByteArray arquivoCsv(const QStringList& linhas)
{
    QString texto;
    // An empty list yields a file holding only the byte order mark.
    for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
    return QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
}

} // namespace quaro::report
