#include "run_main_window.h"

#include <QApplication>

#include "error_display.h"

int RunMainWindow(const WindowFactory& createWindow) {
    std::unique_ptr<QWidget> window;
    RunShowingErrors([&] { window = createWindow(); });
    if (window == nullptr)
        return 0;
    window->show();
    QApplication::exec();
    return 0;
}
