// A first visit, served by the stand-in service as a player gets it: on
// this machine's loopback and on a line of 2.5 MB/s with 40 ms latency
// (Chromium's network emulation), each from an empty cache, side by side:
// when the title's first frame shows, and when level 1 is ready to start
// (every file in, the touches open). Also the sizes of what the page loads
// and of what moves, and what frames cost at device scale 2 (web/frame_cost.mjs).
// Run: scripts/web measure
import fs from 'node:fs';
import path from 'node:path';
import { measureFrames } from './frame_cost.mjs';

const LINE = { offline: false, latency: 40, downloadThroughput: 2.5e6, uploadThroughput: 2.5e6 };
const RUNS = 3;

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const seconds = (ms) => (ms / 1000).toFixed(2);

export default async function ({ engine, newPage, check, skip, startService, gameUrl, site }) {
  if (engine !== 'chromium') {
    skip('the timings (only Chromium emulates a slow line)');
    return;
  }
  const service = await startService();
  try {
    for (const [name, conditions] of [['loopback', null], ['2.5 MB/s, 40 ms', LINE]]) {
      const title = [];
      const ready = [];
      for (let run = 0; run < RUNS; run++) {
        const { page, started } = await newPage();
        const cdp = await page.page.createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
        if (conditions) await cdp.send('Network.emulateNetworkConditions', conditions);
        await page.goto(gameUrl([], service.origin));
        const shown = await page.waitFor(() => window.fruitbearsFirstFrame, 60000);
        const loaded = await started(60000);
        check(shown && loaded, name + ': the title shows and level 1 becomes ready');
        title.push(await page.evaluate(() => window.fruitbearsFirstFrame));
        ready.push(await page.evaluate(() => window.fruitbearsReadyAt));
      }
      console.log(`${name}: title ${title.map(seconds).join(' / ')} s (median ${seconds(median(title))} s), `
        + `level 1 ready ${ready.map(seconds).join(' / ')} s (median ${seconds(median(ready))} s)`);
    }
  } finally {
    service.stop();
  }
  // What moves is a copy the build compressed: Brotli where the browser
  // takes it (over https), else gzip (as here, over plain http).
  const megabytes = (file) => (fs.statSync(path.join(site, file)).size / 1e6).toFixed(2);
  for (const file of ['fruitbears.wasm', 'fruitbears.js', 'title.data', 'game.data'])
    console.log(`${file}: ${megabytes(file)} MB, sent as ${megabytes(file + '.br')} MB (Brotli) `
      + `or ${megabytes(file + '.gz')} MB (gzip)`);
  await measureFrames({ newPage, check, gameUrl });
}
