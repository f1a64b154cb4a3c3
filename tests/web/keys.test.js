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
// With `alt` the key is pressed with Alt held; `altAlone` is Alt pressed and let go by itself.
async function pressKey(page, {code, key, alt = false}) {
  const session = await page.createCDPSession();
  const modifiers = alt ? 1 : 0;
  if (alt) {
    await session.send("Input.dispatchKeyEvent", {type: "rawKeyDown", key: "Alt", code: "AltLeft",
                                                  windowsVirtualKeyCode: 18, modifiers});
  }
  const text = key.length === 1 && key.charCodeAt(0) > 0x7e ? key : undefined;
  await session.send("Input.dispatchKeyEvent",
      {type: text ? "keyDown" : "rawKeyDown", key, code, text, modifiers});
  await session.send("Input.dispatchKeyEvent", {type: "keyUp", key, code, modifiers});
  if (alt) {
    await session.send("Input.dispatchKeyEvent", {type: "keyUp", key: "Alt", code: "AltLeft",
                                                  windowsVirtualKeyCode: 18});
  }
  await session.detach();
}

const altKey = (page, code, key) => pressKey(page, {code, key, alt: true});
const altAlone = (page) => page.keyboard.press("Alt");

// The page with its end recorded rather than taken.
async function openRecordingEnd(served) {
  const page = await open(served.browser, served.url);
  await page.evaluate(() => {
    window.ended = false;
    window.close = () => { window.ended = true; };
    window.setTimeout = () => 0;
  });
  return page;
}

// Which command a key ran: "end", "about" or none; the page is then made ready for the next.
async function commandRun(page) {
  const ended = await page.evaluate(() => window.ended);
  const box = await openBox(page);
  await page.evaluate(() => { window.ended = false; });
  if (box !== null) {
    await page.keyboard.press("Escape");
    // The box gives the focus back once it has closed.
    await page.waitForFunction(() => document.activeElement.closest("#client") !== null);
  }
  if (ended)
    return "end";
  return box !== null && box.text.startsWith("Projektowanie") ? "about" : null;
}

const activeName = (page) => page.evaluate(() => document.activeElement.id ||
                                                 document.activeElement.name ||
                                                 document.activeElement.tagName);

describe("keys", () => {
  const served = serveToBrowser("pl-PL");

  const accessKeyCases = [
    {layout: "AZERTY, Z is where QWERTY has W", code: "KeyW", key: "z", runs: "end"},
    {layout: "AZERTY, W is where QWERTY has Z", code: "KeyZ", key: "w", runs: null},
    {layout: "QWERTZ, Y is where QWERTY has Z", code: "KeyZ", key: "y", runs: null},
    {layout: "Mac Polish, Option+Z types ż", code: "KeyZ", key: "ż", runs: null},
    {layout: "Mac Polish, Option+O types ó", code: "KeyO", key: "ó", runs: null},
    {layout: "AZERTY, O", code: "KeyO", key: "o", runs: "about"},
  ];
  for (const c of accessKeyCases) {
    it(`access keys: ${c.layout}`, async () => {
      const page = await openRecordingEnd(served);
      await altKey(page, c.code, c.key);
      assert.equal(await commandRun(page), c.runs);
      await page.close();
    });
  }

  // The Z and O keys as Chromium reports them under each layout: the layout's letter, or where it
  // gives no Latin letter, the key's place.
  const layoutCases = [
    {layout: "us", z: ["KeyZ", "z"], o: ["KeyO", "o"]},
    {layout: "pl", z: ["KeyZ", "z"], o: ["KeyO", "o"]},
    {layout: "de, whose Z is where a US keyboard has Y", z: ["KeyY", "z"], o: ["KeyO", "o"]},
    {layout: "ru", z: ["KeyZ", "я"], o: ["KeyO", "щ"]},
    {layout: "uk", z: ["KeyZ", "я"], o: ["KeyO", "щ"]},
    {layout: "el", z: ["KeyZ", "ζ"], o: ["KeyO", "ο"]},
    {layout: "he", z: ["KeyZ", "ז"], o: ["KeyO", "ם"]},
    {layout: "ar", z: ["KeyZ", "ئ"], o: ["KeyO", "خ"]},
  ];
  for (const c of layoutCases) {
    it(`access keys with Alt and after a lone Alt: ${c.layout}`, async () => {
      const page = await openRecordingEnd(served);
      const runs = {};
      for (const [command, [code, key]] of [["end", c.z], ["about", c.o]]) {
        await altKey(page, code, key);
        runs[`Alt+${key}`] = await commandRun(page);
        await altAlone(page);
        await pressKey(page, {code, key});
        runs[`Alt, ${key}`] = await commandRun(page);
        assert.equal(await focusedId(page), "ScrollBarWFS", `the focus is back after ${command}`);
      }
      const [, z] = c.z, [, o] = c.o;
      assert.deepEqual(runs, {[`Alt+${z}`]: "end", [`Alt, ${z}`]: "end",
                              [`Alt+${o}`]: "about", [`Alt, ${o}`]: "about"});
      await page.close();
    });
  }

  it("where Option types characters, Option+Z's Ω runs nothing", async () => {
    const page = await served.browser.newPage();
    const session = await page.createCDPSession();
    await session.send("Emulation.setUserAgentOverride",
                       {userAgent: await served.browser.userAgent(), platform: "MacIntel"});
    await page.goto(served.url);
    await page.waitForSelector("html[data-ready=true]");
    await page.evaluate(() => {
      window.ended = false;
      window.close = () => { window.ended = true; };
      window.setTimeout = () => 0;
    });
    await altKey(page, "KeyZ", "Ω");
    assert.equal(await commandRun(page), null);
    await altKey(page, "KeyZ", "z");
    assert.equal(await commandRun(page), "end", "the layout's own z still runs it");
    await session.detach();
    await page.close();
  });

  it("an Alt pressed before the page lost the focus does not enter the menu", async () => {
    const page = await open(served.browser, served.url);
    const session = await page.createCDPSession();
    await session.send("Input.dispatchKeyEvent", {type: "rawKeyDown", key: "Alt", code: "AltLeft",
                                                  windowsVirtualKeyCode: 18, modifiers: 1});
    // Alt+Tab: the Tab goes to the desktop, and Alt is let go in the page when it comes back.
    await page.evaluate(() => window.dispatchEvent(new Event("blur")));
    await page.evaluate(() => window.dispatchEvent(new Event("focus")));
    await session.send("Input.dispatchKeyEvent", {type: "keyUp", key: "Alt", code: "AltLeft",
                                                  windowsVirtualKeyCode: 18});
    await session.detach();
    assert.equal(await focusedId(page), "ScrollBarWFS");
    await page.close();
  });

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
