// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

// One message box as the user saw it.
struct SeenBox {
    QString title;
    QString text;  // as the box shows it, read through its own accessor
    QMessageBox::Icon icon;
    int buttonCount;
    QString okText;
    bool okIsDefault;
    QRect frame;
    QRect screen;  // available area of the screen it opened on
    int textWidth;
    int textHeight;
    int lineHeight;
    int textLeftMargin;                 // from the box's left edge to its text
    int textRightMargin;                // from the text to the box's right edge
    Qt::LayoutDirection textDirection;  // the direction its text is laid out in
    QAccessible::Role accessibleRole;
    QString accessibleName;      // the box's, for a screen reader
    QString accessibleValue;     // the box's text, for a screen reader
    QString textAccessibleName;  // what a screen reader reads on the text itself
    QString copied;              // what Ctrl+C put on the clipboard
};

// Nothing when the box's frame stood in the middle of its screen's available area, give or take the
// rounding of a scaled screen; otherwise a text naming both places, for the test's report.
QString offCentre(const SeenBox& box);

// Watches for the program's modal message boxes while a test acts on the window, writes down each
// one as it opens and dismisses it the chosen way, as a user would.
class BoxCatcher : public QObject {
  public:
    enum class Dismiss { Enter, Escape, ClickOk, CloseButton };

    explicit BoxCatcher(Dismiss how = Dismiss::Enter, int delayMilliseconds = 0);

    const QList<SeenBox>& boxes() const { return boxes_; }
    QStringList texts() const;
    void clear() { boxes_.clear(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void look();

    Dismiss how_;
    int delay_;
    QList<SeenBox> boxes_;
};
