// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse on the built page (not a test): its mobile preset (a mid-range phone, 4× slower CPU,
// slow 4G, simulated) and its desktop preset, each run `runs` times in Debian's Chromium, headless,
// with the page served from 127.0.0.1; prints the medians of the four scores and of the figures
// the performance score is made of.
//   node tests/web/lighthouse/lighthouse.js [runs] [language]   (the folder scripts/web.sh builds, or
//   FERROWID_WEB_SITE), after npm ci here and in tests/web: Lighthouse is installed apart, as only
//   this benchmark needs it.
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";

import {launch, serve} from "../browser.js";

const runs = Number(process.argv[2] ?? 5);
// The browser's language, for the page's first paint is language-dependent.
const language = process.argv[3] ?? "pl-PL";
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const figures = {
  "first-contentful-paint": "FCP",
  "largest-contentful-paint": "LCP",
  "total-blocking-time": "TBT",
  "speed-index": "SI",
  "cumulative-layout-shift": "CLS",
};

const server = await serve();
try {
  for (const [preset, config] of [["mobile", undefined], ["desktop", desktopConfig]]) {
    const results = [];
    for (let i = 0; i < runs; ++i) {
      // A fresh browser for every run: no cache and no service worker from the one before.
      const browser = await launch(language);
      try {
        const port = Number(new URL(browser.wsEndpoint()).port);
        const {lhr} = await lighthouse(server.url, {port, output: "json", logLevel: "error"},
                                       config);
        results.push(lhr);
      } finally {
        await browser.close();
      }
    }
    const score = (id) => Math.round(100 * median(results.map((r) => r.categories[id].score)));
    const figure = (id) => median(results.map((r) => r.audits[id].numericValue));
    console.log(`${preset}: performance ${score("performance")}, accessibility ` +
                `${score("accessibility")}, best practices ${score("best-practices")}, SEO ` +
                `${score("seo")} (medians of ${runs})`);
    console.log("  " + Object.entries(figures).map(([id, name]) => name === "CLS" ?
        `${name} ${figure(id).toFixed(3)}` : `${name} ${Math.round(figure(id))} ms`).join(", "));
  }
} finally {
  await server.close();
}
