// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <memory>

#include "app/qt_translations.h"
#include "app/run_main_window.h"
#include "calc/floating_point.h"
#include "layout/application_title.h"
#include "resources/carried_font.h"
#include "resources/pictures.h"
#include "ui/Unit1.h"
#include "ui/accessible_roles.h"
#if defined(_WIN32)
#include "platform/separator_reload_filter.h"
#endif

int main(int argc, char* argv[]) {
    // Every number read or written from here on uses this environment; the window reads the
    // user's decimal separator as it is built.
    InitFloatingPoint();

    // The program reads no command line, and neither may Qt: it sees only the program's name,
    // so that its own options (-reverse, -style, -qwindowtitle …) change nothing. Its
    // environment variables (platform, scaling) still apply.
    int qtArgumentCount = argc > 0 ? 1 : 0;
    char* qtArguments[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication application(qtArgumentCount, qtArguments);
    loadQtTranslations();
    addCarriedFont();
    QApplication::setApplicationDisplayName(kApplicationTitle);
    QApplication::setWindowIcon(programIcon());
    // The installed desktop entry's name, by which the desktop finds the program's icon and name.
    QApplication::setDesktopFileName(QStringLiteral(FERROWID_APP_ID));
    // The window's class (WM_CLASS under X11), whatever the program's file is called: the
    // desktop entry names it as its StartupWMClass, so that the window groups with its launcher.
    QApplication::setApplicationName(QStringLiteral("ferrowid"));
    // What a screen reader learns of the window's own widgets.
    installAccessibleInterfaces();
#if defined(_WIN32)
    SeparatorReloadFilter separatorReload;
    application.installNativeEventFilter(&separatorReload);
#endif
    return runMainWindow([] { return std::make_unique<TForm1>(); });
}
