// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error box, the information box and the start-up sequence.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "app/run_main_window.h"
#include "calc/errors.h"
#include "tests/ui/window_test_support.h"
#include "ui/error_display.h"
#include "ui/message_box.h"

class ShellTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void errorBoxAddsAFullStop_data();
    void errorBoxAddsAFullStop();
    void hugeErrorFitsTheScreen_data();
    void hugeErrorFitsTheScreen();
    void informationBoxIsPlain_data();
    void informationBoxIsPlain();
    void failedStartShowsOneBoxAndEnds_data();
    void failedStartShowsOneBoxAndEnds();
    void closingTheWindowEndsTheRun();
};

void ShellTest::errorBoxAddsAFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Floating point overflow"
                            << "Floating point overflow.";
    QTest::newRow("digit") << "Kod 7"
                           << "Kod 7.";
    QTest::newRow("question mark") << "Co dalej?"
                                   << "Co dalej?.";
    QTest::newRow("colon") << "Brak:"
                           << "Brak:.";
    QTest::newRow("closing square bracket") << "[ohm]"
                                            << "[ohm].";
    QTest::newRow("Polish letter") << "Błędny znak ą"
                                   << "Błędny znak ą.";
    QTest::newRow("full stop") << "Koniec."
                               << "Koniec.";
    QTest::newRow("exclamation mark") << "Uwaga!"
                                      << "Uwaga!";
    QTest::newRow("closing parenthesis") << "(brak)"
                                         << "(brak)";
    QTest::newRow("comma") << "a,"
                           << "a,";
    QTest::newRow("hyphen") << "a -"
                            << "a -";
    QTest::newRow("space") << "a "
                           << "a ";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("NUL inside") << QStringLiteral("'8\u00001' is not a valid floating point value")
                                << QStringLiteral(
                                       "'8\u00001' is not a valid floating point value.");
}

void ShellTest::errorBoxAddsAFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    BoxCatcher catcher;
    showError(Exception(message.toStdString()));
    QCOMPARE(catcher.boxes().size(), 1);
    const SeenBox& box = catcher.boxes().first();
    QCOMPARE(box.text, shown);
    QCOMPARE(box.title, QStringLiteral("Ferrowid"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
}

void ShellTest::hugeErrorFitsTheScreen_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("one word") << "początek" + QString(100000, u'7') + "koniec";
    QTest::newRow("words") << "początek" + QStringLiteral(" 7").repeated(50000) + "koniec";
}

// A pasted 100 kB text: the box fits the screen, and its beginning and end still say which
// text failed.
void ShellTest::hugeErrorFitsTheScreen() {
    QFETCH(QString, text);
    BoxCatcher catcher;
    showError(EConvertError(text.toStdString()));
    QCOMPARE(catcher.boxes().size(), 1);
    const SeenBox& box = catcher.boxes().first();
    QVERIFY2(box.screen.contains(box.frame),
             qPrintable(QStringLiteral("%1x%2").arg(box.frame.width()).arg(box.frame.height())));
    QVERIFY(box.text.startsWith(QStringLiteral("'początek77")) ||
            box.text.startsWith(QStringLiteral("'początek 7 7")));
    QVERIFY(box.text.endsWith(QStringLiteral("7koniec' is not a valid floating point value.")));
    QVERIFY(box.text.contains(u'…'));
}

void ShellTest::informationBoxIsPlain_data() {
    QTest::addColumn<BoxCatcher::Dismiss>("dismiss");
    QTest::newRow("Enter") << BoxCatcher::Dismiss::Enter;
    QTest::newRow("Esc") << BoxCatcher::Dismiss::Escape;
    QTest::newRow("OK clicked") << BoxCatcher::Dismiss::ClickOk;
    QTest::newRow("closed from its title bar") << BoxCatcher::Dismiss::CloseButton;
}

void ShellTest::informationBoxIsPlain() {
    QFETCH(BoxCatcher::Dismiss, dismiss);
    BoxCatcher catcher(dismiss);
    showInformation(QStringLiteral("Musi być Robc > 0"));
    QCOMPARE(catcher.boxes().size(), 1);
    const SeenBox& box = catcher.boxes().first();
    QCOMPARE(box.text, QStringLiteral("Musi być Robc > 0"));
    QCOMPARE(box.title, QStringLiteral("Ferrowid"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okIsDefaultAndEscape);
    QVERIFY2(offCentre(box).isEmpty(), qPrintable(offCentre(box)));
}

void ShellTest::failedStartShowsOneBoxAndEnds_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the program's error") << 0 << "Nie ma okna.";
    QTest::newRow("a library's error") << 1 << "bad window.";
    QTest::newRow("not an exception") << 2 << "";
}

// Nothing is shown but the box, and the run ends with 0.
void ShellTest::failedStartShowsOneBoxAndEnds() {
    QFETCH(int, kind);
    QFETCH(QString, shown);
    BoxCatcher catcher;
    const int exitCode = runMainWindow([kind]() -> std::unique_ptr<QWidget> {
        if (kind == 0)
            throw Exception("Nie ma okna");
        if (kind == 1)
            throw std::runtime_error("bad window");
        throw 42;
    });
    QCOMPARE(exitCode, 0);
    QCOMPARE(catcher.texts(), QStringList(shown));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void ShellTest::closingTheWindowEndsTheRun() {
    QWidget* shown = nullptr;
    bool wasVisible = false;
    const int exitCode = runMainWindow([&] {
        auto window = std::make_unique<QWidget>();
        shown = window.get();
        QTimer::singleShot(0, shown, [&] {
            wasVisible = shown->isVisible();
            shown->close();
        });
        return window;
    });
    QCOMPARE(exitCode, 0);
    QVERIFY(wasVisible);
}

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
