#include "form_view.h"

#include <stdexcept>

#include "highlight_colour.h"
#include "message_box.h"

namespace {

template <class Control>
Control* findControl(const QWidget& form, const char* name) {
    auto* control = form.findChild<Control*>(QString::fromUtf8(name));
    if (control == nullptr)
        throw std::logic_error(std::string("no control ") + name);
    return control;
}

const char* stateText(Highlight highlight) {
    switch (highlight) {
        case Highlight::clYellow:
            return "przekr. o ponad 20%";
        case Highlight::clRed:
            return "przekr. o ponad 50%";
        case Highlight::clBtnFace:
            break;
    }
    return "w normie";
}

}  // namespace

FormView::FormView(const QWidget& form)
    : scrollBar_(findControl<StepScrollBar>(form, "ScrollBarWFS")),
      radioGroup_(findControl<RadioGroup>(form, "RadioGroupRg")) {
    for (InputField field :
         {InputField::LabeledEditRobc, InputField::LabeledEditPnad, InputField::EditRg}) {
        fields_[static_cast<int>(field)] = findControl<QLineEdit>(form, FieldName(field));
    }
    for (int index = 0; index < kResultLabelCount; ++index) {
        labels_[index] =
            findControl<AutoSizeLabel>(form, LabelName(static_cast<ResultLabel>(index)));
    }
}

std::string FormView::FieldText(InputField field) const {
    return fields_[static_cast<int>(field)]->text().toStdString();
}

int FormView::ScrollPosition() const { return scrollBar_->value(); }

int FormView::SelectedRgItem() const { return radioGroup_->itemIndex(); }

void FormView::SetCaption(ResultLabel label, const std::string& caption) {
    labels_[static_cast<int>(label)]->setCaption(QString::fromStdString(caption));
    describe(label);
}

void FormView::SetLabelColour(ResultLabel label, Highlight colour) {
    AutoSizeLabel& shown = *labels_[static_cast<int>(label)];
    shown.setBackground(highlightColour(colour, shown.palette()));
    states_[static_cast<int>(label)] = stateText(colour);
    describe(label);
}

void FormView::ShowInformation(const std::string& message) {
    showInformation(QString::fromStdString(message));
}

void FormView::describe(ResultLabel label) {
    AutoSizeLabel& shown = *labels_[static_cast<int>(label)];
    const char* state = states_[static_cast<int>(label)];
    shown.setAccessibleDescription(state == nullptr ? shown.text()
                                                    : shown.text() + QStringLiteral(", ") +
                                                          QString::fromUtf8(state));
}
