// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design in the page's address, so that a link shows it: ?wfs=1.5&robc=50&pnad=100&rg=500
// &rwewn=robc. The fields' texts are as typed, and a text that is no number opens the box that
// typing it would; WFS is its value with a point, kept within the scroll bar's range; Rwewn is
// 0, robc or rg, the radio group's three items.
const kInputs = ["robc", "pnad", "rg"];  // the pass's inputs, in the order of InputText
const kRwewn = ["0", "robc", "rg"];

// Sets the controls from the address's parameters; a parameter that is absent, and a WFS or
// Rwewn that names nothing, leave the control as it is.
export function applyAddress(form, search) {
  const parameters = new URLSearchParams(search);
  kInputs.forEach((parameter, input) => {
    if (parameters.has(parameter))
      form.inputs[input].value = parameters.get(parameter);
  });
  const wfs = Number(parameters.get("wfs") ?? "x");
  if (parameters.get("wfs") && Number.isFinite(wfs))
    form.scrollBar.setPosition(Math.round(wfs * 10), {quiet: true});
  const item = kRwewn.indexOf(parameters.get("rwewn"));
  if (item >= 0)
    form.radios[item].checked = true;
}

// The address of the design the controls hold.
export function addressOf(form) {
  const rwewn = kRwewn[form.radios.findIndex((radio) => radio.checked)];
  const parameters = new URLSearchParams({wfs: (form.scrollBar.position / 10).toFixed(1)});
  kInputs.forEach((parameter, input) => parameters.set(parameter, form.inputs[input].value));
  if (rwewn)
    parameters.set("rwewn", rwewn);
  return `?${parameters}`;
}

// Keeps the address on the design after every change, without new entries in the history. The
// address is written once the changes pause for a moment, so that fast typing or a held arrow
// spends no time on it between keystrokes.
const kAddressDelay = 250;  // ms

export function followDesign(form) {
  let timer = 0;
  let changed = 0;  // the last change's time
  const write = () => {
    const pause = performance.now() - changed;
    if (pause < kAddressDelay) {
      timer = setTimeout(write, kAddressDelay - pause);
      return;
    }
    timer = 0;
    history.replaceState(history.state, "", addressOf(form));
  };
  return () => {
    changed = performance.now();
    if (!timer)
      timer = setTimeout(write, kAddressDelay);
  };
}
