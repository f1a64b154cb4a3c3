// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole window on a phone and a tablet: no sideways scrolling, every control and value on
// the page's width, no text under 12 CSS pixels and every control a target of 24 × 24 or more
// on a touch screen. A screenshot of each size is kept in FERROWID_WEB_SCREENSHOTS (by default
// a folder in the system's temporary one) to be looked at.
import assert from "node:assert/strict";
import {mkdirSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {before, describe} from "node:test";

import {open, serveToBrowser} from "./browser.js";
import {caption, it, typeInto} from "./helpers.js";

const screenshots = process.env.FERROWID_WEB_SCREENSHOTS ?? join(tmpdir(), "ferrowid-screens");

// What the page shows and what a finger presses, measured in CSS pixels of the viewport.
function measure(page) {
  return page.evaluate(() => {
    const rect = (element) => element.getBoundingClientRect();
    const controls = [...document.querySelectorAll(
        "input, output, .scrollbar .arrow, .scrollbar .thumb, #MainMenu1 button")];
    const targets = [...document.querySelectorAll(
        "input, .scrollbar .arrow, .scrollbar .thumb, #MainMenu1 button")];
    const texts = [...document.querySelectorAll("#Form1 *")].filter((element) =>
      [...element.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()) &&
      !element.closest(".visually-hidden"));
    const name = (element) => element.id || element.name || element.className;
    return {
      viewport: innerWidth,
      scrollWidth: document.documentElement.scrollWidth,
      offPage: controls.filter((element) => rect(element).left < 0 ||
                                            rect(element).right > innerWidth + 0.5).map(name),
      small: texts.map((element) => ({
        name: name(element),
        size: parseFloat(getComputedStyle(element).fontSize) * element.currentCSSZoom,
      })).filter((text) => text.size < 12),
      tiny: targets.map((element) => ({name: name(element), w: rect(element).width,
                                       h: rect(element).height}))
          .filter((target) => target.w < 24 - 1e-6 || target.h < 24 - 1e-6),
    };
  });
}

const screens = [
  {name: "phone 360 × 640", width: 360, height: 640},
  {name: "phone 390 × 844", width: 390, height: 844},
  {name: "tablet 768 × 1024", width: 768, height: 1024},
];

describe("the window on a touch screen", () => {
  const served = serveToBrowser("pl-PL");
  before(() => mkdirSync(screenshots, {recursive: true}));

  for (const screen of screens) {
    it(screen.name, async () => {
      const page = await served.browser.newPage();
      await page.setViewport({width: screen.width, height: screen.height, deviceScaleFactor: 2,
                              isMobile: true, hasTouch: true});
      await page.goto(served.url);
      await page.waitForSelector("html[data-ready=true]");
      await page.evaluate(() => document.fonts.ready);
      const shown = await measure(page);
      assert.equal(shown.viewport, screen.width, "the page is not zoomed out");
      assert.ok(shown.scrollWidth <= screen.width, `scrolls sideways: ${shown.scrollWidth}`);
      assert.deepEqual(shown.offPage, []);
      assert.deepEqual(shown.small, []);
      assert.deepEqual(shown.tiny, []);
      // The controls work where they stand: a tap on an arrow, a typed value.
      await page.tap("#ScrollBarWFS .arrow.forward");
      assert.equal(await caption(page, "LabelWFS"), "1,2");
      await typeInto(page, "LabeledEditRobc", ["7", "5"]);
      assert.equal(await caption(page, "LabelR1R3"), "139,7");
      await page.screenshot({path: join(screenshots, `${screen.width}x${screen.height}.png`),
                             fullPage: true});
      await page.close();
    });
  }
});
