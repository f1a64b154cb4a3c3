// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A page whose module cannot load or start says so in one error box, whatever the cause.
import assert from "node:assert/strict";
import {describe} from "node:test";

import {serveToBrowser} from "./browser.js";
import {it} from "./helpers.js";

describe("a module that cannot load or start", () => {
  const served = serveToBrowser("pl-PL");

  const cases = [
    {name: "the module's download fails", blocked: "ferrowid.wasm"},
    {name: "the loader's download fails", blocked: "ferrowid.js"},
    {name: "the browser has no WebAssembly", noWebAssembly: true},
  ];
  for (const c of cases) {
    it(c.name, async () => {
      const page = await served.browser.newPage();
      await page.setRequestInterception(true);
      page.on("request", (request) =>
        c.blocked && new URL(request.url()).pathname.endsWith(`/${c.blocked}`)
          ? request.abort() : request.continue());
      await page.evaluateOnNewDocument((noWebAssembly) => {
        if (noWebAssembly)
          delete window.WebAssembly;
        window.boxes = 0;
        const showModal = HTMLDialogElement.prototype.showModal;
        HTMLDialogElement.prototype.showModal = function() {
          ++window.boxes;
          return showModal.call(this);
        };
      }, Boolean(c.noWebAssembly));
      await page.goto(served.url);
      await page.waitForSelector("html[data-failed=true]");
      const shown = await page.evaluate(() => ({
        boxes: window.boxes,
        open: document.getElementById("box").open,
        error: document.getElementById("box").classList.contains("error"),
        text: document.getElementById("box-text").textContent,
      }));
      assert.equal(shown.boxes, 1);
      assert.ok(shown.open && shown.error);
      assert.match(shown.text, /nie wczytała lub nie uruchomiła modułu obliczeń/);
      await page.close();
    });
  }
});
