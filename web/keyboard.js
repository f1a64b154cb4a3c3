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

// Where Option types characters (macOS, iPadOS), Alt with a key is the character it types, not
// the key's letter.
const kAltTypes = /^(Mac|iP)/.test(navigator.platform);

// The letter a key stands for as an access key: the one the keyboard layout gives, and where the
// layout gives a letter of another script (Cyrillic "я", Greek "ζ", Hebrew "ז", Arabic "ئ") the
// Latin letter printed on the key's place of a US keyboard, as the window reads it on Linux and
// Windows. A Latin letter of the layout's wins, so that German QWERTZ's Z is "z" where a US
// keyboard has Y.
function accessLetter(event) {
  const key = event.key.toLowerCase();
  const place = /^Key([A-Z])$/.exec(event.code);
  if (place && !kAltTypes && [...key].length === 1 && !/\p{Script=Latin}/u.test(key))
    return place[1].toLowerCase();
  return key;
}

// The menu bar's commands, each a button whose underlined letter is its access key: Alt with
// the key's access letter, and never a key that types a character with Alt (Option+Z types "ż" on
// a Mac's Polish layout) or AltGr. The menu takes no focus from a click; Alt or F10 enters it,
// the arrow keys move in it, a command's letter runs it, and Escape, Alt or F10 leave it for the
// control that had the focus. A command runs with the focus back there. An Alt pressed before the
// page lost the focus (Alt+Tab) is no lone Alt when the page has it again.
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
      } else if (!event.altKey && !event.ctrlKey && !event.metaKey &&
                 letters.has(accessLetter(event))) {
        run(letters.get(accessLetter(event)));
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
    const item = letters.get(accessLetter(event));
    if (item) {
      event.preventDefault();
      run(item);
    }
  };
  document.addEventListener("keydown", onKey);
  document.addEventListener("keyup", onKey);
  document.addEventListener("pointerdown", () => { altAlone = false; }, true);
  window.addEventListener("blur", () => { altAlone = false; });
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
