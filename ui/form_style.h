#pragma once

#include <QProxyStyle>

// The window's timing and scroll bar conduct, whatever the desktop's style: a hint appears
// once the pointer has rested 500 ms over its control, and a click in a scroll bar's trough
// steps rather than jumping to the pointer.
class FormStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

// How long a hint stays up.
inline constexpr int kHintShowMilliseconds = 2500;
