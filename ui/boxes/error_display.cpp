// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/error_display.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <vector>

#include "calc/errors.h"
#include "layout/full_stop.h"
#include "layout/quoted_text.h"
#include "ui/boxes/centred_message_box.h"

namespace {

// The text's characters as a reader counts them: a letter with its marks is one.
std::vector<std::string> charactersOf(const std::string& utf8) {
    // A byte order mark the user typed first is part of the text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(utf8);
    std::vector<std::string> characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end >= 0; end = finder.toNextBoundary()) {
        characters.push_back(text.sliced(start, end - start).toStdString());
        start = end;
    }
    return characters;
}

std::string messageOf(const std::exception& error) {
    // A text that is not a number is quoted as the box shows a user's text.
    if (const auto* notANumber = dynamic_cast<const EConvertError*>(&error)) {
        return EConvertError::messageAbout(quotedText(charactersOf(notANumber->text())));
    }
    // The program's own errors carry their message whole: a text holding a NUL character is
    // not cut there as what() would cut it.
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own != nullptr ? own->message() : error.what();
}

// Shows the error; where its box cannot be made (memory ran out while its text was built), the
// box without text that an error without a message gets, so that every error still gives one
// box; where not even that can be shown, the program carries on as after the box's OK.
void showErrorOrPlainBox(const std::exception& error) noexcept {
    try {
        showError(error);
        return;
    } catch (...) {
    }
    try {
        showError(Exception(""));
    } catch (...) {
    }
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
        showErrorOrPlainBox(error);
    } catch (...) {
        showErrorOrPlainBox(Exception(""));
    }
}
