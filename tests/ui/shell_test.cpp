// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error box, the information box and the start-up sequence.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <exception>
#include <new>
#include <stdexcept>

#include "app/run_main_window.h"
#include "calc/errors.h"
#include "schematic/jpeg_decoder.h"
#include "schematic/schematic_image.h"
#include "tests/ui/window_test_support.h"
#include "ui/Unit1.h"
#include "ui/boxes/error_display.h"
#include "ui/boxes/message_box.h"

namespace {

// While set, an allocation of this many bytes or more fails, as when memory runs out: only a
// large block, so that Qt's own small allocations go on.
std::size_t failAllocationsFrom = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (failAllocationsFrom != 0 && size >= failAllocationsFrom)
        throw std::bad_alloc();
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

class ShellTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void errorBoxAddsAFullStop_data();
    void errorBoxAddsAFullStop();
    void typedTextIsShownWholeOrByItsEnds_data();
    void typedTextIsShownWholeOrByItsEnds();
    void hugeMessageFitsTheScreen();
    void errorWhoseBoxCannotBeMadeGivesAPlainBox();
    void schematicThatCannotBeDecodedIsShownInTheErrorBox();
    void typedTextIsQuotedAsItReads_data();
    void typedTextIsQuotedAsItReads();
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

namespace {

const QString kFirstStrongIsolate(u'\u2068');
const QString kPopDirectionalIsolate(u'\u2069');

QString conversionMessage(const QString& quoted) {
    return "'" + quoted + "' is not a valid floating point value.";
}

}  // namespace

void ShellTest::typedTextIsShownWholeOrByItsEnds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quoted");
    const QString word200 = "początek" + QString(186, u'7') + "koniec";
    const QString hebrew200 = QStringLiteral("א") + QString(198, u'ש') + QStringLiteral("ת");
    const QString word201 = "początek" + QString(187, u'7') + "koniec";
    const QString words200 = "początek" + QStringLiteral(" 7").repeated(93) + "koniec";
    const QString huge = "początek" + QString(100000, u'7') + "koniec";
    const QString hugeWords = "początek" + QStringLiteral(" 7").repeated(50000) + "koniec";
    QTest::newRow("one word of 200 characters") << word200 << word200;
    QTest::newRow("200 Hebrew letters")
        << hebrew200 << kFirstStrongIsolate + hebrew200 + kPopDirectionalIsolate;
    QTest::newRow("200 characters in words") << words200 << words200;
    QTest::newRow("one word of 201 characters")
        << word201 << word201.left(100) + u'…' + word201.right(100);
    QTest::newRow("a pasted 100 kB word") << huge << huge.left(100) + u'…' + huge.right(100);
    QTest::newRow("pasted 100 kB in words")
        << hugeWords << hugeWords.left(100) + u'…' + hugeWords.right(100);
}

// A typed text of up to 200 characters is shown whole, wrapped anywhere where it must be; a
// longer one by its beginning and its end, which still say which text failed. The box keeps
// its lines to half the screen, and lies on it. A word broken across lines gains no character:
// the box, a screen reader and a copy all read the text as it is.
void ShellTest::typedTextIsShownWholeOrByItsEnds() {
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    BoxCatcher catcher;
    showError(EConvertError(typed.toStdString()));
    QCOMPARE(catcher.boxes().size(), 1);
    const SeenBox& box = catcher.boxes().first();
    QCOMPARE(box.text, conversionMessage(quoted));
    QCOMPARE(box.accessibleValue, box.text);
    QCOMPARE(box.textAccessibleName, box.text);
    QVERIFY(box.copied.contains(u'\n' + box.text + u'\n'));
    QVERIFY2(box.screen.contains(box.frame),
             qPrintable(QStringLiteral("%1x%2").arg(box.frame.width()).arg(box.frame.height())));
    QVERIFY2(box.textWidth <= box.screen.width() / 2, qPrintable(QString::number(box.textWidth)));
    // Wider than half the screen on one line, so wrapped: how many lines depends on the font.
    QVERIFY(box.textHeight >= 2 * box.lineHeight);
}

// A message too long for the screen, with no text of the user's in it: its beginning and its
// end.
void ShellTest::hugeMessageFitsTheScreen() {
    const QString huge = "początek" + QString(100000, u'7') + "koniec";
    BoxCatcher catcher;
    showError(Exception(huge.toStdString()));
    QCOMPARE(catcher.boxes().size(), 1);
    const SeenBox& box = catcher.boxes().first();
    QVERIFY(box.screen.contains(box.frame));
    const QString& text = box.text;
    QVERIFY(text.startsWith(QStringLiteral("początek77")));
    QVERIFY(text.endsWith(QStringLiteral("7koniec.")));
    QVERIFY(text.contains(u'…'));
}

// Memory runs out while the box's text is built: the error still gives one box, without text,
// and the program carries on.
void ShellTest::errorWhoseBoxCannotBeMadeGivesAPlainBox() {
    constexpr std::size_t kMessageBytes = 4 << 20;
    const std::exception_ptr error =
        std::make_exception_ptr(Exception(std::string(kMessageBytes, '7')));
    BoxCatcher catcher;
    runShowingErrors([&] {
        failAllocationsFrom = kMessageBytes / 2;
        std::rethrow_exception(error);
    });
    failAllocationsFrom = 0;
    QCOMPARE(catcher.texts(), QStringList{QString()});
}

// The picture reports its failure; the window shows it as any other error.
void ShellTest::schematicThatCannotBeDecodedIsShownInTheErrorBox() {
    TForm1 form;
    BoxCatcher catcher;
    emit findControl<SchematicImage>(form, "Image1")
        .decodingFailed(std::make_exception_ptr(EJPEG(53)));
    QCOMPARE(catcher.texts(), QStringList{QStringLiteral("JPEG error #53.")});
}

void ShellTest::typedTextIsQuotedAsItReads_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quoted");
    const QString isolated = kFirstStrongIsolate + "%1" + kPopDirectionalIsolate;
    QTest::newRow("Latin letters, as typed") << "abc"
                                             << "abc";
    QTest::newRow("Polish letters and a space") << "zł 5"
                                                << "zł 5";
    QTest::newRow("Hebrew, isolated") << "שלום!" << isolated.arg("שלום!");
    QTest::newRow("Arabic and digits, isolated") << "مرحبا 12" << isolated.arg("مرحبا 12");
    QTest::newRow("Arabic-Indic digits and separator, as typed") << "١٫٥"
                                                                 << "١٫٥";
    QTest::newRow("Persian digits, as typed") << "۱۲"
                                              << "۱۲";
    QTest::newRow("a right-to-left mark before 50") << "\u200F50"
                                                    << "<U+200F>50";
    QTest::newRow("a zero-width space inside") << "5\u200B0"
                                               << "5<U+200B>0";
    QTest::newRow("a byte order mark") << QStringLiteral("\uFEFF50") << "<U+FEFF>50";
    QTest::newRow("a tab and a bell") << "5\t0\a"
                                      << "5<U+0009>0<U+0007>";
    QTest::newRow("an override that would reverse the message") << "\u202E50"
                                                                << "<U+202E>50";
    QTest::newRow("Hebrew closing an isolate it did not open")
        << "א\u2069ב" << isolated.arg("א<U+2069>ב");
    QTest::newRow("Arabic opening an isolate it does not close")
        << "\u2067مرحبا" << isolated.arg("<U+2067>مرحبا");
}

// The message is laid out left to right and quotes the text as it reads: "'שלום!' is not a valid
// floating point value." and not ".is not a valid floating point value '!שלום'". Characters that
// show nothing are named by their code; a text without them or right-to-left letters is quoted
// exactly as typed, with nothing invisible added that a copy of the box's text would carry.
void ShellTest::typedTextIsQuotedAsItReads() {
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    BoxCatcher catcher;
    showError(EConvertError(typed.toStdString()));
    QCOMPARE(catcher.boxes().size(), 1);
    const SeenBox& box = catcher.boxes().first();
    QCOMPARE(box.textDirection, Qt::LeftToRight);
    QCOMPARE(box.text, "'" + quoted + "' is not a valid floating point value.");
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
    // A screen reader hears an alert named by the title, which says the text.
    QCOMPARE(box.accessibleRole, QAccessible::AlertMessage);
    QCOMPARE(box.accessibleName, QStringLiteral("Ferrowid"));
    QCOMPARE(box.accessibleValue, box.text);
    // Ctrl+C copies the whole box, as a desktop's message box does, for a report of it.
    const QString rule = QStringLiteral("---------------------------\n");
    QCOMPARE(box.copied,
             rule + "Ferrowid\n" + rule + "Musi być Robc > 0\n" + rule + "OK   \n" + rule);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okIsDefault);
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
