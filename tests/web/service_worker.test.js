// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Updates never mix two builds: a page that is open keeps running its build, the next load runs
// the new build whole, online and offline, and the new build's worker takes over once no page of
// the old one is open.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {describe} from "node:test";

import {buildFolder, launch, open, serve, site} from "./browser.js";
import {caption, it} from "./helpers.js";

const layOut = new URL("../../web/versioned_site.py", import.meta.url).pathname;
// The files the build made side by side, before they were laid out for serving.
const stage = join(site, "..", "stage");
const cacheName = (folder) =>
  /const kCache = "(ferrowid-[0-9a-f]{16})";/.exec(readFileSync(join(folder, "sw.js"), "utf8"))[1];
const buildOf = (folder) => buildFolder(folder).split("/").pop();

// The build folders a page has loaded files from, and its index's own.
const buildsLoaded = (page) => page.evaluate(() => [...new Set(
    performance.getEntriesByType("resource").map((entry) => new URL(entry.name).pathname)
        .filter((path) => /\/build-[0-9a-f]{16}\//.test(path))
        .map((path) => /build-[0-9a-f]{16}/.exec(path)[0]))]);

const cachesAre = (page, names) => page.waitForFunction(async (expected) =>
  JSON.stringify((await caches.keys()).sort()) === JSON.stringify([...expected].sort()), {}, names);

describe("updates", () => {
  it("an open page keeps its build; the next load runs the new one whole, also offline",
      async () => {
        const work = mkdtempSync(join(tmpdir(), "ferrowid-site-"));
        const served = join(work, "site");
        cpSync(site, served, {recursive: true});
        let server = await serve(served);
        const browser = await launch("pl-PL");
        try {
          const buildA = buildOf(served);
          const cacheA = cacheName(served);
          const page = await open(browser, server.url);
          await cachesAre(page, [cacheA]);
          await page.evaluate(() => navigator.serviceWorker.ready);
          assert.deepEqual(await buildsLoaded(page), [buildA]);

          // Build B is published: one script changes, and so the build's folder and cache.
          const stageB = join(work, "stage");
          cpSync(stage, stageB, {recursive: true});
          appendFileSync(join(stageB, "app.js"), "// the next build\n");
          execFileSync("/usr/bin/python3", [layOut, stageB, served]);
          const buildB = buildOf(served);
          const cacheB = cacheName(served);
          assert.notEqual(buildB, buildA);
          assert.notEqual(cacheB, cacheA);

          // The open page finds the new worker, which keeps B whole but does not take the page.
          await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
          await cachesAre(page, [cacheA, cacheB]);
          assert.deepEqual(await buildsLoaded(page), [buildA], "the open page runs A alone");
          assert.equal(await caption(page, "LabelR1R3"), "77,91");

          // The next load runs B whole, from its page to its module.
          await page.reload();
          await page.waitForSelector("html[data-ready=true]");
          assert.deepEqual(await buildsLoaded(page), [buildB]);
          assert.ok((await page.content()).includes(buildB));

          // Offline, B whole as well, while A's worker still serves.
          const {port} = new URL(server.url);
          await server.close();
          server = null;
          await page.reload();
          await page.waitForSelector("html[data-ready=true]");
          assert.deepEqual(await buildsLoaded(page), [buildB]);
          assert.equal(await caption(page, "LabelR1R3"), "77,91");

          // Once no page is open under A's worker, B's takes over and A's files are dropped.
          server = await serve(served, Number(port));
          await page.close();
          const next = await open(browser, server.url);
          await cachesAre(next, [cacheB]);
          assert.deepEqual(await buildsLoaded(next), [buildB]);
        } finally {
          await browser.close();
          await server?.close();
          rmSync(work, {recursive: true, force: true});
        }
      });
});
