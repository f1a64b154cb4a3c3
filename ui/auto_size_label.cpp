// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/auto_size_label.h"

#include <QPainter>
#include <QStyle>

#include "ui/fitted_text.h"
#include "ui/readable_text.h"

namespace {

// Between the label's right edge and its parent's: the group frame's line and one pixel.
constexpr int kFrameMargin = 2;

}  // namespace

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void AutoSizeLabel::setCaption(const QString& caption) {
    caption_ = caption;
    fitToText();
}

void AutoSizeLabel::fitToText() {
    const FittedText fitted =
        fittedText(caption_, font(), parentWidget()->width() - x() - kFrameMargin);
    narrowedStretch_.reset();
    if (fitted.stretch != font().stretch())
        narrowedStretch_ = fitted.stretch;
    setText(fitted.text);
    // A shortened value's hint is its whole text; a caption label's own hint stays.
    if (fitted.text != caption_) {
        setToolTip(caption_);
    } else if (shortened_) {
        setToolTip(QString());
    }
    shortened_ = fitted.text != caption_;
    resize(QFontMetrics(shownFont()).size(Qt::TextSingleLine, fitted.text));
}

QFont AutoSizeLabel::shownFont() const {
    QFont shown = font();
    if (narrowedStretch_)
        shown.setStretch(*narrowedStretch_);
    return shown;
}

void AutoSizeLabel::paintEvent(QPaintEvent* event) {
    if (!narrowedStretch_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(shownFont());
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

void AutoSizeLabel::setBackground(const QColor& colour) {
    const QPalette theme = parentWidget()->palette();
    // Without a colour of its own the label paints no background: its parent's shows through,
    // whatever the style draws there (a group's frame is shaded differently from the window).
    const bool plain = colour == theme.color(QPalette::Window);
    setAutoFillBackground(!plain);
    if (plain) {
        setPalette(QPalette());  // the theme's colours again, as the parent has them
        return;
    }
    QPalette colours;
    colours.setColor(QPalette::Window, colour);
    colours.setColor(QPalette::WindowText,
                     readableTextOn(colour, theme.color(QPalette::WindowText)));
    setPalette(colours);
}
