// The grown-up's settings in a browser: a settings.json kept in the page's
// IndexedDB is read at the next visit and heard from the start, and a broken
// one is kept aside.  Run: scripts/web test tests/web/settings.mjs
export default async function ({ page, check, run, started, startService, gameUrl }) {
  const service = await startService();
  try {
    const open = async () => {
      await page.goto(gameUrl(['--seed', '7'], service.origin));
      return started();
    };
    const store = (content) => page.evaluate((text) => new Promise((resolve) => {
      Module.FS.writeFile('/documents/settings.json', text);
      Module.onDocumentsStored = resolve;
      Module.fruitbearsFlushDocuments();
    }), content);

    check(await open(), 'the game starts');
    await store('{"musicVolume": 40}');
    check(await open(), 'and starts again');
    check(await run('expect channel 7 playing\nexpect channel 7 volume 0.5\nexpect channel 7 heard 0.2') === 0,
      'a settings.json kept in IndexedDB is heard at the next visit');

    await store('{"musicVolume": 40');
    const printed = [];
    page.onConsole((text) => printed.push(text));
    check(await open(), 'a broken settings.json does not stop the start');
    // An engine that hears the page's lines late (WebKit) hears them now.
    if (page.drainConsole) await page.drainConsole();
    const line = 'SETTINGS: settings.json is not a JSON object of at most 1048576 bytes and 32 levels; ' +
      'kept as settings.json.bad, the settings start from their defaults';
    check(printed.filter((text) => text.startsWith('SETTINGS:')).join('\n') === line,
      'a broken settings.json is kept aside with one line');
    check(await run('expect channel 7 heard 0.5') === 0, 'and the defaults are heard');
    const kept = await page.evaluate(() => Module.FS.readFile('/documents/settings.json.bad', { encoding: 'utf8' }));
    check(kept === '{"musicVolume": 40', 'the broken file is kept as settings.json.bad');
  } finally {
    service.stop();
  }
}
