#pragma once

#include <map>
#include <string>
#include <vector>

#include "recalculation_pass.h"

// A window for the recalculation pass: holds the inputs, remembers the latest caption and
// colour of every label, and logs each operation in the order the pass performed it.
class FakeView : public RecalculationView {
  public:
    std::string robc = "50", pnad = "100", rg = "500";
    int position = 11;
    int rgItem = kRgEqualsRobc;

    std::map<ResultLabel, std::string> captions;
    std::map<ResultLabel, Highlight> colours;
    std::vector<std::string> messages;
    std::vector<std::string> log;
    mutable std::vector<InputField> fieldsRead;

    std::string FieldText(InputField field) const override {
        fieldsRead.push_back(field);
        switch (field) {
            case InputField::LabeledEditRobc:
                return robc;
            case InputField::LabeledEditPnad:
                return pnad;
            case InputField::EditRg:
                return rg;
        }
        return {};
    }
    int ScrollPosition() const override { return position; }
    int SelectedRgItem() const override { return rgItem; }
    void SetCaption(ResultLabel label, const std::string& caption) override {
        captions[label] = caption;
        log.push_back(std::string("caption ") + LabelName(label));
    }
    void SetLabelColour(ResultLabel label, Highlight colour) override {
        colours[label] = colour;
        log.push_back(std::string("colour ") + LabelName(label));
    }
    void ShowInformation(const std::string& message) override {
        messages.push_back(message);
        log.push_back("message");
    }
};
