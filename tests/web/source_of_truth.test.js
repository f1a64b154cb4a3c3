// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page takes the window's names, texts and rules from the module: its own scripts repeat none
// of them, and the radio buttons stand where the module's rows put them.
import assert from "node:assert/strict";
import {readdirSync, readFileSync} from "node:fs";
import {join} from "node:path";
import {describe} from "node:test";

import {buildFolder, launch, open, serve} from "./browser.js";
import {it} from "./helpers.js";

describe("one source of truth", () => {
  it("the page's scripts repeat nothing the module exports", async () => {
    const server = await serve();
    const browser = await launch("pl-PL");
    try {
      const page = await open(browser, server.url);
      const exported = await page.evaluate(async () => {
        const module = await createFerrowid();
        const rows = module.radioRows(153, 113, 3);
        const items = [...document.querySelectorAll("#RadioGroupRg .radio-item")].map((item) => {
          const r = item.getBoundingClientRect(), group = item.parentElement.getBoundingClientRect();
          return {left: r.left - group.left, top: r.top - group.top, width: r.width, height: r.height};
        });
        return {
          texts: [...module.valueLabels(), ...module.inputFields(), ...module.overloadStates()],
          sizes: [module.schematicWidth, module.schematicHeight],
          rows, items,
        };
      });
      assert.deepEqual(exported.items, exported.rows);
      const build = buildFolder();
      const scripts = readdirSync(build).filter((file) => file.endsWith(".js") &&
                                                         file !== "ferrowid.js");
      const repeated = [];
      for (const file of scripts) {
        const text = readFileSync(join(build, file), "utf8");
        for (const exportedText of exported.texts) {
          if (text.includes(`"${exportedText}"`))
            repeated.push(`${file}: "${exportedText}"`);
        }
        for (const size of exported.sizes) {
          if (new RegExp(`\\b${size}\\b`).test(text))
            repeated.push(`${file}: ${size}`);
        }
      }
      assert.deepEqual(repeated, []);
    } finally {
      await browser.close();
      await server.close();
    }
  });
});
