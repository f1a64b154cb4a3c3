// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The style the window was laid out for, Fusion, whatever style the desktop imposes; the
// colours stay the desktop's. On top of it, the window's timing and scroll bar conduct: a hint
// appears once the pointer has rested 500 ms over its control, a click in a scroll bar's
// trough steps rather than jumping to the pointer, a scroll bar with the keyboard focus is
// framed in the highlight colour, and a selected menu-bar command (by Alt and the arrow keys,
// or under the pointer) is drawn in the highlight colours, neither of which Fusion would show.
// A radio button's circle shrinks with a window laid out smaller than its design, so that
// its text keeps clear of the field beside it. The edges of fields, radio circles, the scroll
// bar and its thumb stand out from the window colour at a contrast of at least 3:1 on any
// theme: Fusion's own edges are kept where they do, and darkened or lightened where not.
class FormStyle : public QProxyStyle {
  public:
    FormStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

  private:
    void drawGroupFrame(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
};

// How long a hint stays up.
inline constexpr int kHintShowMilliseconds = 2500;
