// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

class FrameCentring;
class QScrollArea;

// A message box with one "OK" button that Enter, Esc and the title bar's close button all
// activate, its frame centred on the available area of the active window's screen rather than
// over the window itself. Its text is shown as plain text: a typed "<b>" stays "<b>", and left to
// right, whatever language the desktop speaks and whatever text it quotes. A word too long for a
// line, such as a long text the user typed, wraps anywhere rather than widening the box; a text too
// long for the screen is shown as its beginning and its end around "…" (see the source). The box
// is wide enough for the window manager to show its title whole beside the title bar's buttons.
// A box taller than the screen's available area, frame included, is as tall as that area and its
// text scrolls above the OK button, which stays in sight.
class CentredMessageBox : public QMessageBox {
  public:
    CentredMessageBox(QMessageBox::Icon icon, const QString& text);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Where the box, frame included, is taller than the screen's available area: the text
    // scrolls, and the box is as tall as the area.
    void fitTheScreen();

    FrameCentring* placement_;
    QScrollArea* textScroller_ = nullptr;
    int aroundText_ = 0;  // the height of the box without its text
};
