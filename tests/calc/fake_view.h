// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/recalculation_pass.h"

// A window for the recalculation pass without a toolkit: it holds the inputs, keeps the latest
// text and overload of every value, and records everything the pass does to it in order.
class FakeView : public RecalculationView {
  public:
    struct Event {
        enum class Kind { Value, Overload, Message };
        Kind kind;
        ShownValue shown = ShownValue::WFS;
        std::string text;  // the value's text or the message
        Overload overload = Overload::None;
        friend bool operator==(const Event&, const Event&) = default;
    };

    std::array<std::string, 3> texts{"50", "100", "500"};  // by InputText
    int tenths = 11;
    std::optional<RgChoice> rg = RgChoice::EqualsRobc;

    std::map<ShownValue, std::string> shown;
    std::map<ShownValue, Overload> overloads;
    std::vector<std::string> messages;
    std::vector<Event> events;
    mutable std::vector<InputText> inputsRead;

    std::string& text(InputText input) { return texts[static_cast<std::size_t>(input)]; }

    std::string inputText(InputText input) const override {
        inputsRead.push_back(input);
        return texts[static_cast<std::size_t>(input)];
    }
    int wfsTenths() const override { return tenths; }
    std::optional<RgChoice> rgChoice() const override { return rg; }
    void showValue(ShownValue value, const std::string& text) override {
        shown[value] = text;
        events.push_back({Event::Kind::Value, value, text});
    }
    void showOverload(ShownValue value, Overload overload) override {
        overloads[value] = overload;
        events.push_back({Event::Kind::Overload, value, {}, overload});
    }
    void showInformation(const std::string& message) override {
        messages.push_back(message);
        events.push_back({Event::Kind::Message, ShownValue::WFS, message});
    }
};
