// What the game's frames cost on a tablet-sized screen at device scale 2,
// in Chromium on this machine's software GL: the frames a second level 1
// holds, and the processor time of the animated title against a trivial
// page that clears and fills a canvas of the same size every animation
// frame, both measured over the same seconds in the same browser.
// Run by scripts/web measure (web/measure.mjs).
import fs from 'node:fs';

const TABLET = { width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const SECONDS = 5;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Processor seconds the browser's processes (its own and all below it)
// have used so far, user and system, from /proc.
function browserCpuSeconds(rootPid) {
  const TICKS = 100;  // Linux's clock ticks a second for /proc
  const processes = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync('/proc/' + name + '/stat', 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      processes.set(Number(name), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch (error) { /* gone meanwhile */ }
  }
  const family = new Set([rootPid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, { parent }] of processes) {
      if (!family.has(pid) && family.has(parent)) {
        family.add(pid);
        grown = true;
      }
    }
  }
  let ticks = 0;
  for (const pid of family) ticks += processes.has(pid) ? processes.get(pid).ticks : 0;
  return ticks / TICKS;
}

// Cores the browser keeps busy while the page stays as it is.
async function coresBusy(rootPid) {
  const before = browserCpuSeconds(rootPid);
  const started = Date.now();
  await sleep(SECONDS * 1000);
  return (browserCpuSeconds(rootPid) - before) / ((Date.now() - started) / 1000);
}

// Animation frames the page gets a second.
function framesPerSecond(page) {
  return page.evaluate((seconds) => new Promise((resolve) => {
    let frames = 0;
    let first = 0;
    const count = (now) => {
      if (!first) first = now;
      else frames++;
      if (now - first < seconds * 1000) requestAnimationFrame(count);
      else resolve((frames * 1000) / (now - first));
    };
    requestAnimationFrame(count);
  }), SECONDS);
}

// A canvas over the whole page, backed at the given size, cleared and
// filled every animation frame: as a 2D canvas (the game's kind), or as WebGL.
function trivialLoop(backing, kind) {
  document.body.textContent = '';
  const canvas = document.createElement('canvas');
  canvas.width = backing.width;
  canvas.height = backing.height;
  canvas.style.cssText = 'position: fixed; inset: 0; width: 100vw; height: 100vh';
  document.body.appendChild(canvas);
  const context = canvas.getContext(kind, kind === 'webgl' ? { alpha: false, antialias: false } : undefined);
  let shade = 0;
  const paint = () => {
    shade = (shade + 1) % 100;
    if (kind === 'webgl') {
      context.clearColor(shade / 100, 0.6, 0.8, 1);
      context.clear(context.COLOR_BUFFER_BIT);
    } else {
      context.clearRect(0, 0, canvas.width, canvas.height);
      context.fillStyle = 'hsl(' + 3.6 * shade + ', 60%, 70%)';
      context.fillRect(0, 0, canvas.width, canvas.height);
    }
    requestAnimationFrame(paint);
  };
  requestAnimationFrame(paint);
}

export async function measureFrames({ newPage, check, gameUrl }) {
  const opened = await newPage();
  const { started, waitFor, tap } = opened;
  const page = opened.page.page;
  const browserPid = page.browser().process().pid;
  // The page's own line on which way it draws (this machine's software GL takes the 2D canvas).
  let drawing = 'the page did not say how it draws';
  opened.page.onConsole((line) => { if (line.startsWith('WINDOW: drawing')) drawing = line.replace('WINDOW: ', ''); });
  await page.setViewport(TABLET);
  await page.goto(gameUrl(['--seed', '7', '--lang', 'en']), { waitUntil: 'domcontentloaded' });
  check(await started(60000), 'the game starts at scale 2');
  await waitFor('expect scene Scene.Welcome\nexpect img_start_btn visible', 'the title shows');
  const backing = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { width: canvas.width, height: canvas.height };
  });
  const titleCores = await coresBusy(browserPid);

  await tap('img_start_btn');
  await waitFor('expect scene Scene.Menu', 'the level menu shows');
  await tap('img_c_card');
  await waitFor('expect img_go_btn visible', 'the go button shows');
  await tap('img_go_btn');
  await waitFor('expect scene Scene.Game1', 'level 1 starts', 10000);
  const levelFps = await framesPerSecond(page);

  const trivial = (await newPage()).page.page;
  await trivial.setViewport(TABLET);
  await trivial.goto('about:blank');
  const loops = {};
  for (const kind of ['2d', 'webgl']) {
    await trivial.evaluate(trivialLoop, backing, kind);
    loops[kind] = { fps: await framesPerSecond(trivial), cores: await coresBusy(browserPid) };
  }

  console.log(`frames ${drawing}`);
  console.log(`frames at device scale 2 (${TABLET.width} x ${TABLET.height} CSS pixels, the canvas backed `
    + `${backing.width} x ${backing.height}): level 1 ${levelFps.toFixed(1)} fps, `
    + `a trivial canvas loop ${loops['2d'].fps.toFixed(1)} fps`);
  for (const kind of ['2d', 'webgl']) {
    console.log(`the animated title keeps ${titleCores.toFixed(2)} cores busy, a trivial ${kind} canvas loop `
      + `${loops[kind].cores.toFixed(2)}: ${(titleCores / loops[kind].cores).toFixed(2)} times as much`);
  }
}
