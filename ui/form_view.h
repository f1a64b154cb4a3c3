// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

#include "calc/recalculation_pass.h"
#include "ui/layout_builder.h"

// The window as the recalculation pass sees it: the fields, scroll bar and radio group it
// reads and the labels that show its values. An overload is a label's background colour. A value
// label's accessible name is its caption with its whole value, and the description of each of the
// four worst-case values says how far it lies above nominal.
class FormView final : public RecalculationView {
  public:
    explicit FormView(const FormControls& controls);

    std::string inputText(InputText input) const override;
    int wfsTenths() const override;
    std::optional<RgChoice> rgChoice() const override;
    void showValue(ShownValue value, const std::string& text) override;
    void showOverload(ShownValue value, Overload overload) override;
    void showInformation(const std::string& message) override;

  private:
    void describe(ShownValue value);

    FormControls controls_;
    std::array<QString, kShownValueCount> names_;         // the captions beside the labels
    std::array<const char*, kShownValueCount> states_{};  // nullptr: not a worst-case value
};
