// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the window's controls from the layout table the module exports: every component at
// its table place in CSS pixels, in its parent, with its caption, hint and accessible name.
import {ScrollBar} from "./scroll_bar.js";

const kFontClass = {large: "large", legend: "legend", "": ""};
const kCaptionGap = 3;     // a labelled field's caption ends this far above the field
const kCaptionHeight = 16; // the window font's line

// Whether the Tab key is moving the focus just now. A Tab that left the page may never be
// released here: a press of the pointer, or the page losing the focus, ends it as well.
let tabbing = false;
document.addEventListener("keydown", (event) => { tabbing = event.key === "Tab"; }, true);
for (const ending of ["keyup", "pointerdown", "mousedown"])
  document.addEventListener(ending, () => { tabbing = false; }, true);
window.addEventListener("blur", () => { tabbing = false; });

// A field's pass runs on every change of its committed text, as the window's does: not while an
// input method composes (a dead key, a Chinese or Japanese input method, a phone keyboard's word
// prediction), whose text the user has not yet chosen, and once when the composition ends with a
// changed text. Browsers that send an input event after the composition's end repeat the change
// the end has passed already; that one is not passed again.
function passOnCommittedText(field, onChange) {
  let composing = false;
  let before = "";  // the text when the composition started
  let passedAtEnd = null;  // the text a composition's end passed, until the next key
  field.addEventListener("compositionstart", () => {
    composing = true;
    before = field.value;
  });
  field.addEventListener("compositionend", () => {
    composing = false;
    if (field.value === before)
      return;
    passedAtEnd = field.value;
    onChange();
  });
  field.addEventListener("keydown", () => { passedAtEnd = null; });
  field.addEventListener("input", (event) => {
    if (composing || event.isComposing)
      return;
    const repeated = field.value === passedAtEnd;
    passedAtEnd = null;
    if (!repeated)
      onChange();
  });
}

function place(element, c, {size = true} = {}) {
  element.classList.add("c");
  element.style.left = `${c.left}px`;
  element.style.top = `${c.top}px`;
  if (size) {
    element.style.width = `${c.width}px`;
    element.style.height = `${c.height}px`;
  }
  element.id = c.name;
  return element;
}

function framed(element, captionText) {
  const frame = document.createElement("div");
  frame.className = "frame";
  const caption = document.createElement("span");
  caption.className = "caption";
  caption.id = `${element.id}Caption`;
  caption.textContent = captionText;
  element.append(frame, caption);
  element.setAttribute("aria-labelledby", caption.id);
}

// The schematic for every device pixel ratio it is carried drawn for, in the folder given: the
// browser takes the one for its screen, before the module has come.
export function pictureSet(ratios, folder = "") {
  return [`${folder}schematic.jpg 1x`,
          ...ratios.map((ratio) => `${folder}schematic-${ratio}x.png ${ratio}x`)].join(", ");
}

export class Form {
  // The module gives the layout table, the radio rows' places, the picture's size and the room a
  // value keeps from its group's frame. The pictures are in the folder given (a URL's path, with
  // its closing slash), or beside the page.
  constructor(module, client, onChange, pictures = "") {
    this.module = module;
    this.pictures = pictures;
    this.fields = {};      // name -> input
    this.outputs = {};     // name -> output
    this.radios = [];
    this.scrollBar = null;
    this.inputs = [];      // the fields the pass reads, in the order of InputText
    const table = module.layoutTable();
    const byName = new Map(table.map((c) => [c.name, c]));
    const created = new Map([[null, {element: client, children: []}]]);
    table.forEach((c, index) => {
      const element = this.create(c, byName.get(c.parent), onChange);
      element.style.zIndex = String(index);  // a later sibling lies over an earlier one
      created.set(c.name, {element, children: [], tabOrder: c.tabOrder});
      created.get(c.parent).children.push(created.get(c.name));
    });
    // Keyboard focus follows the tab order among siblings: the focusable ones take the places
    // that focusable siblings hold in creation order.
    for (const {element, children} of created.values()) {
      const focusable = children.filter((child) => child.tabOrder >= 0);
      const ordered = [...focusable].sort((a, b) => a.tabOrder - b.tabOrder);
      let next = 0;
      for (const child of children)
        element.append(child.tabOrder >= 0 ? ordered[next++].element : child.element);
    }
    this.inputs = module.inputFields().map((name) => this.fields[name]);
  }

  create(c, parent, onChange) {
    switch (c.kind) {
      case "TPanel": {
        const panel = place(document.createElement("div"), c);
        panel.classList.add("panel", `fill-${c.fill}`);
        if (c.hint)
          panel.title = c.hint;
        if (c.accessibleName) {
          panel.setAttribute("role", "img");
          panel.setAttribute("aria-label", c.accessibleName);
        }
        return panel;
      }
      case "TGroupBox": {
        const group = place(document.createElement("section"), c);
        framed(group, c.caption);
        return group;
      }
      case "TLabel": {
        // A label that shows a value is a named output; the others are static text.
        const isValue = c.accessibleName !== null;
        const label = place(document.createElement(isValue ? "output" : "span"), c, {size: false});
        label.classList.add("label", "fill-face");
        if (kFontClass[c.font])
          label.classList.add(kFontClass[c.font]);
        label.append(c.caption);  // one text node, even when empty: a pass's value replaces its text
        if (c.hint)
          label.title = c.hint;
        if (isValue) {
          label.setAttribute("aria-live", "off");
          label.setAttribute("aria-label", c.accessibleName);
          label.dataset.name = c.accessibleName;
          // The room to its group's frame, which a figure too wide is narrowed to fit.
          label.dataset.room = String(parent.width - c.left - this.module.valueFrameMargin);
          this.outputs[c.name] = label;
        }
        return label;
      }
      case "TLabeledEdit":
      case "TEdit": {
        const field = place(document.createElement("input"), c);
        field.type = "text";
        field.className += " edit";
        field.value = c.caption;
        field.spellcheck = false;
        field.autocomplete = "off";
        // The full keyboard: a phone's number pads lack "e" or "-" ("1e-3", "-5", "2,5E+3"), and
        // it neither capitalises nor corrects what is typed (docs/web-input.md).
        field.setAttribute("inputmode", "text");
        field.setAttribute("autocapitalize", "off");
        field.setAttribute("autocorrect", "off");
        passOnCommittedText(field, onChange);
        // Entering a field by the Tab key selects its text; a click places the caret, and the
        // focus coming back from a closed box leaves the text as it was.
        field.addEventListener("focus", () => {
          if (tabbing)
            field.select();
        });
        this.fields[c.name] = field;
        if (c.kind === "TEdit") {
          field.setAttribute("aria-label", c.accessibleName ?? c.caption);
          return field;
        }
        // The caption label: the field's left edge, its bottom 3 pixels above the field.
        const caption = document.createElement("label");
        caption.className = "c label";
        caption.id = `${c.name}Label`;
        caption.htmlFor = c.name;
        caption.textContent = c.editLabel;
        caption.title = c.editLabelHint ?? "";
        caption.style.left = `${c.left}px`;
        caption.style.top = `${c.top - kCaptionGap - kCaptionHeight}px`;
        const holder = document.createElement("div");
        holder.style.display = "contents";
        holder.append(caption, field);
        return holder;
      }
      case "TScrollBar": {
        const bar = place(document.createElement("div"), c);
        bar.setAttribute("aria-label", c.accessibleName);
        this.scrollBar = new ScrollBar(bar, c.minimum, c.position, onChange);
        return bar;
      }
      case "TRadioGroup": {
        const group = place(document.createElement("div"), c);
        group.setAttribute("role", "radiogroup");
        framed(group, c.caption);
        const items = c.items.split("\n");
        this.module.radioRows(c.width, c.height, items.length).forEach((row, index) => {
          const item = document.createElement("label");
          item.className = "c radio-item";
          Object.assign(item.style, {
            left: `${row.left}px`, top: `${row.top}px`,
            width: `${row.width}px`, height: `${row.height}px`,
          });
          const radio = document.createElement("input");
          radio.type = "radio";
          radio.name = c.name;
          radio.value = String(index);
          radio.checked = index === c.itemIndex;
          radio.addEventListener("change", onChange);
          const text = document.createElement("span");
          text.textContent = items[index];
          item.append(radio, text);
          group.append(item);
          this.radios.push(radio);
        });
        return group;
      }
      case "TImage": {
        const box = place(document.createElement("div"), c);
        box.classList.add("image");
        const picture = document.createElement("img");
        picture.src = `${this.pictures}schematic.jpg`;
        picture.srcset = pictureSet(this.module.pictureRatios(), this.pictures);
        // The largest thing the first paint shows: fetched before the scripts.
        picture.setAttribute("fetchpriority", "high");
        picture.alt = c.accessibleName ?? "";
        picture.width = this.module.schematicWidth;
        picture.height = this.module.schematicHeight;
        box.append(picture);
        this.picture = picture;
        return box;
      }
    }
    throw new Error(`unknown component kind ${c.kind}`);
  }
}
