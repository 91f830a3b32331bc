// The page's start-up beside its baseline: the time from navigation to the first frame
// (performance.now() when the game says it drew it) in headless Chromium, for bare SDL built
// the same way and for the game, each on a fresh profile (a first visit) and the game again on
// the same profile (a second visit: files from the service worker, pictures from IndexedDB);
// and the size of every file the page downloads, raw and compressed. The baseline and the game
// take turns, and a ratio is the median of each run's own.
//   node bench/web/first_frame.mjs [RUNS] [DENSITY]     (after tools/web.sh --tests)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { evaluate, launch, openGame, phone, serve, site, until } from '../../tests/web/support.mjs';

const runs = Number(process.argv[2] ?? 5);
// A phone's screen at the density given (2 by default; at 1 the 1280 x 720 canvas draws the
// very pictures the build shipped).
const screen = { ...phone, deviceScaleFactor: Number(process.argv[3] ?? 2) };
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One fresh profile's visits to the page at `url`: the time of each visit's first frame.
async function visit(url, visits) {
  const chromium = await launch();
  const times = [];
  for (let count = 0; count < visits; ++count) {
    const { page } = await openGame(chromium.browser, url, screen);
    times.push(await evaluate(page, () => toyroomTest.firstFrame));
    // Whatever the visit rasterised is saved before the next one.
    if (count + 1 < visits) {
      await until(page, () => toyroomTest.kept > 0 || performance.now() > 8000);
    }
    await page.close();
  }
  await chromium.close();
  return times;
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

// The baseline and the game take turns, so that the machine's load, which drifts over a
// minute, weighs on both alike; each run's ratio is taken against the baseline just before it.
const bareServer = await serve(join(site, '../bare'));
const gameServer = await serve(site);
const bare = [];
const first = [];
const second = [];
for (let run = 0; run < runs; ++run) {
  bare.push(...(await visit(bareServer.url, 1)));
  const [one, two] = await visit(gameServer.url, 2);
  first.push(one);
  second.push(two);
}
bareServer.close();
gameServer.close();
const ratios = (times) => median(times.map((time, run) => time / bare[run])).toFixed(2);
console.log(`first frame at density ${screen.deviceScaleFactor}, median of ${runs}: bare SDL ` +
  `${median(bare).toFixed(0)} ms; the game ${median(first).toFixed(0)} ms first visit ` +
  `(${ratios(first)}x), ${median(second).toFixed(0)} ms second visit (${ratios(second)}x)`);
