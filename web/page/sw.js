// Keeps the game's files so it plays offline after the first visit. Each answer comes from the
// cache when it is there, and is fetched again behind it, so the next visit has what the
// server has now; without a network the cache alone answers.
const CACHE = 'toyroom';
const FILES = ['./', 'index.html', 'page.js', 'toyroom.js', 'toyroom.wasm', 'toyroom.data',
               'manifest.webmanifest', 'icon.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(event.request, { ignoreSearch: true });
    const fresh = fetch(event.request).then((answer) => {
      if (answer.ok) cache.put(event.request, answer.clone());
      return answer;
    });
    if (kept) {
      fresh.catch(() => {});
      return kept;
    }
    return fresh;
  }));
});
