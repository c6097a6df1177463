// The player's stored files never answer at the start (another page holds
// the database): the page says so with a button to try again, instead of a
// full progress bar for ever, and trying again once they answer starts the game.
// Run: scripts/web test tests/web/stalled_start.mjs
export default async function ({ page, check, started, addInitScript, gameUrl }) {
  // The first load's documents database never opens; a later one does.
  addInitScript(() => {
    if (sessionStorage.getItem('fruitbearsHung')) return;
    sessionStorage.setItem('fruitbearsHung', '1');
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function (name, ...rest) {
      return name === '/documents' ? {} : open.call(this, name, ...rest);
    };
  });
  await page.goto(gameUrl(['--lang', 'en']));
  const shown = await page.waitFor(() => document.getElementById('stalled').className === '', 10000);
  check(shown, 'a start-up read with no answer is said on the page');
  check(!(await page.evaluate(() => window.fruitbearsReady === true)), 'and the game does not start without the files');
  const button = await page.evaluate(() => {
    const r = document.getElementById('retry').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await page.click(button.x, button.y);
  check(await started(20000), 'trying again starts the game');
  check(await page.evaluate(() => document.getElementById('stalled').className === 'done'), 'and the message is gone');
}
