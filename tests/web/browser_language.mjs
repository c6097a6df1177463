// The browser's language picks the game's: a Taiwanese tablet
// ("zh-Hant-TW") gets the traditional Chinese title, a Japanese one the
// Japanese title, and an address option still wins over the browser.
// Run: scripts/web test tests/web/browser_language.mjs
const CASES = [
  { languages: ['zh-Hant-TW', 'en'], args: [], title: 'Pic/Welcome/game_name_c.png' },
  { languages: ['zh-CN'], args: [], title: 'Pic/Welcome/game_name_sc.png' },
  { languages: ['ja-JP'], args: [], title: 'Pic/Welcome/game_name_ja.png' },
  { languages: ['zh-Hant-TW'], args: ['--lang', 'en'], title: 'Pic/Welcome/game_name_e.png' },
];

export default async function ({ newPage, check, addInitScript, gameUrl }) {
  for (const { languages, args, title } of CASES) {
    const { page, run, started } = await newPage();
    addInitScript((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
      Object.defineProperty(navigator, 'language', { get: () => list[0] });
    }, languages);
    await page.goto(gameUrl(args));
    const ready = await started();
    const failed = ready ? await run('expect img_title image ' + title) : -1;
    check(failed === 0, languages[0] + (args.length ? ' with ' + args.join(' ') : '') + ' shows ' + title);
  }
}
