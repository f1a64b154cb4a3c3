// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows announces new regional settings: the window reads its separator again from the
// user's locale, whichever locale the thread had been given meanwhile, and writes the next
// pass's numbers with it.

#include <windows.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "platform/separator_reload_filter.h"
#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"

namespace {

// Wine's user locale follows LC_ALL: US English, with the point, in these tests.
const LCID kPolish = MAKELCID(MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT), SORT_DEFAULT);

// The WFS the window shows after a pass at position 12.
QString wfsAfterAPass(TForm1& form) {
    findControl<QScrollBar>(form, "ScrollBarWFS").setValue(12);
    return findControl<QLabel>(form, "LabelWFS").text();
}

}  // namespace

class SeparatorReloadTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void announcementReloadsTheSeparator_data();
    void announcementReloadsTheSeparator();
    void otherMessagesKeepTheSeparator();

  private:
    SeparatorReloadFilter filter_;
};

void SeparatorReloadTest::initTestCase() {
    prepareApplication();
    qApp->installNativeEventFilter(&filter_);
}

// Each test starts from a window built under a thread locale other than the user's.
void SeparatorReloadTest::init() { SetThreadLocale(kPolish); }

void SeparatorReloadTest::announcementReloadsTheSeparator_data() {
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<QString>("section");

    QTest::newRow("regional settings") << unsigned{WM_SETTINGCHANGE} << QStringLiteral("intl");
    QTest::newRow("any setting, no section named") << unsigned{WM_WININICHANGE} << QString();
    QTest::newRow("task bar restarted") << RegisterWindowMessageW(L"TaskbarCreated") << QString();
}

void SeparatorReloadTest::announcementReloadsTheSeparator() {
    QFETCH(unsigned, message);
    QFETCH(QString, section);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(wfsAfterAPass(form), QStringLiteral("1,2"));
    const std::wstring name = section.toStdWString();
    SendMessageW(reinterpret_cast<HWND>(form.winId()), message, 0,
                 section.isNull() ? 0 : reinterpret_cast<LPARAM>(name.c_str()));
    QCOMPARE(GetThreadLocale(), GetUserDefaultLCID());
    findControl<QScrollBar>(form, "ScrollBarWFS").setValue(11);
    QCOMPARE(wfsAfterAPass(form), QStringLiteral("1.2"));
}

void SeparatorReloadTest::otherMessagesKeepTheSeparator() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SendMessageW(reinterpret_cast<HWND>(form.winId()), WM_TIMECHANGE, 0, 0);
    SendMessageW(reinterpret_cast<HWND>(form.winId()), WM_NULL, 0, 0);
    QCOMPARE(GetThreadLocale(), kPolish);
    QCOMPARE(wfsAfterAPass(form), QStringLiteral("1,2"));
}

QTEST_MAIN(SeparatorReloadTest)
#include "separator_reload_test.moc"
