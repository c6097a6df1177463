// The browser test driver (scripts/web test): serves the built page on
// 127.0.0.1, opens it in one browser engine with a fresh profile, and either
// plays a script file in the page (FILE.script, with the game's options) or
// runs a test module that drives the page (FILE.mjs).
//   node driver.mjs [--engine chromium|firefox|webkit] SITE FILE [options...]
// Prints the game's lines and the closing "N passed, M failed"; the exit
// code is 1 when anything failed. What an engine cannot do is printed as a
// "NOT COVERED" line rather than passed.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { freePort, openEngine } from './engines.mjs';

const SUMMARY = /^(\d+) passed, (\d+) failed$/;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const RUN_LIMIT_MS = 300000;
const BLANK_PAGE = '/driver-blank.html';
// The game's picture, in content units.
const CONTENT = { width: 960, height: 1280 };
const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// Runs in the page before its own scripts: keeps the console lines and
// errors for an engine whose driver cannot hear them (WebKit's).
function keepConsole() {
  var box = window.fruitbearsConsole = { lines: [], errors: [] };
  var log = console.log;
  console.log = function () {
    if (box.lines.length < 20000) box.lines.push(Array.prototype.join.call(arguments, ' '));
    return log.apply(console, arguments);
  };
  window.addEventListener('error', function (event) { if (event.message) box.errors.push(String(event.message)); });
}

// FILE.br or FILE.gz beside FILE, when the request takes that encoding
// and the copy is as new as the file.
function precompressed(file, accepted) {
  const current = (copy) => fs.existsSync(copy) && fs.statSync(copy).mtimeMs >= fs.statSync(file).mtimeMs;
  const takes = (name) => accepted.split(',').some((item) => {
    const [token, ...params] = item.trim().split(';');
    const q = params.map((p) => /^\s*q=([\d.]+)/.exec(p)).find(Boolean);
    return token.trim() === name && (!q || Number(q[1]) > 0);
  });
  for (const [suffix, encoding] of [['.br', 'br'], ['.gz', 'gzip']])
    if (takes(encoding) && current(file + suffix)) return { file: file + suffix, encoding };
  return null;
}

// What every page served runs before its own scripts, whichever front serves it.
const pageScripts = [];

function inlineScript(fn, arg) {
  const call = '(' + fn.toString() + ')(' + JSON.stringify(arg === undefined ? null : arg) + ');';
  return '<script>' + call.replace(/<\//g, '<\\/') + '</script>';
}

// The page's front door: the site's files as a plain web server gives them
// (nothing outside the folder; anything else is a closed port, as where no
// service listens), or the stand-in service behind it. Either way the page
// gets the driver's scripts before its own, and a test may drop a request
// or take the whole network away.
function startFront(site, upstream) {
  const root = path.resolve(site);
  const front = { drops: new Set(), offline: false, dropped: [] };
  const inject = (html) => html.replace('<script src="page.js">',
    [inlineScript(keepConsole), ...pageScripts].join('') + '<script src="page.js">');
  const isPage = (name) => name === '/' || name === '/index.html';
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (front.offline || front.drops.has(name)) {
      front.drops.delete(name);
      front.dropped.push(name);
      request.socket.destroy();
      return;
    }
    // A plain page of the same origin, for a test that needs a page before the game's.
    if (name === BLANK_PAGE) {
      response.writeHead(200, { 'Content-Type': 'text/html' }).end('<!doctype html><title>before</title>');
      return;
    }
    if (upstream) {
      const headers = { ...request.headers };
      if (isPage(name)) delete headers['accept-encoding'];
      const forwarded = http.request({ host: '127.0.0.1', port: upstream, path: request.url, method: request.method, headers },
        (answer) => {
          if (!isPage(name) || answer.statusCode !== 200) {
            response.writeHead(answer.statusCode, answer.headers);
            answer.pipe(response);
            return;
          }
          const chunks = [];
          answer.on('data', (chunk) => chunks.push(chunk));
          answer.on('end', () => {
            const body = Buffer.from(inject(Buffer.concat(chunks).toString('utf8')));
            response.writeHead(200, { ...answer.headers, 'content-length': body.length });
            response.end(body);
          });
        });
      forwarded.on('error', () => request.socket.destroy());
      request.pipe(forwarded);
      return;
    }
    const file = path.resolve(root, '.' + (name.endsWith('/') ? name + 'index.html' : name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      request.socket.destroy();
      return;
    }
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' };
    if (isPage(name)) {
      response.writeHead(200, headers).end(inject(fs.readFileSync(file, 'utf8')));
      return;
    }
    // The copies the build compressed, as a real server sends them.
    const copy = precompressed(file, request.headers['accept-encoding'] || '');
    if (copy) headers['Content-Encoding'] = copy.encoding;
    if (copy || fs.existsSync(file + '.gz')) headers.Vary = 'Accept-Encoding';
    response.writeHead(200, headers);
    fs.createReadStream(copy ? copy.file : file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    front.server = server;
    front.origin = 'http://127.0.0.1:' + server.address().port;
    resolve(front);
  }));
}

export function gameUrl(base, args) {
  return base + '/index.html' + (args.length ? '?' + args.map((a) => 'arg=' + encodeURIComponent(a)).join('&') : '');
}

// Plays FILE in the page and waits for its summary line.
async function runScript(engine, front, file, options) {
  const page = await engine.newPage();
  const inPage = '/tests/' + path.basename(file);
  pageScripts.push(inlineScript((files) => { window.fruitbearsFiles = files; },
    { [inPage]: fs.readFileSync(file, 'utf8') }));
  try {
    const summary = new Promise((resolve, reject) => {
      page.onConsole((text) => {
        console.log(text);
        const m = SUMMARY.exec(text.trim());
        if (m) resolve({ passed: Number(m[1]), failed: Number(m[2]) });
      });
      page.onError((message) => reject(new Error('the page failed: ' + message)));
      setTimeout(() => reject(new Error('no summary line within ' + RUN_LIMIT_MS / 1000 + ' s')), RUN_LIMIT_MS);
    });
    await page.goto(gameUrl(front.origin, ['--script', inPage, ...options]));
    return await summary;
  } finally {
    await page.close();
  }
}

// The stand-in service (built by scripts/test) serving the page from its own
// origin on a free port, with an empty store, behind a front of its own;
// stop() it when done.
async function startService(site) {
  const binary = path.join(process.env.FRUITBEARS_ROOT, 'build/test/server/fruitbears-service');
  if (!fs.existsSync(binary)) throw new Error('no stand-in service at ' + binary + '; run scripts/test first');
  const port = await freePort();
  const store = fs.mkdtempSync(path.join(os.tmpdir(), 'fruitbears-service-'));
  const service = spawn(binary, ['--port', String(port), '--host', '127.0.0.1', '--db', path.join(store, 'data.json'),
    '--web', site], { stdio: ['ignore', 'pipe', 'pipe'] });
  for (let i = 0; i < 100; i++) {
    const up = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (up) {
      const front = await startFront(site, port);
      front.stop = () => {
        service.kill();
        front.server.close();
        fs.rmSync(store, { recursive: true, force: true });
      };
      return front;
    }
    await sleep(50);
  }
  service.kill();
  throw new Error('the stand-in service did not start');
}

// What a module asks the running game, on any engine: script lines to
// check, where a target is on the page, and taps on it.
function gameHelpers(page, check, quietly) {
  const run = (lines) => page.evaluate((text) => Module.ccall('fruitbears_check', 'number', ['string'], [text]), lines);
  // Waits for the game to start in the page (its files in, its touches open).
  const started = (ms = 30000) => page.waitFor(() => window.fruitbearsReady === true, ms);
  const expect = async (lines, what) => {
    const failed = await run(lines);
    check(failed === 0, what + ' (' + lines.replace(/\n/g, '; ') + ')');
  };
  const waitFor = async (lines, what, ms = 8000) => {
    const until = Date.now() + ms;
    while (Date.now() < until) {
      if (await quietly(() => run(lines).catch(() => -1)) === 0) return check(true, what);
      await sleep(100);
    }
    return check(false, what + ' within ' + ms + ' ms (' + lines.replace(/\n/g, '; ') + ')');
  };
  // Content units to the page's pixels, through the canvas's letterbox fit.
  const toPage = async (x, y) => {
    const box = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const scale = Math.min(box.width / CONTENT.width, box.height / CONTENT.height);
    return {
      x: box.left + (box.width - CONTENT.width * scale) / 2 + x * scale,
      y: box.top + (box.height - CONTENT.height * scale) / 2 + y * scale,
    };
  };
  // Every shown object with the target, in content units, topmost last.
  const locateAll = async (target) => {
    const text = await page.evaluate((name) => Module.ccall('fruitbears_locate', 'string', ['string'], [name]), target);
    return text.split('\n').filter(Boolean).map((line) => line.split(' ').map(Number));
  };
  const locate = async (target) => {
    const all = await locateAll(target);
    if (!all.length) throw new Error('nothing shown is tagged ' + target);
    return toPage(...all[all.length - 1]);
  };
  // Fingers at content points: [[id, x, y], ...].
  const touch = async (phase, points) => page.touch(phase,
    await Promise.all(points.map(async ([id, x, y]) => ({ id, ...(await toPage(x, y)) }))));
  const tap = async (target) => {
    const at = await locate(target);
    await page.touch('start', [{ id: 9, ...at }]);
    await sleep(60);
    await page.touch('end', [{ id: 9, ...at }]);
    await sleep(120);
  };
  return { run, started, expect, waitFor, toPage, locateAll, locate, touch, tap };
}

// Runs a test module: its default export gets the page, `check`, `skip`
// and the game helpers.
async function runModule(engine, front, file, site) {
  let passed = 0;
  let failed = 0;
  const check = (ok, what) => {
    if (ok) passed++;
    else {
      failed++;
      console.log('FAIL: ' + what);
    }
    return ok;
  };
  const skip = (what) => console.log('NOT COVERED in ' + engine.name + ': ' + what);
  // The checks a module asks the page for close with their own summary
  // lines; only the module's own closes the run. A module polling the page
  // for a state to come keeps it quiet meanwhile.
  let quiet = 0;
  const quietly = async (fn) => {
    quiet++;
    try {
      return await fn();
    } finally {
      // An engine that hears the page's lines late hears them now.
      if (page && page.drainConsole) await page.drainConsole().catch(() => {});
      quiet--;
    }
  };
  let page = null;
  const newPage = async () => {
    if (page) await page.close();
    pageScripts.length = 0;
    page = await engine.newPage();
    page.onConsole((text) => {
      if (!quiet && !SUMMARY.test(text.trim())) console.log(text);
    });
    return { page, ...gameHelpers(page, check, quietly) };
  };
  const test = await import(pathToFileURL(path.resolve(file)).href);
  const first = await newPage();
  try {
    await test.default({
      ...first, engine: engine.name, touches: engine.touches, newPage, check, skip, quietly, front,
      site: path.resolve(site),
      // An init script for the next pages opened: fn(arg) before the page's own scripts.
      addInitScript: (fn, arg) => { pageScripts.push(inlineScript(fn, arg)); },
      startService: () => startService(path.resolve(site)),
      gameUrl: (args, origin = front.origin) => gameUrl(origin, args),
    });
  } finally {
    if (page) await page.close();
  }
  console.log(`${passed} passed, ${failed} failed`);
  return { passed, failed };
}

async function main() {
  let args = process.argv.slice(2);
  let engineName = 'chromium';
  if (args[0] === '--engine') {
    engineName = args[1];
    args = args.slice(2);
  }
  const [site, file, ...options] = args;
  if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error('no page in ' + site + '; run scripts/web first');
  if (!fs.existsSync(file)) throw new Error('no such test file: ' + file);
  const front = await startFront(site, null);
  const engine = await openEngine(engineName);
  let outcome;
  try {
    outcome = file.endsWith('.mjs') ? await runModule(engine, front, file, site)
      : await runScript(engine, front, file, options);
  } finally {
    await engine.close();
    front.server.close();
  }
  return outcome.failed === 0 && outcome.passed + outcome.failed > 0 ? 0 : 1;
}

main().then((code) => process.exit(code), (error) => {
  console.log('web test: ' + error.message);
  console.log('0 passed, 1 failed');
  process.exit(1);
});
