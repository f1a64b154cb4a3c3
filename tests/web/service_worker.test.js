// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker's cache is named after the build: a new build's worker keeps its files whole
// and drops the old cache, and offline the page then comes from the new build alone.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {describe} from "node:test";

import {launch, open, serve, site} from "./browser.js";
import {caption, it} from "./helpers.js";

const stamp = new URL("../../web/service_worker_cache.py", import.meta.url).pathname;
const cacheName = (folder) =>
  /const kCache = "(ferrowid-[0-9a-f]{16})";/.exec(readFileSync(join(folder, "sw.js"), "utf8"))[1];

// Waits until the page's origin keeps exactly the caches named.
function cachesAre(page, names) {
  return page.waitForFunction(async (expected) =>
    JSON.stringify((await caches.keys()).sort()) === JSON.stringify(expected), {}, names);
}

describe("the service worker", () => {
  it("a new build replaces the old one's cache whole", async () => {
    const folder = mkdtempSync(join(tmpdir(), "ferrowid-site-"));
    cpSync(site, folder, {recursive: true});
    let server = await serve(folder);
    const browser = await launch("pl-PL");
    try {
      const first = cacheName(folder);
      const page = await open(browser, server.url);
      await cachesAre(page, [first]);

      // The next build: one kept file changes, and with it the cache's name.
      appendFileSync(join(folder, "app.js"), "// the next build\n");
      execFileSync("/usr/bin/python3", [stamp, folder]);
      const second = cacheName(folder);
      assert.notEqual(second, first);
      await page.reload();
      // As the browser does on a navigation, the page looks for a new worker.
      await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await cachesAre(page, [second]);
      const kept = await page.evaluate(async (name) =>
        (await (await caches.open(name)).match("app.js")).text(), second);
      assert.ok(kept.endsWith("// the next build\n"));

      await server.close();
      server = null;
      await page.reload();
      await page.waitForSelector("html[data-ready=true]");
      assert.equal(await caption(page, "LabelR1R3"), "77,91");
    } finally {
      await browser.close();
      await server?.close();
      rmSync(folder, {recursive: true, force: true});
    }
  });
});
