// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_style.h"

#include <QGroupBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include "ui/controls/readable_text.h"
#include "ui/window_fonts.h"

namespace {
constexpr int kHintPauseMilliseconds = 500;

// The edges of fields, radio circles, the scroll bar, its thumb and the groups' frames stand out
// from the window colour by at least this contrast: 3:1, with room for the shades that a group's
// fill and a scroll bar's trough add to the window colour around them.
constexpr double kEdgeContrast = 3.5;

QColor edgeOn(const QPalette& palette, const QColor& preferred) {
    return edgeColourOn(palette.color(QPalette::Window), preferred, kEdgeContrast);
}

// Fusion's own edge colours, kept wherever they stand out enough: on the usual dark themes they
// are hardly darker than the window.
QColor fusionOutline(const QPalette& palette) {
    return palette.color(QPalette::Window).darker(140);
}
QColor fusionRadioOutline(const QPalette& palette) {
    return palette.color(QPalette::Window).darker(150);
}
QColor fusionFocusOutline(const QPalette& palette) {
    QColor outline = palette.color(QPalette::Highlight).darker(125);
    if (outline.value() > 160)
        outline.setHsl(outline.hue(), outline.saturation(), 160);
    return outline;
}

// Draws an edge again over the one Fusion drew, along the same path.
void redrawEdge(QPainter* painter, const QColor& edge, const QPainterPath& path) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(edge);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->restore();
}

// A pixel-aligned outline just inside the rectangle.
void outlineInside(QPainter* painter, const QRect& rect, const QColor& colour) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(colour);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace

FormStyle::FormStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    const int natural = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        // The thumb takes no more of a smaller scroll bar's track than of the design's.
        case PM_ScrollBarSliderMin:
            if (widget != nullptr) {
                const int textHeight = measuredTextHeight(widget->font());
                if (textHeight < kDesignTextHeight)
                    return (natural * textHeight + kDesignTextHeight / 2) / kDesignTextHeight;
            }
            return natural;
        default:
            return natural;
    }
}

int FormStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return kHintPauseMilliseconds;
        // A click in the trough steps by one; no button jumps to the pointer.
        case SH_ScrollBar_LeftClickAbsolutePosition:
        case SH_ScrollBar_MiddleClickAbsolutePosition:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar)
        return;
    // Fusion draws the bar and its thumb with no edge of their own, only faint shades.
    const QColor edge = edgeOn(option->palette, fusionOutline(option->palette));
    outlineInside(painter,
                  proxy()->subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget), edge);
    outlineInside(
        painter, option->rect,
        option->state.testFlag(State_HasFocus) ? option->palette.color(QPalette::Highlight) : edge);
}

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameGroupBox) {
        drawGroupFrame(*option, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const QPalette& palette = option->palette;
    switch (element) {
        case PE_FrameLineEdit: {
            // Fusion's rounded frame, on the pixel centres.
            QPainterPath frame;
            frame.addRoundedRect(QRectF(option->rect.adjusted(0, 0, -1, -1)).translated(0.5, 0.5),
                                 2, 2);
            const QColor fusions = option->state.testFlag(State_HasFocus)
                                       ? fusionFocusOutline(palette)
                                       : fusionOutline(palette);
            if (const QColor edge = edgeOn(palette, fusions); edge != fusions)
                redrawEdge(painter, edge, frame);
            break;
        }
        case PE_IndicatorRadioButton: {
            // Fusion's circle: centred a pixel right of and below the box's centre, an odd width
            // across.
            const QRect& box = option->rect;
            const qreal radius = (box.width() + (box.width() + 1) % 2) / 2.0 - 1;
            QPainterPath circle;
            circle.addEllipse(QPointF(box.center() + QPoint(1, 1)), radius, radius);
            const bool focusShown = option->state.testFlag(State_HasFocus) &&
                                    option->state.testFlag(State_KeyboardFocusChange);
            const QColor fusions =
                focusShown ? fusionFocusOutline(palette) : fusionRadioOutline(palette);
            if (const QColor edge = edgeOn(palette, fusions); edge != fusions)
                redrawEdge(painter, edge, circle);
            break;
        }
        default:
            break;
    }
}

void FormStyle::drawGroupFrame(const QStyleOption& option, QPainter* painter,
                               const QWidget* widget) const {
    // Fusion puts the frame's top below the caption: as far down as the text or a radio circle
    // is high, whichever is higher, and a margin; or at the margin alone with no caption.
    constexpr int kCaptionMargin = 4;
    const auto* group = qobject_cast<const QGroupBox*>(widget);
    const int fusionsTop = group != nullptr && !group->isCheckable() && group->title().isEmpty()
                               ? kCaptionMargin
                               : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                                          option.fontMetrics.height()) +
                                     kCaptionMargin;
    // In a window laid out smaller than its design that would cut through the first radio
    // button: the top comes up with the layout.
    const int textHeight =
        widget != nullptr ? measuredTextHeight(widget->font()) : kDesignTextHeight;
    const int top = textHeight < kDesignTextHeight
                        ? (fusionsTop * textHeight + kDesignTextHeight / 2) / kDesignTextHeight
                        : fusionsTop;
    // Fusion's frame and shaded inside, from a half-transparent picture, at that top...
    QStyleOption moved(option);
    moved.rect.setTop(option.rect.top() + top - fusionsTop);
    QProxyStyle::drawPrimitive(PE_FrameGroupBox, &moved, painter, widget);
    // ... and, over its faint edge, one that stands out. Its left line lies one pixel in.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(option.rect.adjusted(1, top, -1, -1)).translated(0.5, 0.5), 2, 2);
    redrawEdge(painter, edgeOn(option.palette, fusionOutline(option.palette)), frame);
}

void FormStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    // Fusion highlights a bar item only while its drop-down is open, and these commands have
    // none: a selected one is drawn as an open one.
    if (element == CE_MenuBarItem && option->state.testFlag(State_Selected) &&
        option->state.testFlag(State_Enabled)) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem selected = *item;
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
