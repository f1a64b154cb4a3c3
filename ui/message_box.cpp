#include "message_box.h"

#include "centred_message_box.h"

void ShowInformation(const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, text);
    box.exec();
}
