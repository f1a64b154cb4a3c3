// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout_builder.h"

#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <algorithm>
#include <limits>
#include <vector>

#include "layout/layout_table.h"
#include "resources/pictures.h"
#include "schematic/schematic_image.h"
#include "ui/controls/auto_size_label.h"
#include "ui/controls/fitted_text.h"
#include "ui/controls/labeled_edit.h"
#include "ui/controls/panel.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/steady_caret_edit.h"
#include "ui/controls/step_scroll_bar.h"
#include "ui/form_style.h"
#include "ui/highlight_colour.h"
#include "ui/layout_scale.h"
#include "ui/window_fonts.h"

namespace {

constexpr int kScrollBarMaximum = 100;
constexpr int kPositionsPerWfs = 10;  // the scroll bar's position is ten times the WFS

// A hint's text and how long it stays up; the form's style sets how soon it appears.
void setHint(QWidget& widget, const char* hint) {
    if (hint == nullptr)
        return;
    widget.setToolTip(QString::fromUtf8(hint));
    widget.setToolTipDuration(kHintShowMilliseconds);
}

// A field holds a text of any length: Qt's default limit of 32,767 characters would cut a long
// paste into another text.
template <class Field>
Field* withoutLengthLimit(Field* field) {
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

// A panel of the window's own colour holds controls; one of another is a legend's colour square.
QWidget* createPanel(const Component& component, QWidget* parent) {
    if (component.fill == Highlight::clBtnFace)
        return new Panel(Panel::Content::Controls, parent);
    auto* square = new Panel(Panel::Content::Colour, parent);
    QPalette colours = square->palette();
    colours.setColor(QPalette::Window, highlightColour(component.fill, colours));
    square->setPalette(colours);
    return square;
}

QWidget* createLabeledEdit(const Component& component, QWidget* parent) {
    auto* edit = withoutLengthLimit(new LabeledEdit(parent));
    edit->setText(QString::fromUtf8(component.caption));
    AutoSizeLabel& label = edit->editLabel();
    label.setObjectName(QStringLiteral("%1.EditLabel").arg(component.name));
    label.setCaption(QString::fromUtf8(component.editLabel));
    setHint(label, component.editLabelHint);
    edit->setAccessibleName(label.text());
    return edit;
}

QWidget* createScrollBar(const Component& component, QWidget* parent) {
    auto* scrollBar = new StepScrollBar(parent);
    scrollBar->setPositionsPerUnit(kPositionsPerWfs);
    scrollBar->setRange(component.minimum, kScrollBarMaximum);
    scrollBar->setSingleStep(1);
    scrollBar->setPageStep(1);
    scrollBar->setValue(component.position);
    return scrollBar;
}

QWidget* createRadioGroup(const Component& component, QWidget* parent) {
    auto* group = new RadioGroup(QString::fromUtf8(component.caption),
                                 QString::fromUtf8(component.items).split(u'\n'), parent);
    for (int index = 0; index < group->count(); ++index) {
        group->button(index)->setObjectName(
            QStringLiteral("%1.Items[%2]").arg(component.name).arg(index));
    }
    group->setItemIndex(component.itemIndex);
    return group;
}

QWidget* createControl(const Component& component, QWidget* parent) {
    switch (component.kind) {
        case ComponentClass::TPanel:
            return createPanel(component, parent);
        case ComponentClass::TGroupBox:
            return new QGroupBox(QString::fromUtf8(component.caption), parent);
        case ComponentClass::TLabel:
            return new AutoSizeLabel(parent);  // its caption once it has its place and font
        case ComponentClass::TLabeledEdit:
            return createLabeledEdit(component, parent);
        case ComponentClass::TEdit:
            return withoutLengthLimit(
                new SteadyCaretEdit(parent, QString::fromUtf8(component.caption)));
        case ComponentClass::TScrollBar:
            return createScrollBar(component, parent);
        case ComponentClass::TRadioGroup:
            return createRadioGroup(component, parent);
        case ComponentClass::TImage:
            return new SchematicImage(schematicJpeg(), parent);
    }
    return nullptr;
}

// Containers lead to their children, radio groups to their buttons, the rest are tab stops.
void collectTabStops(const QString& parent, const QHash<QString, QWidget*>& built,
                     std::vector<QWidget*>& chain) {
    std::vector<const Component*> children;
    for (const Component& component : layoutTable()) {
        if (component.tabOrder >= 0 && QString::fromUtf8(component.parent) == parent) {
            children.push_back(&component);
        }
    }
    std::ranges::sort(children, {}, &Component::tabOrder);
    for (const Component* child : children) {
        QWidget* widget = built.value(child->name);
        if (child->kind == ComponentClass::TPanel || child->kind == ComponentClass::TGroupBox) {
            collectTabStops(child->name, built, chain);
        } else if (auto* group = qobject_cast<RadioGroup*>(widget)) {
            for (int index = 0; index < group->count(); ++index)
                chain.push_back(group->button(index));
        } else {
            chain.push_back(widget);
        }
    }
}

void chainTabStops(const QHash<QString, QWidget*>& built) {
    std::vector<QWidget*> chain;
    collectTabStops(QString(), built, chain);
    for (std::size_t index = 1; index < chain.size(); ++index) {
        QWidget::setTabOrder(chain[index - 1], chain[index]);
    }
}

// The widget built for the component at a table index, as the class its kind is built as.
template <class Control>
Control* builtAs(const std::vector<QWidget*>& built, std::size_t index) {
    return static_cast<Control*>(built[index]);
}

constexpr std::array<std::size_t, kShownValueCount> kResultIndices = [] {
    std::array<std::size_t, kShownValueCount> indices{};
    for (std::size_t value = 0; value < indices.size(); ++value)
        indices[value] = componentIndex(kValueLabelNames[value], ComponentClass::TLabel);
    return indices;
}();

FormControls typedControls(const std::vector<QWidget*>& built) {
    using enum ComponentClass;
    constexpr std::size_t wfs = componentIndex("ScrollBarWFS", TScrollBar);
    constexpr std::size_t robc = componentIndex("LabeledEditRobc", TLabeledEdit);
    constexpr std::size_t pnad = componentIndex("LabeledEditPnad", TLabeledEdit);
    constexpr std::size_t rg = componentIndex("EditRg", TEdit);
    constexpr std::size_t rgChoice = componentIndex("RadioGroupRg", TRadioGroup);
    constexpr std::size_t schematic = componentIndex("Image1", TImage);
    FormControls controls{
        .wfs = builtAs<StepScrollBar>(built, wfs),
        .robc = builtAs<QLineEdit>(built, robc),
        .pnad = builtAs<QLineEdit>(built, pnad),
        .rg = builtAs<QLineEdit>(built, rg),
        .rgChoice = builtAs<RadioGroup>(built, rgChoice),
        .results = {},
        .schematic = builtAs<SchematicImage>(built, schematic),
    };
    for (std::size_t value = 0; value < controls.results.size(); ++value)
        controls.results[value] = builtAs<AutoSizeLabel>(built, kResultIndices[value]);
    return controls;
}

// Where a radio button's text ends, in the button, drawn in the given font.
int radioTextEnd(const QRadioButton& button, const QFont& font) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    return contents.left() + QFontMetrics(font).horizontalAdvance(button.text());
}

}  // namespace

FormControls buildLayout(QWidget& clientArea) {
    QHash<QString, QWidget*> named;  // a component's parent is given by its name
    std::vector<QWidget*> built;     // by table index
    for (const Component& component : layoutTable()) {
        QWidget* parent = component.parent == nullptr ? &clientArea : named.value(component.parent);
        QWidget* widget = createControl(component, parent);
        widget->setObjectName(QString::fromUtf8(component.name));
        setHint(*widget, component.hint);
        if (component.accessibleName != nullptr) {
            widget->setAccessibleName(QString::fromUtf8(component.accessibleName));
        }
        named.insert(widget->objectName(), widget);
        built.push_back(widget);
    }
    scaleLayout(clientArea);
    // Each label takes its caption once it stands in its place and has its final font: fitted
    // there once, and not at a size and in a font it will never have.
    for (std::size_t index = 0; index < built.size(); ++index) {
        const Component& component = layoutTable()[index];
        if (component.kind == ComponentClass::TLabel)
            builtAs<AutoSizeLabel>(built, index)->setCaption(QString::fromUtf8(component.caption));
    }
    chainTabStops(named);
    FormControls controls = typedControls(built);
    for (AutoSizeLabel* value : controls.results)
        value->makeCopyable();
    return controls;
}

void scaleLayout(QWidget& clientArea) {
    const LayoutScale scale(measuredTextHeight(clientArea.font()));
    clientArea.setFixedSize(scale({0, 0, kClientWidth, kClientHeight}).size());
    for (const Component& component : layoutTable()) {
        auto* widget = clientArea.findChild<QWidget*>(QString::fromUtf8(component.name));
        widget->setGeometry(scale(component.bounds));
        if (component.font != OwnFont::None)
            widget->setFont(ownFontFor(component.font, scale));
        // A label fits its caption where it stands now, in its font now; its parent, earlier
        // in the table, is placed already.
        if (component.kind == ComponentClass::TLabel) {
            auto* label = static_cast<AutoSizeLabel*>(widget);
            if (!label->caption().isEmpty())
                label->fitToText();
        }
    }

    // Every control has its place and final font now: the labelled fields' caption labels fit
    // their texts where their fields put them, and the radio buttons are arranged.
    for (LabeledEdit* edit : clientArea.findChildren<LabeledEdit*>()) {
        edit->editLabel().fitToText();
        edit->placeEditLabel();
    }
    for (RadioGroup* group : clientArea.findChildren<RadioGroup*>()) {
        group->arrangeButtons(measuredTextHeight(group->font()));
    }
}

namespace {

// A field laid over a radio button's row stands clear of the button's
// text by a gap. At small text heights a text is wider, for its height, than the layout's scaled
// places allow for; such a text is drawn narrower, in the widest stretch that keeps the gap.
void keepRadioTextClearOf(const RadioGroup& group, const QWidget& field) {
    constexpr int kGap = 2;
    const QRect fieldPlace(group.mapFrom(field.parentWidget(), field.pos()), field.size());
    for (int index = 0; index < group.count(); ++index) {
        QRadioButton& button = *group.button(index);
        if (!button.geometry().intersects(fieldPlace))
            continue;
        const int room = fieldPlace.left() - button.x() - kGap;
        QFont font = button.font();
        font.setStretch(QFont::AnyStretch);  // as laid out, before any narrowing
        for (int stretch = QFont::Unstretched;
             radioTextEnd(button, font) > room && stretch > kNarrowestStretch;) {
            font.setStretch(--stretch);
        }
        if (font != button.font())
            button.setFont(font);
    }
}

}  // namespace

void keepCaptionsClearOfFields(const FormControls& controls) {
    keepRadioTextClearOf(*controls.rgChoice, *controls.rg);
}
