// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every value whole inside its frame: at the reader's limits each figure keeps every digit, is
// drawn narrower where it needs to, never below the window's narrowest stretch, and ends inside
// its group's frame; its accessible name and hint carry the whole figure. Under Polish and
// English, at the narrowest and the widest WFS and for each choice of Rwewn.
import assert from "node:assert/strict";
import {describe} from "node:test";

import {serveToBrowser} from "./browser.js";
import {it} from "./helpers.js";

// The inputs that give the widest figures, with the point; the Polish page is given commas.
const limits = [
  {robc: "2.225e-308", pnad: "1e-10"},
  {robc: "1e-10", pnad: "2.225e-308"},
  {robc: "50", pnad: "1e-5"},
  {robc: "1e300", pnad: "100"},
  {robc: "1e-300", pnad: "1e300"},
  {robc: "5e-324", pnad: "5e-324"},
];
const designs = limits.flatMap((limit) => ["1.1", "10"].flatMap((wfs) =>
  ["0", "robc", "rg"].map((rwewn) => ({...limit, wfs, rwewn, rg: "1e-300"}))));

// The figures that do not end inside their group's frame, or lost digits.
function misfits(page) {
  return page.evaluate(() => [...document.querySelectorAll("output")].flatMap((output) => {
    const range = document.createRange();
    range.selectNodeContents(output);
    const text = range.getBoundingClientRect();
    const frame = output.parentElement.querySelector(".frame").getBoundingClientRect();
    const scale = new DOMMatrix(getComputedStyle(output).transform).a;
    const wrong = [];
    if (text.right > frame.right - 1)
      wrong.push(`${output.id} "${output.textContent}" ends at ${text.right}, the frame at ${frame.right}`);
    if (scale < 0.62 - 1e-9)
      wrong.push(`${output.id} narrowed to ${scale}`);
    if (output.textContent !== "?" && !output.getAttribute("aria-label").includes(output.textContent))
      wrong.push(`${output.id}: its name lacks "${output.textContent}"`);
    if (scale < 1 && output.title !== output.textContent)
      wrong.push(`${output.id}: its hint is "${output.title}"`);
    return wrong;
  }));
}

for (const [language, separator] of [["pl-PL", ","], ["en-US", "."]]) {
  describe(`every value inside its frame under ${language}`, () => {
    const served = serveToBrowser(language);

    it(`${designs.length} designs at the reader's limits`, async () => {
      const page = await served.browser.newPage();
      const wrong = [];
      let narrowed = 0;
      for (const design of designs) {
        const local = Object.fromEntries(Object.entries(design).map(
            ([key, value]) => [key, key === "wfs" ? value : value.replace(".", separator)]));
        await page.goto(`${served.url}?${new URLSearchParams(local)}`);
        await page.waitForSelector("html[data-ready=true]");
        await page.evaluate(() => document.fonts.ready);
        await page.waitForFunction(() => document.fonts.status === "loaded");
        // The values are fitted before the next frame.
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
        wrong.push(...(await misfits(page)).map((m) => `${JSON.stringify(design)}: ${m}`));
        narrowed += await page.$$eval("output", (outputs) =>
          outputs.filter((o) => o.style.transform.startsWith("scaleX")).length);
      }
      assert.deepEqual(wrong, []);
      assert.ok(narrowed > 0, "some figures needed narrowing");
      await page.close();
    });
  });
}
