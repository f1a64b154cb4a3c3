// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/radio_group.h"

#include "layout/radio_rows.h"

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    for (int index = 0; index < items.size(); ++index) {
        // The index doubles as the button's id, which is what checkedId() and idToggled report, so
        // ids and item positions must stay the same.
        buttons_.addButton(new QRadioButton(items[index], this), index);
    }
    updateTabStops();
    // Moving the selection toggles two buttons, the old one off and the new one on; the check on
    // `checked` makes that one itemSelected.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        updateTabStops();
        if (checked)
            emit itemSelected(index);
    });
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0) {
        // The index must be below count(): for an unknown id the group has no button to return.
        button(index)->setChecked(true);
        return;
    }
    // Nothing selected. An exclusive group never lets go of its last checked button.
    if (QAbstractButton* selected = buttons_.checkedButton()) {
        // Exclusivity is lifted just for the uncheck, which still refreshes the tab stops through
        // idToggled but raises no itemSelected.
        buttons_.setExclusive(false);
        selected->setChecked(false);
        buttons_.setExclusive(true);
    }
}

QRadioButton* RadioGroup::button(int index) const {
    // The cast holds because the constructor adds nothing but QRadioButtons.
    return static_cast<QRadioButton*>(buttons_.button(index));
}

void RadioGroup::arrangeButtons(int fontCellHeight) {
    for (int index = 0; index < count(); ++index) {
        const Bounds row = radioRow(width(), height(), count(), index, fontCellHeight);
        button(index)->setGeometry(row.left, row.top, row.width, row.height);
    }
}

void RadioGroup::updateTabStops() {
    for (QAbstractButton* item : buttons_.buttons()) {
        item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
