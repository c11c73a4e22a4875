// Keeps the page, the game and its assets on the device, so that after the first visit the
// game starts from the home screen and plays without a network. tools/web_site.py fills in
// the file list and a version that changes with any file, so a new build replaces the copy.
"use strict";
const CACHE = "whiskerdrift-@VERSION@";
const FILES = @FILES@;

// Each file straight from the host: the browser's own HTTP cache may still hold the last
// build's files (hosts let it keep them a while), which would be kept here under this build's
// name, the new game never reaching the player, or half of it beside the old.
self.addEventListener("install", (event) => {
  const fromTheHost = FILES.map((file) => new Request(file, {cache: "reload"}));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fromTheHost)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("whiskerdrift-") && n !== CACHE)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The copy first (the files of one build belong together), the network for anything else.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((copy) => copy || fetch(event.request)));
});
