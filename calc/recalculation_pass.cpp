// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/recalculation_pass.h"

#include <array>

#include "calc/attenuator.h"
#include "calc/floating_point.h"
#include "calc/number_text.h"

namespace {

constexpr int kShownDigits = 4;

// The double nearest 1.2 (just below it) and the exact 1.5.
constexpr double kOver20Percent = 1.2;
constexpr double kOver50Percent = 1.5;

// The worst-case value over its nominal value, formed at extended precision and compared
// unrounded.
Overload overloadOf(double worstCase, double nominal) {
    const Extended ratio = Extended(worstCase) / Extended(nominal);
    if (ratio > kOver50Percent)
        return Overload::Over50Percent;
    if (ratio > kOver20Percent)
        return Overload::Over20Percent;
    return Overload::None;
}

struct Plain {
    ShownValue shown;
    double TDaneTlumika::*field;
};

constexpr std::array<Plain, 10> kPlainResults{{
    {ShownValue::R1, &TDaneTlumika::R1},
    {ShownValue::R2, &TDaneTlumika::R2},
    {ShownValue::PR1, &TDaneTlumika::PR1},
    {ShownValue::PR2, &TDaneTlumika::PR2},
    {ShownValue::PR3, &TDaneTlumika::PR3},
    {ShownValue::TlumdB, &TDaneTlumika::TlumdB},
    {ShownValue::TlumU, &TDaneTlumika::TlumU},
    {ShownValue::TlumP, &TDaneTlumika::TlumP},
    {ShownValue::Uwenom, &TDaneTlumika::Uwenom},
    {ShownValue::Iwenom, &TDaneTlumika::Iwenom},
}};

struct WorstCase {
    ShownValue shown;
    double TDaneTlumika::*worstCase;
    double TDaneTlumika::*nominal;
};

constexpr std::array<WorstCase, 4> kWorstCases{{
    {ShownValue::Uweprzep, &TDaneTlumika::Uweprzep, &TDaneTlumika::Uwenom},
    {ShownValue::Iweprzet, &TDaneTlumika::Iweprzet, &TDaneTlumika::Iwenom},
    {ShownValue::Pweinf, &TDaneTlumika::Pweinf, &TDaneTlumika::Pnad},
    {ShownValue::Pwe0, &TDaneTlumika::Pwe0, &TDaneTlumika::Pnad},
}};

}  // namespace

void recalculateDesign(TDaneTlumika& d, RecalculationView& view, char separator) {
    EnsureFloatingPoint();
    const auto read = [&](InputText input) {
        return TextToNumber(view.inputText(input), separator).toDouble();
    };
    const auto show = [&](ShownValue shown, double value) {
        view.showValue(shown, NumberToText(value, kShownDigits, separator));
    };

    // The scroll position is ten times WFS; 0.1 is held at extended precision.
    static const Extended kTenth = Extended::fromDecimal("1", -1);
    d.WFS = (Extended(view.wfsTenths()) * kTenth).toDouble();
    show(ShownValue::WFS, d.WFS);

    // The validation messages are the window's words, kept beside the checks that give them so
    // that every front end shows the same texts in the same order and ends the pass alike.
    d.Robc = read(InputText::Robc);
    if (!(d.Robc > 0))
        return view.showInformation("Musi być Robc > 0");
    d.Pnad = read(InputText::Pnad);
    if (!(d.Pnad > 0))
        return view.showInformation("Musi być Pnad > 0");

    if (const std::optional<RgChoice> choice = view.rgChoice()) {
        switch (*choice) {
            case RgChoice::Zero:
                d.Rg = 0;
                break;
            case RgChoice::EqualsRobc:
                d.Rg = d.Robc;
                break;
            case RgChoice::Typed:
                d.Rg = read(InputText::Rg);
                if (!(d.Rg >= 0))
                    return view.showInformation("Musi być Rg >= 0");
                break;
        }
    }

    ObliczWartosci(d);

    for (const Plain& plain : kPlainResults)
        show(plain.shown, d.*plain.field);
    for (const WorstCase& worst : kWorstCases) {
        show(worst.shown, d.*worst.worstCase);
        view.showOverload(worst.shown, overloadOf(d.*worst.worstCase, d.*worst.nominal));
    }
}
