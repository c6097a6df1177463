// The tablet in a browser, played with touches (not the mouse and not the
// script driver): through the title, menu and player selection into every
// level, two fingers dragging two fruits at once in level 1, a cancelled
// touch that is no tap and prints no error, the first tap unlocking the
// sound, a reload that raises the launch count, and the installation's q
// and uid stored from the stand-in service on the page's own origin.
// Run: scripts/web test tests/web/tablet_touch.mjs
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export default async function (t) {
  const { page, check, skip, started, expect, waitFor, locate, locateAll, touch, tap, toPage } = t;
  const service = await t.startService();
  try {
    // A landscape tablet: the portrait picture is letterboxed in the middle.
    await page.setViewport(1024, 768);
    // Headless browsers grant no fullscreen: the page's requests are counted instead.
    t.addInitScript(() => {
      window.fullscreenRequests = 0;
      Element.prototype.requestFullscreen = function () {
        window.fullscreenRequests++;
        return Promise.resolve();
      };
    });
    const errors = [];
    page.onConsole((text) => { if (/Ignored attempt to cancel/.test(text)) errors.push(text); });
    const settings = () => page.evaluate(() => JSON.parse(Module.FS.readFile('/documents/setting.jsn', { encoding: 'utf8' })));
    const open = async () => {
      await page.goto(t.gameUrl(['--seed', '7', '--lang', 'en'], service.origin));
      check(await started(), 'the game starts');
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

    if (t.touches !== 'real touches') skip('touches from the driver (' + t.touches + ')');
    await open();
    await waitFor('expect scene Scene.Welcome', 'the title shows');
    // Sound waits for the first real gesture, here a touch (a click where
    // the driver's touches are made in the page) on the letterbox beside
    // the picture, which the game does not see.
    const soundState = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    await page.waitFor(() => !!(Module.SDL2 && Module.SDL2.audioContext), 10000);
    const margin = await toPage(-20, 640);
    // Firefox is set to block sound until a gesture, as a tablet's browser
    // does: there the sound stays held (a context let run starts within a
    // couple of seconds), and the gesture below must set it running.
    // Headless Chromium lets any page's sound run before a gesture.
    if (t.engine === 'firefox') {
      const ranEarly = await page.waitFor(() => Module.SDL2.audioContext.state !== 'suspended', 3000);
      check(!ranEarly, 'the sound is held until the first gesture (' + (await soundState()) + ')');
    } else {
      const heldState = await soundState();
      if (heldState !== 'suspended') {
        skip('sound held until a gesture (' + t.engine + ' lets it run before one: ' + heldState + ')');
      }
    }
    if (t.engine === 'webkit') await page.click(margin.x, margin.y);
    else {
      await touch('start', [[8, -20, 640]]);
      await touch('end', [[8, -20, 640]]);
    }
    check(await page.waitFor(() => Module.SDL2.audioContext.state === 'running', 10000),
      'after the first gesture the sound runs (' + (await soundState()) + ')');
    await expect('expect scene Scene.Welcome\nexpect img_start_btn visible', 'a touch beside the picture changes nothing');

    // A touch the browser takes back (a system gesture) is a cancel, not a
    // lift: the start button it was on does not fire.
    const start = await locate('img_start_btn');
    if (page.realCancel) {
      await page.touch('start', [{ id: 5, ...start }]);
      await sleep(100);
      await page.touch('cancel', [{ id: 5, ...start }]);
    } else {
      skip('a touch the browser takes back (its driver cannot cancel one): the cancel is made in the page');
      await page.touchMadeInPage('start', [{ id: 5, ...start }]);
      await sleep(100);
      await page.touchMadeInPage('cancel', [{ id: 5, ...start }]);
    }
    await sleep(400);
    await expect('expect scene Scene.Welcome\nexpect img_start_btn visible', 'a cancelled touch on the start button starts nothing');
    check(errors.length === 0, 'a cancelled touch prints no error (' + errors.join('; ') + ')');

    // A hidden tab stands still and falls silent, and plays on when shown.
    const clock = () => page.evaluate(() => Module.ccall('fruitbears_clock', 'number', [], []));
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    check(await page.waitFor(() => Module.SDL2.audioContext.state === 'suspended', 5000),
      'the sound is suspended in a hidden tab (' + (await soundState()) + ')');
    const hiddenAt = await clock();
    await sleep(600);
    check(await clock() === hiddenAt, "the game's clock stands still in a hidden tab");
    await setHidden(false);
    check(await page.waitFor(() => Module.SDL2.audioContext.state === 'running', 5000),
      'shown again, the sound comes back (' + (await soundState()) + ')');
    await sleep(600);
    check(await clock() > hiddenAt + 300, 'shown again, the game plays on');

    // The first run: the service gives the installation its numbers.
    await page.waitFor(() => {
      try {
        const s = JSON.parse(Module.FS.readFile('/documents/setting.jsn', { encoding: 'utf8' }));
        return s.q > 0 && s.uid > 0;
      } catch (error) { return false; }
    }, 15000);
    const first = await settings();
    check(first.q > 0 && first.uid > 0, 'q and uid are stored from the service (q ' + first.q + ', uid ' + first.uid + ')');

    // Level 1 with both players: two fingers drag the two bananas at once.
    await intoLevel('img_c_card', []);
    await waitFor('expect scene Scene.Game1\nexpect lbl_question text 2 Bananas', 'level 1 asks for 2 bananas', 12000);  // after its how-to sentences and intro
    const fullscreen = await page.evaluate(() => window.fullscreenRequests);
    check(fullscreen === 1, 'the first tap, and only the first, asks for the whole screen (' + fullscreen + ' requests)');
    // The two lowest bananas on the tree, one finger each, at the same time.
    const bananas = (await locateAll('@Pic/Fruit/banana.png')).filter(([, y]) => y < 760).sort((a, b) => b[1] - a[1]);
    check(bananas.length >= 2, 'the tree has two bananas (' + bananas.length + ')');
    const [one, two] = bananas;
    const path = (from, to, f) => [from[0] + (to[0] - from[0]) * f, from[1] + (to[1] - from[1]) * f];
    const baskets = [[176, 990], [250, 990]];
    const below = [[one[0], 860], [two[0], 860]];
    await touch('start', [[1, ...one], [2, ...two]]);
    for (let step = 1; step <= 10; step++) {
      await touch('move', [[1, ...path(one, below[0], step / 10)], [2, ...path(two, below[1], step / 10)]]);
      await sleep(30);
    }
    await sleep(200);
    // Both fruits followed their own finger.
    const carried = await locateAll('@Pic/Fruit/banana.png');
    const near = (p, q) => Math.hypot(p[0] - q[0], p[1] - q[1]) < 60;
    check(carried.some((p) => near(p, below[0])) && carried.some((p) => near(p, below[1])),
      'two fingers at once carry two bananas down together');
    for (let step = 1; step <= 6; step++) {
      await touch('move', [[1, ...path(below[0], baskets[0], step / 6)], [2, ...path(below[1], baskets[1], step / 6)]]);
      await sleep(30);
    }
    await sleep(300);
    await touch('end', [[1, ...baskets[0]], [2, ...baskets[1]]]);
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
    await page.waitFor((n) => {
      try {
        return JSON.parse(Module.FS.readFile('/documents/setting.jsn', { encoding: 'utf8' })).launchTimes === n + 1;
      } catch (error) { return false; }
    }, 5000, before);
    const after = await settings();
    check(after.launchTimes === before + 1, 'a reload raises the launch count by one (' + before + ' to ' + after.launchTimes + ')');
    check(after.q === first.q && after.uid === first.uid, 'q and uid survive the reload');
  } finally {
    service.stop();
  }
}
