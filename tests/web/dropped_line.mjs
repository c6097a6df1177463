// A line that drops the first fetch of the menus' and levels' files: the
// page asks again, and the game opens its touches once they are in.
// Run: scripts/web test tests/web/dropped_line.mjs
export default async function ({ page, check, run, started, front, gameUrl }) {
  front.drops.add('/game.data');
  await page.goto(gameUrl([]));
  const ready = await started();
  check(front.dropped.includes('/game.data'), 'the first fetch of game.data was dropped');
  check(ready, 'asked again, the files arrive and the touches open');
  check(ready && await run('expect scene Scene.Welcome') === 0, 'the title plays on');
}
