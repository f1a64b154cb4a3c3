#include "recalculation_pass.h"

#include <array>

#include "attenuator.h"
#include "number_text.h"

namespace {

constexpr int kShownDigits = 4;

// The double nearest 1.2 (just below it) and the exact 1.5.
constexpr double kYellowAbove = 1.2;
constexpr double kRedAbove = 1.5;

double readField(const RecalculationView& view, InputField field) {
    return ReadNumber(view.FieldText(field)).toDouble();
}

// The worst-case value over its nominal value, formed at extended precision and compared
// unrounded.
Highlight highlightFor(double worstCase, double nominal) {
    const Extended ratio = Extended(worstCase) / Extended(nominal);
    if (ratio > kRedAbove)
        return Highlight::clRed;
    if (ratio > kYellowAbove)
        return Highlight::clYellow;
    return Highlight::clBtnFace;
}

struct Shown {
    ResultLabel label;
    double TDaneTlumika::*field;
};

constexpr std::array<Shown, 10> kPlainResults{{
    {ResultLabel::LabelR1R3, &TDaneTlumika::R1},
    {ResultLabel::LabelR2, &TDaneTlumika::R2},
    {ResultLabel::LabelPR1, &TDaneTlumika::PR1},
    {ResultLabel::LabelPR2, &TDaneTlumika::PR2},
    {ResultLabel::LabelPR3, &TDaneTlumika::PR3},
    {ResultLabel::LabelTlumdB, &TDaneTlumika::TlumdB},
    {ResultLabel::LabelTlumU, &TDaneTlumika::TlumU},
    {ResultLabel::LabelTlumP, &TDaneTlumika::TlumP},
    {ResultLabel::LabelUwenom, &TDaneTlumika::Uwenom},
    {ResultLabel::LabelIwenom, &TDaneTlumika::Iwenom},
}};

struct Highlighted {
    ResultLabel label;
    double TDaneTlumika::*worstCase;
    double TDaneTlumika::*nominal;
};

constexpr std::array<Highlighted, 4> kHighlightedResults{{
    {ResultLabel::LabelUweprzep, &TDaneTlumika::Uweprzep, &TDaneTlumika::Uwenom},
    {ResultLabel::LabelIweprzet, &TDaneTlumika::Iweprzet, &TDaneTlumika::Iwenom},
    {ResultLabel::LabelPweinf, &TDaneTlumika::Pweinf, &TDaneTlumika::Pnad},
    {ResultLabel::LabelPwe0, &TDaneTlumika::Pwe0, &TDaneTlumika::Pnad},
}};

constexpr std::array<const char*, kResultLabelCount> kLabelNames{
    "LabelWFS",    "LabelR1R3",     "LabelR2",       "LabelPR1",    "LabelPR2",
    "LabelPR3",    "LabelTlumdB",   "LabelTlumU",    "LabelTlumP",  "LabelUwenom",
    "LabelIwenom", "LabelUweprzep", "LabelIweprzet", "LabelPweinf", "LabelPwe0",
};

}  // namespace

const char* LabelName(ResultLabel label) { return kLabelNames[static_cast<int>(label)]; }

const char* FieldName(InputField field) {
    switch (field) {
        case InputField::LabeledEditRobc:
            return "LabeledEditRobc";
        case InputField::LabeledEditPnad:
            return "LabeledEditPnad";
        case InputField::EditRg:
            return "EditRg";
    }
    return "";
}

void RecalculateDesign(TDaneTlumika& d, RecalculationView& view) {
    // The position is ten times WFS; 0.1 is held at extended precision.
    static const Extended kTenth = Extended::fromDecimal("1", -1);
    d.WFS = (Extended(view.ScrollPosition()) * kTenth).toDouble();
    view.SetCaption(ResultLabel::LabelWFS, NumberToText(d.WFS, kShownDigits));

    d.Robc = readField(view, InputField::LabeledEditRobc);
    if (!(d.Robc > 0))
        return view.ShowInformation("Musi być Robc > 0");
    d.Pnad = readField(view, InputField::LabeledEditPnad);
    if (!(d.Pnad > 0))
        return view.ShowInformation("Musi być Pnad > 0");

    switch (view.SelectedRgItem()) {
        case kRgZero:
            d.Rg = 0;
            break;
        case kRgEqualsRobc:
            d.Rg = d.Robc;
            break;
        case kRgTyped:
            d.Rg = readField(view, InputField::EditRg);
            if (!(d.Rg >= 0))
                return view.ShowInformation("Musi być Rg >= 0");
            break;
        default:  // no item selected: Rg stays as it is
            break;
    }

    ObliczWartosci(d);

    for (const Shown& shown : kPlainResults) {
        view.SetCaption(shown.label, NumberToText(d.*shown.field, kShownDigits));
    }
    for (const Highlighted& shown : kHighlightedResults) {
        view.SetCaption(shown.label, NumberToText(d.*shown.worstCase, kShownDigits));
        view.SetLabelColour(shown.label, highlightFor(d.*shown.worstCase, d.*shown.nominal));
    }
}
