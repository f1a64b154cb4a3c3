// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A bad input shows one box with the exact words, and the window is left as the pass left it.

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"
#include "ui/controls/radio_group.h"

class FormMessagesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void badInputShowsOneBox_data();
    void badInputShowsOneBox();
    void typedRgIsReadOnlyWhenSelected();
    void everyChangeReportsAnInvalidInputAgain();
    void pastedDigitsWrapWithNothingAdded();
};

void FormMessagesTest::badInputShowsOneBox_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("rgItem");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isError");
    QTest::addColumn<QString>("message");

    // Each field's validation box and conversion error once, and each kind of error box once;
    // the other readings and limits are the calc tables'.
    const QString notANumber = QStringLiteral("'%1' is not a valid floating point value.");
    const QString overflow = QStringLiteral("Floating point overflow.");
    QTest::newRow("Robc 0") << "LabeledEditRobc" << 1 << "0" << false << "Musi być Robc > 0";
    QTest::newRow("Robc 1e400") << "LabeledEditRobc" << 1 << "1e400" << true << overflow;
    QTest::newRow("Robc empty") << "LabeledEditRobc" << 1 << "" << true << notANumber.arg("");
    QTest::newRow("Robc abc") << "LabeledEditRobc" << 1 << "abc" << true << notANumber.arg("abc");
    QTest::newRow("Robc holding a NUL") << "LabeledEditRobc" << 1 << QStringLiteral("8\u00001")
                                        << true << notANumber.arg("8<U+0000>1");
    QTest::newRow("Robc markup stays text")
        << "LabeledEditRobc" << 1 << "<b>5</b>" << true << notANumber.arg("<b>5</b>");
    QTest::newRow("Pnad 0") << "LabeledEditPnad" << 1 << "0" << false << "Musi być Pnad > 0";
    QTest::newRow("Pnad moc") << "LabeledEditPnad" << 1 << "moc" << true << notANumber.arg("moc");
    QTest::newRow("Rg -1") << "EditRg" << 2 << "-1" << false << "Musi być Rg >= 0";
    QTest::newRow("Rg ąę") << "EditRg" << 2 << "ąę" << true << notANumber.arg("ąę");
}

// The box, then one scroll step while the input is still bad: the box again, LabelWFS follows
// the scroll bar and everything else keeps what the last complete pass wrote.
void FormMessagesTest::badInputShowsOneBox() {
    QFETCH(QString, field);
    QFETCH(int, rgItem);
    QFETCH(QString, text);
    QFETCH(bool, isError);
    QFETCH(QString, message);
    TForm1 form;
    form.show();
    findControl<RadioGroup>(form, "RadioGroupRg").button(rgItem)->click();
    const QStringList before = resultCaptions(form);
    const QString coloursBefore = resultColours(form);

    BoxCatcher catcher;
    replaceText(findControl<QLineEdit>(form, field), text);
    auto& scrollBar = findControl<QScrollBar>(form, "ScrollBarWFS");
    scrollBar.setFocus();
    QTest::keyClick(&scrollBar, Qt::Key_Right);

    QCOMPARE(catcher.texts(), QStringList({message, message}));
    for (const SeenBox& box : catcher.boxes()) {
        QCOMPARE(box.title, QStringLiteral("Ferrowid"));
        QCOMPARE(box.icon, isError ? QMessageBox::Critical : QMessageBox::NoIcon);
        QCOMPARE(box.buttonCount, 1);
        QVERIFY(box.okIsDefault);
    }
    QStringList expected = before;
    expected[0] = QStringLiteral("1.2");
    QCOMPARE(resultCaptions(form), expected);
    QCOMPARE(resultColours(form), coloursBefore);
    QVERIFY(form.isVisible());

    // A good text again: the next pass completes.
    catcher.clear();
    replaceText(findControl<QLineEdit>(form, field), field == u"LabeledEditPnad" ? "100" : "50");
    QCOMPARE(catcher.boxes().size(), 0);
    QCOMPARE(findControl<QLabel>(form, "LabelWFS").text(), QStringLiteral("1.2"));
}

void FormMessagesTest::typedRgIsReadOnlyWhenSelected() {
    TForm1 form;
    form.show();
    BoxCatcher catcher;
    auto& group = findControl<RadioGroup>(form, "RadioGroupRg");
    replaceText(findControl<QLineEdit>(form, "EditRg"), QStringLiteral("x"));
    QTest::mouseClick(group.button(0), Qt::LeftButton);
    QCOMPARE(catcher.boxes().size(), 0);
    QTest::mouseClick(group.button(2), Qt::LeftButton);
    QCOMPARE(catcher.texts(),
             QStringList(QStringLiteral("'x' is not a valid floating point value.")));
}

// Robc stays 0 while the user works the other controls: each change is one pass, one box.
void FormMessagesTest::everyChangeReportsAnInvalidInputAgain() {
    TForm1 form;
    form.show();
    BoxCatcher catcher;
    replaceText(findControl<QLineEdit>(form, "LabeledEditRobc"), QStringLiteral("0"));
    auto& rg = findControl<QLineEdit>(form, "EditRg");
    rg.setFocus();
    QTest::keyClicks(&rg, QStringLiteral("12"));
    QTest::mouseClick(findControl<RadioGroup>(form, "RadioGroupRg").button(0), Qt::LeftButton);
    QCOMPARE(catcher.texts(), QStringList(4, QStringLiteral("Musi być Robc > 0")));
}

// Tried as a new user would: 8,000 digits pasted into Robc. The box quotes their ends, broken
// anywhere across its lines, with no character added to what the box, a screen reader and a
// copy read, and lies on the screen.
void FormMessagesTest::pastedDigitsWrapWithNothingAdded() {
    TForm1 form;
    form.show();
    QString pasted = QStringLiteral("332E0");
    while (pasted.size() < 8000)
        pasted += QChar(static_cast<char16_t>(u'0' + pasted.size() % 10));
    BoxCatcher catcher;
    replaceText(findControl<QLineEdit>(form, "LabeledEditRobc"), pasted);

    QCOMPARE(catcher.boxes().size(), 1);
    const SeenBox& box = catcher.boxes().first();
    QCOMPARE(box.text, "'" + pasted.left(100) + u'…' + pasted.right(100) +
                           "' is not a valid floating point value.");
    QCOMPARE(box.accessibleValue, box.text);
    QCOMPARE(box.textAccessibleName, box.text);
    QVERIFY(box.copied.contains(box.text));
    QVERIFY2(box.screen.contains(box.frame), qPrintable(offCentre(box)));
    QVERIFY2(box.textWidth <= box.screen.width() / 2, qPrintable(QString::number(box.textWidth)));
    QVERIFY2(box.textHeight >= 3 * box.lineHeight, "the digits run over several lines");
}

QTEST_MAIN(FormMessagesTest)
#include "form_messages_test.moc"
