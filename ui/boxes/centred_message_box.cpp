// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/centred_message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "platform/frame_centring.h"
#include "platform/window_frame.h"

namespace {

// A text longer than twice this many characters, or with more than twice this many line
// breaks, is shown as its beginning and its end: some twenty lines at most at the width the
// box wraps to, well inside a small screen.
constexpr qsizetype kKeptCharacters = 600;
constexpr qsizetype kKeptLineBreaks = 8;
// A word longer than this would not fit a line of the box (no word of the program's own texts
// is that long): it may break after any of its characters.
constexpr qsizetype kLongestWord = 60;
constexpr char16_t kBreakOpportunity = u'\u200B';  // zero width space

// Room for the title bar's icon and its three buttons besides the title, in lines of text.
constexpr int kTitleBarButtonRoom = 7;

QString withLongWordsBreakable(const QString& text) {
    QString shown;
    qsizetype wordStart = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !text[at].isSpace())
            continue;
        const QString word = text.mid(wordStart, at - wordStart);
        if (word.size() > kLongestWord) {
            // Between characters as the reader counts them, never inside a letter with its
            // marks or inside a surrogate pair.
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            for (qsizetype to = characters.toNextBoundary(); to > 0;
                 to = characters.toNextBoundary()) {
                shown += QStringView(word).mid(from, to - from);
                if (to < word.size())
                    shown += kBreakOpportunity;
                from = to;
            }
        } else {
            shown += word;
        }
        if (at < text.size())
            shown += text[at];
        wordStart = at + 1;
    }
    return shown;
}

QString firstLines(const QString& text) {
    const QString kept = text.left(kKeptCharacters);
    qsizetype breakAt = -1;
    for (qsizetype seen = 0; seen < kKeptLineBreaks; ++seen) {
        breakAt = kept.indexOf(u'\n', breakAt + 1);
        if (breakAt < 0)
            return kept;
    }
    return kept.left(breakAt);
}

QString lastLines(const QString& text) {
    const QString kept = text.right(kKeptCharacters);
    qsizetype breakAt = kept.size();
    for (qsizetype seen = 0; seen < kKeptLineBreaks; ++seen) {
        breakAt = breakAt > 0 ? kept.lastIndexOf(u'\n', breakAt - 1) : -1;
        if (breakAt < 0)
            return kept;
    }
    return kept.mid(breakAt + 1);
}

QRect availableArea(const QWidget& box) {
    const QScreen* onScreen =
        box.parentWidget() != nullptr ? box.parentWidget()->screen() : box.screen();
    return onScreen->availableGeometry();
}

// The text as the box shows it: whole when it fits a screen, else its beginning and its end
// around "…", so that it still says which text it is about; a word too long for a line wraps
// anywhere.
QString shownInBox(const QString& text) {
    const QString first = firstLines(text);
    const QString last = lastLines(text);
    if (first.size() + last.size() >= text.size())
        return withLongWordsBreakable(text);
    return withLongWordsBreakable(first + u'…' + last);
}

// The label lays a selectable text out in a document whose direction, left alone, follows the
// text's first letter even where that stands inside an isolate: a message that begins by
// quoting a right-to-left text would read right to left. Every message is written left to
// right. A label that is not selectable draws its text in its own direction, left to right.
void keepLeftToRight(QMessageBox& box) {
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* document = label != nullptr ? label->findChild<QTextDocument*>() : nullptr;
    if (document == nullptr)
        return;
    QTextOption option = document->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document->setDefaultTextOption(option);
}

}  // namespace

CentredMessageBox::CentredMessageBox(QMessageBox::Icon icon, const QString& text)
    : QMessageBox(icon, QGuiApplication::applicationDisplayName(), shownInBox(text),
                  QMessageBox::NoButton, QApplication::activeWindow()),
      placement_(new FrameCentring(*this, [this] { return availableArea(*this); })) {
    setTextFormat(Qt::PlainText);
    keepLeftToRight(*this);
    QPushButton* ok = addButton(QMessageBox::Ok);
    setDefaultButton(ok);
    setEscapeButton(ok);
    // The base class sizes the box by its text alone; a short text would leave the window
    // manager too little room for the title.
    QFont titleFont = font();
    titleFont.setBold(true);
    // The row of buttons sets it, since a width given to the text would keep it from wrapping.
    if (auto* buttons = findChild<QDialogButtonBox*>()) {
        buttons->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) +
                                 kTitleBarButtonRoom * fontMetrics().height());
    }
}

void CentredMessageBox::showEvent(QShowEvent* event) {
    // The base class wraps the text and sizes the box here, then centres it over its parent.
    QMessageBox::showEvent(event);
    fitTheScreen();
    placement_->whenFramed([this] { fitTheScreen(); });
    placement_->centre();
}

void CentredMessageBox::fitTheScreen() {
    const QSize room = availableArea(*this).size().shrunkBy(frameMarginsOf(*this));
    if (height() <= room.height())
        return;
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || layout() == nullptr)
        return;
    if (textScroller_ == nullptr) {
        aroundText_ = height() - label->height();
        const int textWidth = label->width();
        textScroller_ = new QScrollArea(this);
        textScroller_->setObjectName(QStringLiteral("TextScroller"));
        textScroller_->setFrameShape(QFrame::NoFrame);
        textScroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        textScroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        textScroller_->setWidgetResizable(true);
        delete layout()->replaceWidget(label, textScroller_);
        label->setWordWrap(true);
        textScroller_->setWidget(label);
        // The text keeps the width it was wrapped to; the scroll bar comes beside it.
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        textScroller_->setMinimumWidth(textWidth + scrollBar);
        setFixedWidth(std::min(width() + scrollBar, room.width()));
    }
    textScroller_->setFixedHeight(room.height() - aroundText_);
    setFixedHeight(room.height());
}
