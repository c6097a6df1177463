// The browser test driver (scripts/web test): serves the built page on
// 127.0.0.1, opens it in headless Chromium with a fresh profile, and either
// plays a script file in the page (FILE.script, with the game's options) or
// runs a test module that drives the page with real touches (FILE.mjs).
// Prints the game's lines and the closing "N passed, M failed"; the exit
// code is 1 when anything failed.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const require = createRequire(path.join(process.env.NODE_PATH, 'noop.js'));
const puppeteer = require('puppeteer-core');

const SUMMARY = /^(\d+) passed, (\d+) failed$/;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const RUN_LIMIT_MS = 300000;
const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// The page's files, as a plain web server gives them; nothing outside the folder.
function serve(site) {
  const root = path.resolve(site);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.resolve(root, '.' + (name.endsWith('/') ? name + 'index.html' : name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export function gameUrl(base, args) {
  return base + '/index.html' + (args.length ? '?' + args.map((a) => 'arg=' + encodeURIComponent(a)).join('&') : '');
}

async function openBrowser() {
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fruitbears-profile-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.FRUITBEARS_BROWSER,
    headless: path.basename(process.env.FRUITBEARS_BROWSER).includes('headless-shell') ? 'shell' : true,
    userDataDir: profile,
    args: flags,
  });
  return { browser, profile };
}

// Plays FILE in the page and waits for its summary line.
async function runScript(page, base, file, options) {
  const inPage = '/tests/' + path.basename(file);
  await page.evaluateOnNewDocument((files) => { window.fruitbearsFiles = files; },
    { [inPage]: fs.readFileSync(file, 'utf8') });
  const summary = new Promise((resolve, reject) => {
    page.on('console', (message) => {
      const text = message.text();
      console.log(text);
      const m = SUMMARY.exec(text.trim());
      if (m) resolve({ passed: Number(m[1]), failed: Number(m[2]) });
    });
    page.on('pageerror', (error) => reject(new Error('the page failed: ' + error.message)));
    setTimeout(() => reject(new Error('no summary line within ' + RUN_LIMIT_MS / 1000 + ' s')), RUN_LIMIT_MS);
  });
  await page.goto(gameUrl(base, ['--script', inPage, ...options]));
  return summary;
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The stand-in service (built by scripts/test) serving the page from its own
// origin on a free port, with an empty store; kill() it when done.
async function startService(site) {
  const binary = path.join(process.env.FRUITBEARS_ROOT, 'build/test/server/fruitbears-service');
  if (!fs.existsSync(binary)) throw new Error('no stand-in service at ' + binary + '; run scripts/test first');
  const port = await freePort();
  const db = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'fruitbears-service-')), 'data.json');
  const service = spawn(binary, ['--port', String(port), '--host', '127.0.0.1', '--db', db, '--web', site],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  for (let i = 0; i < 100; i++) {
    const up = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (up) return { service, origin: 'http://127.0.0.1:' + port };
    await sleep(50);
  }
  service.kill();
  throw new Error('the stand-in service did not start');
}

// Runs a test module: its default export gets the page and a `check`.
async function runModule(page, base, file, browser, site) {
  let passed = 0;
  let failed = 0;
  const check = (ok, what) => {
    if (ok) passed++;
    else {
      failed++;
      console.log('FAIL: ' + what);
    }
  };
  // The checks a module asks the page for close with their own summary
  // lines; only the module's own closes the run.
  // A module polling the page for a state to come keeps it quiet meanwhile.
  let quiet = 0;
  const quietly = async (fn) => {
    quiet++;
    try {
      return await fn();
    } finally {
      quiet--;
    }
  };
  page.on('console', (message) => {
    if (!quiet && !SUMMARY.test(message.text().trim())) console.log(message.text());
  });
  const test = await import(pathToFileURL(path.resolve(file)).href);
  await test.default({ page, browser, base, site: path.resolve(site), check, quietly, startService: () => startService(path.resolve(site)), gameUrl: (args) => gameUrl(base, args) });
  console.log(`${passed} passed, ${failed} failed`);
  return { passed, failed };
}

async function main() {
  const [site, file, ...options] = process.argv.slice(2);
  if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error('no page in ' + site + '; run scripts/web first');
  if (!fs.existsSync(file)) throw new Error('no such test file: ' + file);
  const server = await serve(site);
  const base = 'http://127.0.0.1:' + server.address().port;
  const { browser, profile } = await openBrowser();
  let outcome;
  try {
    const page = await browser.newPage();
    outcome = file.endsWith('.mjs') ? await runModule(page, base, file, browser, site)
      : await runScript(page, base, file, options);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  return outcome.failed === 0 && outcome.passed + outcome.failed > 0 ? 0 : 1;
}

main().then((code) => process.exit(code), (error) => {
  console.log('web test: ' + error.message);
  console.log('0 passed, 1 failed');
  process.exit(1);
});
