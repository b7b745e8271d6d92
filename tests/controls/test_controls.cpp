// Data-aware controls on real widgets over a real dataset: showing, writing on leaving,
// AutoEdit, the exit hook, flags and codes, lookups, masks, colours and the grouped grid.
#include "scripteddialogs.h"
#include "testdb.h"
#include "sessao.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/SqlComposicao.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBSpinEdit.h"
#include "platform/ui/DBText.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/GroupedView.h"
#include "platform/ui/Guard.h"
#include "platform/i18n/LangDispatcher.h"

#include <QApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QClipboard>
#include <QtTest>
#include <functional>
#include <memory>

using namespace quaro;
using namespace quaro::ui;
using quaro::db::Query;

namespace {

// A fresh database, an open query on three known rows, and a window to put controls in. Member
// order matters: C++ destroys members in reverse, so the window and the controls it owns go first,
// then the data source, the query, the connection and last the database. A control is thus
// destroyed while the data source it is bound to still exists.
struct Fixture {
    test::FreshDb db;
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<Query> q;
    std::unique_ptr<DataSource> ds;
    QWidget window;
    // The window owns both the layout and the edit through Qt's parent link, so these are plain
    // pointers that nobody deletes by hand.
    QVBoxLayout* layout;
    QLineEdit* other;   // somewhere else to put the focus

    Fixture()
    {
        // A separate connection that lives as long as the constructor and creates the tables
        // before the query's own connection is opened.
        auto pg = db.connect();
        // Row 1 has a value in each column, so a test can tell a written null from one that was
        // there before. Rows 2 and 3 are null from obs to dias, for the empty look of a control.
        // FLAG is 1, 0, 0 and CODIGO is B, C, A; many expected values below are read straight from
        // these rows, so a change here breaks them.
        test::exec(pg.get(), QStringLiteral(
            "create table ctl_t (id integer primary key, nome varchar(30), tamanho numeric, flag numeric(1),"
            " codigo varchar(2), obs varchar(200), data date, hora varchar(5), hr_frac numeric, dias integer,"
            " familia varchar(20), grupo varchar(20));"
            "insert into ctl_t values (1, 'ALFA', 10, 1, 'B', 'linha1', '2024-03-05', '08:30', 0.5, 3, 'F1', 'G1'),"
            " (2, 'BETA', 250, 0, 'C', null, null, null, null, null, 'F1', 'G2'),"
            " (3, 'GAMA', 7, 0, 'A', null, null, null, null, null, 'F2', 'G3');"
            "create table ctl_lista (cod varchar(2), descricao varchar(20));"
            "insert into ctl_lista values ('A', 'Primeiro'), ('B', 'Segundo'), ('C', 'Terceiro');"));
        conn = std::make_unique<db::Connection>();
        abreDataBase(*conn, db);
        q = std::make_unique<Query>();
        q->setConnection(conn.get());
        q->setSql(QStringLiteral("select id, nome, tamanho, flag, codigo, obs, data, hora, hr_frac, dias, familia, grupo"
                                 " from ctl_t order by id"));
        // With cached updates a post leaves the change in the query, marked on its row; the
        // grouped view test reads that mark through updateStatusAt after a tick.
        q->setCachedUpdates(true);
        q->open();
        ds = std::make_unique<DataSource>(q.get());
        layout = new QVBoxLayout(&window);
        // A plain line edit, not a data-aware control. Moving the focus here is how the tests
        // leave a control, and commitFocused returns false while the focus is here.
        other = new QLineEdit(&window);
        layout->addWidget(other);
    }

    // Focus moves between widgets as the tests expect when their window is the active one, so this
    // activates the window and waits for it. Call it before any step that depends on focus. A
    // QVERIFY that fails here returns from show() alone; the calling test goes on, already marked
    // as failed.
    void show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Puts the control into the layout and binds it, and gives back the pointer in its own type so
    // that the caller can go on configuring it. Binding shows the current row's value at once,
    // with no need for the window to be visible. The kind passed to make has to be one it knows,
    // as the pointer is used unchecked.
    template <class C>
    C* add(C* c, const QString& field)
    {
        layout->addWidget(c->widget());
        c->bind(ds.get(), field);
        return c;
    }

    // Tests read and write the field through this to compare what is stored with what a control
    // shows. The query names its columns in lower case and the tests ask in upper case; both reach
    // the same field.
    db::Field& f(const QString& name) { return q->fieldByName(name); }
};

// Builds a control from the short name used in the data tables, so one test body can run over many
// kinds. The parent owns the result. The list is needed for "lookup" alone, which is why other
// callers pass null. The kinds differ in set-up as well as class: "num" is cut at 3 digits and
// "spin" runs from 0 to 99, and expected values rely on both.
DataAwareControl* make(const QString& kind, QWidget* parent, Query* list)
{
    if (kind == "edit") return new DBEdit(parent);
    if (kind == "num") { auto* n = new DBNumEdit(parent); n->setMaxLength(3); return n; }
    if (kind == "memo") return new DBMemo(parent);
    if (kind == "date") return new DBDateEdit(parent);
    if (kind == "time") return new DBTimeEdit(parent);
    // Same class as "time", but the field holds a fraction of a day instead of text: 0.5 is 12:00.
    if (kind == "frac") { auto* t = new DBTimeEdit(parent); t->setStorage(DBTimeEdit::Storage::DayFraction); return t; }
    if (kind == "spin") { auto* s = new DBSpinEdit(parent); s->setRange(0, 99); return s; }
    if (kind == "text") return new DBText(parent);
    if (kind == "check") return new DBCheckBox(QStringLiteral("Flag"), parent);
    if (kind == "combo") {
        auto* c = new DBComboBox(parent);
        // Two parallel lists: what the user reads and, at the same position, the code stored in
        // the field. Code 'B' shows "Opção B".
        c->setItems({"Opção A", "Opção B", "Opção C"}, {"A", "B", "C"});
        return c;
    }
    if (kind == "lookup") {
        auto* c = new DBLookupComboBox(parent);
        // COD is matched with the bound field and stored in it; DESCRICAO is what the user sees.
        c->setListSource(list, "COD", "DESCRICAO");
        return c;
    }
    if (kind == "radio") {
        auto* r = new DBRadioGroup(QStringLiteral("Código"), parent);
        r->setItems({"Ativo", "Bloqueado", "Cancelado"}, {"A", "B", "C"});
        return r;
    }
    return nullptr;
}

// Reduces a widget to one string so that data tables can state what is seen. A check box gives
// "on" or "off", and a radio group gives its code rather than its caption, so its rows expect "B"
// and not "Bloqueado". An unknown widget gives "?", which makes the comparison fail visibly.
QString shown(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* s = qobject_cast<QSpinBox*>(w)) return s->text();
    if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? "on" : "off";
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* r = qobject_cast<DBRadioGroup*>(w)) return r->value();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return "?";
}

// Selects the whole content first, so the first key typed replaces the old value instead of adding
// to it. The keys go to the widget one by one, through the same filters, masks and AutoEdit as a
// user's keys.
void selectAllAndType(QWidget* w, const QString& keys)
{
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, keys);
}

} // namespace

// Qt Test runs each private slot as a test, and takes the rows of a test from the slot with the
// same name ending in _data. Tests that need data build their own Fixture, so what one writes is
// never seen by the next. Where dialogs are scripted, ScopedDialogs is declared before the
// Fixture, so it is still in place while the controls are destroyed.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void showsTheFieldOfTheCurrentRow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row2");
        QTest::newRow("edit") << "edit" << "NOME" << "ALFA" << "BETA";
        QTest::newRow("num") << "num" << "TAMANHO" << "10" << "250";
        QTest::newRow("memo") << "memo" << "OBS" << "linha1" << "";
        // text() of a masked edit leaves out the blanks, so a null date reads as its two
        // separators alone, and a null time as ":".
        QTest::newRow("date") << "date" << "DATA" << "05/03/2024" << "//";
        QTest::newRow("time") << "time" << "HORA" << "08:30" << ":";
        // The stored 0.5 is half of 24 hours, hence 12:00.
        QTest::newRow("time as fraction of a day") << "frac" << "HR_FRAC" << "12:00" << ":";
        QTest::newRow("spin") << "spin" << "DIAS" << "3" << "";
        QTest::newRow("text") << "text" << "TAMANHO" << "10" << "250";
        QTest::newRow("check") << "check" << "FLAG" << "on" << "off";
        QTest::newRow("combo") << "combo" << "CODIGO" << "Opção B" << "Opção C";
        QTest::newRow("lookup") << "lookup" << "CODIGO" << "Segundo" << "Terceiro";
        QTest::newRow("radio") << "radio" << "CODIGO" << "B" << "C";
    }
    void showsTheFieldOfTheCurrentRow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, row1);
        QFETCH(QString, row2);
        Fixture fx;
        // Declared after the fixture, so it is destroyed while its connection still exists; the
        // lookup control, owned by the window, outlives it.
        Query list;
        list.setConnection(fx.conn.get());
        list.setSql(QStringLiteral("select cod, descricao from ctl_lista order by cod"));
        list.open();
        DataAwareControl* c = make(kind, &fx.window, &list);
        fx.add(c, field);
        // Bound after the query was opened, the control already shows row 1 without any move.
        // Going to row 2 and back then proves that it follows the dataset, also from a null to a
        // value.
        QCOMPARE(shown(c->widget()), row1);
        fx.q->next();
        QCOMPARE(shown(c->widget()), row2);
        fx.q->first();
        QCOMPARE(shown(c->widget()), row1);
        // Closing the query takes its fields away; the control has to give up its field pointer
        // rather than keep the old one.
        fx.q->close();
        QVERIFY(c->field() == nullptr);
        QCOMPARE(fx.q->state(), Query::State::Inactive);
    }

    void writesWhenTheFocusLeaves_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::newRow("edit") << "edit" << "NOME" << "Novo nome" << "Novo nome";
        QTest::newRow("num") << "num" << "TAMANHO" << "45" << "45";
        QTest::newRow("memo") << "memo" << "OBS" << "outra" << "outra";
        // The mask supplies the slashes, so eight digits are enough. The field's text form of a
        // date carries a time part, which is why the expected string ends in zeros.
        QTest::newRow("date") << "date" << "DATA" << "31122025" << "2025-12-31 00:00:00";
        QTest::newRow("time") << "time" << "HORA" << "1745" << "17:45";
        // 25 hours and 99 minutes are taken as typed: 25/24 + 99/1440 is about 1.1104 days. The
        // expected text is formatted to 15 significant digits because it is compared with the
        // field's own text.
        QTest::newRow("fraction, no range check") << "frac" << "HR_FRAC" << "2599"
                                                  << QString::number(25 / 24.0 + 99 / 1440.0, 'g', 15);
        QTest::newRow("spin") << "spin" << "DIAS" << "42" << "42";
    }
    void writesWhenTheFocusLeaves()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        Fixture fx;
        // The null list is fine here, since no row of this test asks for a lookup.
        DataAwareControl* c = fx.add(make(kind, &fx.window, nullptr), field);
        fx.show();
        c->widget()->setFocus();
        QVERIFY(c->hasFocusInside());
        // Kept to show that typing changes the control and the dataset state but not the field.
        // The value reaches the field when the focus goes, and the control's own modified mark is
        // cleared by that write while the field's is set.
        const QString before = fx.f(field).asString();
        selectAllAndType(c->widget(), keys);
        QCOMPARE(fx.q->state(), Query::State::Edit);   // AutoEdit on the first key
        QCOMPARE(fx.f(field).asString(), before);      // nothing written while typing
        QVERIFY(c->modified());
        fx.other->setFocus();
        QCOMPARE(fx.f(field).asString(), stored);
        QVERIFY(fx.f(field).modified());
        QVERIFY(!c->modified());
    }

    void numEditTakesDigitsOnlyUpToItsLength()
    {
        test::ScopedDialogs dlg;
        Fixture fx;
        auto* n = fx.add(new DBNumEdit(&fx.window), "TAMANHO");
        n->setMaxLength(3);
        fx.show();
        n->setFocus();
        // Dropping a, the point, b, the comma and the minus leaves 1, 2, 3, 4, 5, and the length
        // of 3 keeps "123". Two different reasons to drop a key occur here, yet the first one, the
        // letter, is the one that is told.
        selectAllAndType(n, "1a2.b,3-45");
        QCOMPARE(n->text(), QString("123"));
        // The first key dropped tells why; the others of the same visit say nothing more.
        QCOMPARE(dlg->texts(), QStringList{"Este campo aceita somente algarismos."});
        fx.other->setFocus();
        QCOMPARE(fx.f("TAMANHO").value().toDouble(), 123.0);
        // The type is checked as well as the number: the digits are stored as a double, not as the
        // text typed.
        QCOMPARE(fx.f("TAMANHO").value().typeId(), int(QMetaType::Double));
    }

    // The plain time edit is missing from these rows because it stores ":" when emptied, unless
    // setEmptyAsNull is on; timeEditMask covers that. The time kept as a fraction does write null.
    void emptyEditsWriteNull_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::newRow("edit") << "edit" << "NOME";
        QTest::newRow("num") << "num" << "TAMANHO";
        QTest::newRow("date") << "date" << "DATA";
        QTest::newRow("fraction") << "frac" << "HR_FRAC";
    }
    void emptyEditsWriteNull()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        Fixture fx;
        DataAwareControl* c = fx.add(make(kind, &fx.window, nullptr), field);
        fx.show();
        c->widget()->setFocus();
        QTest::keyClick(c->widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(c->widget(), Qt::Key_Delete);
        fx.other->setFocus();
        QVERIFY(fx.f(field).isNull());
    }

    // Retype values are given as keys, without separators, so "05032024" stands for the stored
    // 05/03/2024 and "1200" for the stored 0.5.
    void typingTheStoredValueBackChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("retype");
        QTest::newRow("edit") << "edit" << "NOME" << "ALFA";
        QTest::newRow("num") << "num" << "TAMANHO" << "10";
        QTest::newRow("date") << "date" << "DATA" << "05032024";
        QTest::newRow("time") << "time" << "HORA" << "0830";
        QTest::newRow("fraction") << "frac" << "HR_FRAC" << "1200";
        QTest::newRow("memo") << "memo" << "OBS" << "linha1";
    }
    void typingTheStoredValueBackChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, retype);
        Fixture fx;
        DataAwareControl* c = fx.add(make(kind, &fx.window, nullptr), field);
        fx.show();
        const QVariant before = fx.f(field).value();
        c->widget()->setFocus();
        // Something else is typed first so that the control really changes and AutoEdit starts;
        // only then does the old value come back. Both happen in one visit, so the unfinished "99"
        // in a date or time is never checked on leaving.
        selectAllAndType(c->widget(), "99");
        selectAllAndType(c->widget(), retype);
        fx.other->setFocus();
        // The dataset stays in edit state although the field is not marked as modified: starting
        // an edit and changing a value are separate things. The comparison of variants also
        // catches a value written back in another form.
        QCOMPARE(fx.q->state(), Query::State::Edit);
        QVERIFY(!fx.f(field).modified());
        QCOMPARE(fx.f(field).value(), before);
        fx.q->post();
        // Read from row 0 of the query itself after the post, not through the current field.
        QCOMPARE(fx.q->valueAt(0, fx.q->fieldByName(field).index()), before);
    }

    void autoEditOffRefusesTyping()
    {
        Fixture fx;
        // With AutoEdit off a control may not start an edit by itself. Keys are dropped, and a
        // click on the check box is taken back: FLAG is 1 in this row, so the box must still be
        // ticked afterwards.
        fx.ds->setAutoEdit(false);
        auto* e = fx.add(new DBEdit(&fx.window), "NOME");
        auto* ck = fx.add(new DBCheckBox("Flag", &fx.window), "FLAG");
        fx.show();
        e->setFocus();
        QTest::keyClicks(e, "xyz");
        QCOMPARE(e->text(), QString("ALFA"));
        ck->click();
        QVERIFY(ck->isChecked());
        QCOMPARE(fx.q->state(), Query::State::Browse);
        // Once the dataset is in edit state the same keys are taken.
        fx.q->edit();
        // Puts the cursor behind "ALFA", so that the new letters are added at the end and the
        // result is "ALFAxyz".
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, "xyz");
        fx.other->setFocus();
        QCOMPARE(fx.f("NOME").asString(), QString("ALFAxyz"));
    }

    void checkBoxStoresItsValues_data()
    {
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("unchecked");
        QTest::addColumn<QString>("field");
        QTest::newRow("numeric flag 1/0") << "1" << "0" << "FLAG";
        QTest::newRow("text S/N") << "S" << "N" << "CODIGO";
    }
    void checkBoxStoresItsValues()
    {
        QFETCH(QString, checked);
        QFETCH(QString, unchecked);
        QFETCH(QString, field);
        Fixture fx;
        fx.q->moveTo(2);   // FLAG 0, CODIGO 'A': unticked in both cases
        auto* ck = new DBCheckBox("Flag", &fx.window);
        // The two values are set before the control is bound, so that its first display already
        // compares the field with the right pair.
        ck->setValueChecked(checked);
        ck->setValueUnchecked(unchecked);
        fx.add(ck, field);
        int clicks = 0;
        // Assigned after the bind, so the count begins with the first click.
        ck->onChange = [&] { ++clicks; };
        fx.show();
        QVERIFY(!ck->isChecked());
        ck->click();
        QCOMPARE(fx.q->state(), Query::State::Edit);
        QCOMPARE(fx.f(field).asString(), checked);    // written at once, no focus change needed
        // Space toggles the focused box like a mouse click, and must go through the same write:
        // the second change is counted and the unchecked value stored.
        QTest::keyClick(ck, Qt::Key_Space);
        QCOMPARE(fx.f(field).asString(), unchecked);
        QCOMPARE(clicks, 2);
        // The click event also follows the data (rules hang on it).
        fx.f(field).setAsString(checked);
        QVERIFY(ck->isChecked());
        QCOMPARE(clicks, 3);
    }

    void radioGroupStoresCodes()
    {
        Fixture fx;
        // add() hands back the pointer type it was given, here the base class from make, so the
        // cast restores access to the buttons and itemIndex.
        auto* r = static_cast<DBRadioGroup*>(fx.add(make("radio", &fx.window, nullptr), "CODIGO"));
        int clicks = 0;
        r->onChange = [&] { ++clicks; };
        fx.show();
        QCOMPARE(r->itemIndex(), 1);
        QTest::mouseClick(r->button(2), Qt::LeftButton);
        QCOMPARE(fx.f("CODIGO").asString(), QString("C"));
        QCOMPARE(clicks, 1);
        // Cancel brings the field back to 'B', and the group follows. That counts as a second
        // change although nobody clicked, so code in onChange also runs on changes that come from
        // the data.
        fx.q->cancel();
        QCOMPARE(r->itemIndex(), 1);
        QCOMPARE(clicks, 2);
        fx.q->next();   // 'C'
        QCOMPARE(r->itemIndex(), 2);
        fx.q->next();   // 'A'
        QCOMPARE(r->itemIndex(), 0);
        QVERIFY(r->button(0)->isChecked() && !r->button(1)->isChecked());
        // An unknown code shows no item.
        fx.q->edit();
        // The button for 'A' was ticked just before, so the group must be able to clear its last
        // ticked button, not merely move the tick to another one.
        fx.f("CODIGO").setAsString("Z");
        QCOMPARE(r->itemIndex(), -1);
        QVERIFY(!r->button(0)->isChecked());
        // Read-only: a click changes nothing.
        fx.q->cancel();
        r->setReadOnly(true);
        QTest::mouseClick(r->button(1), Qt::LeftButton);
        // After the cancel the code is 'A' again, index 0. The click on button 1 must neither move
        // the tick nor start an edit.
        QCOMPARE(r->itemIndex(), 0);
        QCOMPARE(fx.q->state(), Query::State::Browse);
    }

    void lookupComboShowsListTextAndStoresTheKey()
    {
        Fixture fx;
        Query list;
        list.setConnection(fx.conn.get());
        list.setSql(QStringLiteral("select cod, descricao from ctl_lista order by cod"));
        list.open();
        auto* c = static_cast<DBLookupComboBox*>(fx.add(make("lookup", &fx.window, &list), "CODIGO"));
        fx.show();
        QCOMPARE(c->count(), 3);
        QCOMPARE(c->currentText(), QString("Segundo"));
        c->setFocus();
        // One step down from "Segundo" is "Terceiro". The key 'C' is in the field at once, without
        // the focus leaving, and AutoEdit has started the edit.
        QTest::keyClick(c, Qt::Key_Down);
        QCOMPARE(c->currentText(), QString("Terceiro"));
        QCOMPARE(fx.f("CODIGO").asString(), QString("C"));
        QCOMPARE(fx.q->state(), Query::State::Edit);
        QCOMPARE(list.recNo(), 0);   // the list dataset did not move
        // A list reopened with other rows is read again.
        list.setSql(QStringLiteral("select cod, descricao from ctl_lista where cod <> 'C' order by cod"));
        list.open();
        // The field still holds 'C', which the shorter list no longer has, so the combo shows no
        // choice. It must not turn that into a null or another code in the field.
        QCOMPARE(c->count(), 2);
        QCOMPARE(c->currentIndex(), -1);
        QCOMPARE(fx.f("CODIGO").asString(), QString("C"));   // a list change writes nothing
        // A choice made by code while browsing does not start an edit.
        fx.q->post();
        // Two cases of the same call: in browse state the index may change but the field keeps
        // 'C', while in edit state, below, index 1 of the shortened list stores 'B'.
        c->setCurrentIndex(0);
        QCOMPARE(fx.q->state(), Query::State::Browse);
        QCOMPARE(fx.f("CODIGO").asString(), QString("C"));
        fx.q->edit();
        c->setCurrentIndex(1);
        QCOMPARE(fx.f("CODIGO").asString(), QString("B"));
    }

    // The "HH:MM" mask: an empty time reads "__:__"; half a time is refused with a message and the
    // focus stays for the user to finish it; a whole time is written as "HH:MM".
    void timeEditMask()
    {
        test::ScopedDialogs dlg;
        Fixture fx;
        auto* t = fx.add(new DBTimeEdit(&fx.window), "HORA");
        fx.show();
        QCOMPARE(t->inputMask(), QString("09:99;_"));
        fx.q->next();   // NULL time: empty mask
        QVERIFY(t->isEmptyTime());
        QCOMPARE(t->displayText(), QString("__:__"));
        t->setFocus();
        // Home puts the cursor on the first place of the mask, so that the digit typed next lands
        // there and not where the cursor was left.
        QTest::keyClick(t, Qt::Key_Home);
        QTest::keyClicks(t, "ab7");   // letters are not taken, and the user is told once
        QCOMPARE(dlg->texts(), QStringList{"Este campo aceita uma hora na forma hh:mm, somente com algarismos."});
        // Empties the record of messages, so that asked[0] below is the one from leaving the
        // control.
        dlg->asked.clear();
        fx.other->setFocus();
        QCOMPARE(t->displayText(), QString("7_:__"));
        // The message quotes text(), which leaves out the blanks, and so reads '7:'; the screen
        // still shows "7_:__". Nothing is written and the field stays null.
        QCOMPARE(dlg->texts(), QStringList{"'7:' não é uma hora válida!"});
        QCOMPARE(dlg->asked[0].msgKind, ui::MsgKind::Error);
        QVERIFY(fx.f("HORA").isNull());
        // The focus does not come back within the setFocus call that was refused, so the test
        // waits for it. The same wait is used wherever a control refuses to be left.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t));
        QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(t, Qt::Key_Delete);
        QTest::keyClick(t, Qt::Key_Home);
        QTest::keyClicks(t, "0830");
        fx.other->setFocus();
        QTRY_VERIFY(!t->hasFocus());
        QCOMPARE(fx.f("HORA").asString(), QString("08:30"));
        // Still the one message from the half time: the complete time was accepted silently.
        QCOMPARE(dlg->asked.size(), 1);
        // Clearing the mask stores the bare colon, which the checks on save recognise as empty.
        t->setFocus();
        QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(t, Qt::Key_Delete);
        fx.other->setFocus();
        QCOMPARE(fx.f("HORA").asString(), QString(":"));
        t->setEmptyAsNull(true);
        t->setFocus();
        // The mask is already empty here, so clearing it again would change nothing. Typing a
        // digit and deleting it marks the control as modified while leaving it empty, which makes
        // the exit write; with emptyAsNull on, the ":" in the field becomes null.
        QTest::keyClicks(t, "1");
        QTest::keyClick(t, Qt::Key_Backspace);
        fx.other->setFocus();
        QVERIFY(fx.f("HORA").isNull());
        // 25 hours and 99 minutes shown again are 26 hours and 39 minutes: the 60 minutes carry
        // over, but the hours do not wrap at 24.
        QCOMPARE(DBTimeEdit::fractionToText(25 / 24.0 + 99 / 1440.0), QString("26:39"));
        QCOMPARE(dlg->asked.size(), 1);
    }

    // A value a user cannot type right is told in the user's language.
    void mensagensDeValorInvalidoTraduzidas_data()
    {
        // The first three texts are what the controls say on leaving; inteiro and dataCampo come
        // from the fields. The two date texts differ in their exclamation marks, so they need a
        // column each, while numero is expected from both the control and the field.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("inteiro");
        QTest::addColumn<QString>("dataCampo");
        QTest::addColumn<QString>("nulo");
        QTest::newRow("português") << 1 << "'abc' não é um número válido" << "'31/02/2024' não é uma data válida!"
                                   << "'08:' não é uma hora válida!" << "'abc' não é um número inteiro válido"
                                   << "'31/02/2024' não é uma data válida"
                                   << "O texto informado contém um caractere nulo (código 0)";
        QTest::newRow("español") << 2 << "'abc' no es un número válido" << "¡'31/02/2024' no es una fecha válida!"
                                 << "¡'08:' no es una hora válida!" << "'abc' no es un número entero válido"
                                 << "'31/02/2024' no es una fecha válida"
                                 << "El texto informado contiene un carácter nulo (código 0)";
        QTest::newRow("English") << 3 << "'abc' is not a valid number" << "'31/02/2024' is not a valid date!"
                                 << "'08:' is not a valid time!" << "'abc' is not a valid whole number"
                                 << "'31/02/2024' is not a valid date"
                                 << "The text entered contains a null character (code 0)";
    }
    void mensagensDeValorInvalidoTraduzidas()
    {
        QFETCH(int, idioma);
        QFETCH(QString, numero);
        QFETCH(QString, data);
        QFETCH(QString, hora);
        QFETCH(QString, inteiro);
        QFETCH(QString, dataCampo);
        QFETCH(QString, nulo);
        quaro::i18n::LangDispatcher idiomas;
        quaro::i18n::LangDispatcher::setMain(&idiomas);
        // The main dispatcher is global and points to a local object. This guard clears it also
        // when a failed check returns early. Being declared after idiomas, it is destroyed first,
        // so the pointer never outlives the dispatcher it points to.
        struct Restaura { ~Restaura() { quaro::i18n::LangDispatcher::setMain(nullptr); } } restaura;
        idiomas.setActiveLanguage(idioma);
        test::ScopedDialogs dlg;
        Fixture fx;
        auto* n = fx.add(new DBNumEdit(&fx.window), "TAMANHO");
        auto* d = fx.add(new DBDateEdit(&fx.window), "DATA");
        auto* h = fx.add(new DBTimeEdit(&fx.window), "HORA");
        n->setDecimals(2);
        fx.show();
        // Types a bad value into one edit and leaves it. Content is cleared and the cursor sent
        // Home because the date and time edits have masks. The control refuses and takes the focus
        // back, so the lambda waits for that and then calls reset(); without it, the pending bad
        // text would be refused again when the next edit takes the focus.
        const auto digita = [&](QLineEdit* e, const QString& texto) {
            e->setFocus();
            QTRY_VERIFY(e->hasFocus());
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            QTest::keyClick(e, Qt::Key_Home);
            QTest::keyClicks(e, texto);
            fx.other->setFocus();
            // Refused: the focus comes back for a correction; the user gives up (Esc-like).
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e));
            DataAwareControl::of(e)->reset();
        };
        n->setValidator(nullptr);   // what a paste past the digit filter would leave
        digita(n, QStringLiteral("abc"));
        digita(d, QStringLiteral("31022024"));
        digita(h, QStringLiteral("08"));
        QCOMPARE(dlg->texts(), (QStringList{numero, data, hora}));
        // The same texts when a typed value reaches a field by another way than an edit (a grid cell).
        fx.q->edit();
        // Turns a thrown database error into its message. When nothing is thrown the result is an
        // empty string, so a missing error fails the comparison instead of passing unnoticed.
        const auto erroDe = [](const std::function<void()>& f) {
            try { f(); } catch (const db::DatabaseError& e) { return e.message(); }
            return QString();
        };
        QCOMPARE(erroDe([&] { fx.f("TAMANHO").setAsString(QStringLiteral("abc")); }), numero);
        QCOMPARE(erroDe([&] { fx.f("DIAS").setAsString(QStringLiteral("abc")); }), inteiro);
        QCOMPARE(erroDe([&] { fx.f("DATA").setAsString(QStringLiteral("31/02/2024")); }), dataCampo);
        // The text passed has a null character at its end. Just the beginning of the message is
        // compared, as the rest is not part of the expected column.
        const QString erroNulo = erroDe([&] { db::sql::recusaNulo(QStringLiteral("a") + QChar(0)); });
        QVERIFY2(erroNulo.startsWith(nulo), qPrintable(erroNulo));
        fx.q->cancel();
    }

    void invalidDateIsRefusedAndKeepsTheFocus()
    {
        test::ScopedDialogs dlg;
        Fixture fx;
        auto* d = fx.add(new DBDateEdit(&fx.window), "DATA");
        int exits = 0;
        // Counts how often the exit hook runs: it must stay at 0 while the date is refused, and
        // reach 1 on the leaving that succeeds.
        d->onExit = [&] { ++exits; };
        fx.show();
        d->setFocus();
        selectAllAndType(d, "31022024");
        fx.other->setFocus();
        QCOMPARE(dlg->asked.size(), 1);
        QVERIFY(dlg->asked[0].text.contains("não é uma data válida"));
        // The refused text never reached the field, which keeps the date from row 1.
        QCOMPARE(fx.f("DATA").asDateTime().date(), QDate(2024, 3, 5));
        QCOMPARE(exits, 0);
        QTRY_VERIFY(d->hasFocus());
        QCOMPARE(d->text(), QString("31/02/2024"));   // the typed text stays to be corrected
        // 2024 is a leap year, so 29 February is accepted where 31 February was not.
        selectAllAndType(d, "29022024");
        fx.other->setFocus();
        QCOMPARE(fx.f("DATA").asDateTime().date(), QDate(2024, 2, 29));
        QCOMPARE(exits, 1);
    }

    void exitHookRunsOnceAfterTheWrite()
    {
        Fixture fx;
        auto* e = fx.add(new DBEdit(&fx.window), "NOME");
        QStringList seen;
        // The hook records the field's value rather than the control's text, so the list proves
        // both the number of runs and that each one came after the write.
        e->onExit = [&] { seen << fx.f("NOME").asString(); };
        fx.show();
        e->setFocus();
        selectAllAndType(e, "NOVO");
        // A save asks the focused control to flush: the hook sees the written value.
        QVERIFY(DataAwareControl::commitFocused(&fx.window));
        QCOMPARE(seen, QStringList{"NOVO"});
        QVERIFY(e->hasFocus());
        fx.other->setFocus();   // the leaving that follows does not run it again
        QCOMPARE(seen, QStringList{"NOVO"});
        // A new visit runs it again, even without a change.
        e->setFocus();
        fx.other->setFocus();
        QCOMPARE(seen, (QStringList{"NOVO", "NOVO"}));
        // Typing after a flush makes the next leaving run it.
        e->setFocus();
        DataAwareControl::commitFocused(&fx.window);
        QTest::keyClicks(e, "X");
        fx.other->setFocus();
        // Two more entries from one visit: "NOVO" from the flush with nothing changed, then
        // "NOVOX" because typing after the flush made the hook due again. Without the X the
        // leaving would have added none.
        QCOMPARE(seen, (QStringList{"NOVO", "NOVO", "NOVO", "NOVOX"}));
        QVERIFY(!DataAwareControl::commitFocused(&fx.window));   // focus in a plain edit
    }

    void exitHookRefusalKeepsTheFocusAndMessageBoxesAreNotLeaving()
    {
        Fixture fx;
        auto* e = fx.add(new DBEdit(&fx.window), "NOME");
        int exits = 0;
        // Abort() ends the hook by refusing the exit. The write is not undone by it, so the field
        // keeps "RUIM" while the focus returns to the control.
        e->onExit = [&] {
            ++exits;
            if (fx.f("NOME").asString() == "RUIM") ui::Abort();
        };
        fx.show();
        e->setFocus();
        selectAllAndType(e, "RUIM");
        fx.other->setFocus();
        QCOMPARE(exits, 1);
        QCOMPARE(fx.f("NOME").asString(), QString("RUIM"));   // written before the hook ran
        QTRY_VERIFY(e->hasFocus());
        // Another window taking the focus is not leaving the control.
        QWidget box;
        // A second top-level window stands in for a message box. Its edit takes the focus, yet the
        // count of exits stays at 1, so a hook that shows a message is not triggered again by its
        // own box.
        auto* boxEdit = new QLineEdit(&box);
        box.show();
        QApplication::setActiveWindow(&box);
        boxEdit->setFocus();
        QCOMPARE(exits, 1);
        QApplication::setActiveWindow(&fx.window);
        QTRY_VERIFY(e->hasFocus());
        selectAllAndType(e, "BOM");
        fx.other->setFocus();
        QCOMPARE(exits, 2);
        QVERIFY(fx.other->hasFocus());
    }

    void dataSourceUpdateRecordWritesPendingText()
    {
        Fixture fx;
        auto* e = fx.add(new DBEdit(&fx.window), "NOME");
        auto* m = fx.add(new DBMemo(&fx.window), "OBS");
        fx.show();
        e->setFocus();
        selectAllAndType(e, "PENDENTE");
        // This control never had the focus, so no exit will write it. updateRecord() has to
        // collect text set by code as well as text typed in the focused control.
        m->setText("por código");   // a rule empties or fills a control by code
        fx.ds->updateRecord();
        QCOMPARE(fx.f("NOME").asString(), QString("PENDENTE"));
        QCOMPARE(fx.f("OBS").asString(), QString("por código"));
        // A record change drops what was not written.
        fx.q->post();
        // The edit still has the focus and is never left before the cancel, so the typed text is
        // pending in the control alone. Showing "BETA" with modified() false proves that it cannot
        // be written into the next row later.
        selectAllAndType(e, "PERDIDO");
        fx.q->cancel();
        fx.q->next();
        QCOMPARE(e->text(), QString("BETA"));
        QVERIFY(!e->modified());
    }

    void charCaseAndMaxLength()
    {
        test::ScopedDialogs dlg;
        Fixture fx;
        auto* e = fx.add(new DBEdit(&fx.window), "NOME");
        e->setCharCase(DBEdit::CharCase::Upper);
        e->setMaxLength(6);
        auto* m = fx.add(new DBMemo(&fx.window), "OBS");
        m->setMaxLength(5);
        fx.show();
        e->setFocus();
        // Eight letters against a length of 6: two are dropped and the rest is put in upper case.
        // The memo loses four of nine. That makes six dropped keys but two messages, one for each
        // control visited.
        selectAllAndType(e, "abcdefgh");
        QCOMPARE(e->text(), QString("ABCDEF"));
        m->setFocus();
        selectAllAndType(m, "123456789");
        QCOMPARE(m->toPlainText(), QString("12345"));
        QCOMPARE(dlg->texts(), (QStringList{"Este campo aceita no máximo 6 caracteres: o que passou disso ficou de fora.",
                                            "Este campo aceita no máximo 5 caracteres: o que passou disso ficou de fora."}));
        fx.other->setFocus();
        QCOMPARE(fx.f("NOME").asString(), QString("ABCDEF"));
        QCOMPARE(fx.f("OBS").asString(), QString("12345"));
    }

    // What a control drops of the keys typed or the text pasted (past its length, a letter in a
    // number, a date or a time, a number out of the spin box's range) is told once per visit to
    // the control, and again at the next visit; what it takes whole is told nothing.
    void droppedInputIsToldOncePerVisit_data()
    {
        // In a row either keys or pasted is used, the other being empty. The kept column holds the
        // text as displayed, with the mask's blanks, and an empty told means that no message may
        // appear.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("told");
        const QString longo = "Este campo aceita no máximo 4 caracteres: o que passou disso ficou de fora.";
        QTest::newRow("text typed past its length") << "edit" << "NOME" << "abcdef" << "" << "abcd" << longo;
        QTest::newRow("text pasted past its length") << "edit" << "NOME" << "" << "abcdef" << "abcd" << longo;
        QTest::newRow("text within its length") << "edit" << "NOME" << "abcd" << "" << "abcd" << "";
        QTest::newRow("letter in a number") << "num" << "TAMANHO" << "1x2" << "" << "12"
                                            << "Este campo aceita somente algarismos.";
        QTest::newRow("decimals past the number's") << "num2" << "TAMANHO" << "1,234" << "" << "1,23"
                                                    << "Este campo aceita somente algarismos e a vírgula, com até 2 casas decimais.";
        QTest::newRow("letter in a date") << "date" << "DATA" << "0x1" << "" << "01/__/____"
                                          << "Este campo aceita uma data na forma dd/mm/aaaa, somente com algarismos.";
        // A paste that does not fit the mask is refused whole: not even the 12 and the 2024 are
        // kept.
        QTest::newRow("date pasted with letters") << "date" << "DATA" << "" << "12/ab/2024" << "__/__/____"
                                                  << "Este campo aceita uma data na forma dd/mm/aaaa, somente com algarismos.";
        // The slashes are already part of the mask, so typing them moves on and does not count as
        // dropped input.
        QTest::newRow("date typed with its slashes") << "date" << "DATA" << "05/03/2024" << "" << "05/03/2024" << "";
        QTest::newRow("memo typed past its length") << "memo4" << "OBS" << "123456" << "" << "1234" << longo;
        QTest::newRow("memo pasted past its length") << "memo4" << "OBS" << "" << "123456" << "1234" << longo;
        QTest::newRow("letter in a spin box") << "spin" << "DIAS" << "x" << "" << "" << "Este campo aceita um número inteiro de 0 a 99.";
        // "12" is within 0 to 99 and 123 is not, so the third digit is the one that is dropped.
        QTest::newRow("spin box past its range") << "spin" << "DIAS" << "123" << "" << "12" << "Este campo aceita um número inteiro de 0 a 99.";
    }
    void droppedInputIsToldOncePerVisit()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(QString, told);
        test::ScopedDialogs dlg;
        Fixture fx;
        QWidget* w = nullptr;
        // The kinds that need other limits than those of make are built here. "num2" and "memo4"
        // are known to this test alone, and "num" is made without the 3-digit length that make
        // would give it.
        if (kind == "edit") { auto* e = new DBEdit(&fx.window); e->setMaxLength(4); w = fx.add(e, field)->widget(); }
        else if (kind == "num") w = fx.add(new DBNumEdit(&fx.window), field)->widget();
        else if (kind == "num2") { auto* n = new DBNumEdit(&fx.window); n->setDecimals(2); w = fx.add(n, field)->widget(); }
        else if (kind == "date") w = fx.add(new DBDateEdit(&fx.window), field)->widget();
        else if (kind == "memo4") { auto* m = new DBMemo(&fx.window); m->setMaxLength(4); w = fx.add(m, field)->widget(); }
        else w = fx.add(make(kind, &fx.window, nullptr), field)->widget();
        fx.show();
        // One visit: take the focus, empty the control, paste if the row asks for it, then type.
        // Line edits are also sent to their start, since in a mask the first key must fall on the
        // first place. It runs twice, so the second visit repeats exactly what the first one did.
        const auto entra = [&] {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Delete);
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->home(false);
            if (!pasted.isEmpty()) {
                // The paste goes through the real clipboard and Ctrl+V, so it takes the same path
                // as a user's paste instead of a call to setText.
                QGuiApplication::clipboard()->setText(pasted);
                QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
            }
            QTest::keyClicks(w, keys);
        };
        entra();
        // A mask's blanks as the user sees them.
        QCOMPARE(qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w)->displayText() : shown(w), kept);
        const QStringList uma = told.isEmpty() ? QStringList() : QStringList{told};
        QCOMPARE(dlg->texts(), uma);
        // More of the same in the same visit: nothing more is said.
        QTest::keyClicks(w, "zzzzzz");
        // (A control that had taken all so far speaks now: the "z"s are past its length or no digits.)
        QCOMPARE(dlg->texts().size(), qsizetype(1));
        // The next visit is told again (the control is left empty, so that leaving refuses nothing).
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        fx.other->setFocus();
        QVERIFY(!w->hasFocus());
        dlg->asked.clear();
        entra();
        QCOMPARE(dlg->texts(), uma);
    }

    // A stored value an edit cannot show whole (a negative number in a digits-only edit) is shown
    // without telling the user that input was dropped: nobody typed it.
    void storedValueIsNoDroppedInput()
    {
        test::ScopedDialogs dlg;
        Fixture fx;
        auto* n = fx.add(new DBNumEdit(&fx.window), "TAMANHO");
        auto* s = fx.add(make("spin", &fx.window, nullptr), "DIAS");
        fx.show();
        fx.q->edit();
        // Written to the fields directly: -12 has a sign the digits-only edit takes from no key,
        // and 150 lies above the spin box's 99. The focus then passes through both controls, so
        // neither entering nor leaving may take these values for dropped input.
        fx.f("TAMANHO").setValue(-12.0);
        fx.f("DIAS").setValue(150);
        n->setFocus();
        s->widget()->setFocus();
        fx.other->setFocus();
        QCOMPARE(n->text(), QString("-12"));
        QVERIFY2(dlg->asked.isEmpty(), qPrintable(dlg->texts().join('|')));
    }

    void readOnlyAndEnabled_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("field");
        QTest::newRow("edit") << "edit" << "NOME";
        QTest::newRow("num") << "num" << "TAMANHO";
        QTest::newRow("memo") << "memo" << "OBS";
        QTest::newRow("spin") << "spin" << "DIAS";
        QTest::newRow("check") << "check" << "FLAG";
        QTest::newRow("combo") << "combo" << "CODIGO";
    }
    void readOnlyAndEnabled()
    {
        QFETCH(QString, kind);
        QFETCH(QString, field);
        Fixture fx;
        DataAwareControl* c = fx.add(make(kind, &fx.window, nullptr), field);
        fx.show();
        const QString before = shown(c->widget());
        c->setReadOnly(true);
        c->widget()->setFocus();
        // The same keys go to each kind: "5" would change the edits and the spin box, Space would
        // toggle the check box, and Down would step the combo and the spin box. Together they show
        // that read-only holds against whichever key the control reacts to, and that no edit is
        // started.
        QTest::keyClick(c->widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c->widget(), "5");
        QTest::keyClick(c->widget(), Qt::Key_Space);
        QTest::keyClick(c->widget(), Qt::Key_Down);
        fx.other->setFocus();
        QCOMPARE(shown(c->widget()), before);
        QCOMPARE(fx.q->state(), Query::State::Browse);
        c->setReadOnly(false);
        c->widget()->setEnabled(false);
        // The focus is on the other edit at this point, and Qt gives none to a disabled widget, so
        // the control must still be without it.
        c->widget()->setFocus();
        QVERIFY(!c->widget()->hasFocus());
        c->widget()->setEnabled(true);
        c->widget()->setVisible(false);
        QVERIFY(!c->widget()->isVisible());
    }

    void colourPaintsTheBackground_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("edit") << "edit";
        QTest::newRow("memo") << "memo";
        QTest::newRow("check") << "check";
        QTest::newRow("radio") << "radio";
        QTest::newRow("text") << "text";
    }
    void colourPaintsTheBackground()
    {
        QFETCH(QString, kind);
        Fixture fx;
        DataAwareControl* c = make(kind, &fx.window, nullptr);
        // The kinds share the field NOME although it suits neither a check box nor a radio group;
        // the value plays no part, just the background does.
        fx.add(c, "NOME");
        // Leaves room beside the text for the sample. At the minimum of 120 by 40 the pixel read
        // below is the one at 112, 20.
        c->widget()->setMinimumSize(120, 40);
        fx.show();
        const QColor menu(240, 240, 200);
        c->setColor(menu);
        QCOMPARE(c->color(), menu);
        // Some pixel near the right edge, clear of text and frame, carries the colour (a group
        // box shades its inside slightly).
        const auto probe = [&] {
            const QImage img = c->widget()->grab().toImage();
            const QColor p(img.pixel(img.width() - 8, img.height() / 2));
            // Each channel may be off by 6, which allows for the shading but not for another
            // colour.
            return qAbs(p.red() - menu.red()) <= 6 && qAbs(p.green() - menu.green()) <= 6
                && qAbs(p.blue() - menu.blue()) <= 6;
        };
        QVERIFY(probe());
        // Also when disabled (a rule disables and recolours together).
        c->widget()->setEnabled(false);
        QVERIFY(probe());
        c->setColor(QColor());
        // An invalid colour removes the background set before, so the sample must now miss. The
        // colour used has to differ from the default background by more than 6 in some channel for
        // this check to mean anything.
        QVERIFY(!probe());
    }

    void gridOnAHiddenPageLaysOutWhenShown()
    {
        // A companion grid is reopened while its page is not showing; it sizes its header and
        // scroll bars when the page comes up, not before, and shows the new rows then.
        Fixture fx;
        auto* abas = new QTabWidget(&fx.window);
        fx.layout->addWidget(abas);
        abas->addTab(new QWidget, QStringLiteral("um"));
        auto* grid = new DBGrid;
        abas->addTab(grid, QStringLiteral("dois"));
        Query lista;
        lista.setConnection(fx.conn.get());
        lista.setSql(QStringLiteral("select 1 as codigo"));
        grid->setDataSet(&lista);
        lista.open();
        fx.window.resize(500, 300);
        fx.show();
        // The page is shown once with a single row, so the grid has been laid out for one column
        // and no scrolling. The later checks then prove a new layout, not a first one.
        abas->setCurrentIndex(1);
        QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
        abas->setCurrentIndex(0);
        lista.close();
        lista.setSql(QStringLiteral("select g as codigo, 'Material ' || g as nome, g * 2 as quantidade"
                                    " from generate_series(1, 300) g"));
        lista.open();
        QVERIFY(!grid->isVisible());
        abas->setCurrentIndex(1);
        QApplication::processEvents();
        QCOMPARE(grid->horizontalHeader()->count(), 3);
        QVERIFY(grid->verticalScrollBar()->maximum() > 0);
        // The rows must begin right under the header. A layout kept from before the reopening
        // would leave the header covering them or a gap between.
        QCOMPARE(grid->viewport()->geometry().top(), grid->horizontalHeader()->geometry().bottom() + 1);
        QVERIFY(grid->horizontalHeader()->sectionSize(1) > grid->fontMetrics().horizontalAdvance(QStringLiteral("Material 1")));
    }

    void groupedViewGroupsByTwoLevelsAndPostsTicks()
    {
        Fixture fx;
        fx.q->close();
        // Rows come sorted by the two group fields, in the order in which they are grouped. The
        // positions in this select are used below as column numbers of valueAt: flag is 0 and
        // codigo is 3. The view numbers its columns by setColumns instead, so NOME is 2 in the
        // query but 3 in the view.
        fx.q->setSql(QStringLiteral("select flag, id, nome, codigo, familia, grupo from ctl_t order by familia, grupo, id"));
        fx.q->open();
        // The label goes into the group captions, which read "Grupo : G1". It is set once the
        // query is open, because the fields come from the result.
        fx.q->fieldByName("GRUPO").setDisplayLabel("Grupo");
        // Declared after the fixture and without a parent, so the view is destroyed before the
        // query it shows.
        GroupedView view;
        view.setQuery(fx.q.get());
        view.setGroupFields({"FAMILIA", "GRUPO"});
        const auto column = [](const QString& field, const QString& caption, bool readOnly, GroupedColumn::Kind k) {
            GroupedColumn c;
            c.field = field;
            c.caption = caption;
            c.readOnly = readOnly;
            c.kind = k;
            return c;
        };
        GroupedColumn tick = column("FLAG", "", false, GroupedColumn::Kind::Check);
        GroupedColumn code = column("ID", "Código", true, GroupedColumn::Kind::Text);
        GroupedColumn kind = column("CODIGO", "Tipo", false, GroupedColumn::Kind::Choice);
        // Texts and codes match by position, so the 'B' of the first row is shown as "Bloqueado",
        // while edits pass the code.
        kind.choiceTexts = QStringList{"Ativo", "Bloqueado", "Cancelado"};
        kind.choiceValues = QVariantList{"A", "B", "C"};
        GroupedColumn name = column("NOME", "Material", true, GroupedColumn::Kind::Text);
        view.setColumns({tick, code, kind, name});
        GroupingModel* m = view.groupingModel();
        // The model is a tree: families at the top, groups below them, dataset rows as leaves.
        // ALFA is found under F1, then G1, and datasetRow leads from the leaf back to row 0 of the
        // query.
        QCOMPARE(m->rowCount(), 2);                             // F1, F2
        const QModelIndex f1 = m->index(0, 0);
        QCOMPARE(m->rowCount(f1), 2);                           // G1, G2
        QCOMPARE(m->index(0, 0, f1).data().toString(), QString("Grupo : G1"));
        const QModelIndex g1 = m->index(0, 0, f1);
        QCOMPARE(m->rowCount(g1), 1);
        const QModelIndex leaf = m->index(0, 0, g1);
        QCOMPARE(m->datasetRow(leaf), 0);
        QCOMPARE(leaf.siblingAtColumn(3).data().toString(), QString("ALFA"));
        QCOMPARE(leaf.siblingAtColumn(2).data().toString(), QString("Bloqueado"));
        QVERIFY(!(m->flags(leaf.siblingAtColumn(1)) & Qt::ItemIsEditable));
        view.show();
        view.expandAllGroups();
        QVERIFY(view.isExpanded(f1) && view.isExpanded(g1));
        view.collapseAllGroups();
        QVERIFY(!view.isExpanded(f1));
        // Ticking a row writes "0"/"1" and posts at once.
        const QModelIndex gama = m->indexOfRow(2);
        QCOMPARE(gama.siblingAtColumn(3).data().toString(), QString("GAMA"));
        // One call moves the dataset to the row, edits, writes and posts. The checks that follow
        // cover these steps: browse state again, recNo 2, the flag at 1, and the row marked as
        // modified.
        QVERIFY(m->setData(gama, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(fx.q->state(), Query::State::Browse);
        QCOMPARE(fx.q->recNo(), 2);
        QCOMPARE(fx.q->valueAt(2, 0).toDouble(), 1.0);
        QCOMPARE(fx.q->updateStatusAt(2), Query::UpdateStatus::Modified);
        QCOMPARE(m->indexOfRow(2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // A choice column is given the code "A", not the caption "Ativo". The index is asked for
        // again instead of reusing one taken before the post.
        QVERIFY(m->setData(m->indexOfRow(1).siblingAtColumn(2), "A", Qt::EditRole));
        QCOMPARE(fx.q->valueAt(1, 3).toString(), QString("A"));
        // The grid's current row follows the dataset and the other way round.
        fx.q->moveTo(1);
        QCOMPARE(view.currentDatasetRow(), 1);
        view.setCurrentIndex(m->indexOfRow(0));
        QCOMPARE(fx.q->recNo(), 0);
        // A column a rule turns off stops taking ticks.
        m->setColumnReadOnly(0, true);
        // The refusal shows in the result of setData, and the flag of row 0 keeps the 1 it was
        // created with.
        QVERIFY(!m->setData(m->indexOfRow(0), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(fx.q->valueAt(0, 0).toDouble(), 1.0);
    }
};

// Supplies a main() that creates the QApplication the widgets need and runs the class above. The
// moc file is included after it because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestControls)
#include "test_controls.moc"
