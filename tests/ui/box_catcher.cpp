// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/box_catcher.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include "ui/boxes/centred_message_box.h"
#include "ui/boxes/message_text.h"

BoxCatcher::BoxCatcher(Dismiss how, int delayMilliseconds) : how_(how), delay_(delayMilliseconds) {
    // Filtering at the application object shows this catcher the events of every widget in the GUI
    // thread, so a test need not hold a box before it opens. The QApplication must exist by now.
    QApplication::instance()->installEventFilter(this);
}

bool BoxCatcher::eventFilter(QObject* watched, QEvent* event) {
    // Looked at once the box has laid itself out and its modal loop runs.
    if (event->type() == QEvent::Show && qobject_cast<CentredMessageBox*>(watched) != nullptr)
        QTimer::singleShot(0, this, &BoxCatcher::look);
    // The base class returns false, so the event still reaches its widget: the catcher only
    // watches.
    return QObject::eventFilter(watched, event);
}

namespace {

// Keys go to the box itself, as its own handling of them is under test; only ClickOk uses the
// button.
void dismiss(CentredMessageBox* box, QPushButton* ok, BoxCatcher::Dismiss how) {
    switch (how) {
        case BoxCatcher::Dismiss::Enter:
            QTest::keyClick(box, Qt::Key_Enter);
            break;
        case BoxCatcher::Dismiss::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case BoxCatcher::Dismiss::ClickOk:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case BoxCatcher::Dismiss::CloseButton:
            box->close();
            break;
    }
}

// The direction the text's first line was laid out in.
Qt::LayoutDirection textDirectionOf(const MessageText& text) {
    return text.document()->firstBlock().layout()->textOption().textDirection();
}

// An object without an accessible interface gives an empty string, the same as one whose text is
// empty.
QString accessibleText(QObject& object, QAccessible::Text kind) {
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&object);
    return accessible != nullptr ? accessible->text(kind) : QString();
}

}  // namespace

// The horizontal and vertical offsets are added. On an area of 1280×1024 at 0,0 the centre is
// 639,511: a frame centred at 640,512 is 2 away and passes, one at 641,512 is 3 away and is
// reported.
QString offCentre(const SeenBox& box) {
    if ((box.frame.center() - box.screen.center()).manhattanLength() <= 2)
        return {};
    const auto place = [](const QRect& r) {
        return QStringLiteral("%1×%2 at %3,%4")
            .arg(r.width())
            .arg(r.height())
            .arg(r.x())
            .arg(r.y());
    };
    return QStringLiteral("frame %1, available area %2").arg(place(box.frame), place(box.screen));
}

QStringList BoxCatcher::texts() const {
    QStringList texts;
    for (const SeenBox& box : boxes_)
        texts << box.text;
    return texts;
}

// Works on the active modal widget rather than the one whose Show event queued the call. The
// "seen" property keeps a box from being recorded and dismissed twice if it is shown again.
void BoxCatcher::look() {
    auto* box = qobject_cast<CentredMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->property("seen").toBool())
        return;
    box->setProperty("seen", true);
    const MessageText& text = box->textArea();
    QPushButton* ok = box->okButton();
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    // Emptied first, so that the text read into the record below can only come from this Ctrl+C
    // and not from an earlier box.
    QApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // QRect::right() is the last column inside the rectangle, hence the 1 taken off the right
    // margin: in a box 300 wide, text at 20 and 260 wide has right() 279, leaving 300 - 279 - 1 =
    // 20.
    boxes_.append(SeenBox{
        .title = box->windowTitle(),
        .text = box->text(),
        .icon = box->icon(),
        .buttonCount = static_cast<int>(box->buttons().buttons().size()),
        .okText = ok != nullptr ? ok->text() : QString(),
        .okIsDefault = ok != nullptr && ok->isDefault(),
        .frame = {},  // read as the box is dismissed
        .screen = box->screen()->availableGeometry(),
        .textWidth = text.wrappedSize().width(),
        .textHeight = text.wrappedSize().height(),
        .lineHeight = text.fontMetrics().lineSpacing(),
        .textLeftMargin = text.geometry().left(),
        .textRightMargin = box->width() - text.geometry().right() - 1,
        .textDirection = textDirectionOf(text),
        .accessibleRole = accessible != nullptr ? accessible->role() : QAccessible::NoRole,
        .accessibleName = accessibleText(*box, QAccessible::Name),
        .accessibleValue = accessibleText(*box, QAccessible::Value),
        .textAccessibleName = accessibleText(const_cast<MessageText&>(text), QAccessible::Name),
        .copied = QApplication::clipboard()->text(),
    });
    // The dismissal runs once this turn is over, as a user's key would come later. The
    // frame is read then, where the user sees the box: on Windows the box can be seen before
    // the window system has answered its placement.
    QTimer::singleShot(delay_, box,
                       [self = QPointer(this), seen = boxes_.size() - 1, box, ok, how = how_] {
                           // The catcher may be gone or its list cleared before the timer fires,
                           // so the record is found by index and checked. The box is the timer's
                           // context: if it is destroyed first, none of this runs.
                           if (self != nullptr && seen < self->boxes_.size())
                               self->boxes_[seen].frame = box->frameGeometry();
                           // Runs even without the catcher, from the copied choice, so that the
                           // box's modal loop still ends.
                           dismiss(box, ok, how);
                       });
}
