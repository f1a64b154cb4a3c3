// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/message_box.h"

#include "ui/boxes/centred_message_box.h"

void showInformation(const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, text);
    box.exec();
}
