// The real program on a virtual X desktop with a window manager (openbox), measured from the
// outside as the user sees it: where its window and its boxes open, and that Qt's own
// command-line options change nothing.

#include <QProcess>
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

// The frame once it stands centred on the screen, or as it is after ten seconds: the window
// manager frames and places a new window, and the program may then move it again, all while
// the machine may be busy.
Rectangle CentredFrame(const XDisplayClient& client, XDisplayClient::WindowId window) {
    Rectangle frame = client.frameGeometry(window);
    for (int reading = 0; reading < 100; ++reading) {
        if (AlmostAt(AsQRect(frame), CentredOn(client.screen(), frame)))
            break;
        QTest::qWait(100);
        frame = client.frameGeometry(window);
    }
    return frame;
}

// The window's pixels once two looks 200 ms apart agree: it has painted itself.
std::vector<std::uint32_t> SettledPicture(const XDisplayClient& client,
                                          XDisplayClient::WindowId window) {
    std::vector<std::uint32_t> picture = client.pixels(window);
    for (int look = 0; look < 50; ++look) {
        QTest::qWait(200);
        std::vector<std::uint32_t> again = client.pixels(window);
        if (again == picture)
            break;
        picture = std::move(again);
    }
    return picture;
}

// How many columns of the frame's title bar hold something drawn on it (icon, title, buttons):
// in each row, whatever differs from the row's most common colour, the bar's own.
int DrawnColumnsOfTheTitleBar(const XDisplayClient& client, XDisplayClient::WindowId window) {
    const int clientTop = client.top(window);
    const Rectangle frame = client.frameGeometry(window);
    const std::vector<std::uint32_t> pixels = client.framePixels(window);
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
};

void DesktopTest::windowIsCentredOnTheDesktop_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("scale");
    QTest::newRow("1280x1024") << "1280x1024"
                               << "1";
    QTest::newRow("1024x768") << "1024x768"
                              << "1";
    QTest::newRow("1366x768 at 150 %, taller than the screen") << "1366x768"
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
    CentredFrame(desktop.client(), windows.front());  // placed, and holding the focus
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

    std::vector<std::uint32_t> pictures[2];
    QRect frames[2];
    for (int run = 0; run < 2; ++run) {
        QProcess program;
        const StoppedAtEnd stopped(program);
        desktop.startProgram(program, run == 0 ? QStringList() : options);
        const auto windows = desktop.waitForWindows("Ferrowid", 1, run == 0 ? 30000 : 5000);
        QVERIFY2(!windows.empty(), "no window titled Ferrowid");
        frames[run] = AsQRect(CentredFrame(client, windows.front()));
        pictures[run] = SettledPicture(client, windows.front());
        program.kill();
        program.waitForFinished();
        // The next run starts on an empty desktop.
        QTRY_VERIFY(client.windowsTitled("Ferrowid").empty());
    }
    QCOMPARE(frames[1], frames[0]);
    QCOMPARE(pictures[1].size(), pictures[0].size());
    std::size_t differing = 0;
    for (std::size_t at = 0; at < pictures[0].size(); ++at)
        differing += pictures[1][at] != pictures[0][at] ? 1 : 0;
    QCOMPARE(differing, std::size_t{0});
}

QTEST_GUILESS_MAIN(DesktopTest)
#include "desktop_test.moc"
