// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Works offline after the first visit, and never mixes two builds. Every file of a build but the
// page and its manifest lies in a folder named after the build (versioned_site.py), so a copy of
// it, in any cache, is the right one for good. The page and the manifest are asked of the network
// first, and offline come from the newest build kept whole. A new build's worker keeps its files
// whole before it is installed, and takes over only once no page of the old build is open; until
// then, the old worker gives a new page the new build's files just the same.
//
// The build writes the cache's name (a hash over every file it keeps) and the list of its files.
const kCache = "ferrowid";
const kFiles = [];
const kPage = "./";  // kept last: a cache that holds the page holds the whole build

const inBuildFolder = (url) => /\/build-[0-9a-f]{16}\//.test(new URL(url).pathname);

// The files the first visit has just loaded come from the browser's cache, once it has checked
// the page and the manifest with the server. A build kept in part is not kept at all.
async function keepBuild() {
  const cache = await caches.open(kCache);
  const keep = async (file) => {
    const checked = inBuildFolder(new URL(file, location)) ? "default" : "no-cache";
    const response = await fetch(file, {cache: checked});
    if (!response.ok)
      throw new Error(`${file}: ${response.status}`);
    await cache.put(file, response);
  };
  try {
    await Promise.all(kFiles.filter((file) => file !== kPage).map(keep));
    await keep(kPage);
  } catch (error) {
    await caches.delete(kCache);
    throw error;
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil(keepBuild());
});

// No page of an older build is open any more: its files are dropped.
self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith("ferrowid") && name !== kCache)
        .map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

// The page or the manifest of the newest build kept whole; caches keep their order of making.
async function newestKept(request) {
  const names = (await caches.keys()).filter((name) => name.startsWith("ferrowid")).reverse();
  for (const name of names) {
    const cache = await caches.open(name);
    if (await cache.match(kPage))
      return cache.match(request, {ignoreSearch: true});
  }
  return undefined;
}

// The schematic drawn for one device pixel ratio: only the screen's own is fetched, and kept
// as well once it has been, for offline.
const isPicture = (request) => /\/schematic-[\d.]+x\.png$/.test(new URL(request.url).pathname);

self.addEventListener("fetch", (event) => {
  const {request} = event;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin)
    return;
  event.respondWith((async () => {
    if (inBuildFolder(request.url)) {
      const kept = await caches.match(request, {ignoreSearch: true});
      if (kept)
        return kept;
      const response = await fetch(request);
      if (response.ok && isPicture(request)) {
        const copy = response.clone();
        event.waitUntil(caches.open(kCache).then((cache) => cache.put(request, copy)));
      }
      return response;
    }
    try {
      return await fetch(request);
    } catch (offline) {
      const kept = await newestKept(request);
      if (kept)
        return kept;
      throw offline;
    }
  })());
});
