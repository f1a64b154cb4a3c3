// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QMainWindow>

#include "schematic/schematic_image.h"
#include "ui/controls/announcer.h"
#include "ui/controls/panel.h"
#include "ui/controls/scroll_bar_accessible.h"
#include "ui/reading_order_accessible.h"

namespace {

// Decides which accessibility interface Qt gets for the window's own widgets. Qt offers an object
// under its own class name first, then under each base class name in turn, and the factory below
// answers at the first name it knows. This helper accepts only an exact match of that name, so a
// subclass is recognised when the walk reaches the listed class.
template <class Widget>
Widget* ofClass(const QString& className, QObject* object) {
    if (className != QLatin1String(Widget::staticMetaObject.className()))
        return nullptr;
    return qobject_cast<Widget*>(object);
}

}  // namespace

// Each interface is created new and handed to Qt, which owns it from then on. A nullptr leaves the
// object to the other factories and to Qt's own.
QAccessibleInterface* accessibleByRole(const QString& className, QObject* object) {
    if (auto* panel = ofClass<Panel>(className, object)) {
        if (panel->content() == Panel::Content::Controls)
            return new ReadingOrderAccessible(panel, QAccessible::Pane);
        return new QAccessibleWidget(panel, QAccessible::Graphic);
    }
    if (auto* group = ofClass<QGroupBox>(className, object)) {
        // The title is read without its mnemonic marker: "&Source" becomes "Source".
        return new ReadingOrderAccessible(group, QAccessible::Grouping,
                                          QString(group->title()).remove(u'&'));
    }
    // The window's client area, which holds the panels.
    if (className == u"QWidget" && object->parent() != nullptr) {
        // Every widget's walk can reach the name QWidget, so the name alone proves nothing: only
        // the main window's central widget passes.
        const auto* window = qobject_cast<QMainWindow*>(object->parent());
        if (window != nullptr && window->centralWidget() == object)
            return new ReadingOrderAccessible(window->centralWidget(), QAccessible::Client);
    }
    if (auto* schematic = ofClass<SchematicImage>(className, object))
        return new QAccessibleWidget(schematic, QAccessible::Graphic);
    if (auto* announcer = ofClass<Announcer>(className, object))
        return new QAccessibleWidget(announcer, QAccessible::Grouping);
    if (auto* announcement = ofClass<Announcement>(className, object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}

void installAccessibleInterfaces() {
    // Qt asks the factory installed last first, so the scroll bar's is tried before this one.
    QAccessible::installFactory(accessibleByRole);
    QAccessible::installFactory(scrollBarAccessible);
}
