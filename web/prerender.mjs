// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window into the built page: the controls the page's own script builds from the
// module's layout table, showing the values of the first pass of a first visit, with numbers
// written with a comma. The browser paints it with the page, before the module has come; the
// page then puts the live window in its place, with the same values. The snapshot takes no input
// (inert), and it is not shown where the live window will differ (style.css, index.html).
//
//   NODE_PATH=/usr/share/nodejs node prerender.mjs <site>     (jsdom from Debian's node-jsdom)
import {readFileSync, writeFileSync} from "node:fs";
import {createRequire} from "node:module";
import {join} from "node:path";
import {pathToFileURL} from "node:url";
import vm from "node:vm";

const site = process.argv[2];
const {JSDOM} = createRequire(import.meta.url)("jsdom");
const page = join(site, "index.html");
const dom = new JSDOM(readFileSync(page, "utf8"));
const {window} = dom;
const {document} = window;
// What the page's scripts reach for at load; nothing is animated or fitted at build time.
Object.assign(globalThis, {window, document, requestAnimationFrame: () => 0});

vm.runInThisContext(readFileSync(join(site, "ferrowid.js"), "utf8"));
const module = await globalThis.createFerrowid({wasmBinary: readFileSync(join(site, "ferrowid.wasm"))});
const {Form} = await import(pathToFileURL(join(site, "form.js")));
const {PageViewMethods} = await import(pathToFileURL(join(site, "page_view.js")));

const client = document.getElementById("client");
const form = new Form(module, client, () => {});
const noBox = {
  show(message) {
    throw new Error(`the first pass of a first visit opened a box: ${message}`);
  },
};
const View = module.RecalculationView.extend("SnapshotView", PageViewMethods);
const view = new View();
view.attach(module, form, noBox, document.getElementById("announcer"));
// The first pass as a language that writes a comma shows it, then as one that writes a point:
// each text that differs keeps its point form beside it, which the page swaps in before its first
// paint where the browser's language writes a point (index.html).
const pass = (separator) => {
  view.beginPass();
  module.recalculateDesign(new module.Design(), view, separator);
  view.endPass();
};
const withPoint = [...client.querySelectorAll("output"), form.scrollBar.element];
const shown = (element) =>
  element.localName === "output" ? element.textContent : element.getAttribute("aria-valuetext");
pass(".");
const pointTexts = withPoint.map(shown);
pass(",");
withPoint.forEach((element, index) => {
  if (shown(element) !== pointTexts[index])
    element.dataset.point = pointTexts[index];
});

// The state the page's script gave as properties is written as the attributes that show it.
for (const input of client.querySelectorAll("input")) {
  if (input.type === "radio")
    input.toggleAttribute("checked", input.checked);
  else
    input.setAttribute("value", input.value);
}
// The sizes and colours the style sheet takes from the window's tables.
for (const [name, value] of Object.entries(module.styleProperties()))
  document.documentElement.style.setProperty(name, value);

// The title and the menu bar, from the module's tables: each command a button, its access key's
// letter underlined.
document.title = module.applicationTitle;
const bar = document.querySelector(".menubar");
bar.id = module.mainMenuName;
for (const {name, caption} of module.mainMenu()) {
  const at = caption.indexOf("&");
  const key = caption[at + 1];
  const command = document.createElement("button");
  command.type = "button";
  command.id = name;
  command.setAttribute("role", "menuitem");
  command.setAttribute("aria-keyshortcuts", `Alt+${key.toUpperCase()}`);
  command.setAttribute("aria-disabled", "true");  // until the page is live (app.js)
  command.tabIndex = -1;
  const underlined = document.createElement("u");
  underlined.textContent = key;
  command.append(caption.slice(0, at), underlined, caption.slice(at + 2));
  bar.append(command);
}

client.setAttribute("inert", "");
client.dataset.snapshot = "";
client.dataset.clientWidth = String(module.clientWidth);
writeFileSync(page, dom.serialize());
