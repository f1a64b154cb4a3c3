#pragma once

#include <QLineEdit>
#include <QWidget>
#include <array>

#include "auto_size_label.h"
#include "radio_group.h"
#include "recalculation_pass.h"
#include "step_scroll_bar.h"

// The window as the recalculation pass sees it: the input controls it reads and the labels it
// writes, found by their layout names. A value label's accessible description carries its
// value and, for the four highlighted ones, how far it lies above nominal.
class FormView final : public RecalculationView {
  public:
    explicit FormView(const QWidget& form);

    std::string FieldText(InputField field) const override;
    int ScrollPosition() const override;
    int SelectedRgItem() const override;
    void SetCaption(ResultLabel label, const std::string& caption) override;
    void SetLabelColour(ResultLabel label, Highlight colour) override;
    void ShowInformation(const std::string& message) override;

  private:
    void describe(ResultLabel label);

    std::array<QLineEdit*, 3> fields_;
    StepScrollBar* scrollBar_;
    RadioGroup* radioGroup_;
    std::array<AutoSizeLabel*, kResultLabelCount> labels_;
    std::array<const char*, kResultLabelCount> states_{};  // nullptr: not a highlighted label
};
