/*
 * Checks how guarded slots and calls treat exceptions: a refusal shows its own warning and stops
 * the action, other errors go to the installed handler, and an error box steps in when there is no
 * handler or the handler itself throws. ScopedDialogs records the boxes so that the tests can read
 * them.
 */
#include "scripteddialogs.h"
#include "platform/ui/Guard.h"

#include <QPushButton>
#include <QtTest>
#include <stdexcept>

using namespace quaro;

class TestGuard : public QObject {
    Q_OBJECT
private slots:
    // The handler outlives a test function and one of them captures locals by reference, so it is
    // reset after each function.
    void cleanup() { ui::setExceptionHandler({}); }

    void silentAbortShowsNothingAndStopsTheAction()
    {
        test::ScopedDialogs dlg;
        bool after = false;
        QPushButton b;
        ui::connectGuarded(&b, &QPushButton::clicked, &b, [&](bool) {
            ui::recusaAvisa("Campo obrigatório.");
            after = true;
        });
        b.click();
        QVERIFY(!after);
        // Exactly one box: the guard adds none of its own to the warning.
        QCOMPARE(dlg->asked.size(), 1);
        QCOMPARE(dlg->asked[0].msgKind, ui::MsgKind::Warning);
        QCOMPARE(dlg->asked[0].text, QString("Campo obrigatório."));
    }

    void otherErrorsReachTheInstalledHandler()
    {
        test::ScopedDialogs dlg;
        QObject* seenSender = nullptr;
        QString seenText;
        ui::setExceptionHandler([&](QObject* s, const std::exception& e) {
            seenSender = s;
            seenText = QString::fromUtf8(e.what());
        });
        QPushButton b;
        ui::connectGuarded(&b, &QPushButton::clicked, &b, [](bool) { throw std::runtime_error("falhou"); });
        b.click();
        QCOMPARE(seenSender, &b);
        QCOMPARE(seenText, QString("falhou"));
        QVERIFY(dlg->asked.isEmpty());
    }

    void withoutHandlerAnErrorBoxIsShown_andAFailingHandlerNeverEscapes()
    {
        test::ScopedDialogs dlg;
        ui::guard(nullptr, [] { throw std::runtime_error("sem conexão"); });
        QCOMPARE(dlg->texts(), QStringList{"sem conexão"});

        // The handler's own failure is not what the user needs to read: the original error is.
        ui::setExceptionHandler([](QObject*, const std::exception&) { throw std::runtime_error("tradução falhou"); });
        ui::guard(nullptr, [] { throw std::runtime_error("original"); });
        QCOMPARE(dlg->texts().last(), QString("original"));
        // An int is no std::exception, so there is no what() to show and a fixed text appears.
        ui::guard(nullptr, [] { throw 42; });
        QCOMPARE(dlg->texts().last(), QString("Erro desconhecido."));
        // One box per guard call, so the handler's own failure added none.
        QCOMPARE(dlg->asked.size(), 3);
    }
};

QTEST_MAIN(TestGuard)
#include "test_guard.moc"
