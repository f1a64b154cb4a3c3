#include <QApplication>
#include <memory>

#include "Unit1.h"
#include "application_title.h"
#include "decimal_separator.h"
#include "floating_point.h"
#include "pictures.h"
#include "run_main_window.h"
#if defined(_WIN32)
#include "separator_reload_filter.h"
#endif

int main(int argc, char* argv[]) {
    // Every number read or written from here on uses this environment and this separator.
    InitFloatingPoint();
    LoadDecimalSeparator();

    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(kApplicationTitle);
    QApplication::setWindowIcon(programIcon());
    QApplication::setDesktopFileName(QStringLiteral("ferrowid"));  // matches the installed entry
#if defined(_WIN32)
    SeparatorReloadFilter separatorReload;
    application.installNativeEventFilter(&separatorReload);
#endif
    return runMainWindow([] { return std::make_unique<TForm1>(); });
}
