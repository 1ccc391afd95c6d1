// Keeps the page's files for use without a network. The cache is named after the build
// (a digest of the files, put in when the page is built), so a new build replaces the cached one.
'use strict';
const Cache = 'bodelab-@VERSION@';
const Files = @FILES@;

self.addEventListener('install', event => {
    event.waitUntil(caches.open(Cache).then(cache => cache.addAll(Files))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
                        .then(names => Promise.all(names.filter(n => n.startsWith('bodelab-') &&
                                                                     n !== Cache)
                                                       .map(n => caches.delete(n))))
                        .then(() => self.clients.claim()));
});

// The cached file first: the page is the same until a new build comes, which the browser
// finds by looking at this file again.
self.addEventListener('fetch', event => {
    if (event.request.method !== 'GET') {
        return;
    }
    event.respondWith(caches.open(Cache).then(cache =>
        cache.match(event.request, { ignoreSearch: true })
            .then(hit => hit || fetch(event.request))));
});
