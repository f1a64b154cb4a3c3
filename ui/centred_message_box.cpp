#include "centred_message_box.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

CentredMessageBox::CentredMessageBox(QMessageBox::Icon icon, const QString& text)
    : QMessageBox(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                  QApplication::activeWindow()) {
    setTextFormat(Qt::PlainText);
    QPushButton* ok = addButton(QMessageBox::Ok);
    setDefaultButton(ok);
    setEscapeButton(ok);
}

void CentredMessageBox::showEvent(QShowEvent* event) {
    // The base class wraps the text and sizes the box here, then centres it over its parent.
    QMessageBox::showEvent(event);
    const QScreen* onScreen = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    QRect placed = frameGeometry();
    placed.moveCenter(onScreen->availableGeometry().center());
    move(placed.topLeft());
}
