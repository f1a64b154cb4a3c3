// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the recalculation pass sees it: the methods of the module's RecalculationView,
// implemented on the page's controls. Numbers cross as the pass's enumerations' numbers.

// The labels that show the pass's values, in the order of its ShownValue.
const kValueLabels = [
  "LabelWFS", "LabelR1R3", "LabelR2", "LabelPR1", "LabelPR2",
  "LabelPR3", "LabelTlumdB", "LabelTlumU", "LabelTlumP", "LabelUwenom",
  "LabelIwenom", "LabelUweprzep", "LabelIweprzet", "LabelPweinf", "LabelPwe0",
];
// The fields of the pass's InputText: Robc, Pnad, Rg.
const kInputFields = ["LabeledEditRobc", "LabeledEditPnad", "EditRg"];
// Overload: none, over 20 %, over 50 %: the label's background and what is said of it.
const kFills = ["face", "yellow", "red"];
const kStates = ["w normie", "przekr. o ponad 20%", "przekr. o ponad 50%"];

export const PageViewMethods = {
  attach(form, box, announcer) {
    this.form = form;
    this.box = box;
    this.announcer = announcer;
    this.overloads = new Map();  // label name -> overload the last pass showed
    this.changes = [];
  },

  beginPass() {
    this.changes = [];
  },

  // An overload that changed is said once the pass is over, all changes in one announcement.
  endPass() {
    if (this.changes.length > 0)
      this.announcer.textContent = this.changes.join("; ");
  },

  inputText(input) {
    return this.form.fields[kInputFields[input]].value;
  },

  wfsTenths() {
    return this.form.scrollBar.position;
  },

  rgChoice() {
    return this.form.radios.findIndex((radio) => radio.checked);
  },

  showValue(value, text) {
    const name = kValueLabels[value];
    const output = this.form.outputs[name];
    output.textContent = text;
    this.describe(name);
    if (name === "LabelWFS")
      this.form.scrollBar.setValueText(text);
  },

  showOverload(value, overload) {
    const name = kValueLabels[value];
    const output = this.form.outputs[name];
    for (const fill of kFills)
      output.classList.toggle(`fill-${fill}`, fill === kFills[overload]);
    const previous = this.overloads.get(name);
    this.overloads.set(name, overload);
    this.describe(name);
    if (previous !== undefined && previous !== overload)
      this.changes.push(`${output.dataset.name} ${kStates[overload]}`);
  },

  // Each message ends its pass: the box opens and the pass returns at once, and the open box
  // keeps the page inert until it is closed, as a message that blocked would.
  showInformation(message) {
    this.box.show(message);
  },

  showError(message) {
    this.box.show(message, {error: true});
  },

  // A value's accessible name is its caption and its value, with its state if it has one.
  describe(name) {
    const output = this.form.outputs[name];
    const state = this.overloads.has(name) ? `, ${kStates[this.overloads.get(name)]}` : "";
    output.setAttribute("aria-label", `${output.dataset.name} ${output.textContent}${state}`);
  },
};
