// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's Chromium, headless, served from its folder by Python's static server.
import {spawn} from "node:child_process";
import {mkdtempSync, readdirSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {after, before} from "node:test";
import puppeteer from "puppeteer-core";

// The folder scripts/web.sh builds; FERROWID_WEB_SITE names another.
export const site = process.env.FERROWID_WEB_SITE ??
    new URL("../../build-web-page/web/site", import.meta.url).pathname;

// The folder of the build's files, beside the page (web/versioned_site.py).
export const buildFolder = (folder = site) =>
  join(folder, readdirSync(folder).find((name) => name.startsWith("build-")));

// Serves the folder on a free port of 127.0.0.1 (or the port given, to serve an origin again)
// until close(); served() lists the paths it has answered with their whole content (status 200)
// since the last call.
export async function serve(folder = site, onPort = 0) {
  const server = spawn("/usr/bin/python3",
      ["-u", "-m", "http.server", String(onPort), "--bind", "127.0.0.1", "--directory", folder],
      {stdio: ["ignore", "pipe", "pipe"]});
  let log = "";
  server.stderr.on("data", (chunk) => { log += chunk; });
  const port = await new Promise((resolve, reject) => {
    let seen = "";
    server.stdout.on("data", (chunk) => {
      seen += chunk;
      const found = /port (\d+)/.exec(seen);
      if (found)
        resolve(Number(found[1]));
    });
    server.on("exit", () => reject(new Error(`the server ended: ${seen}`)));
  });
  return {
    url: `http://127.0.0.1:${port}/`,
    served: () => {
      const paths = [...log.matchAll(/"GET (\S+) HTTP\/[\d.]+" 200 /g)].map((m) => m[1]);
      log = "";
      return paths;
    },
    close: () => new Promise((resolve) => {
      server.once("exit", resolve);
      server.kill();
    }),
  };
}

// A fresh browser whose language is `language` (navigator.language and Accept-Language).
export async function launch(language, {deviceScaleFactor = 1} = {}) {
  const profile = mkdtempSync(join(tmpdir(), "ferrowid-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.FERROWID_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    defaultViewport: {width: 600, height: 620, deviceScaleFactor},
    args: [
      // As root Chromium cannot use its sandbox.
      "--no-sandbox",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--no-first-run", `--lang=${language}`, `--accept-lang=${language}`,
    ],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// Opens the page and waits until its first pass has shown its values.
export async function open(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector("html[data-ready=true]");
  return page;
}

// The page served and a browser in `language`, shared by the tests of one suite: started before
// its first test and ended after its last. `served.browser` and `served.url` are there once the
// suite's tests run.
export function serveToBrowser(language) {
  const served = {};
  before(async () => {
    served.server = await serve();
    served.url = served.server.url;
    served.browser = await launch(language);
  });
  after(async () => {
    await served.browser?.close();
    await served.server?.close();
  });
  return served;
}
