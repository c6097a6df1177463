// A line that drops the first fetch of the menus' and levels' files: the
// page asks again, and the game opens its touches once they are in.
// Run: scripts/web test tests/web/dropped_line.mjs
export default async function ({ page, check, gameUrl }) {
  let dropped = 0;
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().endsWith('/game.data') && dropped === 0) {
      dropped++;
      request.abort('connectionreset');
    } else {
      request.continue();
    }
  });
  await page.goto(gameUrl([]));
  const ready = await page.waitForFunction(() => window.fruitbearsReady === true, { timeout: 30000 })
    .then(() => true, () => false);
  check(dropped === 1, 'the first fetch of game.data was dropped');
  check(ready, 'asked again, the files arrive and the touches open');
  const failed = ready && await page.evaluate(() => Module.ccall('fruitbears_check', 'number', ['string'],
    ['expect scene Scene.Welcome']));
  check(failed === 0, 'the title plays on');
}
