// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: reading the page's values and boxes, and driving its controls.
import assert from "node:assert/strict";
import {test} from "node:test";

// No browser step may hang a run: every test ends within a minute.
export const it = (name, body) => test(name, {timeout: 60_000}, body);

export const notANumber = (text) => `'${text}' is not a valid floating point value.`;

// The four worst-case values' backgrounds: "-" the face, "Y" yellow, "R" red.
export function colours(page) {
  return page.evaluate(() => ["LabelUweprzep", "LabelIweprzet", "LabelPweinf", "LabelPwe0"]
      .map((id) => {
        const colour = getComputedStyle(document.getElementById(id)).backgroundColor;
        return {"rgb(255, 255, 0)": "Y", "rgb(255, 0, 0)": "R"}[colour] ?? "-";
      })
      .join(""));
}

export function caption(page, id) {
  return page.$eval(`#${id}`, (element) => element.textContent);
}

export function openBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById("box");
    return box.open ? {text: document.getElementById("box-text").textContent,
                       error: box.classList.contains("error"),
                       focus: document.activeElement.textContent} : null;
  });
}

// Counts the page's passes and records the texts of the boxes it opens, from its first pass on;
// set up before the page is opened. `watched(page)` reads both.
export function watch(page) {
  return page.evaluateOnNewDocument(() => {
    window.watched = {passes: 0, boxes: []};
    const showModal = HTMLDialogElement.prototype.showModal;
    HTMLDialogElement.prototype.showModal = function() {
      window.watched.boxes.push(document.getElementById("box-text").textContent);
      return showModal.call(this);
    };
    // The module's loader defines createFerrowid: every module it makes counts its passes.
    let factory;
    Object.defineProperty(window, "createFerrowid", {
      configurable: true,
      set: (made) => { factory = made; },
      get: () => factory && (async (...options) => {
        const module = await factory(...options);
        const recalculate = module.recalculateDesign;
        module.recalculateDesign = (...pass) => {
          window.watched.passes += 1;
          return recalculate(...pass);
        };
        return module;
      }),
    });
  });
}

export function watched(page) {
  return page.evaluate(() => structuredClone(window.watched));
}

export function focusedId(page) {
  return page.evaluate(() => document.activeElement.id);
}

// Presses the keys in the focused control. Each box that opens is read, closed with `closeKey`
// and the focus checked back on the control; returns the boxes' texts in order.
export async function press(page, keys, {closeKey = "Enter"} = {}) {
  const control = await focusedId(page);
  const boxes = [];
  for (const key of keys) {
    if (key.length === 1 && key.charCodeAt(0) > 0x7e)
      await page.keyboard.sendCharacter(key);
    else
      await page.keyboard.press(key);
    const box = await openBox(page);
    if (box === null)
      continue;
    assert.equal(box.focus, "OK", "the box's button has the focus");
    boxes.push(box.text);
    await page.keyboard.press(closeKey);
    assert.equal(await openBox(page), null, `${closeKey} closes the box`);
    assert.equal(await focusedId(page), control, "the focus is back on the control");
  }
  return boxes;
}

// Focuses a field, selects its whole text and types the keys.
export async function typeInto(page, field, keys, options) {
  await page.focus(`#${field}`);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  return press(page, keys, options);
}

export async function chooseRg(page, item) {
  await page.click(`#RadioGroupRg input[value="${item}"]`);
}

export async function scrollTo(page, position) {
  await page.focus("#ScrollBarWFS");
  await press(page, ["Home", ...Array(position - 11).fill("ArrowRight")]);
}
