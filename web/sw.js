// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Works offline after the first visit: every file of the page is kept at installation, and each
// request goes to the network first and falls back to the kept copy, which it also renews.
const kCache = "ferrowid";
const kFiles = [
  "./", "style.css", "address.js", "app.js", "form.js", "keyboard.js", "message_box.js", "page_view.js",
  "schematic.js", "scroll_bar.js", "ferrowid.js", "ferrowid.wasm", "schematic.jpg", "icon.svg",
  "icon-256.png", "FerrowidSans-Regular.woff2", "manifest.webmanifest",
];

// The files the first visit has just loaded come from the browser's cache, not again from the
// network.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => Promise.all(kFiles.map(async (file) => {
    const response = await fetch(file, {cache: "force-cache"});
    if (!response.ok)
      throw new Error(`${file}: ${response.status}`);
    await cache.put(file, response);
  }))));
  self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    try {
      const response = await fetch(event.request);
      if (response.ok)
        await cache.put(event.request, response.clone());
      return response;
    } catch (offline) {
      const kept = await cache.match(event.request, {ignoreSearch: true});
      if (kept)
        return kept;
      throw offline;
    }
  })());
});
