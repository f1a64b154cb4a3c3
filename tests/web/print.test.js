// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A printed design: one sheet with the window's fields and values, the overload colours, each
// worst-case value's state in words and the design's address; no menu, box or focus ring. The
// sheet is printed to PDF by Chromium and read back with poppler's pdftotext and pdftoppm.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {mkdtempSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {after, before, describe} from "node:test";

import {open, serveToBrowser} from "./browser.js";
import {it, typeInto} from "./helpers.js";

// A design whose Uwe_przep is over 20 % and Iwe_przet over 50 %.
const kOverloaded = "?wfs=3.0&robc=500&pnad=100&rg=50&rwewn=robc";

const kScreens = [
  {name: "a desktop", viewport: {width: 1280, height: 800}},
  {name: "a phone", viewport: {width: 390, height: 844, isMobile: true, hasTouch: true}},
];

let folder;
before(() => { folder = mkdtempSync(join(tmpdir(), "ferrowid-print-")); });
after(() => rmSync(folder, {recursive: true, force: true}));

// The sheets' text and the colours of their pixels, as "R,G,B" strings.
async function print(page, format) {
  const file = join(folder, "sheet.pdf");
  writeFileSync(file, await page.pdf({format}));
  const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync("pdfinfo", [file], {encoding: "utf8"}))[1]);
  const text = execFileSync("pdftotext", ["-layout", file, "-"], {encoding: "utf8"});
  const ppm = execFileSync("pdftoppm", ["-r", "50", "-f", "1", "-l", "1", file]);
  // P6 header: magic, width, height, maximum, then RGB bytes.
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.toString("latin1", 0, 40));
  const pixels = ppm.subarray(header[0].length);
  const colours = new Set();
  for (let i = 0; i < pixels.length; i += 3)
    colours.add(`${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`);
  return {pages, text, colours};
}

const valuesShown = (page) => page.$$eval("output", (outputs) => outputs
    .filter((output) => output.textContent.trim() !== "")
    .map((output) => output.textContent));

describe("a printed design", () => {
  const served = serveToBrowser("pl-PL");

  for (const {name, viewport} of kScreens) {
    for (const format of ["A4", "Letter"]) {
      it(`from ${name} on ${format}: one sheet with every value, the states and the address`,
          async () => {
            const page = await open(served.browser, served.url + kOverloaded);
            await page.setViewport(viewport);
            const values = await valuesShown(page);
            const sheet = await print(page, format);
            assert.equal(sheet.pages, 1);
            for (const value of values)
              assert.ok(sheet.text.includes(value), `the value ${value} is printed`);
            assert.match(sheet.text, /Uwe_przep \[V\]:\s+335,4\s+przekr\. o ponad 20%/);
            assert.match(sheet.text, /Iwe_przet \[A\]:\s+0,6708\s+przekr\. o ponad 50%/);
            assert.match(sheet.text, /Pwe_rozw \[W\]:\s+75\s+w normie/);
            assert.ok(sheet.text.includes(served.url + kOverloaded), "the address is printed");
            assert.ok(!sheet.text.includes("Zakończ"), "the menu is not printed");
            assert.ok(sheet.colours.has("255,255,0"), "the yellow fill is printed");
            assert.ok(sheet.colours.has("255,0,0"), "the red fill is printed");
            await page.close();
          });
    }
  }

  it("prints the design the fields hold, and no open box", async () => {
    const page = await open(served.browser, served.url + kOverloaded);
    await page.focus("#LabeledEditPnad");
    await page.keyboard.press("End");
    await page.keyboard.type("x");
    await page.waitForSelector("#box[open]");
    const sheet = await print(page, "A4");
    assert.ok(!sheet.text.includes("is not a valid floating point value"), "no box on paper");
    assert.ok(sheet.text.includes("pnad=100x"), "the address holds the text as typed");
    await page.close();
  });

  it("a change just made is in the printed address before the address bar has it", async () => {
    const page = await open(served.browser, served.url + kOverloaded);
    await typeInto(page, "LabeledEditRobc", ["7", "5"]);
    const sheet = await print(page, "A4");
    assert.ok(sheet.text.includes("robc=75&"), sheet.text);
    await page.close();
  });
});
