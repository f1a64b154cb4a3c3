// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <QTextEdit>

// A box's text as the user reads it: plain, left to right, selectable with the mouse and
// copied as it reads, drawn on the box's own background like a label. A word too long for a
// line breaks between any two of its characters, without a character added to the text. A
// text taller than the room the box gives it scrolls.
class MessageText : public QTextEdit {
    Q_OBJECT

  public:
    MessageText(const QString& text, QWidget* parent);

    QString text() const { return toPlainText(); }

    // Wraps the text into lines no wider than `widest` and takes the size it then needs.
    void wrapWithin(int widest);
    // Shows only `height` of the wrapped text, with a scroll bar beside it.
    void scrollWithin(int height);
    // The size the wrapped text needs, whether shown whole or scrolled.
    QSize wrappedSize() const { return wrapped_; }

  private:
    QSize wrapped_;
};
