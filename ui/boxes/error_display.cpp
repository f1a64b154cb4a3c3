// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/error_display.h"

#include "calc/errors.h"
#include "layout/full_stop.h"
#include "ui/boxes/centred_message_box.h"
#include "ui/boxes/quoted_text.h"

namespace {

std::string messageOf(const std::exception& error) {
    // A text that is not a number is quoted as the box shows a user's text.
    if (const auto* notANumber = dynamic_cast<const EConvertError*>(&error)) {
        return EConvertError::messageAbout(
            quotedText(QString::fromStdString(notANumber->text())).toStdString());
    }
    // The program's own errors carry their message whole: a text holding a NUL character is
    // not cut there as what() would cut it.
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own != nullptr ? own->message() : error.what();
}

}  // namespace

void showError(const std::exception& error) {
    CentredMessageBox box(QMessageBox::Critical,
                          QString::fromStdString(withFullStop(messageOf(error))));
    box.exec();
}

void runShowingErrors(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        showError(error);
    } catch (...) {
        showError(Exception(""));
    }
}
