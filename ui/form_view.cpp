// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_view.h"

#include <QLineEdit>
#include <QStringList>

#include "layout/value_labels.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/announcer.h"
#include "ui/controls/auto_size_label.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/step_scroll_bar.h"
#include "ui/highlight_colour.h"

namespace {

// The overload's text is taken as UTF-8; describe() and announceOverloadChanges() both use it, so
// a label's description and its announcement agree.
QString stateText(Overload overload) { return QString::fromUtf8(overloadStateText(overload)); }

}  // namespace

FormView::FormView(const FormControls& controls, Announcer& announcer)
    : controls_(controls), announcer_(announcer) {
    // The captions are saved here because describe() later overwrites each accessible name with
    // caption plus value; reading them back after that would repeat the old value.
    for (std::size_t index = 0; index < names_.size(); ++index)
        names_[index] = controls_.results[index]->accessibleName();
}

std::string FormView::inputText(InputText input) const {
    const QLineEdit* field = nullptr;
    switch (input) {
        case InputText::Robc:
            field = controls_.robc;
            break;
        case InputText::Pnad:
            field = controls_.pnad;
            break;
        case InputText::Rg:
            field = controls_.rg;
            break;
    }
    return field->text().toStdString();
}

// The scroll bar's position already counts tenths: 25 stands for a WFS of 2.5.
int FormView::wfsTenths() const { return controls_.wfs->value(); }

// An index outside 0 to 2 yields nullopt, not a default choice.
std::optional<RgChoice> FormView::rgChoice() const {
    switch (controls_.rgChoice->itemIndex()) {
        case 0:
            return RgChoice::Zero;
        case 1:
            return RgChoice::EqualsRobc;
        case 2:
            return RgChoice::Typed;
    }
    return std::nullopt;
}

void FormView::showValue(ShownValue value, const std::string& text) {
    controls_.results[static_cast<std::size_t>(value)]->setCaption(QString::fromStdString(text));
    describe(value);
}

void FormView::showOverload(ShownValue value, Overload overload) {
    AutoSizeLabel& shown = *controls_.results[static_cast<std::size_t>(value)];
    shown.setBackground(highlightColour(overloadHighlight(overload), shown.palette()));
    // Stored before describe() runs, since that builds the description from this entry.
    overloads_[static_cast<std::size_t>(value)] = overload;
    describe(value);
}

void FormView::showInformation(const std::string& message) {
    ::showInformation(QString::fromStdString(message));
}

void FormView::describe(ShownValue value) {
    const auto index = static_cast<std::size_t>(value);
    AutoSizeLabel& shown = *controls_.results[index];
    // A screen reader hears of a change of name or description: only of one that happened.
    const QString name = names_[index] + u' ' + shown.caption();
    if (shown.accessibleName() != name)
        shown.setAccessibleName(name);
    // A value for which no overload was ever shown keeps its description untouched.
    if (overloads_[index]) {
        const QString description = stateText(*overloads_[index]);
        if (shown.accessibleDescription() != description)
            shown.setAccessibleDescription(description);
    }
}

void FormView::announceOverloadChanges() {
    QStringList changes;
    for (std::size_t index = 0; index < overloads_.size(); ++index) {
        // An empty announced_ entry means no starting point yet, so the first overload passes
        // silently. Dereferencing overloads_ holds because entries are set but never cleared: one
        // that was announced still has a value.
        if (announced_[index] && overloads_[index] != announced_[index])
            changes << names_[index] + u' ' + stateText(*overloads_[index]);
    }
    // Copied even when nothing is announced, which sets the starting point. Changes are measured
    // between calls, so an overload that comes and goes between two calls is not reported.
    announced_ = overloads_;
    if (!changes.isEmpty())
        announcer_.announce(changes.join(QStringLiteral("; ")));
}
