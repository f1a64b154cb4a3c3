// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

#include "calc/design_record.h"
#include "calc/recalculation_pass.h"

// The fields of a design record by name, in their declaration order.
struct NamedField {
    const char* name = nullptr;
    double TDaneTlumika::*field = nullptr;
    bool input = false;
};

inline constexpr std::array<NamedField, 23> kRecordFields{{
    {"WFS", &TDaneTlumika::WFS, true},
    {"Robc", &TDaneTlumika::Robc, true},
    {"Pnad", &TDaneTlumika::Pnad, true},
    {"Ug", &TDaneTlumika::Ug},
    {"Rg", &TDaneTlumika::Rg, true},
    {"Uwenom", &TDaneTlumika::Uwenom},
    {"Uwe0", &TDaneTlumika::Uwe0},
    {"Uweprzep", &TDaneTlumika::Uweprzep},
    {"Uwyinf", &TDaneTlumika::Uwyinf},
    {"Iwenom", &TDaneTlumika::Iwenom},
    {"Iweprzet", &TDaneTlumika::Iweprzet},
    {"Iweinf", &TDaneTlumika::Iweinf},
    {"Pweinf", &TDaneTlumika::Pweinf},
    {"Pwe0", &TDaneTlumika::Pwe0},
    {"R1", &TDaneTlumika::R1},
    {"R2", &TDaneTlumika::R2},
    {"R3", &TDaneTlumika::R3},
    {"PR1", &TDaneTlumika::PR1},
    {"PR2", &TDaneTlumika::PR2},
    {"PR3", &TDaneTlumika::PR3},
    {"TlumU", &TDaneTlumika::TlumU},
    {"TlumP", &TDaneTlumika::TlumP},
    {"TlumdB", &TDaneTlumika::TlumdB},
}};

// The nineteen results: the record's fields without the four inputs.
inline constexpr auto kResultFields = [] {
    std::array<NamedField, 19> results{};
    std::size_t count = 0;
    for (const NamedField& f : kRecordFields) {
        if (!f.input)
            results[count++] = f;
    }
    return results;
}();

// What the window shows for each value, in the order the pass shows them: the field, and for
// a worst-case value the nominal value it is measured against.
struct ShownField {
    ShownValue shown;
    const char* name;
    double TDaneTlumika::*field;
    double TDaneTlumika::*nominal = nullptr;
};

inline constexpr std::array<ShownField, kShownValueCount> kShownFields{{
    {ShownValue::WFS, "WFS", &TDaneTlumika::WFS},
    {ShownValue::R1, "R1", &TDaneTlumika::R1},
    {ShownValue::R2, "R2", &TDaneTlumika::R2},
    {ShownValue::PR1, "PR1", &TDaneTlumika::PR1},
    {ShownValue::PR2, "PR2", &TDaneTlumika::PR2},
    {ShownValue::PR3, "PR3", &TDaneTlumika::PR3},
    {ShownValue::TlumdB, "TlumdB", &TDaneTlumika::TlumdB},
    {ShownValue::TlumU, "TlumU", &TDaneTlumika::TlumU},
    {ShownValue::TlumP, "TlumP", &TDaneTlumika::TlumP},
    {ShownValue::Uwenom, "Uwenom", &TDaneTlumika::Uwenom},
    {ShownValue::Iwenom, "Iwenom", &TDaneTlumika::Iwenom},
    {ShownValue::Uweprzep, "Uweprzep", &TDaneTlumika::Uweprzep, &TDaneTlumika::Uwenom},
    {ShownValue::Iweprzet, "Iweprzet", &TDaneTlumika::Iweprzet, &TDaneTlumika::Iwenom},
    {ShownValue::Pweinf, "Pweinf", &TDaneTlumika::Pweinf, &TDaneTlumika::Pnad},
    {ShownValue::Pwe0, "Pwe0", &TDaneTlumika::Pwe0, &TDaneTlumika::Pnad},
}};

// A record holding the four inputs of a design and zero results.
inline TDaneTlumika designInputs(double wfs, double robc, double pnad, double rg) {
    TDaneTlumika d;
    d.WFS = wfs;
    d.Robc = robc;
    d.Pnad = pnad;
    d.Rg = rg;
    return d;
}
