#include "ui/form_view.h"

#include <stdexcept>

#include "ui/highlight_colour.h"
#include "ui/message_box.h"

namespace {

template <class Control>
Control* findControl(const QWidget& form, const char* name) {
    auto* control = form.findChild<Control*>(QString::fromUtf8(name));
    if (control == nullptr)
        throw std::logic_error(std::string("no control ") + name);
    return control;
}

// The fields that hold the input texts, in the order of InputText.
constexpr std::array<const char*, 3> kInputFieldNames{"LabeledEditRobc", "LabeledEditPnad",
                                                      "EditRg"};

Highlight highlightOf(Overload overload) {
    switch (overload) {
        case Overload::Over20Percent:
            return Highlight::clYellow;
        case Overload::Over50Percent:
            return Highlight::clRed;
        case Overload::None:
            break;
    }
    return Highlight::clBtnFace;
}

const char* stateText(Overload overload) {
    switch (overload) {
        case Overload::Over20Percent:
            return "przekr. o ponad 20%";
        case Overload::Over50Percent:
            return "przekr. o ponad 50%";
        case Overload::None:
            break;
    }
    return "w normie";
}

}  // namespace

FormView::FormView(const QWidget& form)
    : scrollBar_(findControl<StepScrollBar>(form, "ScrollBarWFS")),
      radioGroup_(findControl<RadioGroup>(form, "RadioGroupRg")) {
    for (std::size_t index = 0; index < fields_.size(); ++index)
        fields_[index] = findControl<QLineEdit>(form, kInputFieldNames[index]);
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        labels_[index] = findControl<AutoSizeLabel>(form, kValueLabelNames[index]);
        names_[index] = labels_[index]->accessibleName();
    }
}

std::string FormView::inputText(InputText input) const {
    return fields_[static_cast<std::size_t>(input)]->text().toStdString();
}

int FormView::wfsTenths() const { return scrollBar_->value(); }

std::optional<RgChoice> FormView::rgChoice() const {
    switch (radioGroup_->itemIndex()) {
        case 0:
            return RgChoice::Zero;
        case 1:
            return RgChoice::EqualsRobc;
        case 2:
            return RgChoice::Typed;
    }
    return std::nullopt;
}

void FormView::showValue(ShownValue value, const std::string& text) {
    labels_[static_cast<std::size_t>(value)]->setCaption(QString::fromStdString(text));
    describe(value);
}

void FormView::showOverload(ShownValue value, Overload overload) {
    AutoSizeLabel& shown = *labels_[static_cast<std::size_t>(value)];
    shown.setBackground(highlightColour(highlightOf(overload), shown.palette()));
    states_[static_cast<std::size_t>(value)] = stateText(overload);
    describe(value);
}

void FormView::showInformation(const std::string& message) {
    ::showInformation(QString::fromStdString(message));
}

void FormView::describe(ShownValue value) {
    const auto index = static_cast<std::size_t>(value);
    AutoSizeLabel& shown = *labels_[index];
    shown.setAccessibleName(names_[index] + u' ' + shown.caption());
    if (states_[index] != nullptr)
        shown.setAccessibleDescription(QString::fromUtf8(states_[index]));
}
