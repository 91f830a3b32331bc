// The page left alone in headless Chromium: the CPU time the whole browser (every one of its
// processes, from /proc) and the page's own main thread (DevTools' TaskDuration) spend per
// second of a scene at rest, after the scene has settled.
//   node bench/web/idle.mjs [SECONDS] [DENSITY]     (after tools/web.sh --tests)
import { readFileSync, readdirSync } from 'node:fs';
import { launch, openGame, phone, serve, site, untilLoaded, untilScene }
  from '../../tests/web/support.mjs';

const seconds = Number(process.argv[2] ?? 10);
const screen = { ...phone, deviceScaleFactor: Number(process.argv[3] ?? 2) };
const ticks = 100; // the kernel's clock ticks a second, in which /proc counts CPU time

// User and system time of `pid` and all its descendants, in seconds.
function treeCpu(pid) {
  const children = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const fields = readFileSync(`/proc/${entry}/stat`, 'utf8').split(') ')[1].split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      const cpu = (Number(fields[11]) + Number(fields[12])) / ticks;
      children.get(parent).push({ pid: Number(entry), cpu });
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  const walk = (at) => {
    for (const child of children.get(at) ?? []) {
      total += child.cpu;
      walk(child.pid);
    }
  };
  walk(pid);
  return total;
}

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

async function atRest(page, client, pid) {
  await pause(3000); // the scene settles: its start, the pictures refined and kept
  const task = async () => (await client.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
  const [cpu0, task0, t0] = [treeCpu(pid), await task(), performance.now()];
  await pause(seconds * 1000);
  const wall = (performance.now() - t0) / 1000;
  return { browser: (treeCpu(pid) - cpu0) / wall, page: ((await task()) - task0) / wall };
}

const server = await serve(site);
const chromium = await launch();
const pid = chromium.browser.process().pid;
const { page, touch } = await openGame(chromium.browser, server.url, screen);
const client = await page.createCDPSession();
await client.send('Performance.enable');
await untilLoaded(page);
await touch.tapObject('button');
await untilScene(page, 'Selection_Scene 1');
const show = (name, { browser, page: own }) =>
  console.log(`${name.padEnd(10)} browser ${browser.toFixed(3)} CPU-s/s, ` +
    `page's main thread ${own.toFixed(3)}`);
show('the menu', await atRest(page, client, pid));
await touch.tapObject('park-scene');
await untilScene(page, 'park-scene');
show('the park', await atRest(page, client, pid));
await chromium.close();
server.close();
