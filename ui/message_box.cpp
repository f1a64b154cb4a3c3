/*
 * Shows a text in a box without an icon; exec blocks until it closes.
 */
#include "ui/message_box.h"

#include "ui/centred_message_box.h"

void showInformation(const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, text);
    box.exec();
}
