// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the recalculation pass sees it: the methods of the module's RecalculationView,
// implemented on the page's controls. Numbers cross as the pass's enumerations' numbers, and
// which controls they stand for comes from the module, as the window takes it from the C++.
export const PageViewMethods = {
  attach(module, form, box, announcer) {
    this.form = form;
    this.box = box;
    this.announcer = announcer;
    this.valueLabels = module.valueLabels();  // in the order of ShownValue
    this.fills = module.overloadFills();      // in the order of Overload
    this.states = module.overloadStates();
    this.narrowest = module.narrowestStretch / 100;
    this.scrollBarValue = module.scrollBarValue;
    this.texts = new Map();      // label name -> text the last pass showed
    this.overloads = new Map();  // label name -> overload the last pass showed
    this.changes = [];
    this.shown = new Set();      // the labels whose text has changed since they were fitted
    this.fitting = false;        // a fit is asked of the next frame
  },

  beginPass() {
    this.changes = [];
  },

  // The new texts are fitted into their rooms together before the next frame is drawn, once for
  // all the passes since the last one. An overload that changed is said once the pass is over,
  // all changes in one announcement.
  endPass() {
    this.fitBeforeFrame();
    if (this.changes.length > 0)
      this.announcer.textContent = this.changes.join("; ");
  },

  inputText(input) {
    return this.form.inputs[input].value;
  },

  wfsTenths() {
    return this.form.scrollBar.position;
  },

  rgChoice() {
    return this.form.radios.findIndex((radio) => radio.checked);
  },

  // Most keystrokes change a few of the values: a text the label already shows is left alone,
  // so the page neither lays it out nor fits it nor tells a screen reader of it again.
  showValue(value, text) {
    const name = this.valueLabels[value];
    const output = this.form.outputs[name];
    if (this.texts.get(name) === text)
      return;
    this.texts.set(name, text);
    // The label's one text node takes the new text: cheaper than a new node for every value.
    output.firstChild.data = text;
    this.shown.add(name);
    this.describe(name);
    if (value === this.scrollBarValue)
      this.form.scrollBar.setValueText(text);
  },

  showOverload(value, overload) {
    const name = this.valueLabels[value];
    const previous = this.overloads.get(name);
    if (previous === overload)
      return;
    const output = this.form.outputs[name];
    for (const fill of this.fills)
      output.classList.toggle(`fill-${fill}`, fill === this.fills[overload]);
    this.overloads.set(name, overload);
    this.describe(name);
    this.printedState(output).textContent = this.states[overload];
    if (previous !== undefined)
      this.changes.push(`${output.dataset.name} ${this.states[overload]}`);
  },

  // Each message ends its pass: the box opens and the pass returns at once, and the open box
  // keeps the page inert until it is closed, as a message that blocked would. What the pass
  // showed before it is fitted as well.
  showInformation(message) {
    this.fitBeforeFrame();
    this.box.show(message);
  },

  showError(message) {
    this.fitBeforeFrame();
    this.box.show(message, {error: true});
  },

  // A text's characters as a reader counts them (a letter with its marks is one), for the
  // module's rule of how a message quotes a typed text; code points where the browser has no
  // segmentation.
  charactersOf(text) {
    if (typeof Intl.Segmenter !== "function")
      return Array.from(text);
    return Array.from(new Intl.Segmenter(undefined, {granularity: "grapheme"}).segment(text),
                      (piece) => piece.segment);
  },

  fitBeforeFrame() {
    if (this.shown.size === 0 || this.fitting)
      return;
    this.fitting = true;
    requestAnimationFrame(() => {
      this.fitting = false;
      this.fit([...this.shown]);
      this.shown.clear();
    });
  },

  // A worst-case value's state in words, beside its group, that a print shows so that a grey-scale
  // sheet still says which value is overloaded; a screen reader has it in the value's name.
  printedState(output) {
    if (output.nextElementSibling?.classList.contains("print-state"))
      return output.nextElementSibling;
    const state = document.createElement("span");
    state.className = "print-state";
    state.setAttribute("aria-hidden", "true");
    state.style.top = output.style.top;
    output.after(state);
    return state;
  },

  // A value's accessible name is its caption and its value, with its state if it has one.
  describe(name) {
    const output = this.form.outputs[name];
    const state = this.overloads.has(name) ? `, ${this.states[this.overloads.get(name)]}` : "";
    output.setAttribute("aria-label", `${output.dataset.name} ${output.textContent}${state}`);
  },

  // A figure too wide for the room its group leaves it is drawn narrower, just enough to end
  // inside it, down to the window's narrowest stretch, and keeps every digit; the whole figure is
  // then its hint as well. The text is measured in the label's font on a canvas, which needs no
  // layout of the page while a keystroke is handled.
  fit(names) {
    this.ruler ??= document.createElement("canvas").getContext("2d");
    for (const name of names) {
      const output = this.form.outputs[name];
      if (!output.dataset.font) {
        const style = getComputedStyle(output);
        output.dataset.font = `${style.fontSize} ${style.fontFamily}`;
      }
      if (this.rulerFont !== output.dataset.font) {
        this.ruler.font = output.dataset.font;
        this.rulerFont = output.dataset.font;
      }
      const width = this.ruler.measureText(output.textContent).width;
      const room = Number(output.dataset.room);
      const transform = width > room ? `scaleX(${Math.max(room / width, this.narrowest)})` : "";
      if (output.style.transform !== transform) {
        output.style.transform = transform;
        output.title = transform ? output.textContent : "";
      } else if (transform) {
        output.title = output.textContent;
      }
    }
  },

  // Every value again, once the page's font has come and the widths are its own.
  fitAll() {
    this.fit(Object.keys(this.form.outputs));
  },
};
