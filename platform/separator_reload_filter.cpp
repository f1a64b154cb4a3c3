// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/separator_reload_filter.h"

#include <windows.h>

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QWidget>

SeparatorReloadFilter::SeparatorReloadFilter()
    : taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {}

bool SeparatorReloadFilter::nativeEventFilter(const QByteArray& eventType, void* message,
                                              qintptr* /*result*/) {
    if (eventType != "windows_generic_MSG")
        return false;
    const UINT id = static_cast<const MSG*>(message)->message;
    if (id == WM_SETTINGCHANGE || (taskbarCreated_ != 0 && id == taskbarCreated_)) {
        SetThreadLocale(LOCALE_USER_DEFAULT);
        // Each window reads its separator again from the thread's locale.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QEvent change(QEvent::LocaleChange);
            QCoreApplication::sendEvent(window, &change);
        }
    }
    return false;  // Qt handles the message as well
}
