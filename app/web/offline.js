// Offline use: the served page keeps its files in a service worker's cache (a new build brings a
// new cache). The page opened as a file cannot load its program: it says how to open it instead.
// The single-file page (bodelab-single.html) carries its program inside and needs neither.
'use strict';
(function () {
    const fromFile = location.protocol === 'file:';
    if (fromFile && !window.bodelabSingleFile) {
        window.Module = window.Module || {};
        // The program is never fetched: a file page may not read the program file.
        window.Module.instantiateWasm = () => {
            const show = () => { document.getElementById('fromfile').hidden = false; };
            if (document.readyState === 'loading') {
                document.addEventListener('DOMContentLoaded', show);
            } else {
                show();
            }
            return {};
        };
    }
    if (!fromFile && 'serviceWorker' in navigator && window.isSecureContext) {
        window.addEventListener('load', () => {
            navigator.serviceWorker.register('sw.js').catch(() => {});
        });
    }
})();
