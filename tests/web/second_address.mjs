// After playing, the same tab opens the game at a second address (as a
// shared link or a changed option does), and the game starts there too:
// the page left behind, frozen in the browser's back/forward cache, holds
// nothing the new page must wait for.  Run: scripts/web test tests/web/second_address.mjs
export default async function ({ page, check, started, waitFor, tap, gameUrl }) {
  const open = async (extra, what) => {
    await page.goto(gameUrl(['--lang', 'en']) + extra);
    check(await started(20000), what);
  };
  await open('', 'the game starts at its first address');
  await waitFor('expect scene Scene.Welcome\nexpect img_start_btn visible', 'the title shows its start button');
  await tap('img_start_btn');
  await waitFor('expect scene Scene.Menu', 'the start button opens the level menu');
  await open('&r=1', 'the game starts at a second address in the same tab');
  await open('&r=2', 'and at a third');
  await page.back();
  check(await started(20000), 'the back button brings the one before back');
}
