// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator as the desktop takes its locale's: one byte, or else the point. Arabic
// and Persian write "٫" (U+066B, two bytes in UTF-8), so the page reads and writes the point; a
// change of the browser's language holds from the next pass on.
import assert from "node:assert/strict";
import {after, before, describe} from "node:test";

import {launch, open, serve} from "./browser.js";
import {caption, it, notANumber, typeInto} from "./helpers.js";

describe("the separator of the browser's language", () => {
  let server;
  before(async () => { server = await serve(); });
  after(async () => { await server?.close(); });

  for (const language of ["ar-EG", "fa-IR"]) {
    it(`${language}: the point, in values and typed fractions`, async () => {
      const browser = await launch(language);
      try {
        const page = await open(browser, server.url);
        assert.equal(await caption(page, "LabelWFS"), "1.1");
        assert.equal(await caption(page, "LabelR1R3"), "77.91");
        assert.deepEqual(await typeInto(page, "LabeledEditRobc", ["7", "5", ".", "5"]), []);
        assert.equal(await caption(page, "LabelR1R3"), "117.6");
        assert.deepEqual(await typeInto(page, "LabeledEditPnad", ["1", "٫"]), [notANumber("1٫")]);
      } finally {
        await browser.close();
      }
    });
  }

  it("a change of language holds from the next pass on", async () => {
    const browser = await launch("pl-PL");
    try {
      const page = await open(browser, server.url);
      await page.evaluate(() => {
        Object.defineProperty(navigator, "language", {get: () => "en-US", configurable: true});
        window.dispatchEvent(new Event("languagechange"));
      });
      assert.deepEqual(await typeInto(page, "LabeledEditRobc", ["7", "5", ".", "5"]), []);
      assert.equal(await caption(page, "LabelR1R3"), "117.6");
      assert.equal(await caption(page, "LabelWFS"), "1.1");
    } finally {
      await browser.close();
    }
  });
});
