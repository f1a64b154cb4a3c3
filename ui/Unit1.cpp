// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <map>
#include <string_view>

#include "calc/decimal_separator.h"
#include "calc/recalculation_pass.h"
#include "layout/about_text.h"
#include "layout/main_menu.h"
#include "platform/frame_centring.h"
#include "platform/window_frame.h"
#include "schematic/schematic_image.h"
#include "ui/boxes/error_display.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/announcer.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/step_scroll_bar.h"
#include "ui/focus_return.h"
#include "ui/form_style.h"
#include "ui/form_view.h"
#include "ui/layout_builder.h"
#include "ui/layout_scale.h"
#include "ui/window_fonts.h"

TForm1* Form1 = nullptr;

namespace {

// The whole desktop, all screens together, from the primary screen's origin; nothing while no
// screen is connected.
QRect desktopArea() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr)
        return {};
    return {primary->geometry().topLeft(), primary->virtualGeometry().size()};
}

// The screen the window opens on: the one that holds the desktop's centre, or the primary
// screen; none while no screen is connected.
const QScreen* openingScreen() {
    const QScreen* holding = QGuiApplication::screenAt(desktopArea().center());
    return holding != nullptr ? holding : QGuiApplication::primaryScreen();
}

// The available area of the screen the window opens on.
QRect openingScreenArea() {
    return screenHolding(desktopArea().center(), desktopScreens()).available;
}

// Whether any screen shows some of the frame.
bool anyScreenShows(const QRect& frame) {
    const QList<ScreenArea> screens = desktopScreens();
    return std::ranges::any_of(
        screens, [&frame](const ScreenArea& screen) { return screen.geometry.intersects(frame); });
}

}  // namespace

TForm1::TForm1(QWidget* parent) try
    : QMainWindow(parent),
      style_(new FormStyle),
      placement_(new FrameCentring(*this, desktopArea)),
      natural_(windowFontOn(openingScreen())) {
    Form1 = this;
    style_->setParent(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Ferrowid"));
    // The window is the button face, and so is every label until the pass colours it.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setFont(natural_);
    focusReturn_ = new FocusReturn(*this);
    buildMenu();
    // Every control is drawn in the style the window was laid out for; the menu bar's height
    // counts in the window's.
    setStyle(style_);
    menuBar()->setStyle(style_);
    setFont(fontFittingTheScreen());

    auto* clientArea = new QWidget(this);
    setCentralWidget(clientArea);
    controls_ = buildLayout(*clientArea);
    for (QWidget* control : findChildren<QWidget*>())
        control->setStyle(style_);
    keepCaptionsClearOfFields(controls_);
    scaleSchematic();
    // A schematic that cannot be decoded is shown in the error box, as any other error.
    connect(controls_.schematic, &SchematicImage::decodingFailed, this,
            [](const std::exception_ptr& error) {
                runShowingErrors([&] { std::rethrow_exception(error); });
            });
    // The frame is known once the window manager has framed the shown window: only then can
    // the window know whether it fits with it.
    placement_->whenFramed([this] { runShowingErrors([this] { fitTheScreen(); }); });
    // The window keeps the size of its content: it cannot be resized or maximised.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    announcer_ = new Announcer(this);
    announcer_->setObjectName(QStringLiteral("OverloadAnnouncer"));
    view_ = std::make_unique<FormView>(controls_, *announcer_);
    useDecimalSeparator(LoadDecimalSeparator());
    bindInputs();
    ObliczTlumikExecute(this);

    // A window left where no screen shows it, its screen disconnected, opens again as it
    // would on the screens that are left.
    connect(qApp, &QGuiApplication::screenRemoved, this, &TForm1::returnToTheScreens,
            Qt::QueuedConnection);

    controls_.wfs->setFocus();
} catch (...) {
    Form1 = nullptr;
    throw;
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::ObliczTlumikExecute(QObject* /*Sender*/) {
    recalculateDesign(design_, *view_, decimalSeparator_);
    view_->announceOverloadChanges();
}

void TForm1::Zakocz1Click(QObject* /*Sender*/) { close(); }

void TForm1::Oprogramie1Click(QObject* /*Sender*/) {
    showInformation(QString::fromUtf8(kAboutText));
}

void TForm1::changeEvent(QEvent* event) {
    // The desktop's number format may have changed: numbers are read and written with it.
    if (event->type() == QEvent::LocaleChange)
        useDecimalSeparator(LoadDecimalSeparator());
    QMainWindow::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
    // Centred when first shown; the placement follows the frame once the window manager has
    // drawn it.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        placement_->centre();
    }
    QMainWindow::showEvent(event);
}

void TForm1::returnToTheScreens() {
    if (!isVisible() || anyScreenShows(frameGeometry()))
        return;
    runShowingErrors([this] { fitTheScreen(); });
    placement_->centre();
}

void TForm1::fitTheScreen() {
    const QFont laidOut = font();
    const QFont fitting = fontFittingTheScreen();
    setFont(fitting);
    if (fitting != laidOut) {
        scaleLayout(*centralWidget());
        keepCaptionsClearOfFields(controls_);
        scaleSchematic();
    }
}

void TForm1::scaleSchematic() {
    controls_.schematic->setScale(static_cast<double>(measuredTextHeight(font())) /
                                  measuredTextHeight(natural_));
}

QFont TForm1::fontFittingTheScreen() {
    const QSize area = openingScreenArea().size();
    if (area.isEmpty())
        return natural_;  // no screen to fit
    const QMargins frame = frameMarginsOf(*this);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return windowFontFitting(natural_, area, [&](const QFont& font) {
        setFont(font);
        const QSize client =
            LayoutScale(measuredTextHeight(font))({0, 0, kClientWidth, kClientHeight}).size();
        return client + QSize(0, menuBar()->heightForWidth(client.width())) + frameSize;
    });
}

void TForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QString::fromUtf8(kMainMenuName));
    // The bar is part of the window's layout, never moved to a global menu of the desktop.
    bar->setNativeMenuBar(false);

    // The handler of each command the menu table names.
    const std::map<std::string_view, void (TForm1::*)(QObject*)> handlers{
        {"Zakocz1", &TForm1::Zakocz1Click},
        {"Oprogramie1", &TForm1::Oprogramie1Click},
    };
    for (const MenuCommand& command : kMainMenu) {
        QAction* action = bar->addAction(QString::fromUtf8(command.caption));
        action->setObjectName(QString::fromUtf8(command.name));
        connect(action, &QAction::triggered, this, [this, action, run = handlers.at(command.name)] {
            runShowingErrors([&] { (this->*run)(action); });
            focusReturn_->afterCommand();
        });
    }
}

void TForm1::useDecimalSeparator(char separator) {
    decimalSeparator_ = separator;
    controls_.wfs->setDecimalSeparator(separator);
}

template <class Control, class Signal>
void TForm1::bindToRecalculation(Control* control, Signal signal) {
    connect(control, signal, this,
            [this, control] { runShowingErrors([&] { ObliczTlumikExecute(control); }); });
}

void TForm1::bindInputs() {
    bindToRecalculation(controls_.wfs, &QScrollBar::valueChanged);
    for (QLineEdit* field : {controls_.robc, controls_.pnad, controls_.rg})
        bindToRecalculation(field, &QLineEdit::textChanged);
    bindToRecalculation(controls_.rgChoice, &RadioGroup::itemSelected);

    // The recalculation as a named command; no control, menu item or key is linked to it.
    auto* commands = new QObject(this);
    commands->setObjectName(QStringLiteral("ActionList1"));
    auto* command = new QAction(QStringLiteral("ObliczTlumik"), commands);
    command->setObjectName(QStringLiteral("ObliczTlumik"));
    bindToRecalculation(command, &QAction::triggered);
}
