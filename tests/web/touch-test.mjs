// The page on touch screens, in Debian's Chromium with mobile emulation: taps alone (on the key
// bar and on the page's texts) go the way of a bodelab-shot script, and the canvas must equal
// bodelab-shot's PNG at every shot and before every tap; the key bar must offer exactly the set
// of each screen. Then the layout in five viewports, a reload without network (service worker),
// the single-file page from file:// and the served page opened from file:// by mistake; the
// manifest, the icons, and the offline cache's name, which another build changes.
//
// node touch-test.mjs PAGE_DIR BODELAB_SHOT SCRIPT OUT_DIR
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { canvasDiff, launchChromium, serve, showsShot } from './harness.mjs';

const [pageDir, shotTool, scriptPath, outDir] = process.argv.slice(2);
if (!outDir) {
    console.error('usage: node touch-test.mjs PAGE_DIR BODELAB_SHOT SCRIPT OUT_DIR');
    process.exit(2);
}

// The buttons each screen's bar offers, as labelled; "⌨" opens every key.
const ExpectedSets = {
    'menu': ['1', '2', '3', '4', '5', '6', '7', 'F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F11', 'F12',
             'f', '0/⏎', '⌨'],
    'mode-rc': ['f', 'c', 'r', '⏎', '⌨'],
    'number': ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0', ',', '⌫', '⏎', '⌨'],
    'prefix-r': ['k', 'M', '⏎', '⌨'],
    'prefix-c': ['u', 'n', 'p', '⏎', '⌨'],
    'yes-no': ['j', 'n', '⌨'],
    'result': ['weiter', '⌨'],
    'back': ['zurück', '⌨'],
    'wien': ['F1', 'F2', '↓', '↑', '←', '→', 'F3', 'F4', 'F5', 'F6', 'F10', '⏎', '⌨'],
    'wien-entry': ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0', ',', 'u', 'n', '⌫', '⏎',
                   '⌨'],
    'any-key': ['weiter', '⌨'],
    'exit': ['j', 'n', '⌨'],
};
// Keys tapped on what the page shows rather than on the bar: "set key".
const TextTaps = new Set(['menu 1', 'menu F1', 'menu 0', 'exit n', 'exit j']);
const Viewports = {
    'desktop 640x480': { viewport: { width: 640, height: 480 } },
    'desktop 1400x1100': { viewport: { width: 1400, height: 1100 } },
    'phone portrait 360x800': { viewport: { width: 360, height: 800 }, hasTouch: true,
                                isMobile: true, deviceScaleFactor: 2 },
    'phone landscape 800x360': { viewport: { width: 800, height: 360 }, hasTouch: true,
                                 isMobile: true, deviceScaleFactor: 2 },
    'tablet portrait 768x1024': { viewport: { width: 768, height: 1024 }, hasTouch: true,
                                  isMobile: true, deviceScaleFactor: 2 },
    'tablet landscape 1024x768': { viewport: { width: 1024, height: 768 }, hasTouch: true,
                                   isMobile: true, deviceScaleFactor: 2 },
};
const TicksPerSecond = 18.2065;
const TouchRuns = ['phone landscape 800x360', 'tablet landscape 1024x768'];
// The tab's title at these shots, as the window's.
const Titles = { 'menu': 'bodelab', 'rc-dialog': 'bodelab – RC-Tiefpass', 'result': 'bodelab – RC-Tiefpass',
                 'wien': 'bodelab – Wienglied', 'menu-after-wien': 'bodelab' };

const failures = [];
let checks = 0;
function check(ok, what) {
    checks++;
    if (!ok) {
        failures.push(what);
        console.error(`FAIL: ${what}`);
    }
    return ok;
}

// Script keys as the page's keydown texts.
function domKey(name) {
    const named = { Enter: 'Enter', Space: ' ', Up: 'ArrowUp', Down: 'ArrowDown',
                    Left: 'ArrowLeft', Right: 'ArrowRight', Backspace: 'Backspace',
                    Escape: 'Escape' };
    return named[name] ?? name;
}

// The script's taps with the set each is made in and the script time it comes at; a shot
// "before-N" goes before each tap.
function readScript(text) {
    const steps = [];
    const lines = [];
    let set = null;
    let ticks = 0;
    const tap = (key, line) => {
        const before = `before-${steps.filter(s => s.key !== undefined).length + 1}`;
        lines.push(`shot ${before}`, line);
        steps.push({ key, set, before, ticks });
        ticks += 10;
    };
    for (const raw of text.split('\n')) {
        const line = raw.replace(/\r$/, '');
        const trimmed = line.trim();
        const named = trimmed.match(/^#\s*set\s+(\S+)$/);
        if (named) {
            set = named[1];
            continue;
        }
        if (trimmed === '' || trimmed.startsWith('#')) {
            continue;
        }
        const [command] = trimmed.split(/\s+/, 1);
        const rest = trimmed.slice(command.length).trimStart();
        if (command === 'key') {
            tap(domKey(rest), line);
        } else if (command === 'type') {
            for (const c of line.slice(line.indexOf('type') + 5)) {
                tap(c, `type ${c}`);
            }
        } else if (command === 'shot') {
            steps.push({ shot: rest });
            lines.push(line);
        } else if (command === 'wait') {
            ticks += Number(rest);
            lines.push(line);
        } else {
            lines.push(line);
        }
    }
    return { steps, expanded: lines.join('\n') + '\n' };
}

function shotsFor(script, dir) {
    const file = path.join(dir, 'script.shot');
    fs.mkdirSync(dir, { recursive: true });
    fs.writeFileSync(file, script);
    const made = spawnSync(shotTool, [file, path.join(dir, 'shots')], { encoding: 'utf8' });
    if (made.status !== 0) {
        throw new Error(`bodelab-shot failed (${made.status}): ${made.stderr}`);
    }
    return name => path.join(dir, 'shots', `${name}.png`);
}

function watchErrors(page, where) {
    page.on('console', m => m.type() === 'error' && check(false, `${where}: console: ${m.text()}`));
    page.on('pageerror', e => check(false, `${where}: page error: ${e.message}`));
}

async function expectShot(page, where, pngOf, name, keys) {
    if (await showsShot(page, pngOf(name), keys)) {
        return check(true, `${where}: shot ${name}`);
    }
    const diff = await canvasDiff(page, pngOf(name));
    const actual = await page.evaluate(() => document.getElementById('page').toDataURL());
    const file = `${where.replace(/\W+/g, '-')}-${name}-actual.png`;
    fs.writeFileSync(path.join(outDir, file), Buffer.from(actual.split(',')[1], 'base64'));
    return check(false, `${where}: shot ${name}: ${diff.differing} pixels differ, first ` +
                        `${JSON.stringify(diff.first)} (canvas saved as ${file})`);
}

// Taps through the script: on the bar, or on the text the set gives an area.
async function touchRun(browser, url, name, steps, pngOf) {
    const context = await browser.newContext(Viewports[name]);
    const page = await context.newPage();
    watchErrors(page, name);
    // When the last key reached the page, on its clock.
    await page.addInitScript(() => {
        window.addEventListener('keydown', () => { window.lastKeyAt = performance.now(); });
    });
    await page.goto(url + 'index.html');
    let keys = 0;
    let lastTap = null;
    try {
        for (const step of steps) {
            if (step.shot) {
                if (!await expectShot(page, name, pngOf, step.shot, keys)) {
                    return;
                }
                // How the page looks there, for a look by eye.
                await page.screenshot({ path: path.join(outDir,
                                                        `${name.replace(/\W+/g, '-')}-${step.shot}.png`) });
                if (Titles[step.shot]) {
                    const title = await page.title();
                    check(title === Titles[step.shot], `${name}: title "${title}" at ${step.shot}`);
                }
                continue;
            }
            // At least as long after the tap before as in the script (so that a tap meets a
            // blinking prompt in the phase the script's key met), then once the page shows what
            // bodelab-shot showed right before it.
            if (lastTap !== null) {
                const due = lastTap.at + (step.ticks - lastTap.ticks) / TicksPerSecond * 1000;
                const now = await page.evaluate(() => performance.now());
                if (due > now) {
                    await page.waitForTimeout(due - now);
                }
            }
            if (!await expectShot(page, name, pngOf, step.before, keys)) {
                return;
            }
            const shown = await page.waitForFunction(
                set => document.getElementById('keybar').dataset.set === set, step.set,
                { timeout: 5000 }).then(() => true, () => false);
            const labels = await page.$$eval('#keybar button .label', l => l.map(e => e.textContent));
            const setShown = await page.evaluate(() => document.getElementById('keybar').dataset.set);
            if (!check(shown && JSON.stringify(labels) === JSON.stringify(ExpectedSets[step.set]),
                       `${name}: ${step.before} shows set "${setShown}" ${JSON.stringify(labels)}` +
                       `, wanted "${step.set}"`)) {
                return;
            }
            if (TextTaps.has(`${step.set} ${step.key}`)) {
                const area = await page.evaluate(key => {
                    const hit = window.bodelabKeyBar.current.buttons.find(b => b.key === key);
                    return hit && hit.area;
                }, step.key);
                if (!check(area, `${name}: "${step.key}" has no text to tap in "${step.set}"`)) {
                    return;
                }
                const box = await page.locator('#page').boundingBox();
                const x = box.x + (area[0] + area[2] + 1) / 2 * box.width / 640;
                const y = box.y + (area[1] + area[3] + 1) / 2 * box.height / 480;
                await page.touchscreen.tap(x, y);
            } else {
                const button = page.locator(`#keybar button[data-key="${CSS_escape(step.key)}"]`);
                if (!check(await button.count() === 1,
                           `${name}: no button for "${step.key}" in "${step.set}"`)) {
                    return;
                }
                await button.tap();
            }
            keys++;
            lastTap = { ticks: step.ticks, at: await page.evaluate(() => window.lastKeyAt) };
            await page.waitForFunction(n => window.bodelab.keysTaken >= n, keys, { timeout: 5000 });
        }
        await page.waitForFunction(() => window.bodelab.ended, null, { timeout: 15000 });
        check(true, `${name}: the taps ended the program`);
    } finally {
        await page.screenshot({ path: path.join(outDir, `${name.replace(/\W+/g, '-')}.png`) });
        await context.close();
    }
}

// A key's text inside a CSS attribute selector in double quotes.
function CSS_escape(text) {
    return text.replace(/["\\]/g, c => `\\${c}`);
}

// The whole canvas and every button inside the viewport, buttons at least 40 x 40, no sideways
// scrolling, and the hint to turn the device in portrait only.
async function layoutCheck(browser, url, name, menuPng) {
    const context = await browser.newContext(Viewports[name]);
    const page = await context.newPage();
    watchErrors(page, name);
    await page.goto(url + 'index.html');
    await expectShot(page, name, () => menuPng, 'menu', 0);
    const rendering = await page.$eval('#page', c => getComputedStyle(c).imageRendering);
    check(rendering === 'pixelated', `${name}: the page drawn with square pixels (${rendering})`);
    const seen = await page.evaluate(() => {
        const rect = e => { const r = e.getBoundingClientRect();
                            return { l: r.left, t: r.top, r: r.right, b: r.bottom,
                                     w: r.width, h: r.height }; };
        return {
            width: window.innerWidth, height: window.innerHeight,
            scrollWidth: document.scrollingElement.scrollWidth,
            canvas: rect(document.getElementById('page')),
            buttons: [...document.querySelectorAll('#keybar button')].map(rect),
            turn: !document.getElementById('turn').hidden,
        };
    });
    const inside = r => r.l >= 0 && r.t >= 0 && r.r <= seen.width + 0.01 && r.b <= seen.height + 0.01;
    check(inside(seen.canvas), `${name}: canvas ${JSON.stringify(seen.canvas)} inside the viewport`);
    // Twice the size where it fits (1400 x 1100), else the largest fraction beside the bar.
    const whole = seen.width >= 1280 + 56 && seen.height >= 960;
    check(whole ? seen.canvas.w === 1280 && seen.canvas.h === 960
                : seen.canvas.w >= 0.5 * Math.min(640, seen.width) && seen.canvas.w < 1280,
          `${name}: canvas ${seen.canvas.w} x ${seen.canvas.h}`);
    check(seen.scrollWidth <= seen.width, `${name}: scrolls sideways (${seen.scrollWidth})`);
    check(seen.buttons.length === ExpectedSets.menu.length,
          `${name}: ${seen.buttons.length} buttons in the menu's bar`);
    for (const [i, b] of seen.buttons.entries()) {
        check(inside(b) && b.w >= 40 && b.h >= 40,
              `${name}: button ${ExpectedSets.menu[i]} ${JSON.stringify(b)} inside, 40 x 40 at least`);
        const c = seen.canvas;
        check(b.r <= c.l || b.l >= c.r || b.b <= c.t || b.t >= c.b,
              `${name}: button ${ExpectedSets.menu[i]} off the canvas`);
    }
    check(seen.turn === (seen.height > seen.width), `${name}: the hint to turn the device`);
    await page.screenshot({ path: path.join(outDir, `layout-${name.replace(/\W+/g, '-')}.png`) });
    await context.close();
}

// Loads the page, lets the service worker take its files, then reloads with the server gone.
async function offlineCheck(browser, menuPng) {
    const { server, url } = await serve(pageDir);
    const context = await browser.newContext(Viewports['tablet landscape 1024x768']);
    try {
        const page = await context.newPage();
        await page.goto(url + 'index.html');
        await expectShot(page, 'online', () => menuPng, 'menu', 0);
        const controlled = await page.waitForFunction(
            () => navigator.serviceWorker.controller !== null, null, { timeout: 15000 })
            .then(() => true, () => false);
        check(controlled, 'the service worker took the page');
        server.kill();
        await context.setOffline(true);
        const reloaded = await page.reload().then(() => true, e => {
            check(false, `the page reloads without network: ${e.message.split('\n')[0]}`);
            return false;
        });
        if (reloaded) {
            await expectShot(page, 'offline reload', () => menuPng, 'menu', 0);
        }
    } finally {
        server.kill();
        await context.close();
    }
}

// The single file from a folder shows the menu and takes a key; the served page from a folder
// says how to open it instead.
async function fileChecks(browser) {
    // "1" rather than a key-trap's screen, which would keep the menu's prompt in whatever phase
    // the tap met.
    const pngOf = shotsFor('wait 40\nshot menu\nkey 1\nwait 20\nshot rc-dialog\n',
                           path.join(outDir, 'single-file'));
    const context = await browser.newContext(Viewports['phone landscape 800x360']);
    try {
        const single = await context.newPage();
        watchErrors(single, 'single file');
        await single.goto(pathToFileURL(path.resolve(pageDir, 'bodelab-single.html')).href);
        // The key from the full set behind "⌨".
        if (await expectShot(single, 'single file', pngOf, 'menu', 0)) {
            await single.locator('#keybar button.all-keys').tap();
            const all = await single.locator('#allkeys button').count();
            await single.screenshot({ path: path.join(outDir, 'single-file-all-keys.png') });
            check(await single.locator('#allkeys').isVisible() && all >= 60,
                  `"⌨" opens every key (${all} buttons)`);
            // "⇧" turns the letters into capitals and back.
            await single.locator('#allkeys button.shift').tap();
            const capitals = await single.locator('#allkeys button[data-key="J"]').count();
            await single.locator('#allkeys button.shift').tap();
            const small = await single.locator('#allkeys button[data-key="j"]').count();
            check(capitals === 1 && small === 1, '"⇧" gives capital letters and takes them back');
            await single.locator('#allkeys button[data-key="1"]').tap();
            await single.locator('#allkeys button.close').tap();
            check(!await single.locator('#allkeys').isVisible(), 'the full set closes again');
            await expectShot(single, 'single file', pngOf, 'rc-dialog', 1);
        }
        const served = await context.newPage();
        await served.goto(pathToFileURL(path.resolve(pageDir, 'index.html')).href);
        const notice = await served.waitForSelector('#fromfile:not([hidden])', { timeout: 5000 })
            .then(() => true, () => false);
        const said = await served.locator('#fromfile').innerText().catch(() => '');
        check(notice && said.includes('bodelab-single.html') && said.includes('http.server'),
              `the served page from a folder says how to open it: "${said}"`);
    } finally {
        await context.close();
    }
}

// Width and height of a PNG, from its header.
function pngSize(file) {
    const bytes = fs.readFileSync(file);
    return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// The manifest a tablet installs the page from, its icons as drawn, and a cache that another
// build names anew (so the tablet takes the new files) while the same build keeps its name.
function manifestAndCacheChecks() {
    const manifest = JSON.parse(fs.readFileSync(path.join(pageDir, 'manifest.webmanifest'), 'utf8'));
    check(manifest.name.startsWith('bodelab') && manifest.short_name === 'bodelab' &&
          manifest.display === 'standalone' && manifest.orientation === 'landscape',
          `manifest: ${JSON.stringify(manifest)}`);
    for (const icon of manifest.icons) {
        const [w, h] = pngSize(path.join(pageDir, icon.src));
        check(icon.sizes === `${w}x${h}`, `icon ${icon.src} is ${w}x${h}, says ${icon.sizes}`);
    }
    check(pngSize(path.join(pageDir, 'icons/bodelab-32.png')).join('x') === '32x32', 'favicon 32x32');
    const cacheOf = dir => fs.readFileSync(path.join(dir, 'sw.js'), 'utf8')
        .match(/const Cache = '([^']+)'/)[1];
    const copy = path.join(outDir, 'another-build');
    fs.cpSync(pageDir, copy, { recursive: true,
                               filter: f => !/CMakeFiles|font-baker|\/lib$|generated/.test(f) });
    const source = relative => fileURLToPath(new URL(`../../${relative}`, import.meta.url));
    const finish = () => spawnSync(process.execPath, [source('tools/finish_page.mjs'), copy,
                                                      source('app/web/sw.js')],
                                   { encoding: 'utf8' });
    check(finish().status === 0 && cacheOf(copy) === cacheOf(pageDir),
          `the same build names the same cache (${cacheOf(copy)}, ${cacheOf(pageDir)})`);
    fs.appendFileSync(path.join(copy, 'bodelab.js'), '\n// another build\n');
    check(finish().status === 0 && cacheOf(copy) !== cacheOf(pageDir),
          `another build names another cache (${cacheOf(copy)})`);
    const single = fs.readFileSync(path.join(copy, 'bodelab-single.html'), 'utf8');
    check(single.includes('// another build') && !/src="[^"]+\.js"/.test(single) &&
          !/href="(?!data:)[^"]+"/.test(single), 'the single file refers to no other file');
}

fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });
const { steps, expanded } = readScript(fs.readFileSync(scriptPath, 'utf8'));
const pngOf = shotsFor(expanded, path.join(outDir, 'path'));
const { server, url } = await serve(pageDir);
for (const signal of ['SIGINT', 'SIGTERM']) {
    process.on(signal, () => {
        server.kill();
        process.exit(1);
    });
}
const browser = await launchChromium();
try {
    for (const name of TouchRuns) {
        await touchRun(browser, url, name, steps, pngOf);
    }
    for (const name of Object.keys(Viewports)) {
        await layoutCheck(browser, url, name, pngOf('menu'));
    }
    manifestAndCacheChecks();
    await offlineCheck(browser, pngOf('menu'));
    await fileChecks(browser);
} catch (e) {
    check(false, `the test stopped: ${e.stack ?? e}`);
} finally {
    await browser.close();
    server.kill();
}
console.log(`${checks - failures.length} passed, ${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
