// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a virtual X desktop with a window manager (openbox), measured from the
// outside as the user sees it: where its window and its boxes open, and that Qt's own
// command-line options change nothing.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>

#include "tests/ui/virtual_desktop.h"

namespace {

using Rectangle = XDisplayClient::Rectangle;

// The frame of that size centred on the screen, never above or left of its top-left corner,
// so that the title bar stays reachable.
QRect CentredOn(const Rectangle& screen, const Rectangle& frame) {
    return {std::max(0, (screen.width - frame.width) / 2),
            std::max(0, (screen.height - frame.height) / 2), frame.width, frame.height};
}

QRect AsQRect(const Rectangle& rectangle) {
    return {rectangle.x, rectangle.y, rectangle.width, rectangle.height};
}

// Within a pixel each way: a scaled window's size is rounded.
bool AlmostAt(const QRect& seen, const QRect& expected) {
    return (seen.topLeft() - expected.topLeft()).manhattanLength() <= 2;
}

QByteArray Describe(const QRect& seen, const QRect& expected) {
    return QStringLiteral("frame at %1,%2 (%3x%4), expected at %5,%6")
        .arg(seen.x())
        .arg(seen.y())
        .arg(seen.width())
        .arg(seen.height())
        .arg(expected.x())
        .arg(expected.y())
        .toUtf8();
}

// The frame once it stands centred on the screen, or as it is after a minute: the window
// manager frames and places a new window, and the program may then move it again, all while
// the machine may be busy.
Rectangle CentredFrame(const XDisplayClient& client, XDisplayClient::WindowId window) {
    Rectangle frame{};
    // Not centred in time: the caller compares the frame as it stands and says where it is.
    (void)QTest::qWaitFor(
        [&] {
            frame = client.frameGeometry(window);
            return AlmostAt(AsQRect(frame), CentredOn(client.screen(), frame));
        },
        60000);
    return frame;
}

// Whether the condition comes true within a minute (or as many milliseconds as given): the
// deadline only bounds a hang on a busy machine.
template <class Condition>
bool Eventually(Condition condition, int milliseconds = 60000) {
    return QTest::qWaitFor(condition, milliseconds);
}

// Whether the window manager has framed the window: its frame is taller than the window, by
// the title bar.
bool IsFramed(const XDisplayClient& client, XDisplayClient::WindowId window) {
    return client.frameGeometry(window).height > client.geometry(window).height;
}

using Picture = std::vector<std::uint32_t>;

// Whether every pixel is alike, as in a window that has not painted itself yet.
bool Unpainted(const Picture& picture) {
    return std::all_of(picture.begin(), picture.end(),
                       [&](std::uint32_t pixel) { return pixel == picture.front(); });
}

// The window's pixels once it has painted itself, differs from `from` where that is given, and
// two looks in a row agree; empty if that has not happened within half a minute, however busy
// the machine.
Picture SettledPicture(const XDisplayClient& client, XDisplayClient::WindowId window,
                       const Picture* from = nullptr) {
    Picture picture = client.pixels(window);
    const bool settled = QTest::qWaitFor(
        [&] {
            Picture again = client.pixels(window);
            const bool same = again == picture;
            picture = std::move(again);
            return same && (from == nullptr || picture != *from) && !Unpainted(picture);
        },
        30000);
    return settled ? picture : Picture();
}

// Where two pictures of a window `width` pixels wide differ, for a failure's message.
QString DifferingArea(const Picture& expected, const Picture& actual, int width) {
    if (expected.size() != actual.size())
        return QStringLiteral("the pictures differ in size");
    QRect area;
    for (std::size_t at = 0; at < expected.size(); ++at) {
        if (actual[at] != expected[at])
            area |= QRect(int(at) % width, int(at) / width, 1, 1);
    }
    return QStringLiteral("the pictures differ within %1,%2 %3x%4")
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// How many columns of the frame's title bar hold something drawn on it (icon, title, buttons):
// in each row, whatever differs from the row's most common colour, the bar's own.
int DrawnColumnsOfTheTitleBar(const XDisplayClient& client, XDisplayClient::WindowId window) {
    const int clientTop = client.top(window);
    const Rectangle frame = client.frameGeometry(window);
    const Picture pixels = client.framePixels(window);
    std::vector<bool> drawn(frame.width, false);
    // The bar's rows, without its top and bottom edges.
    for (int y = 2; y < clientTop - frame.y - 2; ++y) {
        std::map<std::uint32_t, int> colours;
        for (int x = 0; x < frame.width; ++x)
            ++colours[pixels[y * frame.width + x]];
        const auto bar = std::max_element(colours.begin(), colours.end(), [](auto a, auto b) {
                             return a.second < b.second;
                         })->first;
        // Without the frame's left and right edges.
        for (int x = 2; x < frame.width - 2; ++x)
            drawn[x] = drawn[x] || pixels[y * frame.width + x] != bar;
    }
    return static_cast<int>(std::count(drawn.begin(), drawn.end(), true));
}

// The green of the schematic's resistors, the only green in the window: the columns it spans,
// and whether every pixel between its ends is white, black or green, as the schematic is
// where it is drawn anew rather than decoded from its JPEG.
struct GreenSpan {
    int columns = 0;
    bool hardEdged = true;
};

GreenSpan GreenOf(const Picture& pixels, int width) {
    const auto isGreen = [](std::uint32_t pixel) {
        const int red = int(pixel >> 16), green = int(pixel >> 8 & 0xFF), blue = int(pixel & 0xFF);
        return red < 100 && green > 180 && blue < 100;
    };
    int left = width, right = -1, top = int(pixels.size()) / width, bottom = -1;
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        if (isGreen(pixels[at])) {
            const int x = int(at % width), y = int(at / width);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    GreenSpan span{std::max(0, right - left + 1)};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const std::uint32_t pixel = pixels[std::size_t(y) * width + x];
            span.hardEdged =
                span.hardEdged && (pixel == 0xFFFFFF || pixel == 0x000000 || pixel == 0x00FF00);
        }
    }
    return span;
}

class StoppedAtEnd {
  public:
    explicit StoppedAtEnd(QProcess& program) : program_(program) {}
    ~StoppedAtEnd() {
        program_.kill();
        program_.waitForFinished();
    }

  private:
    QProcess& program_;
};

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

  private slots:
    void windowIsCentredOnTheDesktop_data();
    void windowIsCentredOnTheDesktop();
    void boxIsCentredOnTheScreen_data();
    void boxIsCentredOnTheScreen();
    void qtOptionsChangeNothing_data();
    void qtOptionsChangeNothing();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void windowMatchesItsLauncher_data();
    void windowMatchesItsLauncher();
    void windowStandsOnTheMonitors_data();
    void windowStandsOnTheMonitors();
    void windowStaysWhereTheUserMovesIt();
    void boxFitsTheScreen_data();
    void boxFitsTheScreen();
};

void DesktopTest::windowIsCentredOnTheDesktop_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("scale");
    QTest::newRow("1280x1024") << "1280x1024"
                               << "1";
    QTest::newRow("1024x768") << "1024x768"
                              << "1";
    QTest::newRow("1366x768 at 150 %, laid out smaller") << "1366x768"
                                                         << "1.5";
}

void DesktopTest::windowIsCentredOnTheDesktop() {
    QFETCH(QString, screen);
    QFETCH(QString, scale);
    const VirtualDesktop desktop(screen, VirtualDesktop::WindowManager::Openbox);
    QVERIFY2(!desktop.name().isEmpty(), "Xvfb or openbox did not start");
    QProcess program;
    const StoppedAtEnd stopped(program);
    desktop.startProgram(program, {}, {"QT_SCALE_FACTOR=" + scale});
    const auto windows = desktop.waitForWindows("Ferrowid", 1);
    QVERIFY2(!windows.empty(), program.readAllStandardError().right(2000).constData());

    const Rectangle frame = CentredFrame(desktop.client(), windows.front());
    const QRect expected = CentredOn(desktop.client().screen(), frame);
    QVERIFY2(AlmostAt(AsQRect(frame), expected), Describe(AsQRect(frame), expected));
}

void DesktopTest::boxIsCentredOnTheScreen_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("information box (Robc 0)") << "0";
    QTest::newRow("error box (Robc x)") << "x";
}

// Tab takes the focus from the scroll bar to the Robc field and selects its text; the key typed
// replaces it.
void DesktopTest::boxIsCentredOnTheScreen() {
    QFETCH(QString, typed);
    const VirtualDesktop desktop(QStringLiteral("1280x1024"),
                                 VirtualDesktop::WindowManager::Openbox);
    QVERIFY2(!desktop.name().isEmpty(), "Xvfb or openbox did not start");
    QProcess program;
    const StoppedAtEnd stopped(program);
    desktop.startProgram(program);
    const auto windows = desktop.waitForWindows("Ferrowid", 1);
    QVERIFY2(!windows.empty(), program.readAllStandardError().right(2000).constData());
    CentredFrame(desktop.client(), windows.front());
    QVERIFY2(desktop.focus(windows.front()), "the window did not take the keyboard focus");
    desktop.client().typeKeys({"Tab", typed.toStdString()});

    const auto withBox = desktop.waitForWindows("Ferrowid", 2);
    QCOMPARE(withBox.size(), std::size_t{2});
    const XDisplayClient::WindowId box = withBox[0] == windows.front() ? withBox[1] : withBox[0];
    const Rectangle frame = CentredFrame(desktop.client(), box);

    // The box's title bar shows as much as the wide main window's, both titled "Ferrowid"
    // (give or take the few columns its active look adds): the window manager has not
    // shortened the title to "Fe…id".
    const int drawn = DrawnColumnsOfTheTitleBar(desktop.client(), box);
    const int drawnOnTheWindow = DrawnColumnsOfTheTitleBar(desktop.client(), windows.front());
    QVERIFY2(std::abs(drawn - drawnOnTheWindow) <= 5,
             qPrintable(QStringLiteral("%1 columns drawn, %2 on the window's title bar")
                            .arg(drawn)
                            .arg(drawnOnTheWindow)));

    const QRect expected = CentredOn(desktop.client().screen(), frame);
    QVERIFY2(AlmostAt(AsQRect(frame), expected), Describe(AsQRect(frame), expected));
}

void DesktopTest::qtOptionsChangeNothing_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("-reverse") << QStringList{"-reverse"};
    QTest::newRow("-style windows") << QStringList{"-style", "windows"};
    QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "Inny"};
    QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "300x200+0+0"};
}

// The window with the options looks exactly like the window without them, and stands in the
// same place.
void DesktopTest::qtOptionsChangeNothing() {
    QFETCH(QStringList, options);
    const VirtualDesktop desktop(QStringLiteral("1024x768"),
                                 VirtualDesktop::WindowManager::Openbox);
    QVERIFY2(!desktop.name().isEmpty(), "Xvfb or openbox did not start");
    const XDisplayClient& client = desktop.client();

    // A window is pictured once it holds the keyboard focus, as a window the user works in
    // shows its focused control. A picture may still be taken before the program has drawn
    // that focus, on a busy machine: so the window with the options is given until it looks like
    // the first, and where it never does, a second window without the options is given until it
    // looks like the one with them. Only a window that the options change fails both.
    struct Shown {
        Picture picture;
        QRect frame;
        int width = 0;       // the window's, without its frame
        bool alike = false;  // the picture became the one it was given to match
        bool gone = false;   // the window went once the program was ended
    };
    const auto show = [&](const QStringList& arguments, const Picture* match) {
        Shown shown;
        QProcess program;
        const StoppedAtEnd stopped(program);
        desktop.startProgram(program, arguments);
        const auto windows = desktop.waitForWindows("Ferrowid", 1);
        if (windows.empty() || !desktop.focus(windows.front()))
            return shown;
        const XDisplayClient::WindowId window = windows.front();
        shown.frame = AsQRect(CentredFrame(client, window));
        shown.width = client.geometry(window).width;
        if (match != nullptr) {
            shown.alike = QTest::qWaitFor([&] { return client.pixels(window) == *match; }, 30000);
        }
        shown.picture = shown.alike ? *match : SettledPicture(client, window);
        program.kill();
        program.waitForFinished();
        // The next window comes up on an empty desktop.
        shown.gone =
            QTest::qWaitFor([&] { return client.windowsTitled("Ferrowid").empty(); }, 30000);
        return shown;
    };
    const Shown plain = show({}, nullptr);
    QVERIFY2(!plain.picture.empty() && plain.gone, "the window did not come up, paint or go");
    const Shown withOptions = show(options, &plain.picture);
    QVERIFY2(!withOptions.picture.empty() && withOptions.gone,
             "the window with the options did not come up, paint or go");
    QCOMPARE(withOptions.frame, plain.frame);
    if (!withOptions.alike) {
        const Shown again = show({}, &withOptions.picture);
        QVERIFY2(again.alike,
                 qPrintable(DifferingArea(withOptions.picture, again.picture, plain.width)));
    }
}

void DesktopTest::windowFitsTheScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("width");  // the window's own width where it fits as laid out; else 0
    QTest::newRow("1366x768 at 150 %") << "1366x768"
                                       << "1.5" << 0;
    QTest::newRow("1366x768 at 200 %") << "1366x768"
                                       << "2" << 0;
    QTest::newRow("1280x720 at 125 %") << "1280x720"
                                       << "1.25" << 0;
    QTest::newRow("1920x1080 at 200 %") << "1920x1080"
                                        << "2" << 0;
    QTest::newRow("1920x1080 at 125 %, fits as laid out") << "1920x1080"
                                                          << "1.25" << 673;
    QTest::newRow("1280x1024, fits as laid out") << "1280x1024"
                                                 << "1" << 538;
}

// On a small screen at a large scale the whole window, frame included, lies on the screen,
// centred, and every input works from the keyboard: Tab goes from the scroll bar to Robc, Pnad,
// the selected radio button, EditRg and back to the scroll bar, and a key on each changes what
// the window shows. Where the window fits as it is laid out, its size is the layout's.
void DesktopTest::windowFitsTheScreen() {
    QFETCH(QString, screen);
    QFETCH(QString, scale);
    QFETCH(int, width);
    const VirtualDesktop desktop(screen, VirtualDesktop::WindowManager::Openbox);
    QVERIFY2(!desktop.name().isEmpty(), "Xvfb or openbox did not start");
    const XDisplayClient& client = desktop.client();
    QProcess program;
    const StoppedAtEnd stopped(program);
    desktop.startProgram(program, {}, {"QT_SCALE_FACTOR=" + scale});
    const auto windows = desktop.waitForWindows("Ferrowid", 1);
    QVERIFY2(!windows.empty(), program.readAllStandardError().right(2000).constData());
    const XDisplayClient::WindowId window = windows.front();

    // The window is laid out again once the window manager has stated the frame.
    const auto fitsCentred = [&] {
        const Rectangle frame = client.frameGeometry(window);
        return IsFramed(client, window) && AsQRect(client.screen()).contains(AsQRect(frame)) &&
               AlmostAt(AsQRect(frame), CentredOn(client.screen(), frame));
    };
    const Rectangle frame = client.frameGeometry(window);
    QVERIFY2(Eventually(fitsCentred),
             Describe(AsQRect(client.frameGeometry(window)), CentredOn(client.screen(), frame)));
    const int windowWidth = client.geometry(window).width;
    if (width != 0)
        QCOMPARE(windowWidth, width);
    Picture shown = SettledPicture(client, window);
    QVERIFY2(!shown.empty(), "the window did not paint itself");
    const GreenSpan green = GreenOf(shown, windowWidth);
    // The schematic follows the window's scale: its resistors span 195 of the 538 columns of
    // the window as laid out. Scaled, it is drawn anew, sharp.
    QVERIFY2(std::abs(green.columns - 195.0 * windowWidth / 538) <= 2,
             qPrintable(QStringLiteral("%1 of %2").arg(green.columns).arg(windowWidth)));
    if (scale != u"1")
        QVERIFY(green.hardEdged);

    QVERIFY2(desktop.focus(window), "the window did not take the keyboard focus");
    for (const char* key : {"7", "2", "Down", "9", "Right"}) {
        client.typeKeys({"Tab"});
        shown = SettledPicture(client, window);
        QVERIFY2(!shown.empty(), "the window did not settle");
        client.typeKeys({key});
        shown = SettledPicture(client, window, &shown);
        QVERIFY2(!shown.empty(), key);
    }
}

void DesktopTest::windowMatchesItsLauncher_data() {
    QTest::addColumn<QString>("fileName");  // empty: the program as built
    QTest::newRow("as built") << QString();
    QTest::newRow("through a link of another name") << "tlumik";
}

// A desktop groups a window with the launcher whose StartupWMClass is the window's class.
void DesktopTest::windowMatchesItsLauncher() {
    QFETCH(QString, fileName);
    QFile entry(QStringLiteral(FERROWID_DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QString launcherClass;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        if (line.startsWith(u"StartupWMClass="))
            launcherClass = line.section(u'=', 1);
    }
    QVERIFY2(!launcherClass.isEmpty(), "the desktop entry names no StartupWMClass");

    QTemporaryDir folder;
    QString file;
    if (!fileName.isEmpty()) {
        file = folder.filePath(fileName);
        QVERIFY(QFile::link(VirtualDesktop::programFile(), file));
    }
    const VirtualDesktop desktop(QStringLiteral("1024x768"),
                                 VirtualDesktop::WindowManager::Openbox);
    QVERIFY2(!desktop.name().isEmpty(), "Xvfb or openbox did not start");
    QProcess program;
    const StoppedAtEnd stopped(program);
    desktop.startProgram(program, {}, {}, file);
    const auto windows = desktop.waitForWindows("Ferrowid", 1);
    QVERIFY2(!windows.empty(), program.readAllStandardError().right(2000).constData());
    QCOMPARE(QString::fromStdString(desktop.client().windowClass(windows.front())), launcherClass);
}

void DesktopTest::windowStandsOnTheMonitors_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QList<QRect>>("monitors");  // the primary first
    QTest::addColumn<QRect>("onto");  // the monitor it is centred on; none where it stays centred
    QTest::newRow("side by side, centred on the primary rather than on the seam")
        << "2560x1024" << QList<QRect>{{0, 0, 1280, 1024}, {1280, 0, 1280, 1024}}
        << QRect(0, 0, 1280, 1024);
    QTest::newRow("one left of the primary, centred on the primary")
        << "2304x1024" << QList<QRect>{{1280, 0, 1024, 768}, {0, 0, 1280, 1024}}
        << QRect(1280, 0, 1024, 768);
    QTest::newRow("a wide primary, centred on it")
        << "3200x1024" << QList<QRect>{{0, 0, 1920, 1024}, {1920, 0, 1280, 1024}} << QRect();
}

// Monitors as RandR lists them on one X screen, which Qt takes for separate screens: the frame
// stands centred on the desktop from the primary monitor's origin where it then lies wholly on
// one monitor; elsewhere it is centred on the monitor that holds that centre (or the primary).
void DesktopTest::windowStandsOnTheMonitors() {
    QFETCH(QString, screen);
    QFETCH(QList<QRect>, monitors);
    QFETCH(QRect, onto);
    const VirtualDesktop desktop(screen, VirtualDesktop::WindowManager::Openbox);
    QVERIFY2(!desktop.name().isEmpty(), "Xvfb or openbox did not start");
    std::vector<Rectangle> areas;
    for (const QRect& monitor : monitors)
        areas.push_back({monitor.x(), monitor.y(), monitor.width(), monitor.height()});
    QVERIFY2(desktop.client().setMonitors(areas), "the X server did not take the monitors");
    QProcess program;
    const StoppedAtEnd stopped(program);
    desktop.startProgram(program);
    const auto windows = desktop.waitForWindows("Ferrowid", 1);
    QVERIFY2(!windows.empty(), program.readAllStandardError().right(2000).constData());

    const QRect primary = monitors.front();
    const QRect whole = AsQRect(desktop.client().screen());
    const auto expected = [&] {
        const QRect frame = AsQRect(desktop.client().frameGeometry(windows.front()));
        QRect placed(primary.topLeft() + QPoint((whole.width() - frame.width()) / 2,
                                                (whole.height() - frame.height()) / 2),
                     frame.size());
        if (onto.isValid()) {
            placed.moveTopLeft(onto.topLeft() +
                               QPoint(std::max(0, (onto.width() - frame.width()) / 2),
                                      std::max(0, (onto.height() - frame.height()) / 2)));
        }
        return placed;
    };
    const auto placedAsExpected = [&] {
        return IsFramed(desktop.client(), windows.front()) &&
               AlmostAt(AsQRect(desktop.client().frameGeometry(windows.front())), expected());
    };
    const QRect frame = AsQRect(desktop.client().frameGeometry(windows.front()));
    QVERIFY2(Eventually(placedAsExpected), Describe(frame, expected()));
    const QRect placed = AsQRect(desktop.client().frameGeometry(windows.front()));
    QVERIFY2(std::ranges::any_of(monitors, [&](const QRect& m) { return m.contains(placed); }),
             Describe(placed, expected()));
}

// The user drags the window by its title bar as soon as it stands centred: it stays where it
// was dropped, also once the program has handled a key typed after it.
void DesktopTest::windowStaysWhereTheUserMovesIt() {
    const VirtualDesktop desktop(QStringLiteral("1280x1024"),
                                 VirtualDesktop::WindowManager::Openbox);
    QVERIFY2(!desktop.name().isEmpty(), "Xvfb or openbox did not start");
    const XDisplayClient& client = desktop.client();
    QProcess program;
    const StoppedAtEnd stopped(program);
    desktop.startProgram(program);
    const auto windows = desktop.waitForWindows("Ferrowid", 1);
    QVERIFY2(!windows.empty(), program.readAllStandardError().right(2000).constData());
    const XDisplayClient::WindowId window = windows.front();
    const Rectangle centred = CentredFrame(client, window);
    QVERIFY(IsFramed(client, window));
    // The window manager takes a drag for a move once it has made the window active.
    QVERIFY(Eventually([&] { return client.activeWindow() == window; }));

    const QPoint offset(-150, 100);
    const QPoint titleBar(centred.x + centred.width / 2,
                          (centred.y + client.geometry(window).y) / 2);
    const auto frame = [&] { return AsQRect(client.frameGeometry(window)); };
    // Step by step, each time until the frame follows: the window manager may take a batch of
    // motions for the one that starts the move.
    client.press(titleBar.x(), titleBar.y());
    for (int step = 1; step <= 10; ++step) {
        const QRect before = frame();
        client.moveTo(titleBar.x() + offset.x() * step / 10, titleBar.y() + offset.y() * step / 10);
        Eventually([&] { return frame() != before; }, 1000);
    }
    client.release();
    QVERIFY(Eventually([&] { return client.pointerIsFree(); }));
    QVERIFY2(Eventually([&] {
                 return (frame().topLeft() - AsQRect(centred).topLeft()).manhattanLength() > 100;
             }),
             Describe(frame(), AsQRect(centred).translated(offset)));
    const QRect dropped = frame();

    // The scroll bar keeps the focus it had: a step to the right shows another WFS.
    const std::vector<std::uint32_t> before = SettledPicture(client, window);
    client.typeKeys({"Right"});
    QVERIFY(Eventually([&] { return client.pixels(window) != before; }));
    QVERIFY2(AlmostAt(frame(), dropped), Describe(frame(), dropped));
}

void DesktopTest::boxFitsTheScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("scale");
    QTest::newRow("1280x720 at 200 %") << "1280x720"
                                       << "2";
    QTest::newRow("1024x600 at 200 %") << "1024x600"
                                       << "2";
    QTest::newRow("800x600 at 150 %") << "800x600"
                                      << "1.5";
    QTest::newRow("800x600 at 200 %") << "800x600"
                                      << "2";
    QTest::newRow("1280x1024, as tall as its text") << "1280x1024"
                                                    << "1";
}

// The description (Alt+O), framed, lies wholly on a small scaled screen, its OK button with it;
// where the screen is tall enough the box is as tall as its text needs, and centred.
void DesktopTest::boxFitsTheScreen() {
    QFETCH(QString, screen);
    QFETCH(QString, scale);
    const VirtualDesktop desktop(screen, VirtualDesktop::WindowManager::Openbox);
    QVERIFY2(!desktop.name().isEmpty(), "Xvfb or openbox did not start");
    const XDisplayClient& client = desktop.client();
    QProcess program;
    const StoppedAtEnd stopped(program);
    desktop.startProgram(program, {}, {"QT_SCALE_FACTOR=" + scale});
    const auto windows = desktop.waitForWindows("Ferrowid", 1);
    QVERIFY2(!windows.empty(), program.readAllStandardError().right(2000).constData());
    CentredFrame(client, windows.front());  // placed, and holding the focus
    client.typeWithAlt('o');

    const auto withBox = desktop.waitForWindows("Ferrowid", 2);
    QCOMPARE(withBox.size(), std::size_t{2});
    const XDisplayClient::WindowId box = withBox[0] == windows.front() ? withBox[1] : withBox[0];
    const QRect whole = AsQRect(client.screen());
    QVERIFY2(Eventually([&] {
                 return IsFramed(client, box) && whole.contains(AsQRect(client.frameGeometry(box)));
             }),
             qPrintable(QStringLiteral("the box's frame is %1x%2 at %3,%4 on a %5x%6 screen")
                            .arg(client.frameGeometry(box).width)
                            .arg(client.frameGeometry(box).height)
                            .arg(client.frameGeometry(box).x)
                            .arg(client.frameGeometry(box).y)
                            .arg(whole.width())
                            .arg(whole.height())));
    if (scale == u"1") {
        const Rectangle frame = CentredFrame(client, box);
        QVERIFY2(frame.height < whole.height() * 3 / 4, "the box is taller than its text");
        QVERIFY2(AlmostAt(AsQRect(frame), CentredOn(client.screen(), frame)),
                 Describe(AsQRect(frame), CentredOn(client.screen(), frame)));
    }
}

QTEST_GUILESS_MAIN(DesktopTest)
#include "desktop_test.moc"
