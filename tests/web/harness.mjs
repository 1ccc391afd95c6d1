// What the page tests share: a static server for the built page, Debian's Chromium, and the
// comparison of the page's canvas with a PNG bodelab-shot wrote.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

export function findOnPath(name) {
    for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
        const candidate = path.join(dir, name);
        if (dir && fs.existsSync(candidate)) {
            return candidate;
        }
    }
    return null;
}

// python3 -m http.server on a free port of 127.0.0.1; resolves to the server and its address.
export function serve(dir) {
    return new Promise((resolve, reject) => {
        const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                                         '--directory', dir],
                             // Its request log goes nowhere: a pipe nobody reads would fill and stall it.
                             { stdio: ['ignore', 'pipe', 'ignore'] });
        let said = '';
        server.stdout.on('data', data => {
            said += data;
            const m = said.match(/port (\d+)/);
            if (m) {
                resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
            }
        });
        server.on('exit', code => reject(new Error(`http.server ended (${code})`)));
        setTimeout(() => reject(new Error('http.server did not start')), 10000);
    });
}

export async function launchChromium() {
    const chromiumPath = findOnPath('chromium');
    if (!chromiumPath) {
        throw new Error('no chromium on PATH (Debian package chromium)');
    }
    // Chromium's sandbox cannot run as root; Playwright passes --no-sandbox when it is off.
    const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
    return chromium.launch({ executablePath: chromiumPath, chromiumSandbox: !asRoot });
}

// How many pixels of the canvas differ from the PNG, the first of them with both colours, when
// it was looked at and the canvas's size.
export async function canvasDiff(page, pngPath) {
    const png = fs.readFileSync(pngPath).toString('base64');
    return page.evaluate(async base64 => {
        const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                               { colorSpaceConversion: 'none',
                                                 premultiplyAlpha: 'none' });
        const decoded = new OffscreenCanvas(640, 480).getContext('2d');
        decoded.drawImage(bitmap, 0, 0);
        const want = decoded.getImageData(0, 0, 640, 480).data;
        const canvas = document.getElementById('page');
        const have = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
        let differing = 0;
        let first = null;
        for (let i = 0; i < want.length; i += 4) {
            if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) {
                if (first === null) {
                    const p = i / 4;
                    first = { x: p % 640, y: Math.floor(p / 640),
                              want: [want[i], want[i + 1], want[i + 2]],
                              have: [have[i], have[i + 1], have[i + 2]] };
                }
                differing++;
            }
        }
        return { differing, first, at: performance.now(), width: canvas.width,
                 height: canvas.height };
    }, png);
}

// Waits until the program waits with every key taken and its canvas equals the PNG (a blinking
// prompt matches in one of its phases); false when it never does.
export async function showsShot(page, pngPath, keys, timeoutMs = 15000) {
    const deadline = Date.now() + timeoutMs;
    while (Date.now() < deadline) {
        const left = Math.max(1, deadline - Date.now());
        const settled = await page.waitForFunction(
            n => window.bodelab && window.bodelab.sleeping && window.bodelab.keysTaken >= n, keys,
            { polling: 10, timeout: left }).then(() => true, () => false);
        if (!settled) {
            return false;
        }
        if ((await canvasDiff(page, pngPath)).differing === 0) {
            return true;
        }
        const frames = await page.evaluate(() => window.bodelab.frames);
        await page.waitForFunction(f => window.bodelab.frames > f, frames,
                                   { polling: 10, timeout: Math.max(1, deadline - Date.now()) })
            .catch(() => {});
    }
    return false;
}
