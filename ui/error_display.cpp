/*
 * Runs a handler and shows what it throws in a modal message box, returning normally once the user
 * has closed it.
 */
#include "error_display.h"

#include "centred_message_box.h"
#include "errors.h"
#include "full_stop.h"

void showError(const std::exception& error) {
    CentredMessageBox box(QMessageBox::Critical,
                          QString::fromStdString(withFullStop(error.what())));
    box.exec();
}

// Being noexcept, it ends the program if showing the error throws in turn.
void runShowingErrors(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        showError(error);
    } catch (...) {
        showError(Exception(""));
    }
}
