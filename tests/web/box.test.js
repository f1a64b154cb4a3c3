// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing runs behind an open box: a held arrow, a held trough and a dragged thumb stop when a
// pass opens one, and once it is closed the focus is back on the scroll bar. The page's clock is
// Chromium's virtual time, which the test advances itself.
import assert from "node:assert/strict";
import {describe} from "node:test";

import {open, serveToBrowser} from "./browser.js";
import {it, openBox, typeInto} from "./helpers.js";

// Runs the page's timers for `milliseconds` of virtual time and returns when they have run.
async function advanceClock(page, milliseconds) {
  const session = await page.createCDPSession();
  const expired = new Promise((resolve) => session.once("Emulation.virtualTimeBudgetExpired", resolve));
  await session.send("Emulation.setVirtualTimePolicy", {policy: "advance", budget: milliseconds});
  await expired;
  await session.detach();
}

const position = (page) => page.$eval("#ScrollBarWFS", (bar) => Number(bar.ariaValueNow));

async function centreOf(page, selector) {
  const r = await page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return {x: box.left + box.width / 2, y: box.top + box.height / 2, right: box.right};
  });
  return r;
}

describe("a box stops the scroll bar's press", () => {
  const served = serveToBrowser("pl-PL");

  // Robc holds "x": every pass opens the error box.
  const cases = [
    {name: "a held forward arrow", press: async (page) => {
      const at = await centreOf(page, "#ScrollBarWFS .arrow.forward");
      await page.mouse.move(at.x, at.y);
      await page.mouse.down();
    }},
    {name: "a held trough", press: async (page) => {
      const at = await centreOf(page, "#ScrollBarWFS .trough");
      await page.mouse.move(at.right - 4, at.y);
      await page.mouse.down();
    }},
    {name: "a dragged thumb", press: async (page) => {
      const at = await centreOf(page, "#ScrollBarWFS .thumb");
      await page.mouse.move(at.x, at.y);
      await page.mouse.down();
      await page.mouse.move(at.x + 20, at.y);
      await page.mouse.move(at.x + 40, at.y);
      await page.mouse.move(at.x + 60, at.y);
    }},
  ];
  for (const c of cases) {
    it(c.name, async () => {
      const page = await open(served.browser, served.url);
      assert.equal((await typeInto(page, "LabeledEditRobc", ["x"])).length, 1);
      await c.press(page);
      const stepped = await position(page);
      assert.ok(stepped > 11, "the press stepped the bar once");
      assert.match((await openBox(page)).text, /'x' is not a valid/);
      await advanceClock(page, 2000);
      assert.equal(await position(page), stepped, "no step behind the box");
      await page.mouse.up();
      await page.keyboard.press("Enter");
      assert.equal(await openBox(page), null);
      assert.equal(await page.evaluate(() => document.activeElement.id), "ScrollBarWFS");
      await page.close();
    });
  }
});
