// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/auto_size_label.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>

#include "layout/label_fit.h"
#include "ui/controls/fitted_text.h"
#include "ui/controls/readable_text.h"

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void AutoSizeLabel::setCaption(const QString& caption) {
    caption_ = caption;
    fitToText();
}

void AutoSizeLabel::fitToText() {
    const FittedText fitted =
        fittedText(caption_, font(), parentWidget()->width() - x() - kValueFrameMargin);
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
    if (narrowedStretch_) {
        QPainter painter(this);
        painter.setFont(shownFont());
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                              isEnabled(), text(), foregroundRole());
    } else {
        QLabel::paintEvent(event);
    }
    // A selection is outlined, so that an overload's highlight stays seen behind it.
    if (selected_) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void AutoSizeLabel::makeCopyable() { copyable_ = true; }

void AutoSizeLabel::select(bool selected) {
    if (selected_ != selected) {
        selected_ = selected;
        update();
    }
}

void AutoSizeLabel::copyCaption() const { QGuiApplication::clipboard()->setText(caption_); }

void AutoSizeLabel::mousePressEvent(QMouseEvent* event) {
    if (copyable_) {
        select(true);
        // Focused for Ctrl+C, though it has no focus policy: that keeps it out of the Tab chain.
        setFocus(Qt::MouseFocusReason);
    }
    QLabel::mousePressEvent(event);
}

void AutoSizeLabel::keyPressEvent(QKeyEvent* event) {
    if (copyable_ && selected_ && event->matches(QKeySequence::Copy)) {
        copyCaption();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void AutoSizeLabel::contextMenuEvent(QContextMenuEvent* event) {
    if (!copyable_) {
        QLabel::contextMenuEvent(event);
        return;
    }
    select(true);
    QMenu menu(this);
    // Qt's own words for it, in the desktop's language, as in its text fields' menus.
    QAction* copy = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, [this] { copyCaption(); });
    menu.exec(event->globalPos());
}

void AutoSizeLabel::focusOutEvent(QFocusEvent* event) {
    // The selection stays while the label's own menu is open.
    if (event->reason() != Qt::PopupFocusReason)
        select(false);
    QLabel::focusOutEvent(event);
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
