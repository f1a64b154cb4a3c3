#pragma once

#include <QMessageBox>

// A message box with one "OK" button that Enter, Esc and the title bar's close button all
// activate, centred on the screen of the active window rather than over the window itself.
// Its text is shown as plain text: a typed "<b>" stays "<b>".
class CentredMessageBox : public QMessageBox {
  public:
    CentredMessageBox(QMessageBox::Icon icon, const QString& text);

  protected:
    void showEvent(QShowEvent* event) override;
};
