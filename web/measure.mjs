// Time to the title's first frame, served by the stand-in service as a
// player gets it: on this machine's loopback, and on a line of 2.5 MB/s
// with 40 ms latency (Chromium's network emulation), each from an empty
// cache. Also the sizes of what the page loads. Run: scripts/web measure
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const LINE = { offline: false, latency: 40, downloadThroughput: 2.5e6, uploadThroughput: 2.5e6 };
const RUNS = 3;

export default async function ({ browser, check, startService, site }) {
  const { service, origin } = await startService();
  try {
    for (const [name, conditions] of [['loopback', null], ['2.5 MB/s, 40 ms', LINE]]) {
      const times = [];
      for (let run = 0; run < RUNS; run++) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        const cdp = await page.createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
        if (conditions) await cdp.send('Network.emulateNetworkConditions', conditions);
        await page.goto(origin + '/index.html', { waitUntil: 'domcontentloaded' });
        await page.waitForFunction(() => window.fruitbearsFirstFrame, { timeout: 60000 });
        times.push(await page.evaluate(() => window.fruitbearsFirstFrame));
        await context.close();
      }
      times.sort((a, b) => a - b);
      console.log(`first frame, ${name}: ${times.map((t) => (t / 1000).toFixed(2)).join(' / ')} s (median ${(times[1] / 1000).toFixed(2)} s)`);
      check(true, name);
    }
  } finally {
    service.kill();
  }
  for (const file of ['fruitbears.wasm', 'fruitbears.js', 'title.data', 'game.data']) {
    const bytes = fs.readFileSync(path.join(site, file));
    const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
    console.log(`${file}: ${(bytes.length / 1e6).toFixed(2)} MB, ${(gzip / 1e6).toFixed(2)} MB compressed (gzip -9)`);
  }
}
