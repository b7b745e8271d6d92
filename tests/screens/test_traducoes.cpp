// The translation files against the code: lupdate reads the sources into a copy of each .ts file;
// every text the code asks to translate must come out with a finished translation.
#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Entrada {
    QString contexto, fonte, traducao, tipo;
};

QList<Entrada> leTs(const QString& arquivo)
{
    QList<Entrada> out;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader x(&f);
    QString contexto;
    Entrada atual;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("name")) contexto = x.readElementText();
        else if (x.name() == QLatin1String("message")) atual = Entrada{contexto, {}, {}, {}};
        else if (x.name() == QLatin1String("source")) atual.fonte = x.readElementText();
        else if (x.name() == QLatin1String("translation")) {
            atual.tipo = x.attributes().value(QLatin1String("type")).toString();
            atual.traducao = x.readElementText(QXmlStreamReader::IncludeChildElements);
            out << atual;
        }
    }
    return out;
}

// Runs lupdate over the sources into copies of the translation files; the copies' paths.
QStringList atualizaCopias(const QTemporaryDir& pasta, const QStringList& nomes)
{
    const QString raiz = QStringLiteral(QUARO_SOURCE_DIR);
    QStringList copias;
    for (const QString& n : nomes) {
        const QString destino = pasta.filePath(n);
        if (!QFile::copy(raiz + QStringLiteral("/translations/") + n, destino)) return {};
        QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
        copias << destino;
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(QUARO_LUPDATE), QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                             QStringLiteral("none"), raiz + QStringLiteral("/src"),
                                                             QStringLiteral("-ts")} + copias);
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        qWarning().noquote() << lupdate.readAll();
        return {};
    }
    return copias;
}

// Texts handed to the user as bare literals (a message box, a refusal, a caption or a tooltip set in
// code), which lupdate cannot see because they are not inside tr(): they would stay Portuguese in
// every language. "file:line: text" for each one found under the folder.
QStringList textosForaDoTr(const QString& pasta)
{
    static const QRegularExpression chamada(
        QStringLiteral("\\b(recusaErro|informa|avisa|erro|pergunta|message|confirm|question|Rejeita|setText|setToolTip|"
                       "setWindowTitle|setPlaceholderText|setTitle|setStatusTip|setDisplayLabel|setTabText|setWhatsThis|"
                       "setLabelText|addItem)\\s*\\(\\s*(?:[\\w:.]+\\s*,\\s*)?"
                       "(?:(?:QStringLiteral|QString::fromUtf8|QString|QLatin1String)\\s*\\(\\s*)?\"((?:[^\"\\\\]|\\\\.)*)\""));
    // A sentence of the user's language: two letters and a blank or an accented letter.
    static const QRegularExpression frase(QStringLiteral("[A-Za-z\\x{C0}-\\x{FF}]{2}.*(\\s|[\\x{C0}-\\x{FF}])|[\\x{C0}-\\x{FF}]"));
    QStringList achados;
    QDirIterator it(pasta, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = chamada.globalMatch(texto); m.hasNext();) {
            const QRegularExpressionMatch c = m.next();
            if (!frase.match(c.captured(2)).hasMatch()) continue;
            const int linha = int(texto.left(c.capturedStart()).count(QLatin1Char('\n'))) + 1;
            achados << QStringLiteral("%1:%2: %3").arg(QDir(pasta).relativeFilePath(arquivo)).arg(linha).arg(c.captured(2));
        }
    }
    return achados;
}

} // namespace

class TestTraducoes : public QObject {
    Q_OBJECT
private slots:
    void todoTextoDoCodigoTemTraducao_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("Spanish") << "quaro_es.ts";
        QTest::newRow("English") << "quaro_en.ts";
    }
    void todoTextoDoCodigoTemTraducao()
    {
        QFETCH(QString, arquivo);
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QStringList copias = atualizaCopias(pasta, {arquivo});
        QVERIFY2(!copias.isEmpty(), "lupdate did not run");
        QStringList faltam;
        int usadas = 0;
        for (const Entrada& e : leTs(copias.first())) {
            // Texts the code no longer uses are left over, not missing.
            if (e.tipo == QLatin1String("vanished") || e.tipo == QLatin1String("obsolete")) continue;
            ++usadas;
            if (e.tipo == QLatin1String("unfinished") || e.traducao.trimmed().isEmpty())
                faltam << e.contexto + QStringLiteral(": ") + e.fonte;
        }
        QVERIFY2(usadas > 50, qPrintable(QStringLiteral("only %1 texts found").arg(usadas)));
        QVERIFY2(faltam.isEmpty(), qPrintable(arquivo + QStringLiteral(" lacks:\n  ") + faltam.join(QStringLiteral("\n  "))));
    }

    // What lupdate cannot see: a text shown to the user must be in tr() (or translate()).
    void nenhumTextoDoUsuarioForaDoTr()
    {
        const QStringList achados = textosForaDoTr(QStringLiteral(QUARO_SOURCE_DIR "/src"));
        QVERIFY2(achados.isEmpty(), qPrintable(QStringLiteral("shown untranslated:\n  ") + achados.join(QStringLiteral("\n  "))));
    }

    // The check itself: a refusal or a caption given as a bare literal is found; one in tr(), a
    // machine text and an object name are not.
    void textoForaDoTrEhApontado()
    {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        QFile fonte(pasta.filePath(QStringLiteral("novo.cpp")));
        QVERIFY(fonte.open(QIODevice::WriteOnly));
        fonte.write("void f() {\n"
                    "    if (!ok) recusaErro(QStringLiteral(\"'%1' não é um número válido\").arg(t));\n"
                    "    quaro::ui::informa(tr(\"Gravado com sucesso.\"));\n"
                    "    b->setToolTip(\"Exclui o item\");\n"
                    "    l->setText(QStringLiteral(\"%1:%2\"));\n"
                    "    dialogs().message(MsgKind::Error,\n        QStringLiteral(\"Falhou ao gravar\"), {});\n"
                    "    w->setObjectName(QStringLiteral(\"Nome do objeto\"));\n"
                    "}\n");
        fonte.close();
        const QStringList achados = textosForaDoTr(pasta.path());
        QCOMPARE(achados, (QStringList{QStringLiteral("novo.cpp:2: '%1' não é um número válido"),
                                       QStringLiteral("novo.cpp:4: Exclui o item"),
                                       QStringLiteral("novo.cpp:6: Falhou ao gravar")}));
    }

    // The check itself: a text the code starts using shows up as missing.
    void textoNovoSemTraducaoEhApontado()
    {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        QFile fonte(pasta.filePath(QStringLiteral("novo.cpp")));
        QVERIFY(fonte.open(QIODevice::WriteOnly));
        fonte.write("#include <QCoreApplication>\n"
                    "QString t() { return QCoreApplication::translate(\"TF_Novo\", \"Texto ainda sem tradução\"); }\n");
        fonte.close();
        QVERIFY(QFile::copy(QStringLiteral(QUARO_SOURCE_DIR "/translations/quaro_es.ts"), pasta.filePath("es.ts")));
        QFile::setPermissions(pasta.filePath("es.ts"), QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.start(QStringLiteral(QUARO_LUPDATE), {QStringLiteral("-silent"), pasta.filePath("novo.cpp"),
                                                     QStringLiteral("-ts"), pasta.filePath("es.ts")});
        QVERIFY(lupdate.waitForFinished(60000));
        bool apontado = false;
        for (const Entrada& e : leTs(pasta.filePath("es.ts")))
            apontado |= e.fonte == QStringLiteral("Texto ainda sem tradução") && e.tipo == QLatin1String("unfinished");
        QVERIFY(apontado);
    }
};

QTEST_MAIN(TestTraducoes)
#include "test_traducoes.moc"
