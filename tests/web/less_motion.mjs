// A browser that asks pages for less motion (prefers-reduced-motion) starts
// the game with less motion, and the grown-ups' corner says so; one that
// does not starts it with motion. Run: scripts/web test tests/web/less_motion.mjs
export default async function ({ newPage, check, addInitScript, gameUrl }) {
  for (const reduce of [true, false]) {
    const { page, run, started } = await newPage();
    addInitScript((asks) => {
      const real = window.matchMedia ? window.matchMedia.bind(window) : null;
      window.matchMedia = (query) => query.replace(/\s/g, '') === '(prefers-reduced-motion:reduce)'
        ? { matches: asks, media: query, addEventListener() {}, removeEventListener() {} }
        : real(query);
    }, reduce);
    await page.goto(gameUrl(['--no-grown-up-gate']));
    const ready = await started();
    const shown = reduce ? 'on' : 'off';
    const failed = ready
      ? await run('tap img_grownups_btn\nexpect scene Scene.Corner\nexpect lbl_c_corner_motion text ' + shown)
      : -1;
    check(failed === 0, (reduce ? 'asking' : 'not asking') + ' for less motion starts it ' + shown);
  }
}
