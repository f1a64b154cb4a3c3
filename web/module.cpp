// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's WebAssembly module: the window's layout table and the recalculation pass, with the
// page as the pass's view. Nothing of either is repeated in JavaScript.
#include <emscripten/bind.h>

#include <array>
#include <string>
#include <vector>

#include "calc/decimal_separator.h"
#include "calc/errors.h"
#include "calc/recalculation_pass.h"
#include "drawing/schematic_drawing.h"
#include "layout/about_text.h"
#include "layout/application_title.h"
#include "layout/full_stop.h"
#include "layout/highlight.h"
#include "layout/label_fit.h"
#include "layout/layout_table.h"
#include "layout/main_menu.h"
#include "layout/quoted_text.h"
#include "layout/radio_rows.h"
#include "layout/value_labels.h"
#include "web/address_text.h"

namespace {

using emscripten::val;

const char* kindName(ComponentClass kind) {
    switch (kind) {
        case ComponentClass::TPanel:
            return "TPanel";
        case ComponentClass::TGroupBox:
            return "TGroupBox";
        case ComponentClass::TLabel:
            return "TLabel";
        case ComponentClass::TLabeledEdit:
            return "TLabeledEdit";
        case ComponentClass::TEdit:
            return "TEdit";
        case ComponentClass::TScrollBar:
            return "TScrollBar";
        case ComponentClass::TRadioGroup:
            return "TRadioGroup";
        case ComponentClass::TImage:
            return "TImage";
    }
    return "";
}

const char* fontName(OwnFont font) {
    return font == OwnFont::Large ? "large" : font == OwnFont::Legend ? "legend" : "";
}

const char* highlightName(Highlight highlight) {
    return highlight == Highlight::clYellow ? "yellow"
           : highlight == Highlight::clRed  ? "red"
                                            : "face";
}

val textOrNull(const char* text) { return text != nullptr ? val(std::string(text)) : val::null(); }

// The table as an array of plain objects, one per component in creation order.
val layout() {
    val components = val::array();
    for (const Component& c : layoutTable()) {
        val component = val::object();
        component.set("name", std::string(c.name));
        component.set("kind", std::string(kindName(c.kind)));
        component.set("parent", textOrNull(c.parent));
        component.set("left", c.bounds.left);
        component.set("top", c.bounds.top);
        component.set("width", c.bounds.width);
        component.set("height", c.bounds.height);
        component.set("caption", std::string(c.caption));
        component.set("hint", textOrNull(c.hint));
        component.set("tabOrder", c.tabOrder);
        component.set("accessibleName", textOrNull(c.accessibleName));
        component.set("font", std::string(fontName(c.font)));
        component.set("fill", std::string(highlightName(c.fill)));
        component.set("editLabel", textOrNull(c.editLabel));
        component.set("editLabelHint", textOrNull(c.editLabelHint));
        component.set("items", textOrNull(c.items));
        component.set("itemIndex", c.itemIndex);
        component.set("minimum", c.minimum);
        component.set("position", c.position);
        components.call<void>("push", component);
    }
    return components;
}

template <std::size_t count>
val textArray(const std::array<const char*, count>& texts) {
    val array = val::array();
    for (const char* text : texts)
        array.call<void>("push", std::string(text));
    return array;
}

// An overload colour as CSS writes it.
std::string cssColour(const OverloadColour& colour) {
    return "rgb(" + std::to_string(colour.red) + " " + std::to_string(colour.green) + " " +
           std::to_string(colour.blue) + ")";
}

// The values the style sheet takes from the window's tables, as CSS custom properties: the client
// area's size and the overload colours.
val styleProperties() {
    val properties = val::object();
    properties.set("--client-width", std::to_string(kClientWidth) + "px");
    properties.set("--client-height", std::to_string(kClientHeight) + "px");
    properties.set("--overload-yellow", cssColour(kOverloadYellow));
    properties.set("--overload-red", cssColour(kOverloadRed));
    return properties;
}

// The menu bar's commands in their order, each with its name and its caption ('&' before the
// access key's letter).
val mainMenu() {
    val commands = val::array();
    for (const MenuCommand& command : kMainMenu) {
        val entry = val::object();
        entry.set("name", std::string(command.name));
        entry.set("caption", std::string(command.caption));
        commands.call<void>("push", entry);
    }
    return commands;
}

constexpr std::array kOverloads{Overload::None, Overload::Over20Percent, Overload::Over50Percent};

// What is said of each Overload, in its order.
val overloadStates() {
    val states = val::array();
    for (const Overload overload : kOverloads)
        states.call<void>("push", std::string(overloadStateText(overload)));
    return states;
}

// The background of each Overload, in its order.
val overloadFills() {
    val fills = val::array();
    for (const Overload overload : kOverloads)
        fills.call<void>("push", std::string(highlightName(overloadHighlight(overload))));
    return fills;
}

// The places of a radio group's `count` buttons, at the layout's text height.
val radioRows(int groupWidth, int groupHeight, int count) {
    val rows = val::array();
    for (int index = 0; index < count; ++index) {
        const Bounds row = radioRow(groupWidth, groupHeight, count, index, kDesignTextHeight);
        val place = val::object();
        place.set("left", row.left);
        place.set("top", row.top);
        place.set("width", row.width);
        place.set("height", row.height);
        rows.call<void>("push", place);
    }
    return rows;
}

// The pass's view, implemented by the page in JavaScript; enumerations cross as their numbers,
// and an Rg choice of -1 is none.
class PageView : public emscripten::wrapper<RecalculationView> {
  public:
    EMSCRIPTEN_WRAPPER(PageView);

    std::string inputText(InputText input) const override {
        return call<std::string>("inputText", static_cast<int>(input));
    }
    int wfsTenths() const override { return call<int>("wfsTenths"); }
    std::optional<RgChoice> rgChoice() const override {
        const int item = call<int>("rgChoice");
        if (item < 0)
            return std::nullopt;
        return static_cast<RgChoice>(item);
    }
    void showValue(ShownValue value, const std::string& text) override {
        call<void>("showValue", static_cast<int>(value), text);
    }
    void showOverload(ShownValue value, Overload overload) override {
        call<void>("showOverload", static_cast<int>(value), static_cast<int>(overload));
    }
    // The page opens a modal dialog and returns at once: every message ends its pass, so
    // nothing of the pass runs after it, and the dialog keeps the page inert until it closes.
    void showInformation(const std::string& message) override {
        call<void>("showInformation", message);
    }
    void showError(const std::string& message) { call<void>("showError", message); }
    // The text's characters as a reader counts them, as the browser's text segmentation finds
    // them, each in UTF-8.
    std::vector<std::string> charactersOf(const std::string& text) const {
        return emscripten::vecFromJSArray<std::string>(call<val>("charactersOf", text));
    }
};

// The device pixel ratios of most phones and screens, for which the page carries the schematic
// drawn beforehand (schematic-<ratio>x.png), so that it is sharp before the module has come. At
// a ratio of 1 it shows the window's own picture; at any other ratio the module draws it.
constexpr std::array kPictureRatios{1.25, 1.5, 1.75, 2.0, 3.0};

val pictureRatios() {
    val ratios = val::array();
    for (const double ratio : kPictureRatios)
        ratios.call<void>("push", ratio);
    return ratios;
}

// The schematic drawn for a screen of the given device pixel ratio, as RGBA rows for a canvas.
val schematic(double ratio) {
    const Raster raster = drawSchematic(ratio);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t(raster.width()) * raster.height() * 4);
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const Rgb pixel = raster.at(x, y);
            rgba.insert(rgba.end(), {pixel.r, pixel.g, pixel.b, 255});
        }
    }
    val drawing = val::object();
    drawing.set("width", raster.width());
    drawing.set("height", raster.height());
    drawing.set("pixels", val::global("Uint8Array")
                              .new_(emscripten::typed_memory_view(rgba.size(), rgba.data()))
                              .call<val>("slice"));
    return drawing;
}

// Runs `work` as the window's handlers run: an error ends it and goes to the view's error box,
// with its full stop; a text that is not a number is quoted as the window quotes it.
template <class Work>
void showingErrors(PageView& view, Work work) {
    try {
        work();
    } catch (const EConvertError& error) {
        view.showError(
            withFullStop(EConvertError::messageAbout(quotedText(view.charactersOf(error.text())))));
    } catch (const Exception& error) {
        view.showError(withFullStop(error.message()));
    } catch (const std::exception& error) {
        view.showError(withFullStop(error.what()));
    }
}

// One pass, as the window's handler runs it. `separator` is the browser language's, in UTF-8: its
// one byte, or the point, as the desktop takes its locale's.
void recalculate(TDaneTlumika& design, PageView& view, const std::string& separator) {
    showingErrors(view, [&] { recalculateDesign(design, view, singleByteOrPoint(separator)); });
}

// The scroll position an address's WFS text names, or -1 for a number that is none; a text that
// is not a number opens the error box a field with it would.
int addressTenths(const std::string& text, PageView& view) {
    int tenths = -1;
    showingErrors(view, [&] { tenths = wfsTenthsOf(text).value_or(-1); });
    return tenths;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ferrowid) {
    emscripten::function("layoutTable", &layout);
    emscripten::function(
        "valueLabels", +[] { return textArray(kValueLabelNames); });
    emscripten::function(
        "inputFields", +[] { return textArray(kInputFieldNames); });
    emscripten::function("mainMenu", &mainMenu);
    emscripten::function("styleProperties", &styleProperties);
    emscripten::constant("mainMenuName", std::string(kMainMenuName));
    emscripten::function("overloadStates", &overloadStates);
    emscripten::function("overloadFills", &overloadFills);
    // The value the scroll bar stands for, which its accessible value repeats.
    emscripten::constant("scrollBarValue", static_cast<int>(ShownValue::WFS));
    emscripten::function("radioRows", &radioRows);
    emscripten::constant("schematicWidth", kSchematicWidth);
    emscripten::constant("schematicHeight", kSchematicHeight);
    emscripten::constant("narrowestStretch", kNarrowestStretch);
    emscripten::constant("valueFrameMargin", kValueFrameMargin);
    emscripten::constant("clientWidth", kClientWidth);
    emscripten::constant("clientHeight", kClientHeight);
    emscripten::constant("aboutText", std::string(kAboutText));
    emscripten::constant("applicationTitle", std::string(kApplicationTitle));
    emscripten::class_<TDaneTlumika>("Design").constructor<>();
    emscripten::class_<RecalculationView>("RecalculationView").allow_subclass<PageView>("PageView");
    emscripten::function("recalculateDesign", &recalculate);
    emscripten::function(
        "addressText", +[](const std::string& text, const std::string& separator) {
            return addressTextOf(text, singleByteOrPoint(separator));
        });
    emscripten::function(
        "fieldText", +[](const std::string& text, const std::string& separator) {
            return fieldTextOf(text, singleByteOrPoint(separator));
        });
    emscripten::function("addressTenths", &addressTenths);
    emscripten::function("drawSchematic", &schematic);
    emscripten::function("pictureRatios", &pictureRatios);
}
