// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include "calc/floating_point.h"
#include "layout/application_title.h"
#include "resources/carried_font.h"
#include "ui/Unit1.h"
#include "ui/accessible_roles.h"
#include "ui/layout_builder.h"

// Helps tests drive the window the way a user would, through key presses and a context-menu event
// sent to the widgets, and then read back what the widgets show. prepareApplication() has to run
// before the first window is made. The input helpers act on live widgets, while the label readers
// look their controls up by name through findControl(), which ends the program when a name is
// missing.
void prepareApplication() {
    InitFloatingPoint();
    QApplication::setApplicationDisplayName(kApplicationTitle);
    addCarriedFont();
    installAccessibleInterfaces();
}

void showActive(TForm1& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    // QVERIFY returns from this helper alone when the wait runs out; the calling test carries on
    // with its failure recorded.
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

void replaceText(QLineEdit& field, const QString& text) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(&field, Qt::Key_Delete);
    } else {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    }
}

QRect scrollBarPart(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    // QScrollBar's own initStyleOption() is protected, so the option is filled by hand from the
    // bar's current state; a field left out could misplace the thumb.
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

QStringList resultCaptions(const TForm1& form) {
    QStringList captions;
    for (const char* name : kValueLabelNames)
        captions << findControl<QLabel>(form, name).text();
    return captions;
}

QString resultColours(const TForm1& form) {
    QString colours;
    for (const char* name : {"LabelUweprzep", "LabelIweprzet", "LabelPweinf", "LabelPwe0"}) {
        const QLabel& label = findControl<QLabel>(form, name);
        const QColor colour = label.palette().color(QPalette::Window);
        // A colour outside the three known ones gives '?', so an unexpected highlight shows up in
        // a comparison.
        colours += colour == QColor(255, 255, 0)                       ? u'Y'
                   : colour == QColor(255, 0, 0)                       ? u'R'
                   : colour == label.palette().color(QPalette::Button) ? u'-'
                                                                       : u'?';
    }
    return colours;
}

QStringList contextMenuTexts(QWidget& widget, const QString& choose) {
    QStringList texts;
    QTimer menuOpen;  // fires once the menu runs; gone with the function if none opened
    menuOpen.setSingleShot(true);
    QObject::connect(&menuOpen, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            texts << action->text().section(u'\t', 0, 0);
            if (action->text() == choose)
                chosen = action;
        }
        // Triggered after the loop, so that the texts are read before the action can change the
        // menu.
        if (chosen != nullptr)
            chosen->trigger();
        // Closing the menu ends its event loop, which lets the sendEvent() below return.
        menu->close();
    });
    // Started before the event is sent, because a menu run with exec() blocks sendEvent() and its
    // loop is what fires the timer.
    menuOpen.start(0);
    const QPoint at(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
    return texts;
}
