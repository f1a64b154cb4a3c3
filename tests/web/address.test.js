// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design in the page's address: a link shows it, a change rewrites the address without a
// new history entry, and an invalid text in it opens the box that typing it would, once.
import assert from "node:assert/strict";
import {describe} from "node:test";

import {open, serveToBrowser} from "./browser.js";
import {caption, chooseRg, focusedId, it, notANumber, openBox, typeInto} from "./helpers.js";

describe("the address", () => {
  const served = serveToBrowser("pl-PL");

  it("a link shows its design", async () => {
    const page = await open(served.browser, `${served.url}?wfs=2&robc=75&pnad=200&rg=500&rwewn=rg`);
    assert.equal(await caption(page, "LabelWFS"), "2");
    assert.equal(await caption(page, "LabelR1R3"), "279,9");
    assert.equal(await caption(page, "LabelUwenom"), "122,5");
    assert.equal(await page.$eval('#RadioGroupRg input[value="2"]', (r) => r.checked), true);
    assert.equal(await openBox(page), null);
    await page.close();
  });

  it("a change rewrites the address, which opens the same design", async () => {
    const page = await open(served.browser, served.url);
    const entries = await page.evaluate(() => history.length);
    await typeInto(page, "LabeledEditRobc", ["7", "5", ",", "5"]);
    await chooseRg(page, 0);
    await page.focus("#ScrollBarWFS");
    await page.keyboard.press("ArrowRight");
    await page.waitForFunction(() => location.search.includes("wfs=1.2"));
    const address = page.url();
    assert.match(address, /robc=75%2C5/);
    assert.match(address, /rwewn=0/);
    assert.equal(await page.evaluate(() => history.length), entries, "no new history entry");
    const shown = await caption(page, "LabelR1R3");
    const linked = await open(served.browser, address);
    assert.equal(await caption(linked, "LabelR1R3"), shown);
    assert.equal(await caption(linked, "LabelWFS"), "1,2");
    await linked.close();
    await page.close();
  });

  const invalidCases = [
    {name: "a text that is no number", search: "?robc=abc", box: notANumber("abc")},
    {name: "a rule the pass checks", search: "?pnad=0", box: "Musi być Pnad > 0"},
  ];
  for (const c of invalidCases) {
    it(`an invalid value opens its box once: ${c.name}`, async () => {
      const page = await served.browser.newPage();
      const boxes = [];
      await page.exposeFunction("boxOpened", (text) => boxes.push(text));
      await page.evaluateOnNewDocument(() => {
        const showModal = HTMLDialogElement.prototype.showModal;
        HTMLDialogElement.prototype.showModal = function() {
          window.boxOpened(document.getElementById("box-text").textContent);
          return showModal.call(this);
        };
      });
      await page.goto(`${served.url}${c.search}`);
      await page.waitForSelector("html[data-ready=true]");
      assert.equal((await openBox(page))?.text, c.box);
      await page.keyboard.press("Enter");
      assert.equal(await focusedId(page), "ScrollBarWFS");
      assert.deepEqual(boxes, [c.box]);
      await page.close();
    });
  }
});
