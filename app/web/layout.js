// Fits the page to the viewport beside or below the key bar, whichever leaves the larger page:
// a whole multiple of 640 x 480 where twice the size or more fits, a fraction below that (drawn
// with square pixels) rather than a page cut off. The page never scrolls sideways.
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

        const rowsBeside = Math.max(1, Math.floor((room - Margin) / Cell));
        const besideWidth = Math.ceil(BarCells / rowsBeside) * Cell + Margin;
        const beside = pageScale(width - besideWidth, room);
        const columnsBelow = Math.max(1, Math.floor((width - Margin) / Cell));
        const belowHeight = Math.ceil(BarCells / columnsBelow) * Cell + Margin;
        const below = pageScale(width, room - belowHeight);
        const scale = Math.max(0.1, Math.max(beside, below));

        const stage = document.getElementById('stage');
        stage.className = beside > below ? 'beside' : 'below';
        stage.style.height = room + 'px';
        const bar = document.getElementById('keybar');
        bar.style.width = beside > below ? besideWidth + 'px' : '100%';
        bar.style.height = beside > below ? '100%' : belowHeight + 'px';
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
