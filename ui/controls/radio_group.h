// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

// A framed column of mutually exclusive radio buttons, one per item. Only the selected button
// is a tab stop; the arrow keys move the selection within the group.
class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    int itemIndex() const { return buttons_.checkedId(); }  // -1 when nothing is selected
    void setItemIndex(int index);                           // -1 selects nothing
    QRadioButton* button(int index) const;
    int count() const { return static_cast<int>(buttons_.buttons().size()); }

    // Shares the height below the caption among the rows, 8 pixels in (radio_rows.h).
    void arrangeButtons(int fontCellHeight);

  signals:
    // Another item has become selected; selecting the selected item again raises nothing.
    void itemSelected(int index);

  private:
    void updateTabStops();

    QButtonGroup buttons_;
};
