#pragma once

#include <string>

#include "design_record.h"

// The input fields the pass reads, by their names in the window.
enum class InputField { LabeledEditRobc, LabeledEditPnad, EditRg };

// The fifteen labels the pass writes, in the order it writes them.
enum class ResultLabel {
    LabelWFS,
    LabelR1R3,
    LabelR2,
    LabelPR1,
    LabelPR2,
    LabelPR3,
    LabelTlumdB,
    LabelTlumU,
    LabelTlumP,
    LabelUwenom,
    LabelIwenom,
    LabelUweprzep,
    LabelIweprzet,
    LabelPweinf,
    LabelPwe0,
};
inline constexpr int kResultLabelCount = 15;

// A label's layout name, which is also its object name in the window.
const char* LabelName(ResultLabel label);
const char* FieldName(InputField field);

// Background of a highlighted label: normal, worst case more than 20 % above nominal, more
// than 50 % above.
enum class Highlight { clBtnFace, clYellow, clRed };

// The items of RadioGroupRg: how the transmitter's internal resistance is chosen.
enum RgChoice { kRgZero = 0, kRgEqualsRobc = 1, kRgTyped = 2 };

// What the pass needs of the window.
class RecalculationView {
  public:
    virtual ~RecalculationView() = default;
    virtual std::string FieldText(InputField field) const = 0;
    virtual int ScrollPosition() const = 0;  // ScrollBarWFS, 11..100: ten times WFS
    virtual int SelectedRgItem() const = 0;  // RadioGroupRg, -1 when nothing is selected
    virtual void SetCaption(ResultLabel label, const std::string& caption) = 0;
    virtual void SetLabelColour(ResultLabel label, Highlight colour) = 0;
    // Returns when the user has closed the modal message.
    virtual void ShowInformation(const std::string& message) = 0;
};

// Reads the window's inputs into the record, validates them, computes the design and writes
// the captions and highlight colours back. A failed validation shows its message and ends the
// pass; a text that is not a number or an arithmetic fault raises the error and ends it.
void RecalculateDesign(TDaneTlumika& design, RecalculationView& view);
