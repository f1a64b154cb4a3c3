// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message and error boxes: the text, one OK button that Enter and Esc both work, and
// the focus back where it was once the box is closed. While a box is open the rest of the page is
// inert, so no input reaches the window.
export class MessageBox {
  constructor(dialog) {
    this.dialog = dialog;
    this.text = dialog.querySelector("#box-text");
    this.returnFocus = null;
    this.beforeOpen = () => {};  // ends whatever input is in progress behind the box
    dialog.addEventListener("close", () => {
      const target = this.returnFocus;
      this.returnFocus = null;
      if (target && target.isConnected)
        target.focus({preventScroll: true});
    });
  }

  get isOpen() {
    return this.dialog.open;
  }

  // A box shown while one is open replaces its text; the focus still goes back to the control
  // that had it before the first.
  show(message, {error = false} = {}) {
    this.beforeOpen();
    if (!this.isOpen)
      this.returnFocus = document.activeElement;
    this.text.textContent = message;
    this.dialog.classList.toggle("error", error);
    this.dialog.setAttribute("role", error ? "alertdialog" : "dialog");
    this.dialog.showModal();
    this.dialog.querySelector("button").focus();
  }
}
