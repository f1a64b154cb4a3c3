// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/boxes/centred_message_box.h"
#include "ui/boxes/message_text.h"

namespace {

// Qt's accessibility code asks a factory for an interface by class name, and the one here answers
// for the message box and its text widget. Each interface reads the widget's text when queried, so
// nothing is cached, and leaves other kinds of text to QAccessibleWidget.
class AlertAccessible : public QAccessibleWidget {
  public:
    explicit AlertAccessible(CentredMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return static_cast<const CentredMessageBox*>(object())->text();
        return QAccessibleWidget::text(kind);
    }
};

class MessageTextAccessible : public QAccessibleWidget {
  public:
    explicit MessageTextAccessible(MessageText* text)
        : QAccessibleWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const MessageText*>(object())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* boxAccessible(const QString& className, QObject* object) {
    // Qt tries the object's own class name first, then its base classes' names, so an exact match
    // also serves subclasses; a null result lets it go on looking.
    if (className == QLatin1String(CentredMessageBox::staticMetaObject.className()))
        return new AlertAccessible(qobject_cast<CentredMessageBox*>(object));
    if (className == QLatin1String(MessageText::staticMetaObject.className()))
        return new MessageTextAccessible(qobject_cast<MessageText*>(object));
    return nullptr;
}

}  // namespace

void installBoxAccessibility() {
    // A local static's initialiser runs on the first call alone, so each box's constructor can
    // call this.
    static const bool installed = [] {
        QAccessible::installFactory(boxAccessible);
        return true;
    }();
    (void)installed;
}
