// The tablet in a browser, played with real touches (not the mouse and not
// the script driver): through the title, menu and player selection into
// every level, two fingers dragging two fruits at once in level 1, a
// cancelled touch that is no tap, a reload that raises the launch count, and the
// installation's q and uid stored from the stand-in service on the page's
// own origin.  Run: scripts/web test tests/web/tablet_touch.mjs
const CONTENT = { width: 960, height: 1280 };
// A landscape tablet: the portrait picture is letterboxed in the middle.
const VIEWPORT = { width: 1024, height: 768, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export default async function ({ page, check, quietly, startService }) {
  const { service, origin } = await startService();
  try {
    await page.setViewport(VIEWPORT);
    const cdp = await page.createCDPSession();
    // Headless Chromium grants no fullscreen: the page's requests are counted instead.
    await page.evaluateOnNewDocument(() => {
      window.fullscreenRequests = 0;
      Element.prototype.requestFullscreen = function () {
        window.fullscreenRequests++;
        return Promise.resolve();
      };
    });

    // Content units to the page's pixels, through the letterbox fit.
    const scale = Math.min(VIEWPORT.width / CONTENT.width, VIEWPORT.height / CONTENT.height);
    const left = (VIEWPORT.width - CONTENT.width * scale) / 2;
    const top = (VIEWPORT.height - CONTENT.height * scale) / 2;
    const toPage = (x, y) => ({ x: left + x * scale, y: top + y * scale });

    const expect = async (lines, what) => {
      const failed = await page.evaluate((text) => Module.ccall('fruitbears_check', 'number', ['string'], [text]), lines);
      check(failed === 0, what + ' (' + lines.replace(/\n/g, '; ') + ')');
    };
    const waitFor = async (lines, what, ms = 8000) => {
      const until = Date.now() + ms;
      while (Date.now() < until) {
        const failed = await quietly(() =>
          page.evaluate((text) => Module.ccall('fruitbears_check', 'number', ['string'], [text]), lines));
        if (failed === 0) return check(true, what);
        await sleep(100);
      }
      check(false, what + ' within ' + ms + ' ms (' + lines + ')');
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
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([id, x, y]) => ({ id, ...toPage(x, y), radiusX: 4, radiusY: 4, force: 1 })),
    });
    const tap = async (target) => {
      const at = await locate(target);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ id: 9, ...at }] });
      await sleep(60);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await sleep(120);
    };
    const settings = () => page.evaluate(() => JSON.parse(Module.FS.readFile('/documents/setting.jsn', { encoding: 'utf8' })));
    const open = async () => {
      await page.goto(origin + '/index.html?arg=--seed&arg=7&arg=--lang&arg=en');
      await page.waitForFunction(() => window.fruitbearsReady === true, { timeout: 30000 });
    };
    const intoLevel = async (card, bears) => {
      await waitFor('expect scene Scene.Welcome\nexpect img_start_btn visible', 'the title shows its start button');
      await tap('img_start_btn');
      await waitFor('expect scene Scene.Menu', 'the start button opens the level menu');
      await tap(card);
      await waitFor('expect scene Scene.Person', 'a card opens the player selection');
      for (const bear of bears) await tap(bear);
      await waitFor('expect img_go_btn visible', 'the go button shows once the bears are chosen');
      await tap('img_go_btn');
    };

    await open();
    // The back key on the title: a page cannot close itself, so it plays on.
    await waitFor('expect scene Scene.Welcome', 'the title shows');
    await page.keyboard.press('Escape');
    await sleep(300);
    await expect('expect scene Scene.Welcome\nexpect img_start_btn visible', 'the back key on the title leaves the page playing');
    // A touch the browser takes back (a system gesture) is a cancel, not a
    // lift: the start button it was on does not fire.
    const start = await locate('img_start_btn');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ id: 5, ...start }] });
    await sleep(100);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
    await sleep(400);
    await expect('expect scene Scene.Welcome\nexpect img_start_btn visible', 'a cancelled touch on the start button starts nothing');
    // A hidden tab stands still and falls silent, and plays on when shown.
    const clock = () => page.evaluate(() => Module.ccall('fruitbears_clock', 'number', [], []));
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const soundState = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    // The back key was the first gesture: it unlocked the sound.
    check(await soundState() === 'running', 'after the first gesture the sound runs (' + (await soundState()) + ')');
    await setHidden(true);
    await sleep(200);
    const hiddenAt = await clock();
    await sleep(600);
    check(await clock() === hiddenAt, "the game's clock stands still in a hidden tab");
    check(await soundState() === 'suspended', 'the sound is suspended in a hidden tab (' + (await soundState()) + ')');
    await setHidden(false);
    await sleep(600);
    check(await clock() > hiddenAt + 300, 'shown again, the game plays on');
    check(await soundState() === 'running', 'shown again, the sound comes back (' + (await soundState()) + ')');
    // The first run: the service gives the installation its numbers.
    await page.waitForFunction(() => {
      try {
        const s = JSON.parse(Module.FS.readFile('/documents/setting.jsn', { encoding: 'utf8' }));
        return s.q > 0 && s.uid > 0;
      } catch (error) { return false; }
    }, { timeout: 15000 }).catch(() => {});
    const first = await settings();
    check(first.q > 0 && first.uid > 0, 'q and uid are stored from the service (q ' + first.q + ', uid ' + first.uid + ')');

    // Level 1 with both players: two fingers drag the two bananas at once.
    await intoLevel('img_c_card', []);
    await waitFor('expect scene Scene.Game1\nexpect lbl_question text 2 Bananas', 'level 1 asks for 2 bananas', 6000);
    const fullscreen = await page.evaluate(() => window.fullscreenRequests);
    check(fullscreen === 1, 'the first tap, and only the first, asks for the whole screen (' + fullscreen + ' requests)');
    // The two lowest bananas on the tree, one finger each, at the same time.
    const bananas = (await locateAll('@Pic/Fruit/banana.png')).filter(([x, y]) => y < 760).sort((a, b) => b[1] - a[1]);
    check(bananas.length >= 2, 'the tree has two bananas (' + bananas.length + ')');
    const [one, two] = bananas;
    const path = (from, to, t) => [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t];
    const basketOne = [176, 990];
    const basketTwo = [250, 990];
    const below = [[one[0], 860], [two[0], 860]];
    await touch('touchStart', [[1, ...one], [2, ...two]]);
    for (let step = 1; step <= 10; step++) {
      await touch('touchMove', [[1, ...path(one, below[0], step / 10)], [2, ...path(two, below[1], step / 10)]]);
      await sleep(30);
    }
    await sleep(200);
    // Both fruits followed their own finger.
    const carried = await locateAll('@Pic/Fruit/banana.png');
    const near = (p, q) => Math.hypot(p[0] - q[0], p[1] - q[1]) < 60;
    check(carried.some((p) => near(p, below[0])) && carried.some((p) => near(p, below[1])),
      'two fingers at once carry two bananas down together');
    for (let step = 1; step <= 6; step++) {
      await touch('touchMove', [[1, ...path(below[0], basketOne, step / 6)], [2, ...path(below[1], basketTwo, step / 6)]]);
      await sleep(30);
    }
    await sleep(300);
    await touch('touchEnd', []);
    await waitFor('expect img_l_score image Pic/Number/score_1.png', 'two bananas dropped together score a point', 3000);
    // Levels 2 and 3, each bear chosen by a tap.
    await open();
    await intoLevel('img_l_card', ['img_l_bear_over', 'img_r_bear_over']);
    await waitFor('expect scene Scene.Game2', 'the go button starts level 2');
    await open();
    await intoLevel('img_r_card', ['img_l_bear_over', 'img_r_bear_over']);
    await waitFor('expect scene Scene.Game3', 'the go button starts level 3');

    // Every load of the page is a launch, kept across reloads in IndexedDB.
    const before = (await settings()).launchTimes;
    await page.evaluate(() => new Promise((resolve) => {
      Module.onDocumentsStored = resolve;
      Module.fruitbearsFlushDocuments();
    }));
    await open();
    await page.waitForFunction((n) => {
      try {
        return JSON.parse(Module.FS.readFile('/documents/setting.jsn', { encoding: 'utf8' })).launchTimes === n + 1;
      } catch (error) { return false; }
    }, { timeout: 5000 }, before).catch(() => {});
    const after = await settings();
    check(after.launchTimes === before + 1, 'a reload raises the launch count by one (' + before + ' to ' + after.launchTimes + ')');
    check(after.q === first.q && after.uid === first.uid, 'q and uid survive the reload');
  } finally {
    service.kill();
  }
}
