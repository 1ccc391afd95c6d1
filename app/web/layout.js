// Fits the page to the viewport beside the key bar (landscape) or above it (portrait): a whole
// multiple of 640 x 480 where twice the size or more fits, a fraction below that (drawn with
// square pixels) rather than a page cut off. The page never scrolls sideways.
'use strict';
(function () {
    const Cell = 48;     // a 44-pixel button and its gap
    const BarCells = 20; // the largest set (the menu) and "⌨", with room for a wide button
    const Margin = 8;

    function pageScale(width, height) {
        const s = Math.min(width / 640, height / 480);
        return s >= 2 ? Math.floor(s) : s;
    }

    function fit() {
        const width = document.documentElement.clientWidth;
        const height = document.documentElement.clientHeight;
        const portrait = height > width;
        const turn = document.getElementById('turn');
        turn.hidden = !portrait;
        const room = height - (portrait ? turn.offsetHeight : 0);

        let scale;
        const bar = document.getElementById('keybar');
        if (portrait) {
            const columns = Math.max(1, Math.floor((width - Margin) / Cell));
            const barHeight = Math.ceil(BarCells / columns) * Cell + Margin;
            scale = pageScale(width, room - barHeight);
            bar.style.width = '100%';
            bar.style.height = barHeight + 'px';
        } else {
            const rows = Math.max(1, Math.floor((room - Margin) / Cell));
            const barWidth = Math.ceil(BarCells / rows) * Cell + Margin;
            scale = pageScale(width - barWidth, room);
            bar.style.width = barWidth + 'px';
            bar.style.height = '100%';
        }
        scale = Math.max(0.1, scale);
        const stage = document.getElementById('stage');
        stage.className = portrait ? 'below' : 'beside';
        stage.style.height = room + 'px';
        const canvas = document.getElementById('page');
        canvas.style.width = Math.floor(640 * scale) + 'px';
        canvas.style.height = Math.floor(480 * scale) + 'px';
    }

    window.addEventListener('resize', fit);
    window.addEventListener('orientationchange', fit);
    if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', fit);
    } else {
        fit();
    }
})();
