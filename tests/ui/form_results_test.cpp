// The window shows the design and follows every input.

#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "Unit1.h"
#include "radio_group.h"
#include "window_test_support.h"

class FormResultsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void opensWithTheDefaultDesign_data();
    void opensWithTheDefaultDesign();
    void everyInputRecalculates_data();
    void everyInputRecalculates();
    void scrollSweepHighlights_data();
    void scrollSweepHighlights();
    void form1IsTheLiveWindow();
};

void FormResultsTest::opensWithTheDefaultDesign_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    // WFS 1.1, Robc 50, Pnad 100, Rg = Robc, to four significant digits.
    QTest::newRow("WFS") << "LabelWFS"
                         << "1.1";
    QTest::newRow("R1 = R3") << "LabelR1R3"
                             << "77.91";
    QTest::newRow("R2") << "LabelR2"
                        << "109.1";
    QTest::newRow("PR1") << "LabelPR1"
                         << "70.43";
    QTest::newRow("PR2") << "LabelPR2"
                         << "41.57";
    QTest::newRow("PR3") << "LabelPR3"
                         << "12.22";
    QTest::newRow("attenuation in dB") << "LabelTlumdB"
                                       << "13.22";
    QTest::newRow("voltage ratio") << "LabelTlumU"
                                   << "4.583";
    QTest::newRow("power ratio") << "LabelTlumP"
                                 << "21";
    QTest::newRow("nominal voltage") << "LabelUwenom"
                                     << "70.71";
    QTest::newRow("nominal current") << "LabelIwenom"
                                     << "1.414";
    QTest::newRow("overvoltage") << "LabelUweprzep"
                                 << "74.08";
    QTest::newRow("overcurrent") << "LabelIweprzet"
                                 << "1.482";
    QTest::newRow("power, output open") << "LabelPweinf"
                                        << "99.77";
    QTest::newRow("power, output shorted") << "LabelPwe0"
                                           << "99.77";
}

void FormResultsTest::opensWithTheDefaultDesign() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    TForm1 form;
    QCOMPARE(findControl<QLabel>(form, label).text(), caption);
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

void FormResultsTest::scrollSweepHighlights_data() {
    QTest::addColumn<int>("rgItem");
    QTest::addColumn<QString>("bands");
    // Position ranges and the colours of Uwe_przep, Iwe_przet, Pwe_rozw and Pwe_zw there:
    // "-" button face, "Y" yellow, "R" red.
    QTest::newRow("Rwewn = Robc") << 1 << "11-14 ----, 15 Y---, 16-29 YY--, 30 YR--, 31-100 RR--";
    QTest::newRow("Rwewn = 0") << 0 << "11 ----, 12 ---Y, 13-14 -Y-Y, 15-100 -R-R";
    QTest::newRow("Rwewn = 500") << 2 << "11-12 ----, 13-15 Y-Y-, 16 R-Y-, 17-100 R-R-";
}

void FormResultsTest::scrollSweepHighlights() {
    QFETCH(int, rgItem);
    QFETCH(QString, bands);
    TForm1 form;
    form.show();
    findControl<RadioGroup>(form, "RadioGroupRg").button(rgItem)->click();
    auto& scrollBar = findControl<QScrollBar>(form, "ScrollBarWFS");
    scrollBar.setFocus();
    for (const QString& band : bands.split(QStringLiteral(", "))) {
        const QStringList positionsAndColours = band.split(u' ');
        const QStringList ends = positionsAndColours[0].split(u'-');
        for (int position = ends.first().toInt(); position <= ends.last().toInt(); ++position) {
            QCOMPARE(scrollBar.value(), position);
            QVERIFY2(
                resultColours(form) == positionsAndColours[1],
                qPrintable(QStringLiteral("at %1: %2").arg(position).arg(resultColours(form))));
            QTest::keyClick(&scrollBar, Qt::Key_Right);
        }
    }
    QCOMPARE(scrollBar.value(), 100);
}

QTEST_MAIN(FormResultsTest)
#include "form_results_test.moc"
