// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window written into the page at build time: before the module has come it shows, fitted to
// the screen, exactly what the live window then shows; where the live window will show another
// design or other numbers, it is not shown at all.
import assert from "node:assert/strict";
import {describe} from "node:test";

import {launch, serveToBrowser} from "./browser.js";
import {it} from "./helpers.js";

// A page of its own, with no service worker yet that could serve the module from its cache.
async function freshPage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.once("close", () => context.close());
  return page;
}

// Keeps the module's download back until the returned function is called.
async function holdModule(page) {
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.setRequestInterception(true);
  page.on("request", async (request) => {
    if (new URL(request.url()).pathname.endsWith("/ferrowid.wasm"))
      await released;
    await request.continue();
  });
  return release;
}

// Every placed control: its place on the screen, its text or its field's value, whether it is
// seen; and whether the page scrolls sideways.
function windowState(page) {
  return page.evaluate(() => {
    const controls = [...document.querySelectorAll("#client [id]")].map((element) => {
      const r = element.getBoundingClientRect();
      return {
        id: element.id,
        place: [r.left, r.top, r.width, r.height].map((v) => Math.round(v * 10) / 10),
        text: element.localName === "input" ? `${element.value}${element.checked ? " ✓" : ""}`
                                             : element.textContent,
        said: element.getAttribute("aria-valuetext"),
        seen: getComputedStyle(element).visibility === "visible",
      };
    });
    const page = document.documentElement;
    return {controls, sideways: page.scrollWidth > page.clientWidth};
  });
}

const untilPainted = (page) => page.waitForFunction(
    () => document.fonts.status === "loaded" && document.querySelector(".window.fitted"));

describe("the window written into the page", () => {
  const served = serveToBrowser("pl-PL");

  const screens = [
    {name: "a desktop browser", viewport: {width: 1280, height: 800}},
    {name: "a phone", viewport: {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true,
                                 hasTouch: true}},
    {name: "a tablet", viewport: {width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true,
                                  hasTouch: true}},
  ];
  for (const screen of screens) {
    it(`on ${screen.name}, shows before the module what the live window shows`, async () => {
      const page = await freshPage(served.browser);
      await page.setViewport(screen.viewport);
      const release = await holdModule(page);
      await page.goto(served.url, {waitUntil: "domcontentloaded"});
      await untilPainted(page);
      const before = await windowState(page);
      assert.equal(await page.$eval("html", (html) => html.dataset.ready), undefined,
                   "the module has not started");
      assert.ok(before.controls.length > 40, "the window's controls are in the page");
      assert.ok(before.controls.every((c) => c.seen), "every control is shown");
      assert.equal(before.sideways, false, "nothing is off the screen sideways");
      assert.equal(before.controls.find((c) => c.id === "LabelR1R3").text, "77,91");

      release();
      await page.waitForSelector("html[data-ready=true]");
      await page.evaluate(() => document.fonts.ready);
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
      assert.deepEqual(await windowState(page), before);
      await page.close();
    });
  }

  it("is not shown for a linked design, and the link's design comes with the module", async () => {
    const page = await freshPage(served.browser);
    const release = await holdModule(page);
    await page.goto(`${served.url}?robc=75`, {waitUntil: "domcontentloaded"});
    await untilPainted(page);
    assert.ok((await windowState(page)).controls.every((c) => !c.seen));
    release();
    await page.waitForSelector("html[data-ready=true]");
    const live = await windowState(page);
    assert.ok(live.controls.every((c) => c.seen));
    assert.equal(live.controls.find((c) => c.id === "LabeledEditRobc").text, "75");
    await page.close();
  });

  // The languages' separators: a comma, a point, and "٫", which the module writes as the point.
  const languages = [
    {language: "de-DE", r1: "77,91"}, {language: "fr-FR", r1: "77,91"},
    {language: "cs-CZ", r1: "77,91"}, {language: "ru-RU", r1: "77,91"},
    {language: "en-US", r1: "77.91"}, {language: "ja-JP", r1: "77.91"},
    {language: "fa-IR", r1: "77.91"}, {language: "ar-EG", r1: "77.91"},
  ];
  for (const {language, r1} of languages) {
    it(`under ${language}, shows before the module the numbers the live window writes`, async () => {
      const browser = await launch(language);
      try {
        const page = await browser.newPage();  // a new browser: no worker could serve the module
        const release = await holdModule(page);
        await page.goto(served.url, {waitUntil: "domcontentloaded"});
        await untilPainted(page);
        const before = await windowState(page);
        assert.ok(before.controls.every((c) => c.seen), "every control is shown");
        assert.equal(before.controls.find((c) => c.id === "LabelR1R3").text, r1);
        release();
        await page.waitForSelector("html[data-ready=true]");
        await page.evaluate(() => document.fonts.ready);
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
        assert.deepEqual(await windowState(page), before);
      } finally {
        await browser.close();
      }
    });
  }

  it("shows the menu unavailable until its commands can run", async () => {
    const page = await freshPage(served.browser);
    const release = await holdModule(page);
    await page.goto(served.url, {waitUntil: "domcontentloaded"});
    await untilPainted(page);
    const menu = () => page.$$eval("#MainMenu1 button", (commands) => commands.map((command) =>
      `${command.getAttribute("aria-disabled")} ${getComputedStyle(command).color}`));
    const waiting = await menu();
    assert.deepEqual(waiting.map((state) => state.split(" ")[0]), ["true", "true"]);
    release();
    await page.waitForSelector("html[data-ready=true]");
    const live = await menu();
    assert.deepEqual(live.map((state) => state.split(" ")[0]), ["null", "null"]);
    assert.notEqual(live[0], waiting[0], "an available command looks otherwise");
    await page.close();
  });
});
