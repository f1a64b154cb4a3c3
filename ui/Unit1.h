// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QMainWindow>
#include <memory>

#include "calc/design_record.h"
#include "ui/layout_builder.h"

class Announcer;
class FocusReturn;
class FormView;
class FormStyle;
class FrameCentring;

// The program's one window, Form1: the schematic above, the inputs, the attenuator's
// parameters and the input quantities below, and a menu bar with "Zakończ" and
// "O programie". Every change of an input recalculates the whole design.
class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Reads the inputs, recalculates, shows the results and announces the overloads that
    // changed. Bound to every input's change; it lets its errors go, and each binding shows them
    // in the error box.
    void ObliczTlumikExecute(QObject* Sender);
    // "Zakończ": closes the window, and with it the program, without a question.
    void Zakocz1Click(QObject* Sender);
    // "O programie": describes the design method.
    void Oprogramie1Click(QObject* Sender);

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenu();
    // The window font, or a smaller one where the window would not fit the screen's available
    // area with it, frame included as far as it is known: the whole layout then scales down
    // with its text height.
    QFont fontFittingTheScreen();
    // Lays the window out again with the font that fits the screen with the frame known now.
    void fitTheScreen();
    // Fits and centres the window again where a screen was disconnected under it.
    void returnToTheScreens();
    // The schematic is drawn at the window font's text height against the natural font's.
    void scaleSchematic();
    void bindInputs();
    // Numbers are read and written with this separator from now on.
    void useDecimalSeparator(char separator);
    template <class Control, class Signal>
    void bindToRecalculation(Control* control, Signal signal);

    FormStyle* style_;
    FrameCentring* placement_;
    FocusReturn* focusReturn_;
    QFont natural_;  // the window font before it is fitted to the screen
    bool placed_ = false;
    FormControls controls_;
    char decimalSeparator_ = '.';  // the user's, read as the window is built and on every change
    TDaneTlumika design_{};
    Announcer* announcer_;
    std::unique_ptr<FormView> view_;
};

// The window for the whole run. It is set as the window's construction begins, so that code
// running inside the constructor finds it, and it is null before that, after a failed
// construction and once the window is gone.
extern TForm1* Form1;
