// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The horizontal scroll bar: a position from its minimum to 100 in steps of 1, by its arrow
// buttons, its trough and its thumb (the main button only), the wheel and the keys. onChange
// runs only when the position changes.
const kMaximum = 100;
const kWheelNotch = 120;  // a notch of the wheel in WheelEvent.wheelDelta's units
const kRepeatDelay = 400;  // ms before a held button or trough repeats its step
const kRepeatInterval = 50;

export class ScrollBar {
  constructor(element, minimum, position, onChange) {
    this.element = element;
    this.minimum = minimum;
    this.position = position;
    this.onChange = onChange;
    this.endPress = null;  // ends the press of a button, the trough or the thumb in progress
    this.wheelTurned = 0;  // the wheel's turn not yet taken as a step
    element.classList.add("scrollbar");
    element.tabIndex = 0;
    element.setAttribute("role", "slider");
    element.setAttribute("aria-orientation", "horizontal");
    element.setAttribute("aria-valuemin", String(minimum));
    element.setAttribute("aria-valuemax", String(kMaximum));
    this.back = this.part("arrow back");
    this.trough = this.part("trough");
    this.forward = this.part("arrow forward");
    this.thumb = document.createElement("div");
    this.thumb.className = "thumb";
    this.trough.append(this.thumb);
    this.bindKeys();
    this.bindPointer();
    this.bindWheel();
    this.show();
  }

  part(className) {
    const part = document.createElement("div");
    part.className = className;
    this.element.append(part);
    return part;
  }

  // Moves the thumb within the range; `quiet` sets the position without running onChange.
  setPosition(position, {quiet = false} = {}) {
    const clamped = Math.min(kMaximum, Math.max(this.minimum, position));
    if (clamped === this.position)
      return;
    this.position = clamped;
    this.show();
    if (!quiet)
      this.onChange();
  }

  // Whether `position` is one of the bar's.
  holds(position) {
    return Number.isInteger(position) && position >= this.minimum && position <= kMaximum;
  }

  // The value as the screen reader says it, set by the page once the value's text is known.
  setValueText(text) {
    this.element.setAttribute("aria-valuetext", text);
  }

  show() {
    this.element.setAttribute("aria-valuenow", String(this.position));
    const travel = this.trough.clientWidth - this.thumb.offsetWidth;
    const share = (this.position - this.minimum) / (kMaximum - this.minimum);
    this.thumb.style.left = `${Math.round(share * Math.max(travel, 0))}px`;
  }

  bindKeys() {
    const steps = {
      ArrowLeft: -1, ArrowUp: -1, PageUp: -1,
      ArrowRight: 1, ArrowDown: 1, PageDown: 1,
    };
    this.element.addEventListener("keydown", (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey)
        return;
      if (event.key in steps)
        this.setPosition(this.position + steps[event.key]);
      else if (event.key === "Home")
        this.setPosition(this.minimum);
      else if (event.key === "End")
        this.setPosition(kMaximum);
      else
        return;
      event.preventDefault();
    });
  }

  // Ends the press in progress as if the pointer were released: a box that opens stops every
  // repeat and drag, so that nothing steps behind it.
  cancelPress() {
    this.endPress?.();
  }

  // Only the main button presses the bar, as in the window.
  static isMainButton(event) {
    return event.button === 0;
  }

  // A held button or trough steps at once, then repeats; the trough stops once the thumb has
  // reached the pointer.
  holdRepeating(event, step) {
    event.preventDefault();
    if (!ScrollBar.isMainButton(event))
      return;
    this.cancelPress();
    this.element.focus();
    let timer = 0;
    let held = true;
    const stop = () => {
      held = false;
      clearTimeout(timer);
      window.removeEventListener("pointerup", stop);
      window.removeEventListener("pointercancel", stop);
      this.endPress = null;
    };
    const repeat = (delay) => {
      // A step's pass may open a box, which ends the press.
      if (step() && held)
        timer = setTimeout(() => repeat(kRepeatInterval), delay);
    };
    window.addEventListener("pointerup", stop);
    window.addEventListener("pointercancel", stop);
    this.endPress = stop;
    repeat(kRepeatDelay);
  }

  // One step per notch, whichever way the wheel turns most: down or right towards the maximum. A
  // smooth wheel's or a touchpad's small turns add up to a notch first.
  bindWheel() {
    this.element.addEventListener("wheel", (event) => {
      event.preventDefault();
      const horizontal = Math.abs(event.wheelDeltaX) > Math.abs(event.wheelDeltaY);
      this.wheelTurned += horizontal ? event.wheelDeltaX : event.wheelDeltaY;
      const notches = Math.trunc(this.wheelTurned / kWheelNotch);
      this.wheelTurned -= notches * kWheelNotch;
      if (notches !== 0)
        this.setPosition(this.position - notches);
    }, {passive: false});
  }

  bindPointer() {
    const stepBy = (delta) => () => {
      this.setPosition(this.position + delta);
      return true;
    };
    this.back.addEventListener("pointerdown", (e) => this.holdRepeating(e, stepBy(-1)));
    this.forward.addEventListener("pointerdown", (e) => this.holdRepeating(e, stepBy(1)));
    this.trough.addEventListener("pointerdown", (event) => {
      if (event.target === this.thumb)
        return;
      const pointerX = event.clientX;
      this.holdRepeating(event, () => {
        const thumb = this.thumb.getBoundingClientRect();
        if (pointerX >= thumb.left && pointerX < thumb.right)
          return false;
        this.setPosition(this.position + (pointerX < thumb.left ? -1 : 1));
        return true;
      });
    });
    this.thumb.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      if (!ScrollBar.isMainButton(event))
        return;
      this.cancelPress();
      this.element.focus();
      this.thumb.setPointerCapture(event.pointerId);
      const grab = event.clientX - this.thumb.getBoundingClientRect().left;
      const move = (moved) => {
        const trough = this.trough.getBoundingClientRect();
        const travel = trough.width - this.thumb.getBoundingClientRect().width;
        const share = (moved.clientX - grab - trough.left) / travel;
        this.setPosition(this.minimum + Math.round(share * (kMaximum - this.minimum)));
      };
      const release = () => {
        this.thumb.removeEventListener("pointermove", move);
        this.thumb.removeEventListener("pointerup", release);
        this.thumb.removeEventListener("pointercancel", release);
        if (this.thumb.hasPointerCapture(event.pointerId))
          this.thumb.releasePointerCapture(event.pointerId);
        this.endPress = null;
      };
      this.thumb.addEventListener("pointermove", move);
      this.thumb.addEventListener("pointerup", release);
      this.thumb.addEventListener("pointercancel", release);
      this.endPress = release;
    });
  }
}
