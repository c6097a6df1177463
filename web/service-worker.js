// Keeps the game's files on the tablet after the first visit, so it plays
// with no network (from the home screen too). One cache per build: a new
// build's worker fetches every file afresh and drops the old copy, so a
// page never mixes the files of two builds. The service's own requests
// always go to the network.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'fruitbears-' + VERSION;
const FILES = ['./', 'index.html', 'page.js', 'fruitbears.js', 'fruitbears.wasm', 'title.js', 'title.data',
  'game.js', 'game.data', 'manifest.webmanifest', 'icon-256.png', 'icon-512.png'];
const scope = new URL(self.registration.scope);
const kept = new Set(FILES.map((name) => new URL(name, scope).pathname));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((name) => new Request(name, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('fruitbears-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== scope.origin || !kept.has(url.pathname)) return;
  // The game's options ride in the address; the file is the same.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
