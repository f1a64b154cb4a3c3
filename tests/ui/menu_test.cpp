// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Zakończ" and "O programie", straight in the menu bar.

#include <QApplication>
#include <QMap>
#include <QMenuBar>
#include <QTest>

#include "layout/about_text.h"
#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"

namespace {

QAction& menuCommand(const TForm1& form, const char* name) {
    return findControl<QAction>(form, name);
}

}  // namespace

class MenuTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void commandsSitInTheBar();
    void aboutDescribesTheMethod_data();
    void aboutDescribesTheMethod();
    void closeEndsWithoutAQuestion_data();
    void closeEndsWithoutAQuestion();
    void altSelectsACommandVisibly_data();
    void altSelectsACommandVisibly();
    void focusReturnsAfterTheDescription_data();
    void focusReturnsAfterTheDescription();
};

void MenuTest::commandsSitInTheBar() {
    TForm1 form;
    const QList<QAction*> commands = findControl<QMenuBar>(form, "MainMenu1").actions();
    QCOMPARE(commands.size(), 2);
    QCOMPARE(commands[0], &menuCommand(form, "Zakocz1"));
    QCOMPARE(commands[1], &menuCommand(form, "Oprogramie1"));
    QCOMPARE(commands[0]->iconText(), QStringLiteral("Zakończ"));
    QCOMPARE(commands[1]->iconText(), QStringLiteral("O programie"));
    for (const QAction* command : commands)
        QCOMPARE(command->menu(), nullptr);
}

void MenuTest::aboutDescribesTheMethod_data() {
    QTest::addColumn<BoxCatcher::Dismiss>("dismiss");
    QTest::newRow("Enter") << BoxCatcher::Dismiss::Enter;
    QTest::newRow("Esc") << BoxCatcher::Dismiss::Escape;
    QTest::newRow("OK clicked") << BoxCatcher::Dismiss::ClickOk;
    QTest::newRow("closed from its title bar") << BoxCatcher::Dismiss::CloseButton;
}

// Alt+O opens the description, twice over; however it is dismissed, the window is as before. The
// text stands as far from the box's right edge as from its left.
void MenuTest::aboutDescribesTheMethod() {
    QFETCH(BoxCatcher::Dismiss, dismiss);
    TForm1 form;
    showActive(form);
    const QStringList captions = resultCaptions(form);
    const QString colours = resultColours(form);
    BoxCatcher catcher(dismiss);
    QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
    showActive(form);
    QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);

    QCOMPARE(catcher.boxes().size(), 2);
    const SeenBox& box = catcher.boxes().first();
    QCOMPARE(box.text, QString::fromUtf8(kAboutText));
    QVERIFY(box.text.endsWith(QStringLiteral("Wolmerak, 2003.")));
    QCOMPARE(box.title, QStringLiteral("Ferrowid"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okIsDefault);
    QVERIFY2(box.textHeight >= 4 * box.lineHeight, "wrapped into several lines");
    QVERIFY(box.textWidth <= box.screen.width() / 2);
    QCOMPARE(box.textLeftMargin, box.textRightMargin);
    QVERIFY2(offCentre(box).isEmpty(), qPrintable(offCentre(box)));
    QCOMPARE(resultCaptions(form), captions);
    QCOMPARE(resultColours(form), colours);
    QVERIFY(form.isVisible());
}

void MenuTest::closeEndsWithoutAQuestion_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("robc");
    QTest::newRow("Alt+Z") << "Alt+Z"
                           << "50";
    QTest::newRow("Alt+Z, Robc not a number") << "Alt+Z"
                                              << "abc";
    QTest::newRow("Zakończ clicked") << "click"
                                     << "50";
    QTest::newRow("window closed") << "close"
                                   << "0";
}

void MenuTest::closeEndsWithoutAQuestion() {
    QFETCH(QString, how);
    QFETCH(QString, robc);
    TForm1 form;
    showActive(form);
    BoxCatcher catcher;
    replaceText(findControl<QLineEdit>(form, "LabeledEditRobc"), robc);
    showActive(form);
    catcher.clear();

    if (how == u"Alt+Z") {
        QTest::keyClick(&form, Qt::Key_Z, Qt::AltModifier);
    } else if (how == u"click") {
        auto& bar = findControl<QMenuBar>(form, "MainMenu1");
        QTest::mouseClick(&bar, Qt::LeftButton, {},
                          bar.actionGeometry(&menuCommand(form, "Zakocz1")).center());
    } else {
        form.close();
    }
    // The process's end is program_exit_test's: here no loop runs to end.
    QVERIFY(!form.isVisible());
    QCOMPARE(catcher.boxes().size(), 0);
}

void MenuTest::altSelectsACommandVisibly_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<Qt::Key>("leave");
    QTest::newRow("from Robc, Esc") << "LabeledEditRobc" << Qt::Key_Escape;
    QTest::newRow("from Robc, Alt again") << "LabeledEditRobc" << Qt::Key_Alt;
    QTest::newRow("from the scroll bar, Esc") << "ScrollBarWFS" << Qt::Key_Escape;
}

// Alt alone selects "Zakończ", and the bar shows it: the item is drawn in the highlight colours,
// and so is "O programie" after Right. Esc or Alt again leaves the bar, unhighlighted, with the
// focus back on the control that had it and nothing run.
void MenuTest::altSelectsACommandVisibly() {
    QFETCH(QString, focused);
    QFETCH(Qt::Key, leave);
    TForm1 form;
    showActive(form);
    QWidget& control = findControl(form, focused);
    control.setFocus();
    auto& bar = findControl<QMenuBar>(form, "MainMenu1");
    const auto look = [&bar](const char* name) {
        return bar.grab(bar.actionGeometry(&menuCommand(*Form1, name))).toImage();
    };
    const QImage closeAtRest = look("Zakocz1");
    const QImage aboutAtRest = look("Oprogramie1");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
    QCOMPARE(bar.activeAction(), &menuCommand(form, "Zakocz1"));
    QVERIFY(look("Zakocz1") != closeAtRest);
    QCOMPARE(look("Oprogramie1"), aboutAtRest);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(bar.activeAction(), &menuCommand(form, "Oprogramie1"));
    QCOMPARE(look("Zakocz1"), closeAtRest);
    QVERIFY(look("Oprogramie1") != aboutAtRest);

    BoxCatcher catcher;
    QTest::keyClick(QApplication::focusWidget(), leave);
    QCOMPARE(QApplication::focusWidget(), &control);
    QCOMPARE(bar.activeAction(), nullptr);
    QCOMPARE(look("Oprogramie1"), aboutAtRest);
    QVERIFY(form.isVisible());
    QCOMPARE(catcher.boxes().size(), 0);
}

void MenuTest::focusReturnsAfterTheDescription_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("keys");  // what opens the description
    QTest::newRow("Robc, Alt, Right, Enter") << "LabeledEditRobc"
                                             << "Alt Right Enter";
    QTest::newRow("EditRg, Alt, Right, Space") << "EditRg"
                                               << "Alt Right Space";
    QTest::newRow("Robc, Alt+O") << "LabeledEditRobc"
                                 << "Alt+O";
    QTest::newRow("scroll bar, Alt, Right, Enter") << "ScrollBarWFS"
                                                   << "Alt Right Enter";
}

// Once the description's box is closed with Esc, the focus is back on the control that had it
// before the menu was entered, and the next key goes there.
void MenuTest::focusReturnsAfterTheDescription() {
    QFETCH(QString, focused);
    QFETCH(QString, keys);
    TForm1 form;
    showActive(form);
    QWidget& control = findControl(form, focused);
    control.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), &control);

    BoxCatcher catcher(BoxCatcher::Dismiss::Escape);
    const QMap<QString, QKeyCombination> named{
        {"Alt", Qt::Key_Alt}, {"Right", Qt::Key_Right}, {"Enter", Qt::Key_Return},
        {"F10", Qt::Key_F10}, {"Space", Qt::Key_Space}, {"Alt+O", Qt::ALT | Qt::Key_O},
    };
    for (const QString& key : keys.split(u' ')) {
        const QKeyCombination combination = named.value(key);
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
    }
    QCOMPARE(catcher.boxes().size(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), &control);
    // An access key's command stays highlighted for a moment after it ran, as a clicked button
    // stays down; then nothing is.
    QTRY_COMPARE(findControl<QMenuBar>(form, "MainMenu1").activeAction(), nullptr);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
