// The page's key bar: large buttons for the keys the waiting screen takes (the program names the
// set; see platform/web/WebBackend.cpp), a "⌨" button that opens every key, and taps on the
// page's own texts (menu lines, key hints) where the set gives them an area. A button presses
// its key as the keyboard does: the same keydown event reaches the program.
'use strict';
(function () {
    // Every key the program can take, for what the set of a screen does not offer.
    const FullSet = [
        ...Array.from({ length: 12 }, (_, i) => ({ label: `F${i + 1}`, key: `F${i + 1}` })),
        ...'1234567890'.split('').map(c => ({ label: c, key: c })),
        ...'abcdefghijklmnopqrstuvwxyz'.split('').map(c => ({ label: c, key: c, letter: true })),
        { label: 'M', key: 'M' }, { label: ',', key: ',' }, { label: '.', key: '.' },
        { label: '-', key: '-' }, { label: '␣', key: ' ' }, { label: '⌫', key: 'Backspace' },
        { label: 'Esc', key: 'Escape' }, { label: '↑', key: 'ArrowUp' },
        { label: '↓', key: 'ArrowDown' }, { label: '←', key: 'ArrowLeft' },
        { label: '→', key: 'ArrowRight' }, { label: '⏎', key: 'Enter' },
    ];

    let current = { name: '', buttons: [] };

    function press(key) {
        window.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    }

    function makeButton(b, where, onPress = () => press(b.key)) {
        const button = document.createElement('button');
        button.type = 'button';
        button.tabIndex = -1; // a physical Enter or Space must not press a button too
        button.dataset.key = b.key;
        const label = document.createElement('span');
        label.className = 'label';
        label.textContent = b.label;
        button.append(label);
        if (b.caption) {
            const caption = document.createElement('span');
            caption.className = 'caption';
            caption.textContent = b.caption;
            button.append(caption);
        }
        if (b.label.length > 3) {
            button.classList.add('wide');
        }
        if ('↑↓←→'.includes(b.label)) {
            label.classList.add('cap'); // an arrow in a key cap, as the Wien section's legend
        }
        button.addEventListener('pointerdown', e => {
            e.preventDefault(); // no focus, no text selection
            if (e.button === 0) { // a finger, a pen or the main mouse button
                onPress();
            }
        });
        where.append(button);
        return button;
    }

    function fill() {
        const bar = document.getElementById('keybar');
        bar.replaceChildren();
        bar.dataset.set = current.name;
        for (const b of current.buttons) {
            makeButton(b, bar);
        }
        const all = makeButton({ label: '⌨', key: '' }, bar, () => toggleFullSet());
        all.classList.add('all-keys');
    }

    function toggleFullSet(open) {
        const panel = document.getElementById('allkeys');
        panel.hidden = open === undefined ? !panel.hidden : !open;
    }

    function buildFullSet() {
        const panel = document.getElementById('allkeys');
        const keys = panel.querySelector('.keys');
        // "⇧" makes the next letter a capital, as Shift does.
        let shifted = false;
        const letters = [];
        const shift = on => {
            shifted = on;
            shiftButton.classList.toggle('on', on);
            for (const { button, key } of letters) {
                const typed = on ? key.toUpperCase() : key;
                button.dataset.key = typed;
                button.querySelector('.label').textContent = typed;
            }
        };
        for (const b of FullSet) {
            if (b.letter) {
                const button = makeButton(b, keys, () => {
                    press(shifted ? b.key.toUpperCase() : b.key);
                    shift(false);
                });
                letters.push({ button, key: b.key });
            } else {
                makeButton(b, keys);
            }
        }
        const shiftButton = makeButton({ label: '⇧', key: '' }, keys, () => shift(!shifted));
        shiftButton.classList.add('shift');
        makeButton({ label: '✕', key: '' }, keys, () => toggleFullSet(false)).classList.add('close');
    }

    // A tap on the page's text: the area of the set's button under it, in page pixels.
    function tapPage(e) {
        if (e.button !== 0) {
            return;
        }
        const canvas = e.currentTarget;
        const box = canvas.getBoundingClientRect();
        const x = (e.clientX - box.left) * canvas.width / box.width;
        const y = (e.clientY - box.top) * canvas.height / box.height;
        const hit = current.buttons.find(b => b.area && x >= b.area[0] && x <= b.area[2] + 1 &&
                                               y >= b.area[1] && y <= b.area[3] + 1);
        if (hit) {
            e.preventDefault();
            press(hit.key);
        }
    }

    // Between two waiting screens the program names no keys for a moment, while it draws the
    // next; the bar keeps its buttons that long rather than flicker.
    const EmptyAfterMs = 150;
    let emptying = null;

    window.bodelabKeyBar = {
        show(set) {
            current = set;
            clearTimeout(emptying);
            if (document.readyState === 'loading') {
                return;
            }
            if (set.buttons.length > 0) {
                fill();
            } else {
                emptying = setTimeout(fill, EmptyAfterMs);
            }
        },
        get current() { return current; },
    };

    // Browsers let sound start only in a user's action, and a touch counts as one when the finger
    // lifts: the audio the first tap's key made is started here.
    function startSound() {
        const audio = window.bodelab && window.bodelab.audio;
        if (audio && audio.state === 'suspended') {
            audio.resume().catch(() => {});
        }
    }

    function start() {
        window.addEventListener('pointerup', startSound, true);
        buildFullSet();
        fill();
        document.getElementById('page').addEventListener('pointerdown', tapPage);
    }
    if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', start);
    } else {
        start();
    }
})();
