// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A box quotes a typed text by the window's rule, which the module carries: as typed, a
// character that shows nothing named by its code, a right-to-left text isolated, a text of over
// 200 characters (as a reader counts them) by its first and last 100; the box wraps a long word
// instead of scrolling sideways.
import assert from "node:assert/strict";
import {before, describe} from "node:test";

import {open, serveToBrowser} from "./browser.js";
import {it, notANumber, openBox} from "./helpers.js";

// Puts the text in Robc at once, as a paste does, and returns the box it opens.
async function paste(page, text) {
  await page.evaluate((typed) => {
    const field = document.getElementById("LabeledEditRobc");
    field.focus();
    field.value = typed;
    field.dispatchEvent(new Event("input", {bubbles: true}));
  }, text);
  return openBox(page);
}

describe("a box quotes a typed text", () => {
  const served = serveToBrowser("pl-PL");
  let page;
  before(async () => {
    page = await open(served.browser, served.url);
  });

  const long = "początek" + "7".repeat(300) + "koniec";
  const accented = "e\u0301";  // e and a combining acute: one character to a reader
  const cases = [
    {name: "Latin letters, as typed", typed: "abc", quoted: "abc"},
    {name: "a right-to-left mark before 50", typed: "\u200F50", quoted: "<U+200F>50"},
    {name: "a zero-width space", typed: "5\u200B0", quoted: "5<U+200B>0"},
    {name: "Hebrew, isolated", typed: "שלום!", quoted: "\u2068שלום!\u2069"},
    {name: "over 200 characters: its ends", typed: long,
     quoted: long.slice(0, 100) + "…" + long.slice(-100)},
    {name: "201 letters with their marks", typed: accented.repeat(201),
     quoted: accented.repeat(100) + "…" + accented.repeat(100)},
  ];
  for (const {name, typed, quoted} of cases) {
    it(name, async () => {
      const box = await paste(page, typed);
      assert.notEqual(box, null, "a box opened");
      assert.equal(box.text, notANumber(quoted));
      await page.keyboard.press("Enter");
      assert.equal(await openBox(page), null);
    });
  }

  it("a word of 200 characters wraps inside the box", async () => {
    const box = await paste(page, "7".repeat(199) + "x");
    assert.equal(box.text, notANumber("7".repeat(199) + "x"));
    const sideways = await page.$eval("#box", (dialog) => dialog.scrollWidth - dialog.clientWidth);
    assert.equal(sideways, 0, "the box scrolls sideways");
    await page.keyboard.press("Enter");
  });
});
