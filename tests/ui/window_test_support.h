#pragma once

#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

class TForm1;

// What every UI test needs before its first window: the floating-point environment, the
// separator of the locale the test runs in, and the application title.
void prepareApplication();

// One message box as the user saw it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    Qt::TextFormat textFormat;
    int buttonCount;
    bool okIsDefaultAndEscape;
    QRect frame;
    QRect screen;  // available area of the screen it opened on
    int textWidth;
    int textHeight;
    int lineHeight;
};

// Watches for modal message boxes while a test acts on the window, writes down each one and
// dismisses it the chosen way, as a user would.
class BoxCatcher : public QObject {
  public:
    enum class Dismiss { Enter, Escape, ClickOk, CloseButton };

    explicit BoxCatcher(Dismiss how = Dismiss::Enter, int delayMilliseconds = 0);

    const QList<SeenBox>& boxes() const { return boxes_; }
    QStringList texts() const;
    void clear() { boxes_.clear(); }

  private:
    void look();

    Dismiss how_;
    int delay_;
    QTimer timer_;
    QList<SeenBox> boxes_;
};

// Replaces a field's whole text in one edit, as selecting all and pasting (or deleting) does.
void replaceText(QLineEdit& field, const QString& text);

// A control of the window by its layout name; fails the test when it is missing.
template <class Control = QWidget>
Control& findControl(const QWidget& root, const QString& name) {
    auto* control = root.findChild<Control*>(name);
    if (control == nullptr)
        qFatal("no control %s", qPrintable(name));
    return *control;
}

// The captions of the fifteen labels the recalculation writes, in writing order.
QStringList resultCaptions(const TForm1& form);
// The background colours of the four highlighted labels as "-", "Y" or "R" for button face,
// yellow and red, in writing order.
QString resultColours(const TForm1& form);
