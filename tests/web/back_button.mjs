// The browser's back button (Android's back gesture) is the game's back
// key: in level 1 it opens the pause popup, on the menu it goes back to the
// title, and on the title it leaves the game for the page before it.
// Run: scripts/web test tests/web/back_button.mjs
export default async function ({ page, check, started, waitFor, tap, toPage, gameUrl, front }) {
  const before = front.origin + '/driver-blank.html';
  const open = async () => {
    await page.goto(gameUrl(['--seed', '7', '--lang', 'en']));
    check(await started(), 'the game starts');
    await waitFor('expect scene Scene.Welcome\nexpect img_start_btn visible', 'the title shows its start button');
  };
  // The player touches the page before pressing back, as on a tablet: a
  // real click beside the picture, which every driver can make (browsers
  // pass over back entries a page made untouched).
  const back = async () => {
    const margin = await toPage(-20, 640);
    await page.click(margin.x, margin.y);
    await page.back();
  };
  await page.goto(before);
  await open();
  await back();
  check(await page.waitFor((url) => location.href === url, 10000, before), 'back on the title leaves for the page before');

  await open();
  await tap('img_start_btn');
  await waitFor('expect scene Scene.Menu', 'the start button opens the level menu');
  await back();
  await waitFor('expect scene Scene.Welcome', 'back on the menu goes back to the title');
  check(await page.evaluate(() => window.fruitbearsReady === true), 'and the page stays');

  await tap('img_start_btn');
  await waitFor('expect scene Scene.Menu', 'the menu again');
  await tap('img_c_card');
  await waitFor('expect scene Scene.Person', 'the centre card opens the player selection');
  await tap('img_go_btn');
  await waitFor('expect scene Scene.Game1\nexpect lbl_question text 2 Bananas', 'level 1 starts', 12000);  // after its how-to sentences and intro
  await back();
  await waitFor('expect scene Scene.Game1\nexpect img_c_pause_popup visible', 'back in level 1 opens the pause popup');
}
