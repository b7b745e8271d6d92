#pragma once
// The editor's controls as its pages declare them (the .ui files) and as the table of controls
// read from the original pages lists them (editor_controles.tsv). Needs QUARO_SOURCE_DIR.
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace quaro::test::parametros {

struct Declarado {
    QString controle, coluna, fonte;   // fonte empty: the page's default source
    QString classe;                    // the promoted class ("quaro::ui::DBEdit"); pages only
};

// Every data-aware control the .ui pages declare, with its column, source and class.
inline QList<Declarado> declaradosNasPaginas()
{
    QList<Declarado> out;
    const QDir pasta(QStringLiteral(QUARO_SOURCE_DIR "/src/parameters"));
    for (const QString& nome : pasta.entryList({QStringLiteral("U_Parametros_Materiais_Detalhe*.ui")})) {
        QFile f(pasta.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // A widget's own properties come before its children, so the innermost open widget is
        // the one a property belongs to.
        QXmlStreamReader xml(&f);
        QList<Declarado> abertos;
        QString propriedade;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("widget")) {
                abertos.append(Declarado{xml.attributes().value(QLatin1String("name")).toString(), {}, {},
                                         xml.attributes().value(QLatin1String("class")).toString()});
            } else if (xml.isStartElement() && xml.name() == QLatin1String("property")) {
                propriedade = xml.attributes().value(QLatin1String("name")).toString();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("string") && !abertos.isEmpty()) {
                const QString texto = xml.readElementText().trimmed();
                if (propriedade == QLatin1String("dataField")) abertos.last().coluna = texto;
                if (propriedade == QLatin1String("dataSource")) abertos.last().fonte = texto;
            } else if (xml.isEndElement() && xml.name() == QLatin1String("property")) {
                propriedade.clear();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
                const Declarado d = abertos.takeLast();
                if (!d.coluna.isEmpty()) out << d;
            }
        }
    }
    return out;
}

// The controls and columns the editor must have (control "*": some description text shows it).
inline QList<Declarado> esperados()
{
    QList<Declarado> out;
    QFile f(QStringLiteral(QUARO_SOURCE_DIR "/tests/parameters/editor_controles.tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#'))) continue;
        const QStringList c = linha.split(QLatin1Char('\t'));
        out << Declarado{c.value(0), c.value(1), c.value(2), {}};
    }
    return out;
}

} // namespace quaro::test::parametros
