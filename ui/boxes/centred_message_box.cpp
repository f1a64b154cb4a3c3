// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/centred_message_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/frame_centring.h"
#include "platform/window_frame.h"
#include "ui/boxes/box_accessible.h"
#include "ui/boxes/message_text.h"

namespace {

// A text longer than twice this many characters, or with more than twice this many line
// breaks, is shown as its beginning and its end: some twenty lines at most at the width the
// box wraps to, well inside a small screen.
constexpr qsizetype kKeptCharacters = 600;
constexpr qsizetype kKeptLineBreaks = 8;

// Room for the title bar's icon and its buttons besides the title, in lines of text.
constexpr int kTitleBarButtonRoom = 7;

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
// around "…", so that it still says which text it is about.
QString shownInBox(const QString& text) {
    const QString first = firstLines(text);
    const QString last = lastLines(text);
    if (first.size() + last.size() >= text.size())
        return text;
    return first + u'…' + last;
}

QLabel* iconLabel(QMessageBox::Icon icon, QWidget& box) {
    QStyle::StandardPixmap picture;
    switch (icon) {
        case QMessageBox::Information:
            picture = QStyle::SP_MessageBoxInformation;
            break;
        case QMessageBox::Warning:
            picture = QStyle::SP_MessageBoxWarning;
            break;
        case QMessageBox::Critical:
            picture = QStyle::SP_MessageBoxCritical;
            break;
        case QMessageBox::Question:
            picture = QStyle::SP_MessageBoxQuestion;
            break;
        case QMessageBox::NoIcon:
        default:
            return nullptr;
    }
    auto* label = new QLabel(&box);
    label->setObjectName(QStringLiteral("MessageIcon"));
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    label->setPixmap(box.style()
                         ->standardIcon(picture, nullptr, &box)
                         .pixmap(QSize(side, side), box.devicePixelRatioF()));
    return label;
}

}  // namespace

CentredMessageBox::CentredMessageBox(QMessageBox::Icon icon, const QString& text)
    : QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                Qt::WindowCloseButtonHint),
      icon_(icon),
      text_(new MessageText(shownInBox(text), this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok, this)),
      ok_(buttons_->button(QDialogButtonBox::Ok)),
      placement_(new FrameCentring(*this, [this] { return availableArea(*this); })) {
    installBoxAccessibility();
    setObjectName(QStringLiteral("MessageBox"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setModal(true);
    buttons_->setObjectName(QStringLiteral("MessageButtons"));
    ok_->setObjectName(QStringLiteral("MessageOk"));
    ok_->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* textRow = new QHBoxLayout;
    if (QLabel* picture = iconLabel(icon, *this))
        textRow->addWidget(picture, 0, Qt::AlignTop);
    textRow->addWidget(text_);
    auto* whole = new QVBoxLayout(this);
    whole->setSizeConstraint(QLayout::SetFixedSize);
    whole->addLayout(textRow);
    whole->addWidget(buttons_);

    // A short text would leave the window manager too little room for the title; the row of
    // buttons sets the width, since a width given to the text would keep it from wrapping.
    QFont titleFont = font();
    titleFont.setBold(true);
    buttons_->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(windowTitle()) +
                              kTitleBarButtonRoom * fontMetrics().height());
}

QString CentredMessageBox::text() const { return text_->text(); }

void CentredMessageBox::showEvent(QShowEvent* event) {
    fitTheScreen();
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    placement_->whenFramed([this] { fitTheScreen(); });
    placement_->centre();
}

void CentredMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event != QKeySequence::Copy) {
        QDialog::keyPressEvent(event);
        return;
    }
    // The whole box, as a desktop's message box copies it, for a report of what it said.
    const QString rule = QStringLiteral("---------------------------\n");
    QString copied = rule + windowTitle() + u'\n' + rule + text() + u'\n' + rule;
    for (const QAbstractButton* button : buttons_->buttons())
        copied += button->text() + QStringLiteral("   ");
    copied += u'\n' + rule;
    QGuiApplication::clipboard()->setText(copied);
}

void CentredMessageBox::fitTheScreen() {
    const QRect area = availableArea(*this);
    text_->wrapWithin(area.width() / 2);
    layout()->activate();
    const int over = height() - area.size().shrunkBy(frameMarginsOf(*this)).height();
    if (over > 0) {
        text_->scrollWithin(text_->wrappedSize().height() - over);
        layout()->activate();
    }
}
