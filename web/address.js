// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design in the page's address, so that a link shows it in every language:
// ?wfs=1.5&robc=50&pnad=100&rg=500&rwewn=robc. The module writes a field's number there with the
// point and reads it back with the reader's separator; a text that is no number travels as typed
// and opens the box that typing it would. WFS names one of the scroll bar's positions; Rwewn is 0,
// robc or rg, the radio group's three items.
const kInputs = ["robc", "pnad", "rg"];  // the pass's inputs, in the order of InputText
const kRwewn = ["0", "robc", "rg"];

// A field's text longer than this, as the address writes it, is left out of the address, which
// then stays within what every web server takes (IIS answers a query string of more than 2048
// bytes with an error); the link opens that field with its first text.
const kLongestText = 500;

// The address is written once the changes pause for a moment, so that fast typing or a held
// arrow spends no time on it between keystrokes.
const kAddressDelay = 250;  // ms

export class DesignAddress {
  // `separatorOf()` is the separator the page's numbers are written with just now.
  constructor(module, form, separatorOf) {
    this.module = module;
    this.form = form;
    this.separatorOf = separatorOf;
  }

  // Sets the controls from the address's parameters. A parameter that is absent, a WFS that is a
  // number but none of the scroll bar's positions, and an Rwewn that names nothing leave the
  // control as it is; a WFS that is no number opens its box in `view`.
  apply(search, view) {
    const parameters = new URLSearchParams(search);
    const separator = this.separatorOf();
    kInputs.forEach((parameter, input) => {
      if (parameters.has(parameter))
        this.form.inputs[input].value = this.module.fieldText(parameters.get(parameter), separator);
    });
    if (parameters.has("wfs")) {
      const position = this.module.addressTenths(parameters.get("wfs"), view);
      if (this.form.scrollBar.holds(position))
        this.form.scrollBar.setPosition(position, {quiet: true});
    }
    const item = kRwewn.indexOf(parameters.get("rwewn"));
    if (item >= 0)
      this.form.radios[item].checked = true;
  }

  // The address of the design the controls hold: its query, then the fragment the page has.
  toString() {
    const {form, module} = this;
    const separator = this.separatorOf();
    const parameters = new URLSearchParams({wfs: (form.scrollBar.position / 10).toFixed(1)});
    kInputs.forEach((parameter, input) => {
      const text = form.inputs[input].value;
      if (text.length > kLongestText)
        return;
      const written = module.addressText(text, separator);
      if (new URLSearchParams({written}).toString().length - "written=".length <= kLongestText)
        parameters.set(parameter, written);
    });
    const rwewn = kRwewn[form.radios.findIndex((radio) => radio.checked)];
    if (rwewn)
      parameters.set("rwewn", rwewn);
    return `?${parameters}${location.hash}`;
  }

  // Keeps the address on the design after every change, without new entries in the history.
  follow() {
    let timer = 0;
    let changed = 0;  // the last change's time
    const write = () => {
      const pause = performance.now() - changed;
      if (pause < kAddressDelay) {
        timer = setTimeout(write, kAddressDelay - pause);
        return;
      }
      timer = 0;
      history.replaceState(history.state, "", String(this));
    };
    return () => {
      changed = performance.now();
      if (!timer)
        timer = setTimeout(write, kAddressDelay);
    };
  }
}
