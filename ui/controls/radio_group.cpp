// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/radio_group.h"

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    for (int index = 0; index < items.size(); ++index) {
        buttons_.addButton(new QRadioButton(items[index], this), index);
    }
    updateTabStops();
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        updateTabStops();
        if (checked)
            emit itemSelected(index);
    });
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0) {
        button(index)->setChecked(true);
        return;
    }
    // Nothing selected. An exclusive group never lets go of its last checked button.
    if (QAbstractButton* selected = buttons_.checkedButton()) {
        buttons_.setExclusive(false);
        selected->setChecked(false);
        buttons_.setExclusive(true);
    }
}

QRadioButton* RadioGroup::button(int index) const {
    return static_cast<QRadioButton*>(buttons_.button(index));
}

void RadioGroup::arrangeButtons(int fontCellHeight) {
    constexpr int kColumns = 1;
    const int rows = (count() + kColumns - 1) / kColumns;
    const int columnWidth = (width() - 10) / kColumns;
    const int shared = height() - fontCellHeight - 5;
    const int rowHeight = shared / rows;
    const int firstTop = fontCellHeight + 1 + (shared % rows) / 2;
    for (int index = 0; index < count(); ++index) {
        button(index)->setGeometry(8 + index / rows * columnWidth,
                                   firstTop + index % rows * rowHeight, columnWidth, rowHeight);
    }
}

void RadioGroup::updateTabStops() {
    for (QAbstractButton* item : buttons_.buttons()) {
        item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
