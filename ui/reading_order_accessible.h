// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QList>

// A container as a screen reader walks it: its children in the order the eye reads them, row
// by row from the top and left to right in a row, so that a caption comes before the field or
// value it names, whatever order the widgets were made in. Two children share a row where one's
// middle lies within the other's height.
class ReadingOrderAccessible : public QAccessibleWidget {
  public:
    ReadingOrderAccessible(QWidget* container, QAccessible::Role role, QString name = {});

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    QList<QWidget*> childrenInReadingOrder() const;

    QString name_;
};
