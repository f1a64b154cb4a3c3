// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls behave as the window's users expect: scroll bar steps, radio selection, focus,
// hints, size and place, accessibility and the desktop's number format.

#include <locale.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"
#include "ui/controls/auto_size_label.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/step_scroll_bar.h"
#include "ui/layout_builder.h"

namespace {

// Where a part of the scroll bar is, for a mouse to click.
QPoint centreOf(const QScrollBar& bar, QStyle::SubControl part) {
    return scrollBarPart(bar, part).center();
}

// While Robc is 0 every pass ends in one message box, so boxes count passes.
void makeEveryPassShowABox(TForm1& form, BoxCatcher& catcher) {
    replaceText(findControl<QLineEdit>(form, "LabeledEditRobc"), QStringLiteral("0"));
    QCOMPARE(catcher.boxes().size(), 1);
    catcher.clear();
}

// The controls with a hint, and nothing else.
const std::pair<const char*, const char*> kHints[] = {
    {"Label1", "Maksymalny, widziany przez nadajnik WFS"},
    {"LabeledEditRobc.EditLabel", "Znamionowa rezystancja obciążenia tłumika oraz nadajnika [ohm]"},
    {"LabeledEditPnad.EditLabel", "Znamionowa moc wyjściowa nadajnika [W]"},
    {"Label4", "Moc rezystora R1 [W]"},
    {"Label5", "Moc rezystora R2 [W]"},
    {"Label6", "Moc rezystora R3 [W]"},
    {"Label7", "Znamionowe tłumienie [dB]"},
    {"Label10", "Znamionowe tłumienie napięciowe"},
    {"Label12", "Znamionowe tłumienie mocy"},
    {"Label8", "Nominalne napięcie wejściowe [V]"},
    {"Label11", "Nominalny prąd wejściowy [A]"},
    {"Label14", "Max przepięcie na wejściu [V]"},
    {"Label16", "Max przetężenie na wejściu [A]"},
    {"Label9", "Moc wejściowa przy rozwartym wyjściu [W]"},
    {"Label15", "Moc wejściowa przy zwartym wyjściu [W]"},
    {"Panel2", "Przekroczenie wartości nominalnej"},
    {"Panel3", "Przekroczenie wartości nominalnej"},
};

}  // namespace

class FormControlsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void scrollBarSteps_data();
    void scrollBarSteps();
    void heldArrowStopsBehindABox();
    void draggingTheThumbRecalculates();
    void boxMidDragEndsTheDrag();
    void radioSelection_data();
    void radioSelection();
    void radioSelectionCleared();
    void focusWalksTheTabStops();
    void valuesCopyWhole_data();
    void valuesCopyWhole();
    void selectionKeepsTheHighlightSeen();
    void hintsWhereListed_data();
    void hintsWhereListed();
    void noOtherControlHasAHint();
    void hintShowsOverItsControl_data();
    void hintShowsOverItsControl();
    void hintWaitsForThePointerToRest();
    void recalculationCommandIsLinkedToNothing();
    void windowKeepsItsSize();
    void fieldsTakeTextsOfAnyLength_data();
    void fieldsTakeTextsOfAnyLength();
    void caretStaysSteadyInATextTooLongToShow_data() { fieldsTakeTextsOfAnyLength_data(); }
    void caretStaysSteadyInATextTooLongToShow();
    void caretFollowsTheRoomOfItsField();
    void accessibleNames_data();
    void accessibleNames();
    void valuesAndHighlightsAreAnnounced();
    void burstOfAnnouncementsKeepsEveryText();
    void scrollBarReadsAsWfs();
    void localeChangeReloadsTheSeparator();
};

void FormControlsTest::scrollBarSteps_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("passes");
    QTest::newRow("Right") << 50 << "key Right" << 51 << 1;
    QTest::newRow("Down") << 50 << "key Down" << 51 << 1;
    QTest::newRow("Left") << 50 << "key Left" << 49 << 1;
    QTest::newRow("Up") << 50 << "key Up" << 49 << 1;
    QTest::newRow("Page Down") << 50 << "key PageDown" << 51 << 1;
    QTest::newRow("Page Up") << 50 << "key PageUp" << 49 << 1;
    QTest::newRow("Home") << 50 << "key Home" << 11 << 1;
    QTest::newRow("End") << 50 << "key End" << 100 << 1;
    QTest::newRow("Left at 11") << 11 << "key Left" << 11 << 0;
    QTest::newRow("Page Up at 11") << 11 << "key PageUp" << 11 << 0;
    QTest::newRow("Home at 11") << 11 << "key Home" << 11 << 0;
    QTest::newRow("Right at 100") << 100 << "key Right" << 100 << 0;
    QTest::newRow("End at 100") << 100 << "key End" << 100 << 0;
    QTest::newRow("right arrow") << 50 << "click AddLine" << 51 << 1;
    QTest::newRow("left arrow") << 50 << "click SubLine" << 49 << 1;
    QTest::newRow("trough right of the thumb") << 50 << "click AddPage" << 51 << 1;
    QTest::newRow("trough left of the thumb") << 50 << "click SubPage" << 49 << 1;
    QTest::newRow("left arrow at 11") << 11 << "click SubLine" << 11 << 0;
    QTest::newRow("right arrow at 100") << 100 << "click AddLine" << 100 << 0;
    QTest::newRow("thumb pressed, not moved") << 50 << "click Slider" << 50 << 0;
    QTest::newRow("middle button in the trough") << 50 << "middle AddPage" << 50 << 0;
    QTest::newRow("middle button on an arrow") << 50 << "middle SubLine" << 50 << 0;
    QTest::newRow("wheel, a notch forward") << 50 << "wheel 0:120" << 49 << 1;
    QTest::newRow("wheel, a notch back") << 50 << "wheel 0:-120" << 51 << 1;
    QTest::newRow("wheel, two notches at once") << 50 << "wheel 0:-240" << 52 << 2;
    QTest::newRow("fine wheel, a notch in three") << 50 << "wheel 0:40 0:40 0:40" << 49 << 1;
    QTest::newRow("fine wheel, two thirds of a notch") << 50 << "wheel 0:40 0:40" << 50 << 0;
    QTest::newRow("fine wheel, turned back") << 50 << "wheel 0:80 0:-40 0:-80" << 51 << 1;
    QTest::newRow("wheel tilted left") << 50 << "wheel 120:0" << 49 << 1;
    QTest::newRow("wheel at 11") << 11 << "wheel 0:120" << 11 << 0;
}

void FormControlsTest::scrollBarSteps() {
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, end);
    QFETCH(int, passes);
    TForm1 form;
    form.show();
    auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    bar.setValue(start);
    BoxCatcher catcher;
    makeEveryPassShowABox(form, catcher);

    const QStringList words = action.split(u' ');
    if (words[0] == u"key") {
        bar.setFocus();
        const QMap<QString, Qt::Key> keys{
            {"Right", Qt::Key_Right}, {"Left", Qt::Key_Left},         {"Up", Qt::Key_Up},
            {"Down", Qt::Key_Down},   {"PageUp", Qt::Key_PageUp},     {"Home", Qt::Key_Home},
            {"End", Qt::Key_End},     {"PageDown", Qt::Key_PageDown},
        };
        QTest::keyClick(&bar, keys.value(words[1]));
    } else if (words[0] == u"wheel") {
        const QPoint at = bar.rect().center();
        for (const QString& turn : words.mid(1)) {
            const QPoint angle(turn.section(u':', 0, 0).toInt(), turn.section(u':', 1).toInt());
            QWheelEvent wheel(at, bar.mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&bar, &wheel);
        }
    } else {
        const QMap<QString, QStyle::SubControl> parts{
            {"AddLine", QStyle::SC_ScrollBarAddLine}, {"SubLine", QStyle::SC_ScrollBarSubLine},
            {"AddPage", QStyle::SC_ScrollBarAddPage}, {"SubPage", QStyle::SC_ScrollBarSubPage},
            {"Slider", QStyle::SC_ScrollBarSlider},
        };
        const Qt::MouseButton button = words[0] == u"middle" ? Qt::MiddleButton : Qt::LeftButton;
        QTest::mouseClick(&bar, button, {}, centreOf(bar, parts.value(words[1])));
    }
    QCOMPARE(bar.value(), end);
    QCOMPARE(catcher.boxes().size(), passes);
    QCOMPARE(findControl<QLabel>(form, "LabelWFS").text(), QString::number(end / 10.0));
}

// Holding an arrow repeats the step; the box of the first step must end the hold, or the
// repeat would run passes, and open boxes, behind the open box. The bar's repeat action says
// whether a step is still to come, without waiting for one.
void FormControlsTest::heldArrowStopsBehindABox() {
    TForm1 form;
    form.show();
    auto& bar = findControl<StepScrollBar>(form, "ScrollBarWFS");
    bar.setValue(50);
    BoxCatcher catcher;
    makeEveryPassShowABox(form, catcher);
    QTest::mousePress(&bar, Qt::LeftButton, {}, centreOf(bar, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(catcher.boxes().size(), 1);
    QVERIFY(!bar.isRepeating());
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, centreOf(bar, QStyle::SC_ScrollBarAddLine));
    QCOMPARE(bar.value(), 51);
}

// Dragging the thumb runs a pass at every position it passes through, as it passes, and none
// while a move stays within one position. A pass rewrites every caption, so a caption
// cleared before each move shows whether one ran.
void FormControlsTest::draggingTheThumbRecalculates() {
    TForm1 form;
    showActive(form);
    auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    auto& r1 = findControl<QLabel>(form, "LabelR1R3");
    const auto& wfs = findControl<QLabel>(form, "LabelWFS");
    QPoint pointer = centreOf(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(&bar, Qt::LeftButton, {}, pointer);
    int positionsCrossed = 0;
    for (int pixel = 0; pixel < 24; ++pixel) {
        const int before = bar.value();
        r1.clear();
        pointer.rx() += 1;
        QTest::mouseMove(&bar, pointer);
        const bool crossed = bar.value() != before;
        QCOMPARE(!r1.text().isEmpty(), crossed);
        QCOMPARE(wfs.text(), QString::number(bar.value() / 10.0));
        positionsCrossed += crossed ? 1 : 0;
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, pointer);
    QVERIFY2(positionsCrossed >= 5, "the thumb followed the pointer");
}

// A box that opens mid-drag ends the drag: when it is closed, the pointer moving on with the
// button still down moves nothing and opens no second box.
void FormControlsTest::boxMidDragEndsTheDrag() {
    TForm1 form;
    showActive(form);
    auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    BoxCatcher catcher;
    makeEveryPassShowABox(form, catcher);
    showActive(form);  // again, after the box, as the desktop would
    QPoint pointer = centreOf(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(&bar, Qt::LeftButton, {}, pointer);
    while (catcher.boxes().isEmpty() && pointer.x() < bar.width()) {
        pointer.rx() += 1;
        QTest::mouseMove(&bar, pointer);
    }
    QCOMPARE(catcher.boxes().size(), 1);
    const int atTheBox = bar.value();
    QVERIFY(atTheBox > 11);
    for (int pixel = 0; pixel < 20; ++pixel) {
        pointer.rx() += 1;
        QTest::mouseMove(&bar, pointer);
    }
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, pointer);
    QCOMPARE(bar.value(), atTheBox);
    QCOMPARE(catcher.boxes().size(), 1);
}

void FormControlsTest::radioSelection_data() {
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("passes");
    // The layout selects "Rwewn = Robc"; -1 stands for the Down key on it.
    QTest::newRow("the selected item again") << 1 << 1 << 0;
    QTest::newRow("Rwewn = 0") << 0 << 0 << 1;
    QTest::newRow("Rwewn =") << 2 << 2 << 1;
    QTest::newRow("Down key") << -1 << 2 << 1;
}

void FormControlsTest::radioSelection() {
    QFETCH(int, clicked);
    QFETCH(int, selected);
    QFETCH(int, passes);
    TForm1 form;
    showActive(form);
    auto& group = findControl<RadioGroup>(form, "RadioGroupRg");
    BoxCatcher catcher;
    makeEveryPassShowABox(form, catcher);
    if (clicked >= 0) {
        QTest::mouseClick(group.button(clicked), Qt::LeftButton);
    } else {
        showActive(form);  // again, after the box, as the desktop would
        group.button(1)->setFocus();
        QTest::keyClick(group.button(1), Qt::Key_Down);
    }
    QCOMPARE(group.itemIndex(), selected);
    QCOMPARE(catcher.boxes().size(), passes);
}

// Item -1 selects nothing and runs no pass; a pass then keeps the Rg it had.
void FormControlsTest::radioSelectionCleared() {
    TForm1 form;
    form.show();
    auto& group = findControl<RadioGroup>(form, "RadioGroupRg");
    group.button(0)->click();  // Rg = 0
    const QString withRgZero = findControl<QLabel>(form, "LabelIweprzet").text();
    QSignalSpy selected(&group, &RadioGroup::itemSelected);
    group.setItemIndex(-1);
    QCOMPARE(group.itemIndex(), -1);
    for (int index = 0; index < group.count(); ++index)
        QVERIFY(!group.button(index)->isChecked());
    QCOMPARE(selected.size(), 0);
    replaceText(findControl<QLineEdit>(form, "EditRg"), QStringLiteral("50"));
    QCOMPARE(findControl<QLabel>(form, "LabelIweprzet").text(), withRgZero);
    group.setItemIndex(2);
    QCOMPARE(group.itemIndex(), 2);
    QCOMPARE(selected.size(), 1);
}

void FormControlsTest::focusWalksTheTabStops() {
    TForm1 form;
    showActive(form);
    const QStringList forward{"LabeledEditRobc", "LabeledEditPnad", "RadioGroupRg.Items[1]",
                              "EditRg", "ScrollBarWFS"};
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ScrollBarWFS"));
    for (const QString& next : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    for (auto previous = forward.crbegin() + 1; previous != forward.crend(); ++previous) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), *previous);
    }
    // Only the selected radio button is a tab stop.
    findControl<RadioGroup>(form, "RadioGroupRg").button(2)->click();
    findControl<QLineEdit>(form, "LabeledEditPnad").setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioGroupRg.Items[2]"));
}

void FormControlsTest::valuesCopyWhole_data() {
    QTest::addColumn<bool>("byMenu");  // else a click and Ctrl+C
    QTest::addColumn<bool>("narrowRoom");
    QTest::newRow("R1, Ctrl+C") << false << false;
    QTest::newRow("R1, menu") << true << false;
    QTest::newRow("shortened to fit, Ctrl+C") << false << true;
    QTest::newRow("shortened to fit, menu") << true << true;
}

// A value copies its whole caption, also where it shows less of it; the menu's entry is Qt's
// own "Copy". Clicking a value does not put it in the Tab chain (see focusWalksTheTabStops).
void FormControlsTest::valuesCopyWhole() {
    QFETCH(bool, byMenu);
    QFETCH(bool, narrowRoom);
    TForm1 form;
    QWidget room;
    AutoSizeLabel* value = nullptr;
    if (narrowRoom) {
        room.resize(30, 20);
        value = new AutoSizeLabel(&room);
        value->makeCopyable();
        value->setCaption(QStringLiteral("1,558E-300"));
        QVERIFY(value->text() != value->caption());
        room.show();
        QApplication::setActiveWindow(&room);
        QVERIFY(QTest::qWaitForWindowActive(&room));
    } else {
        showActive(form);
        value = &findControl<AutoSizeLabel>(form, kValueLabelNames[0]);
    }
    QApplication::clipboard()->setText(QStringLiteral("before"));
    if (byMenu) {
        QCOMPARE(contextMenuTexts(*value, QStringLiteral("&Copy")), QStringList{"&Copy"});
    } else {
        QTest::mouseClick(value, Qt::LeftButton);
        QVERIFY(value->hasFocus());
        QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
    }
    QVERIFY(!value->caption().isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), value->caption());
}

// A selected value is outlined in the selection colour; its overload's yellow stays behind it.
void FormControlsTest::selectionKeepsTheHighlightSeen() {
    const QColor yellow(Qt::yellow);
    QWidget room;
    room.resize(200, 40);
    auto* value = new AutoSizeLabel(&room);
    value->makeCopyable();
    value->setCaption(QStringLiteral("1,558"));
    value->setBackground(yellow);
    room.show();
    QApplication::setActiveWindow(&room);
    QVERIFY(QTest::qWaitForWindowActive(&room));
    const auto yellowPixelsOf = [&](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == yellow ? 1 : 0;
        }
        return count;
    };
    const int unselected = yellowPixelsOf(value->grab().toImage());
    QTest::mouseClick(value, Qt::LeftButton);
    QVERIFY(value->isSelected());

    // Only the outline, along the label's edge, covers any of the yellow.
    const QImage shown = value->grab().toImage();
    const int edge = 2 * (shown.width() + shown.height());
    QVERIFY2(yellowPixelsOf(shown) >= unselected - edge,
             qPrintable(QStringLiteral("%1 yellow pixels, %2 unselected")
                            .arg(yellowPixelsOf(shown))
                            .arg(unselected)));
    const QColor selection = value->palette().color(QPalette::Highlight);
    QCOMPARE(shown.pixelColor(0, shown.height() / 2), selection);
    QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() / 2), selection);
}

void FormControlsTest::hintsWhereListed_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    for (const auto& [control, hint] : kHints)
        QTest::newRow(control) << control << hint;
}

// Timed 500 ms to show and 2500 ms to stay.
void FormControlsTest::hintsWhereListed() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    TForm1 form;
    const QWidget& widget = findControl(form, control);
    QCOMPARE(widget.toolTip(), hint);
    QCOMPARE(widget.toolTipDuration(), 2500);
    QCOMPARE(widget.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &widget), 500);
}

void FormControlsTest::noOtherControlHasAHint() {
    TForm1 form;
    QStringList withHints;
    for (const QWidget* any : form.findChildren<QWidget*>()) {
        if (!any->toolTip().isEmpty())
            withHints << any->objectName();
    }
    QStringList listed;
    for (const auto& [control, hint] : kHints)
        listed << control;
    withHints.sort();
    listed.sort();
    QCOMPARE(withHints, listed);
}

void FormControlsTest::hintShowsOverItsControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("caption label") << "Label1"
                                   << "Maksymalny, widziany przez nadajnik WFS";
    QTest::newRow("field's caption label") << "LabeledEditPnad.EditLabel"
                                           << "Znamionowa moc wyjściowa nadajnika [W]";
    QTest::newRow("the field itself") << "LabeledEditPnad"
                                      << "";
    QTest::newRow("value label") << "LabelUweprzep"
                                 << "";
    QTest::newRow("LabelWFS") << "LabelWFS"
                              << "";
}

// The desktop asks the control under the resting pointer for its hint; a control without one
// passes the question to its parent. Asked directly, so that no test waits for the rest.
void FormControlsTest::hintShowsOverItsControl() {
    QFETCH(QString, control);
    QFETCH(QString, hint);
    TForm1 form;
    showActive(form);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    const QWidget& widget = findControl(form, control);
    const QPoint centre = widget.mapTo(&form, widget.rect().center());
    QWidget* under = form.childAt(centre);
    QVERIFY(under != nullptr);
    QHelpEvent rest(QEvent::ToolTip, under->mapFrom(&form, centre), form.mapToGlobal(centre));
    QApplication::sendEvent(under, &rest);
    QCOMPARE(QToolTip::isVisible(), !hint.isEmpty());
    if (!hint.isEmpty())
        QCOMPARE(QToolTip::text(), hint);
    QToolTip::hideText();
}

// The real pointer: no hint before the 500 ms rest, and then the hint. Only lower bounds on the
// time, so a loaded machine cannot fail it.
void FormControlsTest::hintWaitsForThePointerToRest() {
    TForm1 form;
    showActive(form);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QWidget& label = findControl(form, "Label1");
    QElapsedTimer resting;
    QTest::mouseMove(&label, label.rect().center());
    resting.start();
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 30000);
    QVERIFY(resting.elapsed() >= 450);
    QCOMPARE(QToolTip::text(), QStringLiteral("Maksymalny, widziany przez nadajnik WFS"));
    QToolTip::hideText();
}

void FormControlsTest::recalculationCommandIsLinkedToNothing() {
    TForm1 form;
    auto* command = form.findChild<QAction*>(QStringLiteral("ObliczTlumik"));
    QVERIFY(command != nullptr);
    QCOMPARE(command->text(), QStringLiteral("ObliczTlumik"));
    QCOMPARE(command->parent()->objectName(), QStringLiteral("ActionList1"));
    QVERIFY(command->shortcuts().isEmpty());
    QVERIFY(command->associatedObjects().isEmpty());

    // Triggered all the same, it runs the pass: a text set behind the window's back shows.
    auto& robc = findControl<QLineEdit>(form, "LabeledEditRobc");
    const QSignalBlocker quiet(robc);
    robc.setText(QStringLiteral("75"));
    command->trigger();
    QCOMPARE(findControl<QLabel>(form, "LabelR1R3").text(), QStringLiteral("116.9"));
}

void FormControlsTest::windowKeepsItsSize() {
    TForm1 form;
    form.show();
    const QSize size = form.size();
    form.resize(size + QSize(200, 100));
    QCOMPARE(form.size(), size);
    form.showMaximized();
    QCOMPARE(form.size(), size);
    QCOMPARE(form.minimumSize(), form.maximumSize());
}

void FormControlsTest::fieldsTakeTextsOfAnyLength_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("rgItem");
    QTest::newRow("Robc") << "LabeledEditRobc" << 1;
    QTest::newRow("Pnad") << "LabeledEditPnad" << 1;
    QTest::newRow("Rg") << "EditRg" << 2;
}

// 40,000 spaces before "5" read as 5: nothing of the pasted text is cut off.
void FormControlsTest::fieldsTakeTextsOfAnyLength() {
    QFETCH(QString, field);
    QFETCH(int, rgItem);
    TForm1 form;
    form.show();
    BoxCatcher catcher;
    findControl<RadioGroup>(form, "RadioGroupRg").button(rgItem)->click();
    auto& edit = findControl<QLineEdit>(form, field);
    replaceText(edit, QStringLiteral("5"));
    const QStringList withFive = resultCaptions(form);

    replaceText(edit, QString(40000, u' ') + u'5');
    QCOMPARE(edit.text().size(), 40001);
    QCOMPARE(catcher.texts(), QStringList());
    QCOMPARE(resultCaptions(form), withFive);
}

namespace {

// Counts the times a widget is painted: a blinking caret repaints its field at every blink.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Whether the field shows a caret: a column of the text's colour one text line high, within
// the rectangle QLineEdit gives for the caret. No digit reaches from the top of the line to the
// bottom.
bool showsACaret(QLineEdit& field) {
    const QImage picture = field.grab().toImage();
    const QRect around = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QColor ink = field.palette().color(QPalette::Text);
    const int lineHeight = field.fontMetrics().height();
    for (int x = around.left(); x <= around.right(); ++x) {
        bool inked = true;
        for (int y = around.top(); inked && y < around.top() + lineHeight; ++y)
            inked = picture.pixelColor(x, y) == ink;
        if (inked)
            return true;
    }
    return false;
}

// Whether the caret blinks: a few blinks at the short blink time the test gives the desktop.
bool blinks(QLineEdit& field) {
    PaintCounter counter(field);
    return QTest::qWaitFor([&] { return counter.paints >= 3; }, 5000);
}

}  // namespace

// The caret blinks at the desktop's rate in a text the field can show, and stays steady in one
// longer than it can ever show (a paste of 100,000 digits), as long as that text has the focus.
// The blink time stays the desktop's throughout: a change of it on the desktop (made here through
// the application's setting, the one public way a test has to change it) is followed during and
// after a long text.
void FormControlsTest::caretStaysSteadyInATextTooLongToShow() {
    QFETCH(QString, field);
    const int desktopBlinkTime = QApplication::cursorFlashTime();
    const auto restoreDesktop =
        qScopeGuard([&] { QApplication::setCursorFlashTime(desktopBlinkTime); });
    QApplication::setCursorFlashTime(40);
    const QString longText = QString(100000, u'0') + QStringLiteral("50");
    BoxCatcher catcher;
    {
        TForm1 form;
        showActive(form);
        auto& edit = findControl<QLineEdit>(form, field);
        auto& other =
            findControl<QLineEdit>(form, field == u"EditRg" ? "LabeledEditRobc" : "EditRg");
        edit.setFocus();
        QTRY_VERIFY(edit.hasFocus());
        QVERIFY(blinks(edit));

        edit.setText(longText);
        QVERIFY(showsACaret(edit));
        QCOMPARE(QApplication::cursorFlashTime(), 40);
        QApplication::setCursorFlashTime(60);  // the desktop's setting changes meanwhile
        other.setFocus();                      // the caret goes to a short text, and blinks
        QTRY_VERIFY(other.hasFocus());
        QCOMPARE(QApplication::cursorFlashTime(), 60);
        QVERIFY(blinks(other));
        edit.setFocus();  // and back
        QTRY_VERIFY(edit.hasFocus());
        QVERIFY(showsACaret(edit));
        edit.setText(QStringLiteral("50"));
        QVERIFY(blinks(edit));
        edit.setText(longText);
        QVERIFY(showsACaret(edit));
    }
    // A window closed with the long text in the focus leaves the desktop's blink as it was.
    QCOMPARE(QApplication::cursorFlashTime(), 60);
    QCOMPARE(catcher.texts(), QStringList());
}

// A text that fits once the field is wider blinks again; one that no longer fits, in a field
// made narrower (the window re-fitted to a smaller screen), stops.
void FormControlsTest::caretFollowsTheRoomOfItsField() {
    const int desktopBlinkTime = QApplication::cursorFlashTime();
    const auto restoreDesktop =
        qScopeGuard([&] { QApplication::setCursorFlashTime(desktopBlinkTime); });
    QApplication::setCursorFlashTime(40);
    TForm1 form;
    showActive(form);
    auto& edit = findControl<QLineEdit>(form, "LabeledEditRobc");
    const int width = edit.width();
    edit.setFocus();
    QTRY_VERIFY(edit.hasFocus());
    edit.setText(QString(width + 10, u'5'));
    QVERIFY(showsACaret(edit));

    edit.resize(width + 20, edit.height());
    QVERIFY(blinks(edit));
    edit.resize(width, edit.height());
    QVERIFY(showsACaret(edit));
    QCOMPARE(QApplication::cursorFlashTime(), 40);
}

void FormControlsTest::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // A value label says its caption and the value as shown.
    QTest::newRow("LabelWFS") << "LabelWFS"
                              << "WFSmax 1.1";
    QTest::newRow("scroll bar") << "ScrollBarWFS"
                                << "WFSmax";
    QTest::newRow("Robc field") << "LabeledEditRobc"
                                << "Robc [ohm]";
    QTest::newRow("Pnad field") << "LabeledEditPnad"
                                << "Pnad [W]";
    QTest::newRow("Rg field") << "EditRg"
                              << "Rwewn =";
    QTest::newRow("radio group") << "RadioGroupRg"
                                 << "Rwewn nadajnika [ohm]";
    QTest::newRow("R1 = R3") << "LabelR1R3"
                             << "R1 = R3 [ohm]: 77.91";
    QTest::newRow("Ap") << "LabelTlumP"
                        << "Ap: 21";
    QTest::newRow("Uwe_przep") << "LabelUweprzep"
                               << "Uwe_przep [V]: 74.08";
    QTest::newRow("Pwe_zw") << "LabelPwe0"
                            << "Pwe_zw [W]: 99.77";
    QTest::newRow("yellow square") << "Panel2"
                                   << "żółty = przekr. o ponad 20%";
    QTest::newRow("red square") << "Panel3"
                                << "czerwony = przekr. o ponad 50%";
    QTest::newRow("schematic") << "Image1"
                               << "Schemat tłumika Pi: wejście We, R1 do masy, R2 szeregowo, "
                                  "R3 do masy, wyjście Wy";
}

void FormControlsTest::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    TForm1 form;
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(&findControl(form, control));
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// The name follows the value; a highlighted value also says how far it is above nominal.
void FormControlsTest::valuesAndHighlightsAreAnnounced() {
    TForm1 form;
    form.show();
    auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    bar.setValue(15);  // Uwe_przep just above 20 %, Iwe_przet just below
    auto text = [&](const char* label, QAccessible::Text which) {
        return QAccessible::queryAccessibleInterface(&findControl(form, label))->text(which);
    };
    QCOMPARE(text("LabelWFS", QAccessible::Name), QStringLiteral("WFSmax 1.5"));
    QCOMPARE(text("LabelUweprzep", QAccessible::Name),
             "Uwe_przep [V]: " + findControl<QLabel>(form, "LabelUweprzep").text());
    QCOMPARE(text("LabelUweprzep", QAccessible::Description),
             QStringLiteral("przekr. o ponad 20%"));
    QCOMPARE(text("LabelIweprzet", QAccessible::Description), QStringLiteral("w normie"));
    QCOMPARE(text("LabelR2", QAccessible::Description), QString());
}

namespace {

// The texts of the window's notifications, as a screen reader reads them (the labels inside
// each), in the order they were made.
QStringList notificationTexts(const TForm1& form) {
    QStringList texts;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible == nullptr || accessible->role() != QAccessible::Notification)
            continue;
        QStringList labels;
        for (int index = 0; index < accessible->childCount(); ++index)
            labels << accessible->child(index)->text(QAccessible::Name);
        texts << labels.join(QStringLiteral(" | "));
    }
    return texts;
}

}  // namespace

// Five quick steps of the scroll bar: a screen reader that reads the notifications only after
// the last finds each with its own text. At 1.5 Uwe_przep rises above 20 % (see
// valuesAndHighlightsAreAnnounced), at 1.6 Iwe_przet.
void FormControlsTest::burstOfAnnouncementsKeepsEveryText() {
    TForm1 form;
    form.show();
    QCOMPARE(notificationTexts(form), QStringList());  // opening the window says nothing
    auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    for (int step = 12; step <= 16; ++step)
        bar.setValue(step);
    const QStringList texts = notificationTexts(form);
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[0], QStringLiteral("Uwe_przep [V]: przekr. o ponad 20%"));
    QVERIFY2(texts[1].startsWith(QStringLiteral("Iwe_przet [A]: ")), qPrintable(texts[1]));
}

// The scroll bar reads as the WFS the window shows, and setting it sets the WFS.
void FormControlsTest::scrollBarReadsAsWfs() {
    TForm1 form;
    form.show();
    auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    QAccessibleValueInterface* value = accessible->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->minimumValue().toDouble(), 1.1);
    QCOMPARE(value->maximumValue().toDouble(), 10.0);
    QCOMPARE(value->minimumStepSize().toDouble(), 0.1);
    const std::pair<int, const char*> shown[] = {{11, "1.1"}, {30, "3"}, {57, "5.7"}, {100, "10"}};
    for (const auto& [position, wfs] : shown) {
        bar.setValue(position);
        QCOMPARE(value->currentValue().toDouble(), position / 10.0);
        QCOMPARE(accessible->text(QAccessible::Value), QString::fromUtf8(wfs));
        QCOMPARE(findControl<QLabel>(form, "LabelWFS").text(), QString::fromUtf8(wfs));
    }
    value->setCurrentValue(2.5);
    QCOMPARE(bar.value(), 25);
    QCOMPARE(findControl<QLabel>(form, "LabelWFS").text(), QStringLiteral("2.5"));
}

// The desktop announces a new number format; the next pass and the scroll bar write with its
// separator.
void FormControlsTest::localeChangeReloadsTheSeparator() {
#if defined(_WIN32)
    QSKIP("Windows takes the separator from the user's locale, not LC_ALL: separator_reload_test");
#else
    if (locale_t polish = newlocale(LC_ALL_MASK, "pl_PL.UTF-8", nullptr)) {
        freelocale(polish);
    } else {
        QFAIL(
            "the locale pl_PL.UTF-8 is not installed: generate it with locale-gen, as "
            "scripts/setup.sh does");
    }
#endif
    TForm1 form;
    form.show();
    auto& bar = findControl<QScrollBar>(form, "ScrollBarWFS");
    const QByteArray locale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "pl_PL.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    bar.setValue(12);
    QCOMPARE(findControl<QLabel>(form, "LabelWFS").text(), QStringLiteral("1,2"));
    QCOMPARE(findControl<QLabel>(form, "LabelIwenom").text(), QStringLiteral("1,414"));
    // A screen reader hears the WFS as the window writes it.
    QCOMPARE(QAccessible::queryAccessibleInterface(&bar)->text(QAccessible::Value),
             QStringLiteral("1,2"));

    qputenv("LC_ALL", locale);
    QCoreApplication::sendEvent(qApp, &change);
    bar.setValue(13);
    QCOMPARE(findControl<QLabel>(form, "LabelWFS").text(), QStringLiteral("1.3"));
}

QTEST_MAIN(FormControlsTest)
#include "form_controls_test.moc"
