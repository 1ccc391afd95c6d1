// Runs the web page in Debian's Chromium, presses the keys of a bodelab-shot script and compares
// the canvas with the PNGs bodelab-shot writes for the same keys, pixel for pixel. Also checks
// that F5 and F11 stay in the page, that every key reaches the program within 100 ms, that typed
// characters show within 100 ms (the script types where the program reads a line), that the tones
// are those bodelab-shot logged, that the console stays free of errors, and that the page offers
// a new start once the program has ended. BODELAB_SHOW_TIMES=1 prints how fast typed keys showed.
// BODELAB_MEASURE=1: the page's measuring switch is on from an earlier visit (local storage), the
// render tool runs with --measure, and each file the page offers is the one the tool wrote.
//
// node browser-test.mjs PAGE_DIR BODELAB_SHOT SCRIPT OUT_DIR
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

import { canvasDiff, findOnPath, serve } from './harness.mjs';

const [pageDir, shotTool, scriptPath, outDir] = process.argv.slice(2);
if (!outDir) {
    console.error('usage: node browser-test.mjs PAGE_DIR BODELAB_SHOT SCRIPT OUT_DIR');
    process.exit(2);
}

const TicksPerSecond = 18.2065;
const AnswerLimitMs = 100;
const ShotTimeoutMs = 15000;

class ShotMismatch extends Error {}

const failures = [];
let checks = 0;
function check(ok, what) {
    checks++;
    if (!ok) {
        failures.push(what);
        console.error(`FAIL: ${what}`);
    }
}

// The script as bodelab-shot reads it: its keys with the script time they are pressed at, and
// its shots. Before each key the test takes a shot of its own ("before-N"): the browser presses
// the key only once its canvas shows that, so that the key meets the program where it met it in
// bodelab-shot (the same phase of a blinking prompt, say).
function readScript(text) {
    const steps = [];
    const lines = [];
    let ticks = 0;
    const press = (key, line) => {
        const name = `before-${steps.filter(s => s.press).length + 1}`;
        lines.push(`shot ${name}`, line);
        steps.push({ press: key, ticks, before: name });
        ticks += 10;
    };
    for (const raw of text.split('\n')) {
        const line = raw.replace(/\r$/, '');
        const trimmed = line.trim();
        if (trimmed === '' || trimmed.startsWith('#')) {
            continue;
        }
        const [command] = trimmed.split(/\s+/, 1);
        const rest = trimmed.slice(command.length).trimStart();
        if (command === 'key') {
            press(rest, line);
        } else if (command === 'type') {
            for (const c of line.slice(line.indexOf('type') + 5)) {
                press({ typed: c }, `type ${c}`);
            }
        } else if (command === 'wait') {
            ticks += Number(rest);
            lines.push(line);
        } else if (command === 'shot') {
            steps.push({ shot: rest, ticks });
            lines.push(line);
        } else {
            throw new Error(`unknown script line: ${line}`);
        }
    }
    return { steps, withShotsBeforeKeys: lines.join('\n') + '\n' };
}

// Script key names as Playwright names them.
function playwrightKey(step) {
    if (typeof step === 'object') {
        return step.typed === ' ' ? 'Space' : step.typed;
    }
    const named = { Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight' };
    return named[step] ?? step;
}

const { steps: script, withShotsBeforeKeys } = readScript(fs.readFileSync(scriptPath, 'utf8'));
fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });
const shotDir = path.join(outDir, 'bodelab-shot');
const expandedScript = path.join(outDir, 'script-with-shots-before-keys.shot');
fs.writeFileSync(expandedScript, withShotsBeforeKeys);
const measuring = process.env.BODELAB_MEASURE === '1';
const made = spawnSync(shotTool, [...(measuring ? ['--measure'] : []), expandedScript, shotDir],
                       { encoding: 'utf8' });
if (made.status !== 0) {
    console.error(`bodelab-shot failed (${made.status}): ${made.stderr}`);
    process.exit(1);
}

const chromiumPath = findOnPath('chromium');
if (!chromiumPath) {
    console.error('no chromium on PATH (Debian package chromium)');
    process.exit(1);
}
const { server, url } = await serve(pageDir);
for (const signal of ['SIGINT', 'SIGTERM']) {
    process.on(signal, () => {
        server.kill();
        process.exit(1);
    });
}
const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
// Chromium's sandbox cannot run as root; Playwright passes --no-sandbox when it is off.
const browser = await chromium.launch({ executablePath: chromiumPath, chromiumSandbox: !asRoot });

try {
    const context = await browser.newContext({ viewport: { width: 1400, height: 1100 },
                                               acceptDownloads: true });
    const page = await context.newPage();
    if (measuring) {
        await page.addInitScript(() => localStorage.setItem('bodelab.measure', 'yes'));
    }
    const downloads = [];
    page.on('download', download => downloads.push(download));
    page.on('console', message => {
        if (message.type() === 'error') {
            check(false, `console error: ${message.text()}`);
        }
    });
    page.on('pageerror', error => check(false, `page error: ${error.message}`));
    let loads = 0;
    page.on('load', () => loads++);
    // Seen last, in the bubbling phase: whether the page kept the key from the browser.
    await page.addInitScript(() => {
        window.keyLog = [];
        window.addEventListener('keydown', e => {
            window.keyLog.push({ key: e.key, at: performance.now(), prevented: e.defaultPrevented });
        });
        window.toneLog = [];
        const create = AudioContext.prototype.createOscillator;
        AudioContext.prototype.createOscillator = function () {
            const tone = create.call(this);
            const record = { hz: 0, start: null, stop: null };
            window.toneLog.push(record);
            const start = tone.start;
            const stop = tone.stop;
            tone.start = function (when) {
                record.hz = tone.frequency.value;
                record.start = when;
                return start.call(this, when);
            };
            tone.stop = function (when) {
                if (record.stop === null) {
                    record.stop = when;
                }
                return stop.call(this, when);
            };
            return tone;
        };
        window.frameTimes = [];
        const put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function (...args) {
            window.frameTimes.push(performance.now());
            return put.apply(this, args);
        };
    });

    await page.goto(url + 'index.html');
    await page.waitForFunction(() => window.bodelab !== undefined);
    check(await page.locator('#measure').isChecked() === measuring,
          `the measuring switch is ${measuring ? 'on' : 'off'} as remembered`);
    await page.evaluate(() => { window.stillTheSamePage = true; });

    const compareWith = name => canvasDiff(page, path.join(shotDir, `${name}.png`));

    // The program waits (it gave the browser its turn) and has taken every key pressed so far.
    const settled = async keys => {
        await page.waitForFunction(n => window.bodelab.sleeping && window.bodelab.keysTaken >= n,
                                   keys, { polling: 10, timeout: ShotTimeoutMs });
    };

    // The canvas shows the shot at some moment the program waits: a blinking prompt matches in
    // one of its phases.
    const expectShot = async (name, keys) => {
        const deadline = Date.now() + ShotTimeoutMs;
        let last = null;
        while (Date.now() < deadline) {
            await settled(keys);
            last = await compareWith(name);
            if (last.differing === 0) {
                check(true, `shot ${name}`);
                return last;
            }
            const frames = await page.evaluate(() => window.bodelab.frames);
            await page.waitForFunction(f => window.bodelab.frames > f, frames,
                                       { polling: 10, timeout: ShotTimeoutMs }).catch(() => {});
        }
        const actual = await page.evaluate(() => document.getElementById('page').toDataURL());
        fs.writeFileSync(path.join(outDir, `${name}-actual.png`),
                         Buffer.from(actual.split(',')[1], 'base64'));
        check(false, `shot ${name}: ${last.differing} pixels differ, first ` +
                     JSON.stringify(last.first) + ` (canvas saved as ${name}-actual.png)`);
        // The keys after it would meet another program state: nothing more to compare.
        throw new ShotMismatch();
    };

    let keys = 0;
    let menuShownAt = null;
    let lastPress = null; // the step and real time of the last key pressed
    for (const step of script) {
        if (step.shot) {
            const seen = await expectShot(step.shot, keys);
            // How the page looks there, in the browser's own rendering, for a look by eye.
            await page.screenshot({ path: path.join(outDir, `${step.shot}-page.png`) });
            if (step.shot === 'menu' && menuShownAt === null && seen.differing === 0) {
                menuShownAt = seen.at;
            }
            continue;
        }
        // At least as long after the key before as in the script, then once the page shows what
        // bodelab-shot showed right before this key.
        if (lastPress !== null) {
            const due = lastPress.at + (step.ticks - lastPress.ticks) / TicksPerSecond * 1000;
            const now = await page.evaluate(() => performance.now());
            if (due > now) {
                await page.waitForTimeout(due - now);
            }
        }
        await expectShot(step.before, keys);
        const key = playwrightKey(step.press);
        await page.keyboard.press(key);
        keys++;
        const pressed = await page.evaluate(() => window.keyLog[window.keyLog.length - 1]);
        lastPress = { ticks: step.ticks, at: pressed.at };
        await page.waitForFunction(n => window.bodelab.keysTaken >= n, keys, { polling: 5 });
        const taken = await page.evaluate(() => window.bodelab.lastTakenAt);
        check(taken - pressed.at <= AnswerLimitMs,
              `key ${key} taken ${Math.round(taken - pressed.at)} ms after it was pressed`);
        if (['F5', 'F11', 'Tab', 'PageUp', 'PageDown', 'Home', 'End'].includes(key)) {
            check(pressed.prevented, `${key} left to the browser`);
        }
        if (typeof step.press === 'object') {
            // A typed character is echoed: the next frame after the program took it.
            await page.waitForFunction(t => window.frameTimes.some(f => f >= t), taken,
                                       { polling: 5 });
            const shown = await page.evaluate(t => window.frameTimes.find(f => f >= t), taken);
            if (process.env.BODELAB_SHOW_TIMES) {
                console.log(`typed ${key}: taken ${(taken - pressed.at).toFixed(1)} ms, shown ` +
                            `${(shown - pressed.at).toFixed(1)} ms after the press`);
            }
            check(shown - pressed.at <= AnswerLimitMs,
                  `typed ${key} shown ${Math.round(shown - pressed.at)} ms after it was pressed`);
        }
    }

    // The script ends the program ("0", "j"): the page says so and starts again on request.
    await page.waitForFunction(() => window.bodelab.ended, null, { timeout: ShotTimeoutMs });
    await page.screenshot({ path: path.join(outDir, 'ended-page.png') });
    const notice = await page.locator('#ended').innerText();
    check(notice.includes('Programm beendet'), `end notice reads "${notice}"`);
    // Enter on the focused button is a click on it.
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !window.bodelab.ended);
    await expectShot('menu', keys);

    // Every tone bodelab-shot logged, at its frequency and length, each burst without gaps.
    const tones = await page.evaluate(() => window.toneLog);
    const logged = fs.readFileSync(path.join(shotDir, 'tones.txt'), 'utf8').trim().split('\n')
        .map(line => line.split(' ').map(Number));
    check(tones.length === logged.length,
          `${tones.length} tones sounded, bodelab-shot logged ${logged.length}`);
    for (let i = 0; i < Math.min(tones.length, logged.length); i++) {
        const [tick, hz, ticks] = logged[i];
        const t = tones[i];
        const seconds = ticks / TicksPerSecond;
        check(t.hz === hz && Math.abs(t.stop - t.start - seconds) < 0.001,
              `tone ${i + 1}: ${t.hz} Hz for ${t.stop - t.start} s, logged ${hz} Hz for ${seconds} s`);
        if (i > 0 && logged[i - 1][0] === tick) {
            check(t.start === tones[i - 1].stop,
                  `tone ${i + 1} starts at ${t.start}, the one before ends at ${tones[i - 1].stop}`);
        }
    }

    // The measuring mode's files: offered by the page as the render tool wrote them.
    const written = fs.readdirSync(shotDir).filter(name => name.endsWith('.csv')).sort();
    check(downloads.length === written.length,
          `${downloads.length} files offered, bodelab-shot wrote ${written.length}`);
    for (let i = 0; i < Math.min(downloads.length, written.length); i++) {
        const offered = fs.readFileSync(await downloads[i].path(), 'utf8');
        check(offered === fs.readFileSync(path.join(shotDir, written[i]), 'utf8'),
              `download ${downloads[i].suggestedFilename()} holds what ${written[i]} holds`);
    }

    // Ended in full screen: the page leaves it to show the notice, and Enter restarts wherever
    // the focus went (Tab first).
    await page.keyboard.press('Alt+Enter');
    await page.waitForFunction(() => document.fullscreenElement !== null, null,
                               { timeout: ShotTimeoutMs }).catch(() => {});
    check(await page.evaluate(() => document.fullscreenElement !== null), 'Alt+Enter: full screen');
    for (const key of ['0', 'j']) {
        await page.waitForTimeout(500);
        await page.keyboard.press(key);
        keys++;
    }
    await page.waitForFunction(() => window.bodelab.ended, null, { timeout: ShotTimeoutMs });
    await page.waitForFunction(() => document.fullscreenElement === null, null,
                               { timeout: ShotTimeoutMs }).catch(() => {});
    check(await page.evaluate(() => document.fullscreenElement === null),
          'the ended program left full screen');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !window.bodelab.ended, null, { timeout: ShotTimeoutMs })
        .catch(() => {});
    check(await page.evaluate(() => !window.bodelab.ended), 'Tab, Enter restarted the program');
    await expectShot('menu', keys);

    check(await page.evaluate(() => window.stillTheSamePage === true), 'the page was reloaded');
    check(loads === 1, `the page loaded ${loads} times`);

    const wasm = fs.statSync(path.join(pageDir, 'bodelab.wasm')).size;
    console.log(`bodelab.wasm: ${Math.round(wasm / 1024)} KiB; first menu ` +
                `${menuShownAt === null ? 'not seen' : Math.round(menuShownAt) + ' ms'} after ` +
                'the page began to load');
} catch (e) {
    if (!(e instanceof ShotMismatch)) {
        check(false, `the test stopped: ${e.stack ?? e}`);
    }
} finally {
    await browser.close();
    server.kill();
}

console.log(`${checks - failures.length} passed, ${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
