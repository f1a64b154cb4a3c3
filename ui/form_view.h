// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "calc/recalculation_pass.h"
#include "ui/layout_builder.h"

class Announcer;

// The window as the recalculation pass sees it: the fields, scroll bar and radio group it
// reads and the labels that show its values. An overload is a label's background colour. A value
// label's accessible name is its caption with its whole value, and the description of each of the
// four worst-case values says how far it lies above nominal; a change of that is announced.
class FormView final : public RecalculationView {
  public:
    FormView(const FormControls& controls, Announcer& announcer);

    std::string inputText(InputText input) const override;
    int wfsTenths() const override;
    std::optional<RgChoice> rgChoice() const override;
    void showValue(ShownValue value, const std::string& text) override;
    void showOverload(ShownValue value, Overload overload) override;
    void showInformation(const std::string& message) override;

    // Announces, in one text, every overload that changed since the last call: a value that
    // became overloaded, moved to the other band or is in order again. The overloads first
    // shown are the starting point and are not announced.
    void announceOverloadChanges();

  private:
    // Empty for a value that has no overload.
    using Overloads = std::array<std::optional<Overload>, kShownValueCount>;

    void describe(ShownValue value);

    FormControls controls_;
    Announcer& announcer_;
    std::array<QString, kShownValueCount> names_;  // the captions beside the labels
    Overloads overloads_;                          // as shown
    Overloads announced_;                          // as last announced
};
