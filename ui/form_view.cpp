#include "form_view.h"

#include <stdexcept>

#include "highlight_colour.h"
#include "message_box.h"

namespace {

template <class Control>
Control* Find(const QWidget& form, const char* name) {
    auto* control = form.findChild<Control*>(QString::fromUtf8(name));
    if (control == nullptr)
        throw std::logic_error(std::string("no control ") + name);
    return control;
}

const char* StateText(Highlight highlight) {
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
    : scrollBar_(Find<StepScrollBar>(form, "ScrollBarWFS")),
      radioGroup_(Find<RadioGroup>(form, "RadioGroupRg")) {
    for (InputField field :
         {InputField::LabeledEditRobc, InputField::LabeledEditPnad, InputField::EditRg}) {
        fields_[static_cast<int>(field)] = Find<QLineEdit>(form, FieldName(field));
    }
    for (int index = 0; index < kResultLabelCount; ++index) {
        labels_[index] = Find<AutoSizeLabel>(form, LabelName(static_cast<ResultLabel>(index)));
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
    shown.setBackground(HighlightColour(colour, shown.palette()));
    states_[static_cast<int>(label)] = StateText(colour);
    describe(label);
}

void FormView::ShowInformation(const std::string& message) {
    ::ShowInformation(QString::fromStdString(message));
}

void FormView::describe(ResultLabel label) {
    AutoSizeLabel& shown = *labels_[static_cast<int>(label)];
    const char* state = states_[static_cast<int>(label)];
    shown.setAccessibleDescription(state == nullptr ? shown.text()
                                                    : shown.text() + QStringLiteral(", ") +
                                                          QString::fromUtf8(state));
}
