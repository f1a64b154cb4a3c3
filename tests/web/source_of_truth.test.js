// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page takes the window's names, texts and rules from the module: its own scripts repeat none
// of them, and the radio buttons stand where the module's rows put them.
import assert from "node:assert/strict";
import {readdirSync, readFileSync} from "node:fs";
import {join} from "node:path";
import {describe} from "node:test";

import {buildFolder, launch, open, serve} from "./browser.js";

const webSources = new URL("../../web/", import.meta.url).pathname;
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
        // A command's caption, and its part after the access key's letter, as a page would
        // write it beside an underlined letter.
        const captions = module.mainMenu().flatMap(({caption}) =>
          [caption.replace("&", ""), caption.slice(caption.indexOf("&") + 2)]);
        const style = module.styleProperties();
        return {
          texts: [...module.valueLabels(), ...module.inputFields(), ...module.overloadStates(),
                  ...captions],
          sizes: [module.schematicWidth, module.schematicHeight, module.clientWidth,
                  module.clientHeight, module.clientWidth - 1],
          colours: [style["--overload-yellow"], style["--overload-red"]],
          rows, items,
        };
      });
      assert.deepEqual(exported.items, exported.rows);
      // The page's scripts as served, and its page and style sheet as written by hand (the build
      // writes the tables' texts, sizes and colours into the served page).
      const build = buildFolder();
      const sources = [
        ...readdirSync(build).filter((file) => file.endsWith(".js") && file !== "ferrowid.js")
            .map((file) => join(build, file)),
        join(webSources, "index.html"), join(webSources, "style.css"),
      ];
      const repeated = [];
      for (const file of sources) {
        const text = readFileSync(file, "utf8");
        for (const exportedText of exported.texts) {
          if (text.includes(`"${exportedText}"`) || text.includes(`>${exportedText}<`))
            repeated.push(`${file}: "${exportedText}"`);
        }
        for (const size of exported.sizes) {
          if (new RegExp(`\\b${size}\\b`).test(text))
            repeated.push(`${file}: ${size}`);
        }
        for (const colour of [...exported.colours, "#ffff00", "#ff0000"]) {
          if (text.toLowerCase().includes(colour))
            repeated.push(`${file}: ${colour}`);
        }
      }
      assert.deepEqual(repeated, []);
    } finally {
      await browser.close();
      await server.close();
    }
  });
});
