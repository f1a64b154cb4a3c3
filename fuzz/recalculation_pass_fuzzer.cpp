// The whole recalculation pass with random field texts, scroll positions and Rg items, after
// a pass over the default design. Byte 0 chooses the position, byte 1 the Rg item (-1 … 3),
// byte 2 the separator; the rest holds the Robc, Pnad and EditRg texts separated by newlines.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "decimal_separator.h"
#include "errors.h"
#include "mpfr_reference.h"
#include "number_text.h"
#include "recalculation_pass.h"

namespace {

void require(bool condition, const char* property, const std::string& detail = {}) {
    if (!condition) {
        std::fprintf(stderr, "property violated: %s %s\n", property, detail.c_str());
        std::abort();
    }
}

struct Step {
    enum Kind { Caption, Colour, Message } kind;
    ResultLabel label;
    std::string text;
    Highlight colour;
};

class RecordingView : public RecalculationView {
  public:
    std::string texts[3] = {"50", "100", "500"};
    int position = 11;
    int rgItem = kRgEqualsRobc;
    std::vector<Step> steps;
    mutable std::vector<InputField> fieldsRead;

    std::string FieldText(InputField field) const override {
        fieldsRead.push_back(field);
        return texts[static_cast<int>(field)];
    }
    int ScrollPosition() const override { return position; }
    int SelectedRgItem() const override { return rgItem; }
    void SetCaption(ResultLabel label, const std::string& caption) override {
        steps.push_back({Step::Caption, label, caption, Highlight::clBtnFace});
    }
    void SetLabelColour(ResultLabel label, Highlight colour) override {
        steps.push_back({Step::Colour, label, {}, colour});
    }
    void ShowInformation(const std::string& message) override {
        steps.push_back({Step::Message, ResultLabel::LabelWFS, message, Highlight::clBtnFace});
    }
};

constexpr int kResults = 19;
double TDaneTlumika::*const kResultFields[kResults] = {
    &TDaneTlumika::Ug,     &TDaneTlumika::Uwenom, &TDaneTlumika::Uwe0,     &TDaneTlumika::Uweprzep,
    &TDaneTlumika::Uwyinf, &TDaneTlumika::Iwenom, &TDaneTlumika::Iweprzet, &TDaneTlumika::Iweinf,
    &TDaneTlumika::Pweinf, &TDaneTlumika::Pwe0,   &TDaneTlumika::R1,       &TDaneTlumika::R2,
    &TDaneTlumika::R3,     &TDaneTlumika::PR1,    &TDaneTlumika::PR2,      &TDaneTlumika::PR3,
    &TDaneTlumika::TlumU,  &TDaneTlumika::TlumP,  &TDaneTlumika::TlumdB,
};

// The field each caption shows, in the order the pass writes them.
double TDaneTlumika::*const kShown[kResultLabelCount] = {
    &TDaneTlumika::WFS,      &TDaneTlumika::R1,     &TDaneTlumika::R2,     &TDaneTlumika::PR1,
    &TDaneTlumika::PR2,      &TDaneTlumika::PR3,    &TDaneTlumika::TlumdB, &TDaneTlumika::TlumU,
    &TDaneTlumika::TlumP,    &TDaneTlumika::Uwenom, &TDaneTlumika::Iwenom, &TDaneTlumika::Uweprzep,
    &TDaneTlumika::Iweprzet, &TDaneTlumika::Pweinf, &TDaneTlumika::Pwe0,
};
double TDaneTlumika::*const kNominal[4] = {&TDaneTlumika::Uwenom, &TDaneTlumika::Iwenom,
                                           &TDaneTlumika::Pnad, &TDaneTlumika::Pnad};

bool same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The captions and colours a completed pass writes, in order; an unfinished pass writes a
// prefix of them.
std::vector<Step> fullSequence(const TDaneTlumika& d) {
    std::vector<Step> steps;
    for (int i = 0; i < kResultLabelCount; ++i) {
        const auto label = static_cast<ResultLabel>(i);
        steps.push_back(
            {Step::Caption, label, NumberToText(d.*kShown[i], 4), Highlight::clBtnFace});
        if (i >= static_cast<int>(ResultLabel::LabelUweprzep)) {
            const int h = i - static_cast<int>(ResultLabel::LabelUweprzep);
            const double worst = d.*kShown[i], nominal = d.*kNominal[h];
            const Highlight colour =
                ReferenceCompareRatio(worst, nominal, 1.5) > 0   ? Highlight::clRed
                : ReferenceCompareRatio(worst, nominal, 1.2) > 0 ? Highlight::clYellow
                                                                 : Highlight::clBtnFace;
            steps.push_back({Step::Colour, label, {}, colour});
        }
    }
    return steps;
}

bool isPrefix(const std::vector<Step>& steps, const std::vector<Step>& full) {
    if (steps.size() > full.size())
        return false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step &a = steps[i], &b = full[i];
        if (a.kind != b.kind || a.label != b.label || a.text != b.text ||
            (a.kind == Step::Colour && a.colour != b.colour)) {
            return false;
        }
    }
    return true;
}

// The value a field's text stores, or false when reading or storing it fails.
bool storedValue(const std::string& text, double& value) {
    try {
        value = ReadNumber(text).toDouble();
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
    LocaleDecimalSep = (data[2] & 1) != 0 ? ',' : '.';
    TDaneTlumika design;
    RecordingView view;
    RecalculateDesign(design, view);  // the default design: the window as it opens
    const TDaneTlumika before = design;

    view.position = 11 + data[0] % 90;
    view.rgItem = data[1] % 5 - 1;
    const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = std::min(rest.find('\n', start), rest.size());
        view.texts[i] = start <= rest.size() ? rest.substr(start, end - start) : std::string();
        start = end + 1;
    }
    view.steps.clear();
    view.fieldsRead.clear();

    std::string error;
    try {
        RecalculateDesign(design, view);
    } catch (const EConvertError& e) {
        error = "convert " + e.message();
    } catch (const EMathError& e) {
        error = "math " + e.message();
    }
    // Anything else has escaped the known error kinds and ends the run.

    const auto& steps = view.steps;
    require(same(design.WFS, view.position / 10.0), "WFS");
    require(
        !steps.empty() && steps[0].kind == Step::Caption && steps[0].label == ResultLabel::LabelWFS,
        "LabelWFS first");
    const int messages = static_cast<int>(std::count_if(
        steps.begin(), steps.end(), [](const Step& s) { return s.kind == Step::Message; }));
    require(messages <= 1, "at most one message");
    require(messages == 0 || error.empty(), "a message and an error");

    // Inputs read are stored as their texts say, up to the one that failed.
    const auto& read = view.fieldsRead;
    double value = 0;
    for (std::size_t i = 0; i + 1 < read.size(); ++i)
        require(storedValue(view.texts[static_cast<int>(read[i])], value),
                "an earlier input failed");
    const bool stopsAtAnInput =
        messages == 1 || (error.rfind("convert", 0) == 0) ||
        (!read.empty() && !storedValue(view.texts[static_cast<int>(read.back())], value));

    if (messages == 1) {
        // The last input read fails its test; nothing after LabelWFS is written.
        require(steps.size() == 2 && steps[1].kind == Step::Message, "message ends the pass");
        const char* expected[] = {"Musi być Robc > 0", "Musi być Pnad > 0", "Musi być Rg >= 0"};
        require(!read.empty() && steps[1].text == expected[static_cast<int>(read.back())],
                "the message names the last input read", steps[1].text);
    } else if (error.empty()) {
        // Completed: every result as the independent evaluation gives it, every caption and
        // colour in order.
        const TDaneTlumika expected =
            ReferenceDesign(design.WFS, design.Robc, design.Pnad, design.Rg);
        for (double TDaneTlumika::*field : kResultFields)
            require(same(design.*field, expected.*field), "result differs from the reference");
        const std::vector<Step> full = fullSequence(design);
        require(steps.size() == full.size() && isPrefix(steps, full), "captions and colours");
    } else if (stopsAtAnInput) {
        require(steps.size() == 1, "an input error writes only LabelWFS");
        const std::string& text = view.texts[static_cast<int>(read.back())];
        if (error.rfind("convert", 0) == 0)
            require(error == "convert '" + text + "' is not a valid floating point value",
                    "message quotes the text", error);
        else
            require(error == "math Floating point overflow", "store overflows", error);
    } else {
        // An arithmetic fault in the calculation or in a highlight ratio: what was written
        // is a prefix of what a completed pass writes; a fault in a ratio comes right after
        // that label's caption, with a nominal value of zero.
        require(isPrefix(steps, fullSequence(design)), "written steps are a prefix");
        if (steps.size() > 1) {
            const Step& last = steps.back();
            require(last.kind == Step::Caption && last.label >= ResultLabel::LabelUweprzep,
                    "a ratio fault follows its caption");
            const int h =
                static_cast<int>(last.label) - static_cast<int>(ResultLabel::LabelUweprzep);
            require(design.*kNominal[h] == 0, "a ratio faults only on a zero nominal");
        }
    }

    // An early exit keeps the earlier results.
    if (messages == 1 || stopsAtAnInput) {
        for (double TDaneTlumika::*field : kResultFields)
            require(same(design.*field, before.*field), "an early exit changed a result");
    }
    return 0;
}
