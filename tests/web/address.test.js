// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design in the page's address: a link shows it in every language, a change rewrites the
// address without a new history entry and keeps its fragment, an invalid text in it opens the box
// that typing it would, once, and a text too long for a server stays out of it.
import assert from "node:assert/strict";
import {describe} from "node:test";

import {open, serveToBrowser} from "./browser.js";
import {caption, chooseRg, focusedId, it, notANumber, openBox, typeInto, watch, watched}
    from "./helpers.js";

// The page as a browser in `language` shows it (a Polish browser's page, with another
// navigator.language), counting its passes and boxes; each box that opens is closed with Enter.
async function openIn(served, address, language) {
  const page = await served.browser.newPage();
  await watch(page);
  await page.evaluateOnNewDocument((language) => {
    Object.defineProperty(navigator, "language", {get: () => language, configurable: true});
  }, language);
  await page.goto(new URL(address, served.url).href);
  await page.waitForSelector("html[data-ready=true]");
  // Once a box is closed, the focus is back on the scroll bar, or the next box has opened.
  for (let seen = 1; await openBox(page) !== null; ++seen) {
    await page.keyboard.press("Enter");
    await page.waitForFunction((seen) => document.activeElement.id === "ScrollBarWFS" ||
        (document.getElementById("box").open && window.watched.boxes.length > seen), {}, seen);
  }
  return page;
}

const robcText = (page) => page.$eval("#LabeledEditRobc", (field) => field.value);

// The address the page has written since it last had `previous`.
async function writtenAddress(page, previous) {
  await page.waitForFunction((previous) => location.href !== previous, {}, previous);
  return page.url();
}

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

  it("a change rewrites the address, keeping its fragment, which opens the same design",
      async () => {
        const page = await open(served.browser, `${served.url}#notes`);
        const entries = await page.evaluate(() => history.length);
        await typeInto(page, "LabeledEditRobc", ["7", "5", ",", "5"]);
        await chooseRg(page, 0);
        await page.focus("#ScrollBarWFS");
        await page.keyboard.press("ArrowRight");
        await page.waitForFunction(() => location.search.includes("wfs=1.2"));
        const address = page.url();
        assert.match(address, /robc=75\.5&/);
        assert.match(address, /rwewn=0#notes$/);
        assert.equal(await page.evaluate(() => history.length), entries, "no new history entry");
        const shown = await caption(page, "LabelR1R3");
        const linked = await open(served.browser, address);
        assert.equal(await caption(linked, "LabelR1R3"), shown);
        assert.equal(await caption(linked, "LabelWFS"), "1,2");
        await linked.close();
        await page.close();
      });

  // A text typed under one language, the address it writes and the field it opens under another.
  const roundTripCases = [
    {name: "a Polish fraction, in English", writer: "pl-PL", typed: "75,5", written: "75.5",
     reader: "en-US", field: "75.5"},
    {name: "an English fraction, in Polish", writer: "en-US", typed: "52.5", written: "52.5",
     reader: "pl-PL", field: "52,5"},
    {name: "an exponent, in Polish", writer: "en-US", typed: "2.5E+1", written: "2.5E%2B1",
     reader: "pl-PL", field: "2,5E+1"},
    {name: "a text that is no number, as typed", writer: "pl-PL", typed: "5 V", written: "5+V",
     reader: "en-US", field: "5 V", box: notANumber("5 V")},
    {name: "a point where Polish reads none, as typed", writer: "pl-PL", typed: "1.5",
     written: "%271.5", reader: "pl-PL", field: "1.5", box: notANumber("1.5")},
    {name: "a text that begins with the mark, as typed", writer: "pl-PL", typed: "'5",
     written: "%27%275", reader: "pl-PL", field: "'5", box: notANumber("'5")},
  ];
  for (const c of roundTripCases) {
    it(`a link is the same design in every language: ${c.name}`, async () => {
      const writer = await openIn(served, "", c.writer);
      await typeInto(writer, "LabeledEditRobc", [...c.typed]);
      // A pause between two keys may have written the address of a text partly typed.
      await writer.waitForFunction((written) => location.search.includes(`robc=${written}&`),
                                   {timeout: 10_000}, c.written);
      const address = writer.url();
      const reader = await openIn(served, address, c.reader);
      assert.equal(await robcText(reader), c.field);
      const boxes = (await watched(reader)).boxes;
      assert.deepEqual(boxes, c.box ? [c.box] : []);
      if (!c.box) {
        const inReader = (text) => text.replace(/[.,]/, c.reader === "pl-PL" ? "," : ".");
        assert.equal(await caption(reader, "LabelR1R3"),
                     inReader(await caption(writer, "LabelR1R3")));
      }
      await reader.close();
      await writer.close();
    });
  }

  // Addresses as a user may write them, opened in a Polish browser unless said.
  const readingCases = [
    {search: "?wfs=1,5", wfs: "1,5"},
    {search: "?wfs=1.50", wfs: "1,5"},
    {search: "?wfs=0x20", boxes: [notANumber("0x20")]},
    {search: "?wfs=Infinity", boxes: [notANumber("Infinity")]},
    {search: "?wfs=20"},
    {search: "?wfs=1.55"},
    {search: "?wfs=0x20&robc=abc", robc: "abc", boxes: [notANumber("0x20"), notANumber("abc")]},
    {search: "?robc=abc", robc: "abc", boxes: [notANumber("abc")]},
    {search: "?pnad=0", boxes: ["Musi być Pnad > 0"]},
    {search: "?robc=75%2C5", language: "en-US", robc: "75.5", wfs: "1.1"},
  ];
  for (const c of readingCases) {
    it(`an address read as a user expects: ${c.search}${c.language ? ` in ${c.language}` : ""}`,
        async () => {
          const page = await openIn(served, c.search, c.language ?? "pl-PL");
          assert.deepEqual((await watched(page)).boxes, c.boxes ?? [], "each box once, in order");
          assert.equal(await focusedId(page), "ScrollBarWFS");
          assert.equal(await caption(page, "LabelWFS"), c.wfs ?? "1,1");
          assert.equal(await robcText(page), c.robc ?? "50");
          await page.close();
        });
  }

  it("a field's text too long for a web server stays out of the address", async () => {
    const page = await openIn(served, "?pnad=200", "pl-PL");
    const start = page.url();
    // 100 kB pasted: 5 and spaces, which the pass reads as 5.
    await page.focus("#LabeledEditRobc");
    await page.evaluate(() => {
      document.getElementById("LabeledEditRobc").select();
      document.execCommand("insertText", false, `5${" ".repeat(100_000)}`);
    });
    assert.equal(await openBox(page), null);
    const address = await writtenAddress(page, start);
    assert.doesNotMatch(address, /robc=/);
    assert.match(address, /pnad=200/);
    assert.ok(address.length < 2048, `${address.length} characters`);
    const linked = await openIn(served, address, "pl-PL");
    assert.deepEqual((await watched(linked)).boxes, []);
    assert.equal(await robcText(linked), "50");
    assert.equal(await linked.$eval("#LabeledEditPnad", (field) => field.value), "200");
    await linked.close();
    await page.close();
  });
});
