// One user of the parameters screen in a process of its own, for the concurrent-save suite:
// the module's data module connects by itself (after-connect statements as in production), the
// list screen and its editor open offscreen, and for each round the editor is opened on the
// company's record, the round's values are typed into the record, the session waits at the
// round's barrier and presses "Grava". Questions are answered Yes.
//
//   sessao_gravacao_parametros BANCO EMPRESA PRIMEIRA_RODADA ULTIMA_RODADA [--sem-barreira]
//
// Prints one line per round: "rodada N ok" when the editor saved and closed, otherwise
// "rodada N falha" followed by what the dialogs said.
#include "barreira.h"
#include "concorrencia_roteiro.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "scripteddialogs.h"
#include "session/U_Datamodule_Library.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cstdio>

using namespace quaro::test;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "uso: %s BANCO EMPRESA PRIMEIRA_RODADA ULTIMA_RODADA [--sem-barreira]\n", argv[0]);
        return 2;
    }
    const QString banco = args[1];
    const int empresa = args[2].toInt();
    const int primeira = args[3].toInt();
    const int ultima = args[4].toInt();
    const bool comBarreira = !args.contains(QStringLiteral("--sem-barreira"));

    TDataModule_Library modulo;
    DataModule_Library = &modulo;
    modulo.Database1->setParams({QStringLiteral("DATABASE NAME=") + banco, QStringLiteral("USER NAME=quaro_admin")});
    modulo.Database1->open();
    // The barrier waits on a session of its own: the module's session stays as the screen left it.
    PgConnPtr barreira = comBarreira ? connectTo(banco) : PgConnPtr{};

    ScopedDialogs dlg;
    int falhas = 0;
    {
        TF_Parametros_Materiais tela;
        tela.show();
        if (!QTest::qWaitFor([&] { return tela.Q_Parametros->active(); })) return 3;
        TF_Parametros_Materiais_Detalhe& editor = *tela.detalhe();

        for (int rodada = primeira; rodada <= ultima; ++rodada) {
            dlg->asked.clear();
            dlg->answers.assign(4, quaro::ui::Answer::Yes);
            QString resultado = QStringLiteral("falha registro não listado");
            if (tela.Q_Parametros->locate(QStringLiteral("CODIGO_EMPRESA"), {empresa})) {
                resultado = QStringLiteral("falha editor não abriu");
                QTimer::singleShot(0, &editor, [&] {
                    concorrencia::digita(*tela.Q_Parametros, concorrencia::digitado(empresa, rodada));
                    if (barreira) Barreira::aguarda(barreira.get(), rodada);
                    editor.B_Grava->click();
                    if (editor.isVisible()) {
                        resultado = QStringLiteral("falha ") + dlg->texts().join(QStringLiteral(" | "));
                        editor.done(QDialog::Rejected);
                    } else {
                        resultado = QStringLiteral("ok");
                    }
                });
                tela.B_Altera->click();
            }
            if (resultado != QLatin1String("ok")) ++falhas;
            std::printf("rodada %d %s\n", rodada, resultado.toUtf8().constData());
            std::fflush(stdout);
        }
    }
    DataModule_Library = nullptr;
    return falhas == 0 ? 0 : 1;
}
