// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the module, the window built from its layout table, and the recalculation
// pass run on every change as the desktop window runs it.
import {DesignAddress} from "./address.js";
import {Form} from "./form.js";
import {bindMenu, wrapTabInStandalone} from "./keyboard.js";
import {MessageBox} from "./message_box.js";
import {PageViewMethods} from "./page_view.js";
import {fitToScreen} from "./screen_fit.js";
import {drawSharpSchematic, renderLabelGlyph} from "./schematic.js";

// The separator's text in the browser's language: a comma for Polish, a point for English,
// "٫" for Arabic. The module takes it as the desktop takes its locale's: one byte, or the point.
function decimalSeparatorOf(language) {
  const part = new Intl.NumberFormat(language).formatToParts(1.5).find((p) => p.type === "decimal");
  return part ? part.value : "";
}

// Said when the module cannot load or start: an old browser, a failed download, no WebAssembly.
const kNoModule = "Ferrowid nie może działać: przeglądarka nie wczytała lub nie uruchomiła " +
    "modułu obliczeń (WebAssembly). Odśwież stronę albo otwórz ją w nowszej przeglądarce.";

// The module's loader, ferrowid.js, which the page adds as it goes live (index.html).
function loaderLoaded() {
  const loader = document.getElementById("loader");
  return new Promise((resolve, reject) => {
    const failed = () => reject(new Error("ferrowid.js did not load"));
    if (typeof createFerrowid === "function")
      resolve();
    else if (loader.dataset.failed)
      failed();
    loader.addEventListener("load", resolve);
    loader.addEventListener("error", failed);
  });
}

// The module, or null once the user has been told that it failed.
async function loadModule(box) {
  try {
    await loaderLoaded();
    return await createFerrowid();
  } catch (error) {
    console.error(error);
    box.show(kNoModule, {error: true});
    document.documentElement.dataset.failed = "true";
    return null;
  }
}

// A print carries the design's address below the window, so that the sheet leads back to it: the
// design the controls hold now, which the address bar takes a moment after a change.
function keepAddressForPrint(design) {
  const address = document.createElement("p");
  address.className = "print-address";
  address.setAttribute("aria-hidden", "true");
  document.getElementById("Form1").after(address);
  const write = () => {
    address.textContent = new URL(String(design), location.href).href;
  };
  window.addEventListener("beforeprint", write);
  matchMedia("print").addEventListener("change", write);
  write();
}

async function start() {
  const box = new MessageBox(document.getElementById("box"));
  // The language's number format is read while the module compiles.
  const loading = loadModule(box);
  let separator = decimalSeparatorOf(navigator.language);
  const module = await loading;
  if (module === null)
    return;
  // The live window is built beside the one written into the page, and takes its place before
  // the next frame, with the same values.
  const snapshot = document.getElementById("client");
  const client = snapshot.cloneNode(false);
  client.removeAttribute("inert");
  delete client.dataset.snapshot;
  client.append(document.getElementById("announcer"));

  let recalculate = () => {};
  let keepAddress = () => {};
  // The build's files, the pictures among them, are in this script's folder.
  const form = new Form(module, client, () => {
    recalculate();
    keepAddress();
  }, new URL(".", import.meta.url).pathname);
  const address = new DesignAddress(module, form, () => separator);
  keepAddress = address.follow();
  snapshot.replaceWith(client);
  fitToScreen(document.getElementById("Form1"), document.getElementById(module.mainMenuName),
              module.clientWidth);
  box.beforeOpen = () => form.scrollBar.cancelPress();

  const View = module.RecalculationView.extend("RecalculationView", PageViewMethods);
  const view = new View();
  view.attach(module, form, box, document.getElementById("announcer"));
  const design = new module.Design();
  recalculate = () => {
    view.beginPass();
    module.recalculateDesign(design, view, separator);
    view.endPass();
  };
  // The address's WFS and the first pass may open a box, for a text in the address: it gives the
  // focus back here. The scroll bar is read first, as the pass reads it: the first pass runs once
  // its box is closed.
  form.scrollBar.element.focus();
  address.apply(location.search, view);
  form.scrollBar.show();
  if (box.isOpen)
    box.dialog.addEventListener("close", recalculate, {once: true});
  else
    recalculate();
  // The next pass reads and writes numbers in the new language's format, as the window does
  // after a change of the desktop's locale.
  window.addEventListener("languagechange", () => {
    separator = decimalSeparatorOf(navigator.language);
  });
  // The frame that paints the first values, unless the window written into the page showed them
  // already: the load time the benchmark measures.
  requestAnimationFrame(() => {
    if (performance.getEntriesByName("ferrowid-values-painted").length === 0)
      performance.mark("ferrowid-values-painted");
  });

  // The menu: Zakocz1 ends the program, Oprogramie1 shows the description.
  const end = () => {
    window.close();
    // A tab the user opened cannot be closed by its page: the program ends there by leaving.
    setTimeout(() => location.replace("about:blank"), 100);
  };
  const about = () => box.show(module.aboutText);
  bindMenu(document.getElementById(module.mainMenuName), {Zakocz1: end, Oprogramie1: about}, box);
  // The menu is shown unavailable until its commands can run.
  for (const command of document.querySelectorAll(".menubar [aria-disabled]"))
    command.removeAttribute("aria-disabled");
  wrapTabInStandalone(client);
  keepAddressForPrint(address);

  document.documentElement.dataset.ready = "true";

  module.renderLabelGlyph = renderLabelGlyph;
  await document.fonts.load('16px "Ferrowid Sans"');
  view.fitAll();
  drawSharpSchematic(module, form.picture);
  if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js");
}

if (typeof document !== "undefined")
  start();
