#pragma once

#include <array>

#include "design_record.h"

// The nineteen results of a design, by name.
struct NamedField {
    const char* name;
    double TDaneTlumika::*field;
};

inline constexpr std::array<NamedField, 19> kResultFields{{
    {"Ug", &TDaneTlumika::Ug},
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

// A record holding the four inputs of a design and zero results.
inline TDaneTlumika DesignInputs(double wfs, double robc, double pnad, double rg) {
    TDaneTlumika d;
    d.WFS = wfs;
    d.Robc = robc;
    d.Pnad = pnad;
    d.Rg = rg;
    return d;
}
