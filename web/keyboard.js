// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as the window reads it: the menu's access keys, the menu reached by Alt or F10,
// and Tab among the window's tab stops.

// Alt alone, let go with no other key in between: the window's menu takes the keyboard.
function isMenuKey(event, altAlone) {
  return (event.type === "keyup" && event.key === "Alt" && altAlone) ||
         (event.type === "keydown" && event.key === "F10" && !event.altKey && !event.ctrlKey &&
          !event.shiftKey && !event.metaKey);
}

// The menu bar's commands, each a button whose underlined letter is its access key: Alt with
// the letter the keyboard layout gives for the key, as the window reads it, and never a key that
// types a character with Alt (Option+Z types "ż" on a Mac's Polish layout) or AltGr. The menu
// takes no focus from a click; Alt or F10 enters it, the arrow keys move in it, and Escape, Alt
// or F10 leave it for the control that had the focus. A command runs with the focus back there.
export function bindMenu(bar, commands, box) {
  const items = [...bar.querySelectorAll("[role=menuitem]")];
  const letters = new Map(items.map((item) => [item.querySelector("u").textContent.toLowerCase(),
                                               item]));
  let before = null;  // the control the menu leaves the keyboard to
  let altAlone = false;
  const enter = () => {
    before = document.activeElement;
    items[0].focus();
  };
  const leave = () => {
    if (before?.isConnected)
      before.focus();
    before = null;
  };
  const run = (item) => {
    if (bar.contains(document.activeElement))
      leave();
    commands[item.id]();
  };
  for (const [index, item] of items.entries()) {
    item.tabIndex = -1;
    item.addEventListener("mousedown", (event) => event.preventDefault());
    item.addEventListener("click", () => run(item));
    item.addEventListener("keydown", (event) => {
      const step = {ArrowLeft: -1, ArrowRight: 1}[event.key];
      if (step) {
        items[(index + step + items.length) % items.length].focus();
      } else if (event.key === "Escape") {
        leave();
      } else {
        return;
      }
      event.preventDefault();
    });
  }
  bar.addEventListener("focusout", (event) => {
    if (!bar.contains(event.relatedTarget))
      before = null;
  });
  const onKey = (event) => {
    if (box.isOpen)
      return;
    if (isMenuKey(event, altAlone)) {
      altAlone = false;
      event.preventDefault();
      if (bar.contains(document.activeElement))
        leave();
      else
        enter();
      return;
    }
    if (event.type !== "keydown")
      return;
    altAlone = event.key === "Alt";
    if (!event.altKey || event.ctrlKey || event.metaKey || event.getModifierState("AltGraph"))
      return;
    const item = letters.get(event.key.toLowerCase());
    if (item) {
      event.preventDefault();
      run(item);
    }
  };
  document.addEventListener("keydown", onKey);
  document.addEventListener("keyup", onKey);
  document.addEventListener("pointerdown", () => { altAlone = false; }, true);
}

// In the installed app's own window Tab goes round the window's tab stops, as in the desktop
// window; in a browser's tab it leaves the page after the last one, for the browser's own
// controls, so that the keyboard is never trapped.
export function wrapTabInStandalone(client) {
  const standalone = matchMedia("(display-mode: standalone)");
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey ||
        !standalone.matches) {
      return;
    }
    const stops = [...client.querySelectorAll(
        "input:not([type=radio]), input[type=radio]:checked, [tabindex='0']")];
    const [first, last] = [stops[0], stops.at(-1)];
    const from = event.shiftKey ? first : last;
    if (document.activeElement === from) {
      event.preventDefault();
      (event.shiftKey ? last : first).focus();
    }
  });
}
