// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

#include "layout/highlight.h"

// The window's layout: positions and sizes in pixels of a screen on which the
// window font's text height is 16 (ui/layout_scale.h adapts them to other screens). Left and top
// are relative to the parent's outer top-left corner.

enum class ComponentClass {
    TPanel,        // filled rectangle with a raised one-pixel bevel
    TGroupBox,     // etched frame with its caption in the top edge
    TLabel,        // one line of text on an opaque background of the text's size
    TLabeledEdit,  // one-line field with a caption label 3 pixels above it
    TEdit,         // one-line field
    TScrollBar,    // horizontal, up to 100 in steps of 1
    TRadioGroup,   // framed column of radio buttons
    TImage,        // picture box
};

// Fonts of their own; everything else uses the window font.
enum class OwnFont { None, Large, Legend };

struct Bounds {
    int left, top, width, height;
};

struct Component {
    const char* name;  // layout name, also the widget's objectName
    ComponentClass kind;
    const char* parent;        // nullptr: the window's client area
    Bounds bounds;             // a label's size is its text's and is only stated here for reference
    const char* caption = "";  // caption, group title or field text
    const char* hint = nullptr;
    int tabOrder = -1;  // place among its siblings in keyboard focus; -1: none
    const char* accessibleName = nullptr;
    OwnFont font = OwnFont::None;
    Highlight fill = Highlight::clBtnFace;  // TPanel: its background
    const char* editLabel = nullptr;        // TLabeledEdit: text of its caption label
    const char* editLabelHint = nullptr;
    const char* items = nullptr;  // TRadioGroup: one item per line
    int itemIndex = -1;           // TRadioGroup: the selected item
    int minimum = 0;              // TScrollBar
    int position = 0;             // TScrollBar
};

// The window font's text height, the height of "0", at which the table's pixels hold.
inline constexpr int kDesignTextHeight = 16;

// The client area below the menu bar, exactly filled by Panel4 above and Panel1 below.
inline constexpr int kClientWidth = 538;
inline constexpr int kClientHeight = 527;

namespace layout_detail {

using enum ComponentClass;

inline constexpr char kOverloadHint[] = "Przekroczenie wartości nominalnej";
inline constexpr char kSchematicName[] =
    "Schemat tłumika Pi: wejście We, R1 do masy, R2 szeregowo, R3 do masy, wyjście Wy";

// clang-format off
inline constexpr std::array kLayout{
    // The lower panel with the three groups.
    Component{.name = "Panel1", .kind = TPanel, .parent = nullptr, .bounds = {0, 217, 538, 310}, .tabOrder = 0},
    Component{.name = "GroupBox1", .kind = TGroupBox, .parent = "Panel1", .bounds = {8, 16, 169, 281}, .caption = "Dane", .tabOrder = 0},
    Component{.name = "GroupBox2", .kind = TGroupBox, .parent = "Panel1", .bounds = {184, 16, 169, 281}, .caption = "Parametry tłumika", .tabOrder = 1},
    Component{.name = "GroupBox3", .kind = TGroupBox, .parent = "Panel1", .bounds = {360, 16, 169, 281}, .caption = "U - I - P", .tabOrder = 2},

    // "Dane": the inputs.
    Component{.name = "Label1", .kind = TLabel, .parent = "GroupBox1", .bounds = {24, 40, 55, 16}, .caption = "WFSmax", .hint = "Maksymalny, widziany przez nadajnik WFS"},
    Component{.name = "LabelWFS", .kind = TLabel, .parent = "GroupBox1", .bounds = {96, 24, 12, 29}, .caption = "?", .accessibleName = "WFSmax", .font = OwnFont::Large},
    Component{.name = "LabeledEditRobc", .kind = TLabeledEdit, .parent = "GroupBox1", .bounds = {16, 120, 49, 24}, .caption = "50", .tabOrder = 1, .editLabel = "Robc [ohm]", .editLabelHint = "Znamionowa rezystancja obciążenia tłumika oraz nadajnika [ohm]"},
    Component{.name = "LabeledEditPnad", .kind = TLabeledEdit, .parent = "GroupBox1", .bounds = {104, 120, 49, 24}, .caption = "100", .tabOrder = 2, .editLabel = "Pnad [W]", .editLabelHint = "Znamionowa moc wyjściowa nadajnika [W]"},
    Component{.name = "ScrollBarWFS", .kind = TScrollBar, .parent = "GroupBox1", .bounds = {24, 64, 121, 20}, .tabOrder = 0, .accessibleName = "WFSmax", .minimum = 11, .position = 11},
    Component{.name = "RadioGroupRg", .kind = TRadioGroup, .parent = "GroupBox1", .bounds = {8, 160, 153, 113}, .caption = "Rwewn nadajnika [ohm]", .tabOrder = 3, .accessibleName = "Rwewn nadajnika [ohm]", .items = "Rwewn = 0\nRwewn = Robc\nRwewn =", .itemIndex = 1},
    // Lies over the third radio button, to the right of its text: the value of "Rwewn =".
    Component{.name = "EditRg", .kind = TEdit, .parent = "GroupBox1", .bounds = {96, 240, 49, 24}, .caption = "500", .tabOrder = 4, .accessibleName = "Rwewn ="},

    // "Parametry tłumika": resistors and attenuation. Captions end at 103, values start at 112.
    Component{.name = "Label2", .kind = TLabel, .parent = "GroupBox2", .bounds = {16, 32, 87, 16}, .caption = "R1 = R3 [ohm]:"},
    Component{.name = "LabelR1R3", .kind = TLabel, .parent = "GroupBox2", .bounds = {112, 32, 7, 16}, .caption = "?", .accessibleName = "R1 = R3 [ohm]:"},
    Component{.name = "Label3", .kind = TLabel, .parent = "GroupBox2", .bounds = {46, 56, 57, 16}, .caption = "R2 [ohm]:"},
    Component{.name = "LabelR2", .kind = TLabel, .parent = "GroupBox2", .bounds = {112, 56, 7, 16}, .caption = "?", .accessibleName = "R2 [ohm]:"},
    Component{.name = "Label4", .kind = TLabel, .parent = "GroupBox2", .bounds = {50, 96, 53, 16}, .caption = "PR1 [W]:", .hint = "Moc rezystora R1 [W]"},
    Component{.name = "LabelPR1", .kind = TLabel, .parent = "GroupBox2", .bounds = {112, 96, 7, 16}, .caption = "?", .accessibleName = "PR1 [W]:"},
    Component{.name = "Label5", .kind = TLabel, .parent = "GroupBox2", .bounds = {50, 120, 53, 16}, .caption = "PR2 [W]:", .hint = "Moc rezystora R2 [W]"},
    Component{.name = "LabelPR2", .kind = TLabel, .parent = "GroupBox2", .bounds = {112, 120, 7, 16}, .caption = "?", .accessibleName = "PR2 [W]:"},
    Component{.name = "Label6", .kind = TLabel, .parent = "GroupBox2", .bounds = {50, 144, 53, 16}, .caption = "PR3 [W]:", .hint = "Moc rezystora R3 [W]"},
    Component{.name = "LabelPR3", .kind = TLabel, .parent = "GroupBox2", .bounds = {112, 144, 7, 16}, .caption = "?", .accessibleName = "PR3 [W]:"},
    Component{.name = "Label7", .kind = TLabel, .parent = "GroupBox2", .bounds = {63, 192, 40, 16}, .caption = "A [dB]:", .hint = "Znamionowe tłumienie [dB]"},
    Component{.name = "LabelTlumdB", .kind = TLabel, .parent = "GroupBox2", .bounds = {112, 192, 7, 16}, .caption = "?", .accessibleName = "A [dB]:"},
    Component{.name = "LabelTlumU", .kind = TLabel, .parent = "GroupBox2", .bounds = {112, 216, 7, 16}, .caption = "?", .accessibleName = "Au:"},
    Component{.name = "Label10", .kind = TLabel, .parent = "GroupBox2", .bounds = {84, 216, 19, 16}, .caption = "Au:", .hint = "Znamionowe tłumienie napięciowe"},
    Component{.name = "LabelTlumP", .kind = TLabel, .parent = "GroupBox2", .bounds = {112, 240, 7, 16}, .caption = "?", .accessibleName = "Ap:"},
    Component{.name = "Label12", .kind = TLabel, .parent = "GroupBox2", .bounds = {83, 240, 20, 16}, .caption = "Ap:", .hint = "Znamionowe tłumienie mocy"},

    // "U - I - P": input voltage, current and power, and the legend. Captions end at 99.
    Component{.name = "Label8", .kind = TLabel, .parent = "GroupBox3", .bounds = {16, 32, 83, 16}, .caption = "Uwe_nom [V]:", .hint = "Nominalne napięcie wejściowe [V]"},
    Component{.name = "LabelUwenom", .kind = TLabel, .parent = "GroupBox3", .bounds = {112, 32, 7, 16}, .caption = "?", .accessibleName = "Uwe_nom [V]:"},
    Component{.name = "Label11", .kind = TLabel, .parent = "GroupBox3", .bounds = {23, 56, 76, 16}, .caption = "Iwe_nom [A]:", .hint = "Nominalny prąd wejściowy [A]"},
    Component{.name = "LabelIwenom", .kind = TLabel, .parent = "GroupBox3", .bounds = {112, 56, 7, 16}, .caption = "?", .accessibleName = "Iwe_nom [A]:"},
    Component{.name = "Label14", .kind = TLabel, .parent = "GroupBox3", .bounds = {8, 96, 91, 16}, .caption = "Uwe_przep [V]:", .hint = "Max przepięcie na wejściu [V]"},
    Component{.name = "LabelUweprzep", .kind = TLabel, .parent = "GroupBox3", .bounds = {112, 96, 7, 16}, .caption = "?", .accessibleName = "Uwe_przep [V]:"},
    Component{.name = "Label16", .kind = TLabel, .parent = "GroupBox3", .bounds = {20, 120, 79, 16}, .caption = "Iwe_przet [A]:", .hint = "Max przetężenie na wejściu [A]"},
    Component{.name = "LabelIweprzet", .kind = TLabel, .parent = "GroupBox3", .bounds = {112, 120, 7, 16}, .caption = "?", .accessibleName = "Iwe_przet [A]:"},
    Component{.name = "Label9", .kind = TLabel, .parent = "GroupBox3", .bounds = {12, 160, 87, 16}, .caption = "Pwe_rozw [W]:", .hint = "Moc wejściowa przy rozwartym wyjściu [W]"},
    Component{.name = "LabelPweinf", .kind = TLabel, .parent = "GroupBox3", .bounds = {112, 160, 7, 16}, .caption = "?", .accessibleName = "Pwe_rozw [W]:"},
    Component{.name = "Label15", .kind = TLabel, .parent = "GroupBox3", .bounds = {24, 184, 75, 16}, .caption = "Pwe_zw [W]:", .hint = "Moc wejściowa przy zwartym wyjściu [W]"},
    Component{.name = "LabelPwe0", .kind = TLabel, .parent = "GroupBox3", .bounds = {112, 184, 7, 16}, .caption = "?", .accessibleName = "Pwe_zw [W]:"},
    Component{.name = "Label13", .kind = TLabel, .parent = "GroupBox3", .bounds = {40, 224, 106, 13}, .caption = "= przekr. o ponad 20%", .font = OwnFont::Legend},
    Component{.name = "Label17", .kind = TLabel, .parent = "GroupBox3", .bounds = {40, 248, 106, 13}, .caption = "= przekr. o ponad 50%", .font = OwnFont::Legend},
    Component{.name = "Panel2", .kind = TPanel, .parent = "GroupBox3", .bounds = {16, 224, 17, 17}, .hint = kOverloadHint, .accessibleName = "żółty = przekr. o ponad 20%", .fill = Highlight::clYellow},
    Component{.name = "Panel3", .kind = TPanel, .parent = "GroupBox3", .bounds = {16, 248, 17, 17}, .hint = kOverloadHint, .accessibleName = "czerwony = przekr. o ponad 50%", .fill = Highlight::clRed},

    // The upper panel with the schematic.
    Component{.name = "Panel4", .kind = TPanel, .parent = nullptr, .bounds = {0, 0, 538, 217}, .tabOrder = 1},
    Component{.name = "Image1", .kind = TImage, .parent = "Panel4", .bounds = {32, 8, 465, 201}, .accessibleName = kSchematicName},
};
// clang-format on

}  // namespace layout_detail

// Every component in creation order: a parent before its children, and a later sibling lies
// over an earlier one.
constexpr std::span<const Component> layoutTable() { return layout_detail::kLayout; }

// Where the component of this layout name and kind stands in the table. In a constant
// expression, a name the table lacks or a component of another kind does not compile.
constexpr std::size_t componentIndex(std::string_view name, ComponentClass kind) {
    for (std::size_t index = 0; index < layoutTable().size(); ++index) {
        if (layoutTable()[index].name == name) {
            if (layoutTable()[index].kind != kind)
                throw std::logic_error("a component of another kind");
            return index;
        }
    }
    throw std::logic_error("no component of that name");
}
