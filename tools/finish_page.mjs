// Finishes the built page in BUILD_DIR: writes the service worker (its cache named after a digest
// of the page's files) and bodelab-single.html, the page in one file that runs from a folder or
// a USB stick: the program (base64), the scripts, the style and the icon inside.
// node finish_page.mjs BUILD_DIR SW_TEMPLATE
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [buildDir, swTemplate] = process.argv.slice(2);
if (!swTemplate) {
    console.error('usage: node finish_page.mjs BUILD_DIR SW_TEMPLATE');
    process.exit(2);
}
const read = name => fs.readFileSync(path.join(buildDir, name));
const text = name => read(name).toString('utf8');

const icons = ['icons/bodelab-32.png', 'icons/bodelab-192.png', 'icons/bodelab-256.png']
    .filter(name => fs.existsSync(path.join(buildDir, name)));
const files = ['index.html', 'layout.js', 'keybar.js', 'keybar.css', 'offline.js', 'bodelab.js',
               'bodelab.wasm', 'manifest.webmanifest', ...icons];
const digest = crypto.createHash('sha256');
for (const name of files) {
    digest.update(name).update(read(name));
}
const version = digest.digest('hex').slice(0, 16);
const cached = ['./', ...files];
fs.writeFileSync(path.join(buildDir, 'sw.js'),
                 fs.readFileSync(swTemplate, 'utf8').replaceAll('@VERSION@', version)
                     .replace('@FILES@', JSON.stringify(cached)));

// A script inlined in HTML must not close its own element early.
const inlineScript = source => `<script>\n${source.replace(/<\/script/gi, '<\\/script')}\n</script>`;
const replaceOnce = (html, what, by) => {
    if (!html.includes(what)) {
        throw new Error(`index.html lacks ${what}`);
    }
    return html.replace(what, () => by);
};
let html = text('index.html');
html = replaceOnce(html, '<link rel="stylesheet" href="keybar.css">',
                   `<style>\n${text('keybar.css')}</style>`);
html = replaceOnce(html, '<link rel="manifest" href="manifest.webmanifest">\n', '');
// Nothing is fetched beside the file: a file page may not read the others anyway.
html = html.replace(/^.*<link rel="preload"[^>]*>\n/gm, '');
if (icons.length > 0) {
    const uri = `data:image/png;base64,${read('icons/bodelab-32.png').toString('base64')}`;
    html = replaceOnce(html, 'href="icons/bodelab-32.png"', `href="${uri}"`);
    const large = `data:image/png;base64,${read(icons[icons.length - 1]).toString('base64')}`;
    html = replaceOnce(html, 'href="icons/bodelab-192.png"', `href="${large}"`);
}
html = replaceOnce(html, 'var Module = {', 'window.bodelabSingleFile = true;\n  var Module = {');
for (const script of ['layout.js', 'keybar.js', 'offline.js']) {
    html = replaceOnce(html, `<script src="${script}"></script>`, inlineScript(text(script)));
}
const program = read('bodelab.wasm').toString('base64');
html = replaceOnce(html, '<script src="bodelab.js"></script>',
                   inlineScript(`Module.wasmBinary = Uint8Array.from(atob("${program}"), ` +
                                'c => c.charCodeAt(0));') + '\n' +
                   inlineScript(text('bodelab.js')));
fs.writeFileSync(path.join(buildDir, 'bodelab-single.html'), html);
