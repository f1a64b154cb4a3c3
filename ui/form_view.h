#pragma once

#include <QLineEdit>
#include <QWidget>
#include <array>

#include "calc/recalculation_pass.h"
#include "ui/auto_size_label.h"
#include "ui/radio_group.h"
#include "ui/step_scroll_bar.h"

// The layout names of the labels that show the pass's values, in the order of ShownValue.
inline constexpr std::array<const char*, kShownValueCount> kValueLabelNames{
    "LabelWFS",    "LabelR1R3",     "LabelR2",       "LabelPR1",    "LabelPR2",
    "LabelPR3",    "LabelTlumdB",   "LabelTlumU",    "LabelTlumP",  "LabelUwenom",
    "LabelIwenom", "LabelUweprzep", "LabelIweprzet", "LabelPweinf", "LabelPwe0",
};

// The window as the recalculation pass sees it: the fields, scroll bar and radio group it
// reads and the labels that show its values, found by their layout names. An overload is a
// label's background colour. A value label's accessible name is its caption with its whole
// value, and the description of each of the four worst-case values says how far it lies above
// nominal.
class FormView final : public RecalculationView {
  public:
    explicit FormView(const QWidget& form);

    std::string inputText(InputText input) const override;
    int wfsTenths() const override;
    std::optional<RgChoice> rgChoice() const override;
    void showValue(ShownValue value, const std::string& text) override;
    void showOverload(ShownValue value, Overload overload) override;
    void showInformation(const std::string& message) override;

  private:
    void describe(ShownValue value);

    std::array<QLineEdit*, 3> fields_;
    StepScrollBar* scrollBar_;
    RadioGroup* radioGroup_;
    std::array<AutoSizeLabel*, kShownValueCount> labels_;
    std::array<QString, kShownValueCount> names_;         // the captions beside the labels
    std::array<const char*, kShownValueCount> states_{};  // nullptr: not a worst-case value
};
