// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the fields: an input method's composition runs no pass until its text is
// committed, and the keyboard a phone offers types every number the fields read.
import assert from "node:assert/strict";
import {describe} from "node:test";

import {open, serveToBrowser} from "./browser.js";
import {caption, it, notANumber, openBox, watch, watched} from "./helpers.js";

// The page, counting its passes, with the caret at the end of Robc or its text selected.
async function openAtRobc(served, {selected}) {
  const page = await served.browser.newPage();
  await watch(page);
  await page.goto(served.url);
  await page.waitForSelector("html[data-ready=true]");
  await page.focus("#LabeledEditRobc");
  await page.$eval("#LabeledEditRobc", (field, selected) => {
    field.setSelectionRange(selected ? 0 : field.value.length, field.value.length);
  }, selected);
  return page;
}

describe("typing", () => {
  const served = serveToBrowser("pl-PL");

  // Each step of a composition as the input method shows it, then what it commits ("" cancels).
  const compositionCases = [
    {name: "a dead key: ´ then e after 50", selected: false, composed: ["´"], committed: "é",
     text: "50é", box: notANumber("50é")},
    {name: "an input method's 1x", selected: true, composed: ["1", "1x"], committed: "1x",
     text: "1x", box: notANumber("1x")},
    {name: "full-width digits, committed as 75", selected: true, composed: ["７", "７５"],
     committed: "75", text: "75", box: null},
    {name: "a dead key cancelled", selected: false, composed: ["´"], committed: "", text: "50",
     box: null},
  ];
  for (const c of compositionCases) {
    it(`a composition runs no pass until it ends: ${c.name}`, async () => {
      const page = await openAtRobc(served, c);
      const before = await watched(page);
      const shown = await caption(page, "LabelR1R3");
      const session = await page.createCDPSession();
      for (const text of c.composed) {
        await session.send("Input.imeSetComposition",
                           {text, selectionStart: text.length, selectionEnd: text.length});
        assert.deepEqual(await watched(page), before, `no pass and no box while "${text}" composes`);
      }
      await session.send("Input.insertText", {text: c.committed});
      await session.detach();
      assert.equal(await page.$eval("#LabeledEditRobc", (field) => field.value), c.text);
      const after = await watched(page);
      const changed = c.text !== "50";
      assert.equal(after.passes, before.passes + (changed ? 1 : 0), "one pass for a changed text");
      assert.equal((await openBox(page))?.text ?? null, c.box);
      if (changed && c.box === null)
        assert.notEqual(await caption(page, "LabelR1R3"), shown, "the pass read the new text");
      await page.close();
    });
  }

  it("an input event after the composition's end, as some browsers send it, runs no second pass",
      async () => {
        const page = await openAtRobc(served, {selected: false});
        const before = await watched(page);
        await page.$eval("#LabeledEditRobc", (field) => {
          field.dispatchEvent(new CompositionEvent("compositionstart", {data: ""}));
          field.value = "505";
          field.dispatchEvent(new InputEvent("input", {isComposing: true, data: "5"}));
          field.dispatchEvent(new CompositionEvent("compositionend", {data: "5"}));
          field.dispatchEvent(new InputEvent("input", {isComposing: false, data: "5"}));
        });
        assert.equal((await watched(page)).passes, before.passes + 1);
        // The next key's change is passed again.
        await page.keyboard.press("Backspace");
        assert.equal((await watched(page)).passes, before.passes + 2);
        await page.close();
      });

  // A phone's number pads lack "e" or "-"; the full keyboard types "1e-3", "-5" and "2,5E+3", and
  // leaves a typed "e" as it is.
  it("every field asks a phone for its full keyboard, which neither capitalises nor corrects",
      async () => {
        const page = await open(served.browser, served.url);
        const keyboards = await page.$$eval("#client input[type=text]", (fields) => fields.map(
            (field) => [field.id, ["inputmode", "autocapitalize", "autocorrect"]
                .map((name) => field.getAttribute(name)).join(" ")]));
        assert.deepEqual(Object.fromEntries(keyboards), {
          LabeledEditRobc: "text off off", LabeledEditPnad: "text off off",
          EditRg: "text off off",
        });
        await page.close();
      });
});
