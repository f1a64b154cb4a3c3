// Windows announces new regional settings: the separator is read again from the user's locale,
// whichever locale the thread had been given meanwhile.

#include <windows.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "decimal_separator.h"
#include "separator_reload_filter.h"

namespace {

// Wine's user locale follows LC_ALL: US English, with the point, in these tests.
const LCID kPolish = MAKELCID(MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT), SORT_DEFAULT);

void UsePolishSeparator() {
    SetThreadLocale(kPolish);
    LoadDecimalSeparator();
}

}  // namespace

class SeparatorReloadTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void announcementReloadsTheSeparator_data();
    void announcementReloadsTheSeparator();
    void otherMessagesKeepTheSeparator();

  private:
    SeparatorReloadFilter filter_;
    QWidget window_;
};

void SeparatorReloadTest::initTestCase() {
    qApp->installNativeEventFilter(&filter_);
    window_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window_));
    UsePolishSeparator();
    QCOMPARE(LocaleDecimalSep, ',');  // the test starts from a separator other than the user's
}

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
    UsePolishSeparator();
    const std::wstring name = section.toStdWString();
    SendMessageW(reinterpret_cast<HWND>(window_.winId()), message, 0,
                 section.isNull() ? 0 : reinterpret_cast<LPARAM>(name.c_str()));
    QCOMPARE(GetThreadLocale(), GetUserDefaultLCID());
    QCOMPARE(LocaleDecimalSep, '.');
}

void SeparatorReloadTest::otherMessagesKeepTheSeparator() {
    UsePolishSeparator();
    SendMessageW(reinterpret_cast<HWND>(window_.winId()), WM_TIMECHANGE, 0, 0);
    SendMessageW(reinterpret_cast<HWND>(window_.winId()), WM_NULL, 0, 0);
    QCOMPARE(GetThreadLocale(), kPolish);
    QCOMPARE(LocaleDecimalSep, ',');
}

QTEST_MAIN(SeparatorReloadTest)
#include "separator_reload_test.moc"
