// The children's progress in a browser: a match played in one visit is kept
// in the page's IndexedDB and shown on the progress page at the next visit.
// Run: scripts/web test tests/web/progress.mjs
export default async function ({ page, check, run, started, startService, gameUrl }) {
  const service = await startService();
  try {
    const open = async () => {
      await page.goto(gameUrl(['--seed', '7'], service.origin));
      return started();
    };
    check(await open(), 'the game starts');
    // Level 3 for two players: nobody answers, the bomb goes off on the blue
    // bear (after the first visit's how-to sentences, 3.1 s).
    check(await run('wait 500\ntap img_start_btn\ntap img_r_card\ntap img_l_bear_over\ntap img_r_bear_over\n' +
      'tap img_go_btn\nexpect scene Scene.Game3\nwait 3083\nwait 15000\nexpect img_c_finish_popup visible') === 0,
      'a match of level 3 is played to its end');
    // Whatever write is under way lands before the page is left.
    await page.evaluate(() => new Promise((resolve) => {
      Module.onDocumentsStored = resolve;
      Module.fruitbearsFlushDocuments();
    }));
    check(await open(), 'and the game starts again');
    check(await run('wait 500\ntap img_grownups_btn\ntap img_c_gate_key5\ntap img_c_gate_key2\n' +
      'tap img_c_gate_key1\ntap img_c_gate_key6\ntap img_c_corner_progress\nexpect scene Scene.Progress\n' +
      'expect lbl_c_progress_matches_3 text level 3: 1\nexpect lbl_c_progress_matches_2 text level 2: 0') === 0,
      'the progress page shows the match of the visit before');
  } finally {
    service.stop();
  }
}
