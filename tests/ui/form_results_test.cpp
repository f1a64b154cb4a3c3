// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window shows the design and follows every input.

#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "calc/recalculation_pass.h"
#include "tests/calc/fake_view.h"
#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"
#include "ui/controls/radio_group.h"

class FormResultsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void opensWithTheDefaultDesign();
    void everyInputRecalculates_data();
    void everyInputRecalculates();
    void scrollSweepShowsThePass();
    void everyHighlightedLabelLights_data();
    void everyHighlightedLabelLights();
    void form1IsTheLiveWindow();
};

// Which label shows which result: the default design's fifteen figures, all in one window.
void FormResultsTest::opensWithTheDefaultDesign() {
    // WFS 1.1, Robc 50, Pnad 100, Rg = Robc, to four significant digits.
    const std::pair<const char*, const char*> shown[] = {
        {"LabelWFS", "1.1"},        {"LabelR1R3", "77.91"},   {"LabelR2", "109.1"},
        {"LabelPR1", "70.43"},      {"LabelPR2", "41.57"},    {"LabelPR3", "12.22"},
        {"LabelTlumdB", "13.22"},   {"LabelTlumU", "4.583"},  {"LabelTlumP", "21"},
        {"LabelUwenom", "70.71"},   {"LabelIwenom", "1.414"}, {"LabelUweprzep", "74.08"},
        {"LabelIweprzet", "1.482"}, {"LabelPweinf", "99.77"}, {"LabelPwe0", "99.77"},
    };
    TForm1 form;
    for (const auto& [label, caption] : shown)
        QCOMPARE(findControl<QLabel>(form, label).text(), QString::fromUtf8(caption));
    QCOMPARE(resultColours(form), QStringLiteral("----"));
}

void FormResultsTest::form1IsTheLiveWindow() {
    QCOMPARE(Form1, nullptr);
    {
        TForm1 form;
        QCOMPARE(Form1, &form);
    }
    QCOMPARE(Form1, nullptr);
}

void FormResultsTest::everyInputRecalculates_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    // The input is a text for a field, a position for the scroll bar, an item for the group.
    QTest::newRow("Robc 75 scales R1") << "LabeledEditRobc"
                                       << "75"
                                       << "LabelR1R3"
                                       << "116.9";
    QTest::newRow("Pnad 200 raises Uwe_nom") << "LabeledEditPnad"
                                             << "200"
                                             << "LabelUwenom"
                                             << "100";
    QTest::newRow("WFS 2.0") << "ScrollBarWFS"
                             << "20"
                             << "LabelR1R3"
                             << "186.6";
    QTest::newRow("Rwewn = 0") << "RadioGroupRg"
                               << "0"
                               << "LabelIweprzet"
                               << "1.556";
    QTest::newRow("Rwewn = 500") << "RadioGroupRg"
                                 << "2"
                                 << "LabelPweinf"
                                 << "108";
}

void FormResultsTest::everyInputRecalculates() {
    QFETCH(QString, control);
    QFETCH(QString, input);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    TForm1 form;
    form.show();
    if (auto* field = form.findChild<QLineEdit*>(control)) {
        replaceText(*field, input);
    } else if (auto* group = form.findChild<RadioGroup*>(control)) {
        QTest::mouseClick(group->button(input.toInt()), Qt::LeftButton);
    } else {
        auto& scrollBar = findControl<QScrollBar>(form, control);
        scrollBar.setFocus();
        while (scrollBar.value() < input.toInt())
            QTest::keyClick(&scrollBar, Qt::Key_Right);
    }
    QCOMPARE(findControl<QLabel>(form, label).text(), caption);
}

// One sweep through the real window, by the keyboard, with Rwewn = Robc: at every position the
// window shows the pass's fifteen texts and colours the four worst-case values as the pass
// judged them ("-" button face, "Y" yellow, "R" red). Where the bands lie is the pass's tests'.
void FormResultsTest::scrollSweepShowsThePass() {
    TForm1 form;
    form.show();
    auto& scrollBar = findControl<QScrollBar>(form, "ScrollBarWFS");
    scrollBar.setFocus();
    for (int position = 11; position <= 100; ++position) {
        QCOMPARE(scrollBar.value(), position);
        TDaneTlumika design;
        FakeView pass;
        pass.tenths = position;
        recalculateDesign(design, pass, '.');
        QStringList captions;
        QString colours;
        for (const auto& [value, text] : pass.shown)
            captions << QString::fromStdString(text);
        for (const auto& [value, overload] : pass.overloads)
            colours += QStringLiteral("-YR").at(static_cast<int>(overload));
        QCOMPARE(resultCaptions(form), captions);
        QCOMPARE(resultColours(form), colours);
        QTest::keyClick(&scrollBar, Qt::Key_Right);
    }
    QCOMPARE(scrollBar.value(), 100);
}

// The other two items light Pwe_rozw and Pwe_zw, which the sweep above leaves alone.
void FormResultsTest::everyHighlightedLabelLights_data() {
    QTest::addColumn<int>("rgItem");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("colours");
    QTest::newRow("Rwewn = 0, yellow") << 0 << 13 << "-Y-Y";
    QTest::newRow("Rwewn = 0, red") << 0 << 15 << "-R-R";
    QTest::newRow("Rwewn = 500, yellow") << 2 << 13 << "Y-Y-";
    QTest::newRow("Rwewn = 500, red") << 2 << 17 << "R-R-";
}

void FormResultsTest::everyHighlightedLabelLights() {
    QFETCH(int, rgItem);
    QFETCH(int, position);
    QFETCH(QString, colours);
    TForm1 form;
    form.show();
    QTest::mouseClick(findControl<RadioGroup>(form, "RadioGroupRg").button(rgItem), Qt::LeftButton);
    findControl<QScrollBar>(form, "ScrollBarWFS").setValue(position);
    QCOMPARE(resultColours(form), colours);
}

QTEST_MAIN(FormResultsTest)
#include "form_results_test.moc"
