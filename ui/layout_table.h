#pragma once

#include <span>

#include "ui/highlight.h"

// The window's layout: positions and sizes in pixels of a screen on which the
// window font's text height is 16 (layout_scale.h adapts them to other screens). Left and top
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

// The client area below the menu bar, exactly filled by Panel4 above and Panel1 below.
inline constexpr int kClientWidth = 538;
inline constexpr int kClientHeight = 527;

// Every component in creation order: a parent before its children, and a later sibling lies
// over an earlier one.
std::span<const Component> layoutTable();
