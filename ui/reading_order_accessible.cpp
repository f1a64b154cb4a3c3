// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reading_order_accessible.h"

#include <QWidget>
#include <algorithm>

ReadingOrderAccessible::ReadingOrderAccessible(QWidget* container, QAccessible::Role role,
                                               QString name)
    : QAccessibleWidget(container, role), name_(std::move(name)) {}

// The name given at construction answers only a request for the name, and only when it is not
// empty; everything else comes from Qt's own answer.
QString ReadingOrderAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && !name_.isEmpty())
        return name_;
    return QAccessibleWidget::text(kind);
}

// Worked out afresh on every call, so it follows widgets that have moved. The count, the lookup by
// index and the reverse lookup all use it, so their indices agree.
QList<QWidget*> ReadingOrderAccessible::childrenInReadingOrder() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && !child->isWindow())
            children.append(child);
    }
    // Sorting by top edge first makes each row one contiguous run; ties keep their creation order.
    std::ranges::stable_sort(children, {}, [](const QWidget* child) { return child->y(); });
    QList<QWidget*> ordered;
    for (auto row = children.begin(); row != children.end();) {
        const QRect first = (*row)->geometry();
        // Each child is compared with the row's first one, not its neighbour. If the first spans
        // 10 to 30, a caption spanning 14 to 26 has its middle at 20 and joins; one starting at 40
        // begins a new row.
        const auto rowEnd = std::find_if(row, children.end(), [&](const QWidget* child) {
            const int middle = child->geometry().center().y();
            return middle < first.top() || middle > first.bottom();
        });
        QList<QWidget*> inRow(row, rowEnd);
        std::ranges::stable_sort(inRow, {}, [](const QWidget* child) { return child->x(); });
        ordered.append(inRow);
        row = rowEnd;
    }
    return ordered;
}

int ReadingOrderAccessible::childCount() const {
    return static_cast<int>(childrenInReadingOrder().size());
}

QAccessibleInterface* ReadingOrderAccessible::child(int index) const {
    const QList<QWidget*> children = childrenInReadingOrder();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
}

int ReadingOrderAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr)
        return -1;
    // An object that is no widget casts to null, which the list never holds, so the result is -1.
    return static_cast<int>(
        childrenInReadingOrder().indexOf(qobject_cast<QWidget*>(child->object())));
}
