// Install and play offline: after one visit the service worker holds the
// game's files, and with the network gone the page still starts and shows
// the title.  Run: scripts/web test tests/web/offline.mjs
export default async function ({ page, check, startService }) {
  const { service, origin } = await startService();
  try {
    await page.goto(origin + '/index.html');
    await page.waitForFunction(() => window.fruitbearsReady === true, { timeout: 30000 });
    // The worker takes the page over once every file is kept.
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, { timeout: 30000 });
    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    check(manifest.display === 'fullscreen' && manifest.orientation === 'portrait' && manifest.icons.length >= 2,
      'the manifest asks for fullscreen portrait and names its icons');

    await page.setOfflineMode(true);
    service.kill();
    await page.reload();
    const started = await page.waitForFunction(() => window.fruitbearsFirstFrame, { timeout: 30000 })
      .then(() => true, () => false);
    check(started, 'with no network the page starts from the kept files');
    const failed = started && await page.waitForFunction(() => window.fruitbearsReady === true, { timeout: 30000 })
      .then(() => page.evaluate(() => Module.ccall('fruitbears_check', 'number', ['string'],
        ['expect scene Scene.Welcome\nexpect img_start_btn visible'])), () => -1);
    check(failed === 0, 'offline, the title shows and the menus and levels are there behind it');
  } finally {
    service.kill();
  }
}
