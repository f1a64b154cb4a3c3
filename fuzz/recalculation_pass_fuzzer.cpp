// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole recalculation pass with random field texts, scroll positions and Rg choices, after
// a pass over the default design. Byte 0 chooses the position, byte 1 the Rg choice or none,
// byte 2 the separator; the rest holds the Robc, Pnad and Rg texts separated by newlines.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/recalculation_pass.h"
#include "fuzz/number_text_reference.h"
#include "tests/calc/fake_view.h"
#include "tests/calc/mpfr_reference.h"
#include "tests/calc/result_fields.h"

namespace {

void require(bool condition, const char* property, const std::string& detail = {}) {
    if (!condition) {
        std::fprintf(stderr, "property violated: %s %s\n", property, detail.c_str());
        std::abort();
    }
}

using Event = FakeView::Event;

bool same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What a completed pass shows, in order, worked out from the independent evaluation of the
// design: each value's text, and after a worst-case value its overload; an unfinished pass
// shows a prefix of it.
std::vector<Event> fullSequence(const TDaneTlumika& d, char separator) {
    std::vector<Event> events;
    for (const ShownField& f : kShownFields) {
        events.push_back({Event::Kind::Value, f.shown, referenceText(d.*f.field, 4, separator)});
        if (f.nominal != nullptr) {
            const double worst = d.*f.field, nominal = d.*f.nominal;
            const Overload overload =
                referenceCompareRatio(worst, nominal, 1.5) > 0   ? Overload::Over50Percent
                : referenceCompareRatio(worst, nominal, 1.2) > 0 ? Overload::Over20Percent
                                                                 : Overload::None;
            events.push_back({Event::Kind::Overload, f.shown, {}, overload});
        }
    }
    return events;
}

bool isPrefix(const std::vector<Event>& events, const std::vector<Event>& full) {
    return events.size() <= full.size() && std::equal(events.begin(), events.end(), full.begin());
}

// The value a field's text stores, or false when reading or storing it fails.
bool storedValue(const std::string& text, char separator, double& value) {
    try {
        value = TextToNumber(text, separator).toDouble();
        return true;
    } catch (const EConvertError&) {
    } catch (const EOverflow&) {
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const char separator = (data[2] & 1) != 0 ? ',' : '.';
    TDaneTlumika design;
    FakeView view;
    recalculateDesign(design, view, separator);  // the default design: the window as it opens
    const TDaneTlumika before = design;

    view.tenths = 11 + data[0] % 90;
    const int rgItem = data[1] % 5 - 1;  // -1 … 3, of which 0 … 2 are choices
    view.rg =
        rgItem >= 0 && rgItem <= 2 ? std::optional(static_cast<RgChoice>(rgItem)) : std::nullopt;
    const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
    std::size_t start = 0;
    for (std::string& text : view.texts) {
        const std::size_t end = std::min(rest.find('\n', start), rest.size());
        text = start <= rest.size() ? rest.substr(start, end - start) : std::string();
        start = end + 1;
    }
    view.events.clear();
    view.inputsRead.clear();

    std::string error;
    try {
        recalculateDesign(design, view, separator);
    } catch (const EConvertError& e) {
        error = "convert " + e.message();
    } catch (const EMathError& e) {
        error = "math " + e.message();
    }
    // Anything else has escaped the known error kinds and ends the run.

    const auto& events = view.events;
    const auto input = [&](InputText read) { return view.texts[static_cast<std::size_t>(read)]; };
    require(same(design.WFS, view.tenths / 10.0), "WFS");
    require(!events.empty() && events[0].kind == Event::Kind::Value &&
                events[0].shown == ShownValue::WFS,
            "WFS first");
    const int messages =
        static_cast<int>(std::count_if(events.begin(), events.end(), [](const Event& e) {
            return e.kind == Event::Kind::Message;
        }));
    require(messages <= 1, "at most one message");
    require(messages == 0 || error.empty(), "a message and an error");

    // Inputs read are stored as their texts say, up to the one that failed.
    const auto& read = view.inputsRead;
    double value = 0;
    for (std::size_t i = 0; i + 1 < read.size(); ++i)
        require(storedValue(input(read[i]), separator, value), "an earlier input failed");
    const bool stopsAtAnInput =
        messages == 1 || (error.rfind("convert", 0) == 0) ||
        (!read.empty() && !storedValue(input(read.back()), separator, value));

    if (messages == 1) {
        // The last input read fails its test; nothing after WFS is shown.
        require(events.size() == 2 && events[1].kind == Event::Kind::Message,
                "message ends the pass");
        const char* expected[] = {"Musi być Robc > 0", "Musi być Pnad > 0", "Musi być Rg >= 0"};
        require(!read.empty() && events[1].text == expected[static_cast<int>(read.back())],
                "the message names the last input read", events[1].text);
    } else if (error.empty()) {
        // Completed: every result as the independent evaluation gives it, every value and
        // overload in order.
        const TDaneTlumika expected =
            referenceDesign(design.WFS, design.Robc, design.Pnad, design.Rg);
        for (const NamedField& f : kResultFields)
            require(same(design.*f.field, expected.*f.field), "result differs from the reference",
                    f.name);
        const std::vector<Event> full = fullSequence(expected, separator);
        require(events == full, "values and overloads");
    } else if (stopsAtAnInput) {
        require(events.size() == 1, "an input error shows only WFS");
        const std::string& text = input(read.back());
        if (error.rfind("convert", 0) == 0)
            require(error == "convert '" + text + "' is not a valid floating point value",
                    "message quotes the text", error);
        else
            require(error == "math Floating point overflow", "store overflows", error);
    } else {
        // An arithmetic fault in the calculation or in an overload ratio: what was shown is a
        // prefix of what a completed pass shows; a fault in a ratio comes right after that
        // value, with a nominal value of zero.
        require(isPrefix(events, fullSequence(design, separator)), "shown events are a prefix");
        if (events.size() > 1) {
            const Event& last = events.back();
            require(last.kind == Event::Kind::Value && last.shown >= ShownValue::Uweprzep,
                    "a ratio fault follows its value");
            const ShownField& f = kShownFields[static_cast<std::size_t>(last.shown)];
            require(design.*f.nominal == 0, "a ratio faults only on a zero nominal");
        }
    }

    // An early exit keeps the earlier results.
    if (messages == 1 || stopsAtAnInput) {
        for (const NamedField& f : kResultFields)
            require(same(design.*f.field, before.*f.field), "an early exit changed a result",
                    f.name);
    }
    return 0;
}
