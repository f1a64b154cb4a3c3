// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/scroll_bar_accessible.h"

#include <QAccessibleWidget>
#include <cmath>

#include "calc/number_text.h"
#include "ui/controls/step_scroll_bar.h"

namespace {

constexpr int kShownDigits = 4;  // as every number of the window

// Joins the widget's usual accessible object with Qt's value interface; both text and numbers go
// through inUnits(), so they describe the same quantity.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit ScrollBarAccessible(StepScrollBar* bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the second base must come before the conversion to void*, as that base lies
        // at another address than the object's start.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value)
            return QString::fromStdString(
                NumberToText(inUnits(bar().value()), kShownDigits, bar().decimalSeparator()));
        return QAccessibleWidget::text(which);
    }

    QVariant currentValue() const override { return inUnits(bar().value()); }
    void setCurrentValue(const QVariant& value) override {
        // Rounds to the nearest position: with 10 positions per unit, 1.14 becomes 11.4 and then
        // 11. setValue() keeps the result within the bar's range.
        bar().setValue(static_cast<int>(std::lround(value.toDouble() * bar().positionsPerUnit())));
    }
    QVariant maximumValue() const override { return inUnits(bar().maximum()); }
    QVariant minimumValue() const override { return inUnits(bar().minimum()); }
    QVariant minimumStepSize() const override { return inUnits(bar().singleStep()); }

  private:
    // The cast holds because the constructor accepts only a StepScrollBar.
    StepScrollBar& bar() const { return *static_cast<StepScrollBar*>(widget()); }
    // Rounded once to a double: for ScrollBarWFS exactly the WFS the window computes.
    double inUnits(int positions) const {
        // Converted before dividing, or 11 positions at 10 per unit would give 1 instead of 1.1.
        // positionsPerUnit() must not be 0.
        return static_cast<double>(positions) / bar().positionsPerUnit();
    }
};

}  // namespace

QAccessibleInterface* scrollBarAccessible(const QString& className, QObject* object) {
    // Qt asks with the names of the object's class and its bases in turn; nullptr lets it go on to
    // other factories.
    if (className == QLatin1String(StepScrollBar::staticMetaObject.className())) {
        if (auto* bar = qobject_cast<StepScrollBar*>(object))
            return new ScrollBarAccessible(bar);
    }
    return nullptr;
}
