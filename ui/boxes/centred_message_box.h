// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QMessageBox>

class FrameCentring;
class MessageText;
class QDialogButtonBox;
class QPushButton;

// A message box with one "OK" button that Enter, Esc and the title bar's close button all
// activate, its frame centred on the available area of the active window's screen rather than
// over the window itself. Its text is shown as plain text: a typed "<b>" stays "<b>", and left to
// right, whatever language the desktop speaks and whatever text it quotes. Its lines are no wider
// than half the screen; a word too long for a line, such as a long text the user typed, wraps
// anywhere rather than widening the box; a text too long for the screen is shown as its beginning
// and its end around "…" (see the source). The box is wide enough for the window manager to show
// its title whole beside the title bar's buttons, and offers no maximise button. A box taller
// than the screen's available area, frame included, is as tall as that area and its text scrolls
// above the OK button, which stays in sight. A screen reader is told the box is an alert as it
// opens; Ctrl+C copies its title, text and button.
class CentredMessageBox : public QDialog {
    Q_OBJECT

  public:
    CentredMessageBox(QMessageBox::Icon icon, const QString& text);

    // The text as the box shows it, character for character.
    QString text() const;
    QMessageBox::Icon icon() const { return icon_; }
    QPushButton* okButton() const { return ok_; }
    const QDialogButtonBox& buttons() const { return *buttons_; }
    const MessageText& textArea() const { return *text_; }

    // Esc and the title bar's close button do what the one button does.
    void reject() override { accept(); }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Wraps the text at half the screen; where the box, frame included, is then taller than
    // the screen's available area, the text scrolls and the box is as tall as the area.
    void fitTheScreen();

    QMessageBox::Icon icon_;
    MessageText* text_;
    QDialogButtonBox* buttons_;
    QPushButton* ok_;
    FrameCentring* placement_;
};
