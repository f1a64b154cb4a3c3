// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Works offline after the first visit: every file of the page is kept at installation, in a
// cache named after the build (service_worker_cache.py writes the name when the page is built).
// Each request goes to the network first and falls back to the kept copy, so that offline the
// loader, the module and the page always come from one build. A new build is a new worker, which
// keeps its files whole before it takes over and then drops the old build's cache.
const kCache = "ferrowid";
const kFiles = [
  "./", "style.css", "address.js", "app.js", "form.js", "keyboard.js", "message_box.js",
  "page_view.js", "schematic.js", "screen_fit.js", "scroll_bar.js", "ferrowid.js", "ferrowid.wasm",
  "schematic.jpg", "icon.svg", "icon-256.png", "FerrowidSans-Regular.woff2",
  "manifest.webmanifest",
];

// The files the first visit has just loaded come from the browser's cache once it has checked
// them with the server, not again whole from the network.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => Promise.all(kFiles.map(async (file) => {
    const response = await fetch(file, {cache: "no-cache"});
    if (!response.ok)
      throw new Error(`${file}: ${response.status}`);
    await cache.put(file, response);
  }))));
  self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith("ferrowid") && name !== kCache)
        .map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

// The schematic drawn for one device pixel ratio: only the screen's own is fetched, and kept
// as well once it has been, for offline.
const isPicture = (request) => /\/schematic-[\d.]+x\.png$/.test(new URL(request.url).pathname);

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith((async () => {
    try {
      const response = await fetch(event.request);
      if (response.ok && isPicture(event.request)) {
        const copy = response.clone();
        event.waitUntil(caches.open(kCache).then((cache) => cache.put(event.request, copy)));
      }
      return response;
    } catch (offline) {
      const kept = await caches.match(event.request, {cacheName: kCache, ignoreSearch: true});
      if (kept)
        return kept;
      throw offline;
    }
  })());
});
