// The three browser engines a tablet runs, behind one page interface for
// the test driver: Chromium (puppeteer over its DevTools protocol), Firefox
// (puppeteer over WebDriver BiDi) and WebKitGTK (a plain W3C WebDriver
// client of WebKitWebDriver). A page gives:
//   goto(url) reload() back() url() evaluate(fn, ...args)
//   waitFor(fn, ms, ...args) -> true once fn() is truthy, false at the limit
//   onConsole(line => ...) onError(message => ...) close()
//   touch(phase, [{ id, x, y }]) with phase start | move | end | cancel, in
//     the page's CSS pixels; end and cancel name the fingers lifted
//   click(x, y) a real activating gesture (a mouse click)
// Pages of one engine are opened one at a time, each with an empty profile.
// What a page runs before the game's own scripts, and its console lines in
// WebKit, come from the driver's server (driver.mjs), the same in every engine.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(path.join(process.env.NODE_PATH || '.', 'noop.js'));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
export const ENGINES = ['chromium', 'firefox', 'webkit'];
// The language every engine is set to; a test that wants another sets its own.
const LANGUAGE = 'en-US';

// Dispatches touch events built in the page, for an engine whose driver
// has no touches of its own: the game's touch handling sees the same events.
function inPageTouch(phase, changed, active) {
  const canvas = document.getElementById('canvas');
  const make = (p) => (typeof document.createTouch === 'function'
    ? document.createTouch(window, canvas, p.id, p.x, p.y, p.x, p.y)
    : new Touch({ identifier: p.id, target: canvas, clientX: p.x, clientY: p.y, pageX: p.x, pageY: p.y,
      screenX: p.x, screenY: p.y }));
  const list = (points) => (typeof document.createTouchList === 'function'
    ? document.createTouchList(...points.map(make)) : points.map(make));
  canvas.dispatchEvent(new TouchEvent('touch' + phase, {
    bubbles: true, cancelable: phase !== 'cancel', touches: list(active), targetTouches: list(active),
    changedTouches: list(changed),
  }));
}

// The fingers down, so each engine's events can carry all of them.
class Fingers {
  constructor() { this.down = new Map(); }
  apply(phase, points) {
    for (const p of points) {
      if (phase === 'start' || phase === 'move') this.down.set(p.id, p);
      else this.down.delete(p.id);
    }
    return [...this.down.values()];
  }
}

// Puppeteer runs every evaluate in a Firefox page as if the player had
// touched it (WebDriver BiDi's userActivation), and a page once touched may
// start its sound by itself: the driver's looks into the page must not
// count as a gesture, or sound held until the player's first one could not
// be told from sound let run before it. Every realm of the session shares
// the one prototype taken here.
function evaluateWithoutGesture(page) {
  let realm = Object.getPrototypeOf(page.mainFrame().mainRealm().realm);
  while (realm && !Object.prototype.hasOwnProperty.call(realm, 'callFunction')) realm = Object.getPrototypeOf(realm);
  if (!realm || realm.withoutGesture) return;
  realm.withoutGesture = true;
  for (const name of ['callFunction', 'evaluate']) {
    const original = realm[name];
    realm[name] = function (source, awaitPromise, options = {}) {
      return original.call(this, source, awaitPromise, { ...options, userActivation: false });
    };
  }
}

class PuppeteerPage {
  constructor(engine, browser, page, context) {
    if (engine === 'firefox') evaluateWithoutGesture(page);
    this.engine = engine;
    this.browser = browser;
    this.page = page;
    this.context = context;
    this.fingers = new Fingers();
    this.handles = new Map();
    // Only Chromium's driver can take a touch back; elsewhere a test makes the cancel in the page.
    this.realCancel = engine === 'chromium';
  }
  async setViewport(width, height) {
    await this.page.setViewport({ width, height, hasTouch: true, isMobile: this.engine === 'chromium' })
      .catch(() => this.page.setViewport({ width, height }));
  }
  async touchMadeInPage(phase, points) {
    await this.page.evaluate(inPageTouch, phase, points, this.fingers.apply(phase, points));
  }
  // A navigation is done once the document has its scripts; the tests wait
  // for the game themselves.
  async goto(url) { await this.page.goto(url, { waitUntil: 'domcontentloaded' }); }
  async reload() { await this.page.reload({ waitUntil: 'domcontentloaded' }); }
  async back() { await this.page.goBack({ timeout: 5000 }).catch(() => {}); }
  async url() { return this.page.url(); }
  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
  waitFor(fn, ms, ...args) {
    return this.page.waitForFunction(fn, { timeout: ms, polling: 100 }, ...args).then(() => true, () => false);
  }
  onConsole(listener) { this.page.on('console', (message) => listener(message.text())); }
  onError(listener) { this.page.on('pageerror', (error) => listener(error.message)); }
  async click(x, y) { await this.page.mouse.click(x, y); }
  async touch(phase, points) {
    const active = this.fingers.apply(phase, points);
    if (this.engine === 'chromium') {
      if (!this.cdp) this.cdp = await this.page.createCDPSession();
      const type = { start: 'touchStart', move: 'touchMove', end: 'touchEnd', cancel: 'touchCancel' }[phase];
      await this.cdp.send('Input.dispatchTouchEvent', {
        type, touchPoints: (phase === 'cancel' ? [] : active).map((p) => ({ id: p.id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 })),
      });
      return;
    }
    // Firefox's touches are real ones, one handle a finger.
    for (const p of points) {
      if (phase === 'start') this.handles.set(p.id, await this.page.touchscreen.touchStart(p.x, p.y));
      else if (phase === 'move') await this.handles.get(p.id).move(p.x, p.y);
      else {
        await this.handles.get(p.id).end();
        this.handles.delete(p.id);
      }
    }
  }
  async close() { await (this.context ? this.context.close() : this.page.close()); }
}

async function openPuppeteer(engine) {
  const puppeteer = require('puppeteer-core');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fruitbears-profile-'));
  let browser;
  if (engine === 'chromium') {
    const executable = process.env.FRUITBEARS_CHROMIUM;
    const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--lang=' + LANGUAGE];
    if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
    browser = await puppeteer.launch({
      executablePath: executable,
      headless: path.basename(executable).includes('headless-shell') ? 'shell' : true,
      userDataDir: profile, args: flags, env: { ...process.env, LANGUAGE: 'en_US' },
    });
  } else {
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath: process.env.FRUITBEARS_FIREFOX, headless: true, userDataDir: profile,
      extraPrefsFirefox: {
        'intl.accept_languages': LANGUAGE, 'intl.locale.requested': LANGUAGE,
        // Touch events as a tablet has them, and sound held until a gesture.
        'dom.w3c_touch_events.enabled': 1, 'media.autoplay.default': 1, 'media.autoplay.block-webaudio': true,
        'media.autoplay.blocking_policy': 0,
      },
    });
  }
  return {
    name: engine,
    // What this engine's touches are: real ones from the driver.
    touches: 'real touches',
    async newPage() {
      const context = await browser.createBrowserContext();
      return new PuppeteerPage(engine, browser, await context.newPage(), context);
    },
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// --- WebKitGTK through W3C WebDriver --------------------------------------

// A port nothing listens on now, on the loopback.
export function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

class WebDriverPage {
  constructor(endpoint, session) {
    this.endpoint = endpoint;
    this.session = session;
    this.fingers = new Fingers();
    this.realCancel = false;
    this.consoleListeners = [];
    this.errorListeners = [];
    this.polling = setInterval(() => this.drainConsole().catch(() => {}), 200);
  }
  async call(method, what, body) {
    const response = await fetch(this.endpoint + '/session/' + this.session + what, {
      method, headers: { 'Content-Type': 'application/json' }, body: body ? JSON.stringify(body) : undefined,
    });
    const answer = await response.json();
    if (answer.value && answer.value.error) throw new Error('webdriver ' + what + ': ' + answer.value.message);
    return answer.value;
  }
  // The page keeps its console lines until asked (the driver's init script
  // puts them there); a navigation loses the ones not yet asked for.
  async drainConsole() {
    if (this.closed) return;
    const { lines, errors } = await this.call('POST', '/execute/sync', {
      script: 'var b = window.fruitbearsConsole || { lines: [], errors: [] };'
        + 'return { lines: b.lines.splice(0), errors: b.errors.splice(0) };', args: [],
    });
    for (const line of lines) this.consoleListeners.forEach((l) => l(line));
    for (const error of errors) this.errorListeners.forEach((l) => l(error));
  }
  // The session does not wait for a page's load event (a page whose game
  // hangs would hang the driver with it): a navigation is done once the
  // new document has its scripts.
  async navigated(how) {
    await this.drainConsole().catch(() => {});
    await this.call('POST', '/execute/sync', { script: 'window.fruitbearsLeft = true; return 0;', args: [] })
      .catch(() => {});
    await how();
    await this.waitFor(() => !window.fruitbearsLeft && document.readyState !== 'loading', 30000);
  }
  async goto(url) { await this.navigated(() => this.call('POST', '/url', { url })); }
  async reload() { await this.navigated(() => this.call('POST', '/refresh', {})); }
  // Back may stay in the same document (an entry the page made itself): the
  // test waits for what it expects.
  async back() {
    await this.drainConsole().catch(() => {});
    await this.call('POST', '/back', {});
    await sleep(300);
  }
  async url() { return this.call('GET', '/url'); }
  async evaluate(fn, ...args) {
    return this.call('POST', '/execute/async', {
      script: 'var done = arguments[arguments.length - 1];'
        + 'Promise.resolve((' + fn.toString() + ').apply(null, Array.prototype.slice.call(arguments, 0, -1)))'
        + '.then(done, function (e) { done({ fruitbearsError: String(e) }); });',
      args,
    }).then((value) => {
      if (value && value.fruitbearsError) throw new Error(value.fruitbearsError);
      return value;
    });
  }
  async waitFor(fn, ms, ...args) {
    const until = Date.now() + ms;
    while (Date.now() < until) {
      if (await this.evaluate(fn, ...args).catch(() => false)) return true;
      await sleep(100);
    }
    return false;
  }
  onConsole(listener) { this.consoleListeners.push(listener); }
  onError(listener) { this.errorListeners.push(listener); }
  async click(x, y) {
    await this.call('POST', '/actions', {
      actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
        { type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }],
    });
  }
  async setViewport(width, height) {
    // The window's inner size is what the page sees; its frame comes on top.
    const inner = await this.evaluate(() => [window.outerWidth - window.innerWidth, window.outerHeight - window.innerHeight]);
    await this.call('POST', '/window/rect', { width: width + inner[0], height: height + inner[1] });
  }
  async touch(phase, points) { await this.touchMadeInPage(phase, points); }
  async touchMadeInPage(phase, points) {
    await this.evaluate(inPageTouch, phase, points, this.fingers.apply(phase, points));
  }
  async close() {
    clearInterval(this.polling);
    await this.drainConsole().catch(() => {});
    this.closed = true;
    await this.call('DELETE', '', undefined).catch(() => {});
  }
}

async function openWebKit() {
  const port = await freePort();
  const driver = spawn(process.env.FRUITBEARS_WEBKIT_DRIVER, ['--port=' + port],
    { stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, LANGUAGE: 'en_US', LANG: 'C.UTF-8' } });
  const endpoint = 'http://127.0.0.1:' + port;
  for (let i = 0; i < 100; i++) {
    if (await fetch(endpoint + '/status').then(() => true, () => false)) break;
    await sleep(50);
  }
  let page = null;
  return {
    name: 'webkit',
    // WebKitWebDriver sends touches as mouse events: the page makes its own.
    touches: 'touches made in the page',
    async newPage() {
      const created = await fetch(endpoint + '/session', {
        method: 'POST', headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ capabilities: { alwaysMatch: {
          'webkitgtk:browserOptions': { args: ['--automation'] }, pageLoadStrategy: 'none',
          timeouts: { script: 120000 } } } }),
      }).then((r) => r.json());
      if (!created.value || !created.value.sessionId) throw new Error('WebKitWebDriver: ' + JSON.stringify(created));
      page = new WebDriverPage(endpoint, created.value.sessionId);
      return page;
    },
    async close() {
      if (page && !page.closed) await page.close();
      driver.kill();
    },
  };
}

export async function openEngine(name) {
  if (name === 'webkit') return openWebKit();
  if (name === 'chromium' || name === 'firefox') return openPuppeteer(name);
  throw new Error('no such engine: ' + name + ' (one of ' + ENGINES.join(', ') + ')');
}
