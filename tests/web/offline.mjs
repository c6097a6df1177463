// Install and play offline: after one visit the service worker holds the
// game's files, and with the network gone the page still starts and shows
// the title.  Run: scripts/web test tests/web/offline.mjs
export default async function ({ page, check, run, started, startService, gameUrl }) {
  const service = await startService();
  try {
    await page.goto(gameUrl([], service.origin));
    check(await started(), 'the game starts online');
    // The worker takes the page over once every file is kept.
    check(await page.waitFor(() => !!(navigator.serviceWorker && navigator.serviceWorker.controller), 30000),
      'the offline worker takes the page over');
    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    check(manifest.display === 'fullscreen' && manifest.orientation === 'portrait' && manifest.icons.length >= 2,
      'the manifest asks for fullscreen portrait and names its icons');

    // Nothing answers any more: every request is refused.
    service.offline = true;
    await page.reload();
    const shown = await page.waitFor(() => !!window.fruitbearsFirstFrame, 30000);
    check(shown, 'with no network the page starts from the kept files');
    const ready = shown && await started();
    check(ready && await run('expect scene Scene.Welcome\nexpect img_start_btn visible') === 0,
      'offline, the title shows and the menus and levels are there behind it');
  } finally {
    service.stop();
  }
}
