// The single form base: Esc, the Enter-key rule, and language switching of registered forms.
#include "framework/C_Form5.h"
#include "platform/i18n/LangDispatcher.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A single form with an edit, a grid of three columns, a memo and another edit, in tab order.
struct Form {
    // Declared first, so destroyed last: the model goes before the form, and the view tolerates
    // losing its model. The widgets start without a parent and belong to the form's widget tree
    // once they are added to its layout.
    TF_Single_Form5 form;
    QLineEdit* edit1 = new QLineEdit;
    QTableView* grid = new QTableView;
    QPlainTextEdit* memo = new QPlainTextEdit;
    QLineEdit* edit2 = new QLineEdit;
    QStandardItemModel model{2, 3};

    Form()
    {
        grid->setModel(&model);
        // Insertion order matters: it sets the tab order that the Enter test relies on when edit1
        // passes focus to the grid.
        for (QWidget* w : {static_cast<QWidget*>(edit1), static_cast<QWidget*>(grid), static_cast<QWidget*>(memo),
                           static_cast<QWidget*>(edit2)})
            form.clientLayout()->addWidget(w);
        form.show();
        form.activateWindow();
        // Without an active window no widget reports focus, and the focus checks in the tests
        // would time out.
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
};
} // namespace

// Each data row builds its own Form, since a closed form or moved focus would spoil the next row.
class TestSingleForm : public QObject {
    Q_OBJECT
private slots:
    void escClosesTheFormFromAnyControl_data()
    {
        QTest::addColumn<int>("control");
        QTest::newRow("edit") << 0;
        QTest::newRow("grid") << 1;
        QTest::newRow("memo") << 2;
    }
    void escClosesTheFormFromAnyControl()
    {
        QFETCH(int, control);
        Form f;
        // The row's number indexes this list, so its order must match the numbers in the data
        // function.
        QWidget* target = QList<QWidget*>{f.edit1, f.grid, f.memo}[control];
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key_Escape);
        // Checked with no wait, so the form must close while the key event is being handled.
        QVERIFY(!f.form.isVisible());
    }

    void exitButton()
    {
        Form f;
        QCOMPARE(f.form.B_Sair->text(), QStringLiteral("&Sair"));
        QCOMPARE(f.form.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
        f.form.B_Sair->click();
        QVERIFY(!f.form.isVisible());
    }

    void enterKey_data()
    {
        QTest::addColumn<int>("control");   // 0 edit1, 1 grid, 2 memo
        QTest::addColumn<int>("column");    // grid column selected before Enter
        QTest::addColumn<QString>("focusAfter");
        QTest::addColumn<int>("columnAfter");
        QTest::newRow("edit: next control") << 0 << 0 << "grid" << 0;
        QTest::newRow("grid: next column") << 1 << 0 << "grid" << 1;
        QTest::newRow("grid: last column wraps to the first") << 1 << 2 << "grid" << 0;
        QTest::newRow("memo: line break, focus stays") << 2 << 0 << "memo" << 0;
    }
    void enterKey()
    {
        QFETCH(int, control);
        QFETCH(int, column);
        QFETCH(QString, focusAfter);
        QFETCH(int, columnAfter);
        Form f;
        // Row 1 is the last of the two rows: Enter on column 2 must land on column 0 of row 1,
        // neither leaving the grid nor changing row.
        f.grid->setCurrentIndex(f.model.index(1, column));
        QWidget* target = QList<QWidget*>{f.edit1, f.grid, f.memo}[control];
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QMap<QString, QWidget*> byName{{"grid", f.grid}, {"memo", f.memo}};
        QCOMPARE(QApplication::focusWidget(), byName[focusAfter]);
        QCOMPARE(f.grid->currentIndex().column(), columnAfter);
        QCOMPARE(f.grid->currentIndex().row(), 1);
        // An Enter handled by the edit or the grid must not reach the memo as well.
        QCOMPARE(f.memo->toPlainText(), control == 2 ? QStringLiteral("\n") : QString());
        QVERIFY(f.form.isVisible());
    }

    void registeredFormsFollowTheLanguage()
    {
        // Declared before the form so that it outlives it.
        quaro::i18n::LangDispatcher langs;
        TF_Single_Form5 form;
        QSignalSpy changed(&langs, &quaro::i18n::LangDispatcher::languageChanged);
        struct Case { int language; QString sair; QString hint; };
        // Signals expected: 3 emits, the repeated 3 does not, 2 emits, 7 falls back to 1 and
        // emits, and the final 1 is already active, which makes three.
        const QList<Case> cases{{3, "E&xit", "Close the screen"}, {3, "E&xit", "Close the screen"},
                                {2, "&Salir", "Cerrar la pantalla"}, {7, "&Sair", "Fechar a tela"},
                                {1, "&Sair", "Fechar a tela"}};
        for (const Case& c : cases) {
            langs.setActiveLanguage(c.language);
            // Read straight after the switch, so open forms must be retranslated before
            // setActiveLanguage returns.
            QCOMPARE(form.B_Sair->text(), c.sair);
            QCOMPARE(form.B_Sair->toolTip(), c.hint);
            QCOMPARE(form.Sair1->text(), c.sair);
        }
        // Setting the active language again changes nothing; 7 is not a language (Portuguese).
        QCOMPARE(changed.size(), 3);
        QCOMPARE(langs.activeLanguage(), 1);
        // The list follows the language codes from 1: code 3, English, is at index 2.
        QCOMPARE(quaro::i18n::LangDispatcher::langNames(), (QStringList{"Portuguese", "Spanish", "English"}));
    }
};

QTEST_MAIN(TestSingleForm)
#include "test_single_form.moc"
