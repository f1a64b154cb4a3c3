// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/message_text.h"

#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

MessageText::MessageText(const QString& text, QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("MessageText"));
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A label's look: the box's background and text colour, no margin of its own.
    viewport()->setAutoFillBackground(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
    document()->setDocumentMargin(0);
    // Selectable as the style selects a message box's text; clicked, it takes the focus that
    // the copy of a selection needs, but Tab passes it by.
    setTextInteractionFlags(static_cast<Qt::TextInteractionFlags>(
        style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    setFocusPolicy(Qt::ClickFocus);
    // Every message is written left to right. Left alone, the document would take its
    // direction from the first strong letter, even one inside a quoted text's isolate.
    setLayoutDirection(Qt::LeftToRight);
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
    setPlainText(text);
}

void MessageText::wrapWithin(int widest) {
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(widest);
    // Wrapped again at the width its longest line takes, which keeps every line as it was.
    setLineWrapColumnOrWidth(static_cast<int>(std::ceil(document()->idealWidth())));
    wrapped_ =
        QSize(lineWrapColumnOrWidth(), static_cast<int>(std::ceil(document()->size().height())));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(0, 0, 0, 0);
    setFixedSize(wrapped_);
}

void MessageText::scrollWithin(int height) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text keeps the width it was wrapped to; the scroll bar comes beside it, a letter's
    // width away.
    const int gap = fontMetrics().averageCharWidth();
    setViewportMargins(0, 0, gap, 0);
    setFixedSize(wrapped_.width() + gap + verticalScrollBar()->sizeHint().width(), height);
}
