// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QStyle>

#include "tests/ui/box_catcher.h"

class TForm1;

// What every UI test needs before its first window, as the program's start-up gives it: the
// floating-point environment, the application title, the carried window font and the widgets'
// accessibility factories.
void prepareApplication();

// Shows the window and makes it the active one, as the desktop does with a new window.
void showActive(TForm1& form);

// Replaces a field's whole text in one edit, as selecting all and pasting (or deleting) does.
void replaceText(QLineEdit& field, const QString& text);

// Opens the widget's context menu as a right click on it does and returns its entries' texts
// (without their shortcuts), after triggering the entry whose text is `choose`, if any.
QStringList contextMenuTexts(QWidget& widget, const QString& choose = {});

// A control of the window by its layout name; fails the test when it is missing.
template <class Control = QWidget>
Control& findControl(const QWidget& root, const QString& name) {
    auto* control = root.findChild<Control*>(name);
    if (control == nullptr)
        qFatal("no control %s", qPrintable(name));
    return *control;
}

// The captions of the fifteen labels the recalculation writes, in writing order.
// Where a part of a scroll bar lies (its arrows, its thumb), as its style places it now.
QRect scrollBarPart(const QScrollBar& bar, QStyle::SubControl part);

QStringList resultCaptions(const TForm1& form);
// The background colours of the four highlighted labels as "-", "Y" or "R" for button face,
// yellow and red, in writing order.
QString resultColours(const TForm1& form);
