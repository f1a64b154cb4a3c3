// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and the wheel as the window reads them: access keys by the layout's letter, the
// five tab stops, Tab round them only in the installed app's window, the caret a click places,
// and the scroll bar's wheel and buttons.
import assert from "node:assert/strict";
import {describe} from "node:test";

import {open, serveToBrowser} from "./browser.js";
import {caption, focusedId, it, openBox, typeInto} from "./helpers.js";

// A key as a keyboard layout gives it: `code` is the physical key, `key` the layout's letter.
async function altKey(page, code, key) {
  const session = await page.createCDPSession();
  const alt = 1;
  await session.send("Input.dispatchKeyEvent",
      {type: "rawKeyDown", key: "Alt", code: "AltLeft", windowsVirtualKeyCode: 18, modifiers: alt});
  const text = key.length === 1 && key.charCodeAt(0) > 0x7e ? key : undefined;
  await session.send("Input.dispatchKeyEvent",
      {type: text ? "keyDown" : "rawKeyDown", key, code, text, modifiers: alt});
  await session.send("Input.dispatchKeyEvent", {type: "keyUp", key, code, modifiers: alt});
  await session.send("Input.dispatchKeyEvent", {type: "keyUp", key: "Alt", code: "AltLeft",
                                                windowsVirtualKeyCode: 18});
  await session.detach();
}

const activeName = (page) => page.evaluate(() => document.activeElement.id ||
                                                 document.activeElement.name ||
                                                 document.activeElement.tagName);

describe("keys", () => {
  const served = serveToBrowser("pl-PL");

  // The page's end is recorded rather than taken.
  const accessKeyCases = [
    {layout: "AZERTY, Z is where QWERTY has W", code: "KeyW", key: "z", ends: true},
    {layout: "AZERTY, W is where QWERTY has Z", code: "KeyZ", key: "w", ends: false},
    {layout: "QWERTZ, Z is where QWERTY has Y", code: "KeyY", key: "z", ends: true},
    {layout: "Mac Polish, Option+Z types ż", code: "KeyZ", key: "ż", ends: false},
    {layout: "Mac Polish, Option+O types ó", code: "KeyO", key: "ó", about: false},
    {layout: "QWERTY, O", code: "KeyO", key: "o", about: true},
    {layout: "AZERTY, O", code: "KeyO", key: "o", about: true},
  ];
  for (const c of accessKeyCases) {
    it(`access keys: ${c.layout}`, async () => {
      const page = await open(served.browser, served.url);
      await page.evaluate(() => {
        window.ended = false;
        window.close = () => { window.ended = true; };
        window.setTimeout = () => 0;
      });
      await altKey(page, c.code, c.key);
      assert.equal(await page.evaluate(() => window.ended), Boolean(c.ends), "the page ended");
      const box = await openBox(page);
      assert.equal(box !== null && box.text.startsWith("Projektowanie"), Boolean(c.about),
                   "the description is shown");
      await page.close();
    });
  }

  it("the five controls are the tab stops, and the menu is none", async () => {
    const page = await open(served.browser, served.url);
    const visited = [];
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press("Tab");
      visited.push(await activeName(page));
    }
    assert.deepEqual(visited, ["LabeledEditRobc", "LabeledEditPnad", "RadioGroupRg", "EditRg"]);
    // In a browser's tab the keyboard leaves the page after EditRg, and comes back to the first.
    await page.keyboard.press("Tab");
    assert.equal(await activeName(page), "BODY");
    await page.keyboard.press("Tab");
    assert.equal(await activeName(page), "ScrollBarWFS");
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    assert.notEqual(await activeName(page), "Zakocz1");
    await page.close();
  });

  it("in the installed app's window Tab goes round the five", async () => {
    const page = await served.browser.newPage();
    await page.evaluateOnNewDocument(() => {
      const matchMedia = window.matchMedia.bind(window);
      window.matchMedia = (query) => query === "(display-mode: standalone)"
          ? {matches: true, media: query, addEventListener() {}} : matchMedia(query);
    });
    await page.goto(served.url);
    await page.waitForSelector("html[data-ready=true]");
    await page.focus("#EditRg");
    await page.keyboard.press("Tab");
    assert.equal(await focusedId(page), "ScrollBarWFS");
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    assert.equal(await focusedId(page), "EditRg");
    await page.close();
  });

  it("the menu: F10 enters it, the arrows move, Escape leaves it for the control", async () => {
    const page = await open(served.browser, served.url);
    await page.focus("#LabeledEditPnad");
    await page.keyboard.press("F10");
    assert.equal(await focusedId(page), "Zakocz1");
    await page.keyboard.press("ArrowRight");
    assert.equal(await focusedId(page), "Oprogramie1");
    await page.keyboard.press("Escape");
    assert.equal(await focusedId(page), "LabeledEditPnad");
    // Alt alone enters it too, and Enter on a command runs it with the focus back on the field.
    await page.keyboard.press("Alt");
    assert.equal(await focusedId(page), "Zakocz1");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.press("Enter");
    assert.ok((await openBox(page)).text.startsWith("Projektowanie"));
    await page.keyboard.press("Escape");
    assert.equal(await focusedId(page), "LabeledEditPnad");
    await page.close();
  });

  it("a click after a Tab that left the page places the caret", async () => {
    const page = await open(served.browser, served.url);
    await page.focus("#EditRg");
    // The Tab's release goes to the browser, not to the page.
    await page.keyboard.down("Tab");
    await page.evaluate(() => window.dispatchEvent(new Event("blur")));
    const field = await page.$("#LabeledEditPnad");
    const box = await field.boundingBox();
    await page.mouse.click(box.x + 6, box.y + box.height / 2);
    const selection = await page.$eval("#LabeledEditPnad",
                                       (f) => [f.selectionStart, f.selectionEnd]);
    assert.equal(selection[0], selection[1], "a caret, no selection");
    await page.close();
  });

  it("the scroll bar: one step per notch, and only the main button presses it", async () => {
    const page = await open(served.browser, served.url);
    const bar = await (await page.$("#ScrollBarWFS .trough")).boundingBox();
    await page.mouse.move(bar.x + 10, bar.y + bar.height / 2);
    await page.mouse.wheel({deltaY: 100});
    assert.equal(await caption(page, "LabelWFS"), "1,2");
    await page.mouse.wheel({deltaY: 100});
    await page.mouse.wheel({deltaY: -100});
    assert.equal(await caption(page, "LabelWFS"), "1,2");
    for (const button of ["right", "middle"])
      await page.click("#ScrollBarWFS .arrow.forward", {button});
    assert.equal(await caption(page, "LabelWFS"), "1,2");
    await page.click("#ScrollBarWFS .arrow.forward");
    assert.equal(await caption(page, "LabelWFS"), "1,3");
    await page.close();
  });
});
