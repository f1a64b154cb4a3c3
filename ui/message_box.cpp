#include "message_box.h"

#include "centred_message_box.h"

void showInformation(const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, text);
    box.exec();
}
