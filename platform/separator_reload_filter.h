// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>

// Windows announces a change of the regional settings (WM_SETTINGCHANGE, also known as
// WM_WININICHANGE) to every top-level window, and a restarted task bar with "TaskbarCreated".
// On either, the user-interface thread takes the user's locale again and every top-level window
// is told of a locale change, on which the main window reads its decimal separator anew; every
// later conversion uses it. Installed on the application on Windows only.
class SeparatorReloadFilter : public QAbstractNativeEventFilter {
  public:
    SeparatorReloadFilter();
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    unsigned taskbarCreated_;
};
