// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures, side by side in one run (not a test): the bytes a first visit transfers,
// compressed as a web server would send them; the time to the first painted values against a
// blank page in the same headless Chromium; the time from a keystroke to the updated values.
//   node tests/web/benchmark.js [runs]     (the folder scripts/web.sh builds, or FERROWID_WEB_SITE)
import {readFileSync, writeFileSync, mkdtempSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {brotliCompressSync, constants, gzipSync} from "node:zlib";

import {launch, serve, site} from "./browser.js";

const runs = Number(process.argv[2] ?? 15);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The blank page beside the page's folder, served the same way, and a bare field that copies
// what is typed into a label: what any page pays for a keystroke in this browser.
const blankFolder = mkdtempSync(join(tmpdir(), "ferrowid-blank-"));
writeFileSync(join(blankFolder, "index.html"), "<!DOCTYPE html><title>blank</title>\n");
writeFileSync(join(blankFolder, "field.html"), `<!DOCTYPE html><title>field</title>
<input id="field" value="100"><div><output id="copy">100</output></div>
<script>field.oninput = () => { copy.firstChild.data = field.value; };</script>
`);

const server = await serve(site);
const blankServer = await serve(blankFolder);
const browser = await launch("pl-PL");

// Every first visit in a context of its own: no cache, no service worker yet. Returns the time
// `until` gives once the service worker, if any, has kept the page.
async function firstVisit(url, until) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url, {waitUntil: "load"});
  const milliseconds = await page.evaluate(until);
  // The page goes live after its first paint, and then registers its worker.
  if (await page.$("#Form1")) {
    await page.waitForSelector("html[data-ready=true]");
    await page.waitForFunction(() => navigator.serviceWorker.getRegistration());
    await page.evaluate(() => navigator.serviceWorker.ready);
  }
  await context.close();
  return milliseconds;
}

const pageLoads = [], blankLoads = [];
let files = [];
for (let i = 0; i < runs; ++i) {
  server.served();
  pageLoads.push(await firstVisit(server.url, async () => {
    while (performance.getEntriesByName("ferrowid-values-painted").length === 0)
      await new Promise((resolve) => setTimeout(resolve, 5));
    return performance.getEntriesByName("ferrowid-values-painted")[0].startTime;
  }));
  files = server.served();
  blankLoads.push(await firstVisit(blankServer.url,
      () => performance.getEntriesByType("navigation")[0].loadEventEnd));
}

// Bytes: every file the server sent whole during a first visit, the service worker's included,
// each compressed on its own.
let raw = 0, gzip = 0, brotli = 0;
for (const path of files) {
  const content = readFileSync(join(site, path === "/" ? "index.html" : path.slice(1)));
  raw += content.length;
  gzip += gzipSync(content, {level: 9}).length;
  brotli += brotliCompressSync(content, {
    params: {[constants.BROTLI_PARAM_QUALITY]: 11},
  }).length;
}

// Keystrokes: a digit typed into a field and taken back, and on the page scroll steps as well,
// each running one pass; from the key's event (its time stamp, when the browser received it) to
// the change of the values it brings, and from the page's first handler of the key to the same
// change. `watched` is the element whose text the keystrokes change.
async function keystrokes(url, field, watched, withScrollBar) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector(field);
  await page.evaluate((watched) => {
    window.keystrokeTimes = [];
    window.handlerTimes = [];
    let pressed = 0, handled = 0;
    document.addEventListener("keydown", (event) => {
      pressed = event.timeStamp;
      handled = performance.now();
    }, true);
    new MutationObserver(() => {
      if (pressed) {
        const now = performance.now();
        window.keystrokeTimes.push(now - pressed);
        window.handlerTimes.push(now - handled);
      }
      pressed = 0;
    }).observe(document.querySelector(watched),
               {subtree: true, characterData: true, childList: true});
  }, watched);
  await page.focus(field);
  await page.keyboard.press("End");
  for (let i = 0; i < 100; ++i) {
    await page.keyboard.press("5");
    await page.keyboard.press("Backspace");
  }
  if (withScrollBar) {
    await page.focus("#ScrollBarWFS");
    for (let i = 0; i < 100; ++i)
      await page.keyboard.press(i % 2 ? "ArrowLeft" : "ArrowRight");
  }
  const times = await page.evaluate(() => [window.keystrokeTimes, window.handlerTimes]);
  await context.close();
  return times;
}

const [pageKeys, pageHandlers] = await keystrokes(
    server.url, "html[data-ready=true] #LabeledEditPnad", "#Form1 .client", true);
const [fieldKeys, fieldHandlers] =
    await keystrokes(`${blankServer.url}field.html`, "#field", "body", false);

await browser.close();
await server.close();
await blankServer.close();

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
console.log(`first visit: ${files.length} files, ${kb(raw)} raw, ${kb(gzip)} gzip, ${kb(brotli)} brotli`);
console.log(`first painted values: ${median(pageLoads).toFixed(1)} ms; blank page loaded: ` +
            `${median(blankLoads).toFixed(1)} ms; ratio ${(median(pageLoads) / median(blankLoads)).toFixed(2)} ` +
            `(medians of ${runs} first visits)`);
const keys = (times, handlers) => `median ${median(times).toFixed(3)} ms from the key event, ` +
    `${median(handlers).toFixed(3)} ms from its first handler, over ${times.length} keystrokes`;
console.log(`keystroke to updated values: ${keys(pageKeys, pageHandlers)}`);
console.log(`a bare field copying its text: ${keys(fieldKeys, fieldHandlers)}`);
