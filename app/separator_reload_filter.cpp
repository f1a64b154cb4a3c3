/*
 * Reloads the decimal separator when Windows announces a settings change or a newly created
 * taskbar, and leaves every message to Qt.
 */
#include "separator_reload_filter.h"

#include <windows.h>

#include <QByteArray>

#include "decimal_separator.h"

SeparatorReloadFilter::SeparatorReloadFilter()
    : taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {}

bool SeparatorReloadFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                              qintptr* /*result*/) {
    if (eventType != "windows_generic_MSG")
        return false;
    const UINT id = static_cast<const MSG*>(message)->message;
    // A failed registration gives 0; without the check, WM_NULL, also 0, would match.
    if (id == WM_SETTINGCHANGE || (taskbarCreated_ != 0 && id == taskbarCreated_)) {
        SetThreadLocale(LOCALE_USER_DEFAULT);
        LoadDecimalSeparator();
    }
    return false;  // Qt handles the message as well
}
