#include "tests/golden/pass_golden_table.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "calc/errors.h"
#include "calc/recalculation_pass.h"
#include "tests/calc/fake_view.h"
#include "tests/calc/result_fields.h"

namespace {

struct Inputs {
    const char* robc;
    const char* pnad;
    int rgItem;  // the radio group's item: 0 Rg zero, 1 Rg equal to Robc, 2 typed; -1 none
    const char* rg;
};

constexpr int kRgZero = 0, kRgEqualsRobc = 1, kRgTyped = 2;

const Inputs kBlocks[] = {
    // Designs that complete.
    {"50", "100", kRgEqualsRobc, "500"},
    {"50", "100", kRgZero, "500"},
    {"50", "100", kRgTyped, "500"},
    {"75", "5", kRgEqualsRobc, "500"},
    {"0,3", "1500", kRgTyped, "12345,678"},
    {"600", "1e-3", kRgZero, "500"},
    {"1e6", "7e4", kRgTyped, "1e-7"},
    {"3,3e-3", "0,37", kRgEqualsRobc, "500"},
    {"12,5", "2e7", kRgTyped, "-0"},
    {"  50,0 ", "1E2", kRgTyped, ",5"},
    {"1e-30", "2e30", kRgZero, "500"},
    // More digits than a 64-bit integer holds, rounded once.
    {"123456789012345678901234567890e-25", "0,0000000000000000000000000000001e32", kRgEqualsRobc,
     "500"},
    {"1e-310", "1", kRgEqualsRobc, "500"},
    {"50", "100", -1, "500"},  // no item selected: Rg keeps the record's
    // Arithmetic faults inside the calculation and in a highlight ratio.
    {"1e10", "1e300", kRgEqualsRobc, "500"},
    {"1e-300", "1e300", kRgTyped, "1e300"},
    {"1e-200", "1e-200", kRgEqualsRobc, "500"},
    {"4,9406564584124654e-324", "1e300", kRgZero, "500"},
    // Early exits.
    {"0", "100", kRgEqualsRobc, "500"},
    {"abc", "100", kRgEqualsRobc, "500"},
    {"50", "", kRgEqualsRobc, "500"},
    {"1e400", "100", kRgEqualsRobc, "500"},
    {"-1e400", "100", kRgEqualsRobc, "500"},
    {"1e-400", "100", kRgEqualsRobc, "500"},
    {"50", "0", kRgEqualsRobc, "500"},
    {"50", "100", kRgTyped, "-1"},
    {"50", "100", kRgTyped, "x"},
    {"50", "100", kRgTyped, "1e4999"},
    {"50", "100", kRgTyped, "1e5000"},
};

// The table reads and writes numbers with the comma, whatever the machine's locale.
constexpr char kSeparator = ',';

constexpr std::string_view kOverloadLetters[] = {"N", "Y", "R"};  // none, over 20 %, over 50 %

// The shortest exact hexadecimal form, as std::to_chars writes it: "1.8p+1", "0p+0",
// "0.0000000000001p-1022" for a denormal, "inf", "nan"; written here from the bits, because not
// every standard library the table is checked on can write a double (Emscripten's).
std::string hex(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    std::string text = bits >> 63 != 0 ? "-" : "";
    if (biased == 0x7FF)
        return text + (fraction != 0 ? "nan" : "inf");
    if (biased == 0 && fraction == 0)
        return text + "0p+0";
    text += biased == 0 ? '0' : '1';
    if (fraction != 0) {
        text += '.';
        static constexpr char kDigits[] = "0123456789abcdef";
        for (int shift = 48;
             shift >= 0 && (fraction & ((std::uint64_t{1} << (shift + 4)) - 1)) != 0; shift -= 4)
            text += kDigits[fraction >> shift & 0xF];
    }
    const int exponent = biased == 0 ? -1022 : biased - 1023;
    return text + "p" + (exponent < 0 ? "-" : "+") +
           std::to_string(exponent < 0 ? -exponent : exponent);
}

// What the pass showed, in order: each value's text, "/" and the overload letter after a
// worst-case value, and any message.
std::string describeEvents(const std::vector<FakeView::Event>& events) {
    using Kind = FakeView::Event::Kind;
    std::string text;
    for (const FakeView::Event& event : events) {
        switch (event.kind) {
            case Kind::Value:
                text += " " + event.text;
                break;
            case Kind::Overload:
                text += "/";
                text += kOverloadLetters[static_cast<int>(event.overload)];
                break;
            case Kind::Message:
                text += " message '" + event.text + "'";
                break;
        }
    }
    return text;
}

std::string describeRecord(const TDaneTlumika& d) {
    std::string text;
    for (const NamedField& f : kRecordFields)
        text += " " + hex(d.*f.field);
    return text;
}

std::string passLine(const Inputs& inputs, int position) {
    TDaneTlumika design;
    FakeView view;
    view.texts = {inputs.robc, inputs.pnad, inputs.rg};
    view.tenths = position;
    view.rg = inputs.rgItem >= kRgZero && inputs.rgItem <= kRgTyped
                  ? std::optional(static_cast<RgChoice>(inputs.rgItem))
                  : std::nullopt;
    std::string end = "returned";
    try {
        recalculateDesign(design, view, kSeparator);
    } catch (const EConvertError& e) {
        end = std::string("EConvertError ") + e.what();
    } catch (const EOverflow& e) {
        end = std::string("EOverflow ") + e.what();
    } catch (const EZeroDivide& e) {
        end = std::string("EZeroDivide ") + e.what();
    } catch (const EInvalidOp& e) {
        end = std::string("EInvalidOp ") + e.what();
    }
    return std::to_string(position) + " |" + describeEvents(view.events) + " | " + end + " |" +
           describeRecord(design);
}

}  // namespace

std::vector<std::string> passGoldenTable() {
    std::vector<std::string> lines{
        "# position | captions in order, /colour after each highlighted one (N face, Y yellow,",
        "# R red), information message | how the pass ended | the record from a zeroed one:",
        "# WFS Robc Pnad Ug Rg Uwenom Uwe0 Uweprzep Uwyinf Iwenom Iweprzet Iweinf Pweinf Pwe0",
        "# R1 R2 R3 PR1 PR2 PR3 TlumU TlumP TlumdB",
    };
    for (const Inputs& inputs : kBlocks) {
        lines.push_back(std::string("# Robc '") + inputs.robc + "', Pnad '" + inputs.pnad +
                        "', Rg item " + std::to_string(inputs.rgItem) + ", EditRg '" + inputs.rg +
                        "'");
        for (int position = 11; position <= 100; ++position)
            lines.push_back(passLine(inputs, position));
    }
    return lines;
}
