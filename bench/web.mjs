// The web page's costs in Debian's Chromium, beside a static canvas page measured in the same run:
// key -> frame (a digit and a Backspace in the RC dialog's value entry: from the key event's own
// time stamp to the canvas put that shows it), idle at the menu (CPU share of one core and
// wake-ups a second of the page's renderer and of the GPU process, beside the static page and the
// static page changing a glyph as often as the menu's prompt blinks), and navigation -> first
// menu frame.
//
// node bench/web.mjs [--keys N] [--seconds S] [--loads N] PAGE_DIR [PAGE_DIR ...]
//
// Each PAGE_DIR is a built page (index.html, bodelab.js, bodelab.wasm); give two to set builds
// side by side. Run through bench/web.sh, which installs what it needs.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { findOnPath, serve } from '../tests/web/harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
// playwright-core as the browser test installs it.
const require = createRequire(path.join(here, '..', 'tests', 'web', 'package.json'));
const { chromium } = require('playwright-core');

const args = process.argv.slice(2);
const options = { keys: 41, seconds: 20, loads: 15 };
const pageDirs = [];
for (let i = 0; i < args.length; i++) {
    const m = args[i].match(/^--(keys|seconds|loads)$/);
    if (m) {
        options[m[1]] = Number(args[++i]);
    } else {
        pageDirs.push(path.resolve(args[i]));
    }
}
if (pageDirs.length === 0) {
    console.error('usage: node bench/web.mjs [--keys N] [--seconds S] [--loads N] PAGE_DIR ...');
    process.exit(2);
}

// The anchor: a canvas filled by an inline script, answering each key with a character-sized put.
const staticPage = `<!doctype html>
<html><head><meta charset="utf-8"><title>static</title>
<style>html, body { margin: 0; background: #000; }</style></head>
<body><canvas id="page" width="640" height="480"></canvas>
<script>
  const context = document.getElementById('page').getContext('2d', {alpha: false});
  const frame = new ImageData(640, 480);
  for (let i = 0; i < frame.data.length; i += 4) {
      frame.data[i] = frame.data[i + 1] = frame.data[i + 2] = (i >> 4) & 255;
      frame.data[i + 3] = 255;
  }
  context.putImageData(frame, 0, 0);
  const glyph = new ImageData(8, 16);
  let column = 0;
  // ?blink: a glyph changes every 0.22 s, as the menu's prompt does.
  if (location.search === '?blink') {
      const blink = () => {
          glyph.data.fill(column++ % 2 ? 255 : 96);
          context.putImageData(glyph, 264, 80);
          setTimeout(blink, 220);
      };
      blink();
  }
  window.addEventListener('keydown', e => {
      e.preventDefault();
      glyph.data.fill(column % 2 ? 255 : 96);
      context.putImageData(glyph, 8 * (column++ % 80), 100);
  });
</script></body></html>
`;

const median = values => {
    const v = [...values].sort((a, b) => a - b);
    const n = v.length;
    return n === 0 ? NaN : n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
};
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Every process below `root` (the browser is a child of this one), by /proc's parent links, with
// its Chromium process type.
function processesBelow(root) {
    const parents = new Map();
    for (const name of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(name)) {
            continue;
        }
        try {
            const stat = fs.readFileSync(`/proc/${name}/stat`, 'utf8');
            parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
        } catch {
            // ended meanwhile
        }
    }
    const below = [];
    for (const pid of parents.keys()) {
        for (let p = parents.get(pid); p !== undefined && p > 1; p = parents.get(p)) {
            if (p === root) {
                let type = '';
                try {
                    const line = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
                    const m = line.match(/--type=([\w-]+)/);
                    type = m ? m[1] : '';
                } catch {
                    // ended meanwhile
                }
                below.push({ pid, type });
                break;
            }
        }
    }
    return below;
}

// CPU time (ns, from schedstat) and voluntary context switches over all threads of `pid`.
function usage(pid) {
    let cpu = 0;
    let wakeups = 0;
    for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
        try {
            const schedstat = fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8');
            cpu += Number(schedstat.split(' ')[0]);
            const m = fs.readFileSync(`/proc/${pid}/task/${task}/status`, 'utf8')
                .match(/^voluntary_ctxt_switches:\s+(\d+)/m);
            wakeups += m ? Number(m[1]) : 0;
        } catch {
            // a thread that ended meanwhile
        }
    }
    return { cpu, wakeups };
}

// Records, in every page: each canvas put's time, each keydown's time stamp and handler time,
// and when the program first waited (the first menu frame is the put before that).
function instrument() {
    window.bench = { puts: [], keys: [], firstWait: null };
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...a) {
        const r = put.apply(this, a);
        window.bench.puts.push(performance.now());
        return r;
    };
    window.addEventListener('keydown', e => {
        window.bench.keys.push({ stamp: e.timeStamp, at: performance.now() });
    }, { capture: true });
    let shown;
    Object.defineProperty(window, 'bodelab', {
        configurable: true,
        get: () => shown,
        set: value => {
            shown = new Proxy(value, {
                set(target, key, v) {
                    if (key === 'sleeping' && v && window.bench.firstWait === null) {
                        window.bench.firstWait = performance.now();
                        window.bench.firstFrame = window.bench.puts[window.bench.puts.length - 1];
                    }
                    target[key] = v;
                    return true;
                },
            });
        },
    });
}

// The page waits for a key (or, without a program, has drawn).
async function ready(page) {
    await page.waitForFunction(() => window.bodelab === undefined ? window.bench.puts.length > 0
                                                                  : window.bodelab.sleeping,
                               null, { polling: 10, timeout: 20000 });
}

async function firstFrames(context, url) {
    const times = [];
    for (let i = 0; i <= options.loads; i++) {
        const page = await context.newPage();
        await page.goto(url);
        await ready(page);
        await sleep(200);
        const t = await page.evaluate(() => window.bench.firstFrame ?? window.bench.puts[0]);
        if (i > 0) { // the first load fills the cache
            times.push(t);
        }
        await page.close();
    }
    return median(times);
}

async function keyToFrame(context, url, isProgram) {
    const page = await context.newPage();
    await page.goto(url);
    await ready(page);
    if (isProgram) {
        // The RC low-pass dialog, then R's value entry.
        for (const key of ['1', 'f']) {
            await sleep(600);
            await page.keyboard.press(key);
        }
        await sleep(600);
        await ready(page);
    }
    const measured = { digit: [], backspace: [], input: [] };
    for (let i = 0; i < options.keys; i++) {
        for (const [key, list] of [[String((i % 9) + 1), measured.digit],
                                   ['Backspace', measured.backspace]]) {
            // Somewhere between the program's polls, as a user would.
            await sleep(25 + Math.random() * 40);
            const before = await page.evaluate(() => window.bench.keys.length);
            await page.keyboard.press(key);
            const shown = await page.waitForFunction(n => {
                const k = window.bench.keys[n];
                const p = k && window.bench.puts.find(t => t >= k.at);
                return p === undefined ? false : { put: p, stamp: k.stamp, at: k.at };
            }, before, { polling: 5, timeout: 5000 }).then(h => h.jsonValue());
            list.push(shown.put - shown.stamp);
            measured.input.push(shown.at - shown.stamp);
        }
    }
    await page.close();
    return { digit: median(measured.digit), backspace: median(measured.backspace),
             input: median(measured.input) };
}

async function idle(context, url) {
    const page = await context.newPage();
    await page.goto(url);
    await ready(page);
    await sleep(3000);
    const watched = processesBelow(process.pid)
        .filter(p => p.type === 'renderer' || p.type === 'gpu-process');
    const before = watched.map(p => usage(p.pid));
    const t0 = process.hrtime.bigint();
    await sleep(options.seconds * 1000);
    const seconds = Number(process.hrtime.bigint() - t0) / 1e9;
    const spent = watched.map((p, i) => {
        const now = usage(p.pid);
        return { type: p.type, cpu: now.cpu - before[i].cpu,
                 wakeups: now.wakeups - before[i].wakeups };
    });
    // The page's renderer is the one that worked (a spare one waits beside it).
    const most = type => spent.filter(p => p.type === type)
        .reduce((a, b) => (b.cpu > a.cpu ? b : a), { cpu: 0, wakeups: 0 });
    const sums = { renderer: most('renderer'), 'gpu-process': most('gpu-process') };
    await page.close();
    const share = s => ({ cpu: 100 * s.cpu / 1e9 / seconds, wakeups: s.wakeups / seconds });
    return { renderer: share(sums.renderer), gpu: share(sums['gpu-process']) };
}

const chromiumPath = findOnPath('chromium');
if (!chromiumPath) {
    console.error('no chromium on PATH (Debian package chromium)');
    process.exit(1);
}
const staticDir = fs.mkdtempSync(path.join(os.tmpdir(), 'bodelab-static-'));
fs.writeFileSync(path.join(staticDir, 'index.html'), staticPage);
const candidates = [{ name: 'static canvas page', dir: staticDir, isProgram: false },
                    ...pageDirs.map(dir => ({ name: path.relative(process.cwd(), dir) || dir,
                                              dir, isProgram: true }))];
const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
const results = [];
for (const c of candidates) {
    const { server, url } = await serve(c.dir);
    // A browser for each page, so that no other page's renderer or cache is measured with it.
    const browser = await chromium.launch({ executablePath: chromiumPath,
                                            chromiumSandbox: !asRoot });
    try {
        const context = await browser.newContext({ viewport: { width: 1400, height: 1100 } });
        await context.addInitScript(instrument);
        const sizes = c.isProgram
            ? ['bodelab.wasm', 'bodelab.js'].map(f => fs.statSync(path.join(c.dir, f)).size)
            : null;
        // Idle first, while the browser has no closed pages to clean up after.
        const quiet = await idle(context, url + 'index.html');
        // What the browser costs for a page that changes as often as the menu's blink.
        const blinking = c.isProgram ? null : await idle(context, url + 'index.html?blink');
        const keys = await keyToFrame(context, url + 'index.html', c.isProgram);
        const first = await firstFrames(context, url + 'index.html');
        results.push({ name: c.name, first, keys, quiet, sizes });
        if (blinking) {
            results.push({ name: 'static page blinking as the menu', first: NaN,
                           keys: { digit: NaN, backspace: NaN, input: NaN }, quiet: blinking,
                           sizes: null });
        }
    } finally {
        await browser.close();
        server.kill();
    }
}
fs.rmSync(staticDir, { recursive: true, force: true });

const f = (v, d = 2) => (Number.isFinite(v) ? v.toFixed(d) : '-');
const row = cells => console.log(cells.map((c, i) => (i === 0 ? c.padEnd(34) : c.padStart(12)))
    .join(' '));
console.log(`key -> frame: median of ${options.keys} digits and as many Backspaces in the value ` +
            `entry; idle: ${options.seconds} s at the menu; first frame: median of ` +
            `${options.loads} loads`);
row(['page', 'digit ms', 'Backspace ms', 'input ms', 'first ms', 'rend. CPU %', 'rend. wk/s',
     'GPU CPU %', 'GPU wk/s', 'wasm+js B']);
for (const r of results) {
    row([r.name, f(r.keys.digit), f(r.keys.backspace), f(r.keys.input), f(r.first, 1),
         f(r.quiet.renderer.cpu), f(r.quiet.renderer.wakeups, 1), f(r.quiet.gpu.cpu),
         f(r.quiet.gpu.wakeups, 1), r.sizes ? `${r.sizes[0]}+${r.sizes[1]}` : '']);
}
const anchor = results[0].first;
for (const r of results.slice(1).filter(r => Number.isFinite(r.first))) {
    console.log(`${r.name}: first frame ${f(r.first / anchor)} x the static page's`);
}
