// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "schematic/schematic_image.h"
#include "ui/controls/announcer.h"
#include "ui/controls/panel.h"
#include "ui/controls/scroll_bar_accessible.h"

namespace {

template <class Widget>
Widget* ofClass(const QString& className, QObject* object) {
    if (className != QLatin1String(Widget::staticMetaObject.className()))
        return nullptr;
    return qobject_cast<Widget*>(object);
}

}  // namespace

QAccessibleInterface* accessibleByRole(const QString& className, QObject* object) {
    if (auto* panel = ofClass<Panel>(className, object)) {
        return new QAccessibleWidget(panel, panel->content() == Panel::Content::Controls
                                                ? QAccessible::Pane
                                                : QAccessible::Graphic);
    }
    if (auto* schematic = ofClass<SchematicImage>(className, object))
        return new QAccessibleWidget(schematic, QAccessible::Graphic);
    if (auto* announcer = ofClass<Announcer>(className, object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

void installAccessibleInterfaces() {
    QAccessible::installFactory(accessibleByRole);
    QAccessible::installFactory(scrollBarAccessible);
}
