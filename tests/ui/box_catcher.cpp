#include "box_catcher.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

BoxCatcher::BoxCatcher(Dismiss how, int delayMilliseconds) : how_(how), delay_(delayMilliseconds) {
    connect(&timer_, &QTimer::timeout, this, &BoxCatcher::look);
    timer_.start(10);
}

QStringList BoxCatcher::texts() const {
    QStringList texts;
    for (const SeenBox& box : boxes_)
        texts << box.text;
    return texts;
}

void BoxCatcher::look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->property("seen").toBool())
        return;
    box->setProperty("seen", true);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* ok = qobject_cast<QPushButton*>(box->button(QMessageBox::Ok));
    boxes_.append(SeenBox{
        .title = box->windowTitle(),
        .text = box->text(),
        .icon = box->icon(),
        .textFormat = box->textFormat(),
        .buttonCount = static_cast<int>(box->buttons().size()),
        .okText = ok != nullptr ? ok->text() : QString(),
        .okIsDefaultAndEscape =
            ok != nullptr && box->defaultButton() == ok && box->escapeButton() == ok,
        .frame = box->frameGeometry(),
        .screen = box->screen()->availableGeometry(),
        .textWidth = label->width(),
        .textHeight = label->height(),
        .lineHeight = label->fontMetrics().lineSpacing(),
    });
    // The dismissal runs once this timer's turn is over, as a user's key would come later.
    QTimer::singleShot(delay_, box, [box, ok, how = how_] {
        switch (how) {
            case Dismiss::Enter:
                QTest::keyClick(box, Qt::Key_Enter);
                break;
            case Dismiss::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Dismiss::ClickOk:
                QTest::mouseClick(ok, Qt::LeftButton);
                break;
            case Dismiss::CloseButton:
                box->close();
                break;
        }
    });
}
