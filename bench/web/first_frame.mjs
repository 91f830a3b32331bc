// The page's start-up beside its baseline: the time from navigation to the first frame
// (performance.now() when the game says it drew it) in headless Chromium, for bare SDL built
// the same way and for the game, each on a fresh profile (a first visit) and the game again on
// the same profile (a second visit: files from the service worker, pictures from IndexedDB);
// and the size of every file the page downloads, raw and compressed.
//   node bench/web/first_frame.mjs [RUNS]     (after tools/web.sh --tests)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { evaluate, launch, openGame, phone, serve, site, until } from '../../tests/web/support.mjs';

const runs = Number(process.argv[2] ?? 5);
// A phone's screen at the density given (2 by default; at 1 the 1280 x 720 canvas draws the
// very pictures the build shipped).
const screen = { ...phone, deviceScaleFactor: Number(process.argv[3] ?? 2) };
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function firstFrames(folder, visits) {
  const server = await serve(folder);
  const times = Array.from({ length: visits }, () => []);
  for (let run = 0; run < runs; ++run) {
    const chromium = await launch();
    for (let visit = 0; visit < visits; ++visit) {
      const { page } = await openGame(chromium.browser, server.url, screen);
      times[visit].push(await evaluate(page, () => toyroomTest.firstFrame));
      // Whatever the visit rasterised is saved before the next one.
      await until(page, () => toyroomTest.kept > 0 || performance.now() > 8000);
      await page.close();
    }
    await chromium.close();
  }
  server.close();
  return times.map(median);
}

const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
let raw = 0;
let packed = 0;
for (const name of readdirSync(site).sort()) {
  const bytes = readFileSync(join(site, name));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += statSync(join(site, name)).size;
  packed += gz;
  console.log(`${name.padEnd(22)} ${kb(bytes.length).padStart(9)} ${kb(gz).padStart(9)} gzip`);
}
console.log(`${'the whole download'.padEnd(22)} ${kb(raw).padStart(9)} ${kb(packed).padStart(9)} gzip`);

const [bare] = await firstFrames(join(site, '../bare'), 1);
const [first, second] = await firstFrames(site, 2);
console.log(`first frame, median of ${runs}: bare SDL ${bare.toFixed(0)} ms; ` +
  `the game ${first.toFixed(0)} ms first visit (${(first / bare).toFixed(2)}x), ` +
  `${second.toFixed(0)} ms second visit (${(second / bare).toFixed(2)}x)`);
