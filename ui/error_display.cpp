#include "error_display.h"

#include "centred_message_box.h"
#include "errors.h"
#include "full_stop.h"

void ShowError(const std::exception& error) {
    CentredMessageBox box(QMessageBox::Critical,
                          QString::fromStdString(WithFullStop(error.what())));
    box.exec();
}

void RunShowingErrors(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowError(error);
    } catch (...) {
        ShowError(Exception(""));
    }
}
