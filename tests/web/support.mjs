// What the browser tests share: the built page served on 127.0.0.1, the system's Chromium
// driven by puppeteer-core (nothing downloads a browser), and touches sent the way a touch
// screen sends them, through the DevTools protocol.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

export const site = process.env.TOYROOM_WEB_SITE ?? join(import.meta.dirname, '../../build/web/site');
// Every wait is on what the page says; this only ends a test that would otherwise hang.
export const patience = 120_000;

// The browser: TOYROOM_CHROMIUM, else chromium (or chromium-browser) found on PATH.
export function findChromium() {
  if (process.env.TOYROOM_CHROMIUM) return process.env.TOYROOM_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(folder, name);
      if (folder && existsSync(path)) return path;
    }
  }
  return null;
}

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.json': 'application/json',
};

// A static server for `folder` on a free port of 127.0.0.1.
export async function serve(folder) {
  const server = createServer(async (request, answer) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(folder, path.endsWith('/') ? join(path, 'index.html') : path);
    try {
      if (!file.startsWith(folder) || !(await stat(file)).isFile()) throw new Error('no file');
      answer.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
      answer.end(await readFile(file));
    } catch {
      answer.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => {
      server.close();
      server.closeAllConnections();
    },
  };
}

// Chromium headless with a fresh profile; the sandbox is turned off only for root, whom
// Chromium refuses otherwise.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'toyroom-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic',
    '--autoplay-policy=user-gesture-required', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, args, protocolTimeout: patience,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A phone held sideways: touch, a high-density screen.
export const phone = { width: 1280, height: 720, deviceScaleFactor: 2, isMobile: true,
  hasTouch: true, isLandscape: true };

// Each page's DevTools session, through which the tests read it.
const sessions = new WeakMap();

// Runs `fn(...args)` in the page and answers its value (awaited when it is a promise). Not
// puppeteer's evaluate: that one counts as a user gesture, which would let the page start its
// sound or go full screen without any touch; a page is read here as its own script would be.
export async function evaluate(page, fn, ...args) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  const { result, exceptionDetails } = await sessions.get(page).send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`,
    returnByValue: true, awaitPromise: true, userGesture: false,
  });
  if (exceptionDetails) {
    throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  }
  return result.value;
}

// Waits until `test(...args)` holds in the page, looking once an animation frame.
export async function until(page, test, ...args) {
  const check = (source, values) => new Promise((done) => {
    const holds = new Function(`return (${source});`)();
    const look = () => (holds(...values) ? done(true) : requestAnimationFrame(look));
    look();
  });
  let timer;
  const late = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Error(`waited in vain for ${test}`)), patience);
  });
  try {
    await Promise.race([evaluate(page, check, String(test), args), late]);
  } finally {
    clearTimeout(timer);
  }
}

// Opens the game and waits for its first frame; fails on an error in the page.
export async function openGame(browser, url, viewport = phone) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport(viewport);
  await page.goto(url);
  await until(page, () => window.toyroomTest &&
    (toyroomTest.firstFrame !== null || toyroomTest.ended !== null));
  const ended = await evaluate(page, () => toyroomTest.ended);
  if (ended !== null) throw new Error(`the game ended at once (exit code ${ended})`);
  return { page, errors, touch: new Touch(page, await page.createCDPSession()) };
}

export const state = (page) => evaluate(page, () => toyroomTest.state());
export const object = (page, name) => evaluate(page, (n) => toyroomTest.object(n), name);

export const untilScene = (page, name) =>
  until(page, (n) => toyroomTest.state().scene === n, name);

// Waits for the first scene's loading panel to lift, after which its buttons take taps.
export const untilLoaded = (page) =>
  until(page, () => toyroomTest.object('loading panel').shown === false);

// Fingers on the touch screen, in the game's 1280 x 720 screen coordinates.
export class Touch {
  constructor(page, client) {
    this.page = page;
    this.client = client;
  }

  async points(fingers) {
    const points = [];
    for (const [id, x, y] of fingers) {
      const at = await evaluate(this.page, (a, b) => toyroomTest.toPage(a, b), x, y);
      points.push({ x: at.x, y: at.y, id, radiusX: 8, radiusY: 8, force: 1 });
    }
    return points;
  }

  send(type, touchPoints) {
    return this.client.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  // Lets the game see one frame.
  frame() {
    return evaluate(this.page, () => new Promise((done) => requestAnimationFrame(() => done())));
  }

  async tap(x, y) {
    await this.send('touchStart', await this.points([[1, x, y]]));
    await this.frame();
    await this.send('touchEnd', []);
    await this.frame();
  }

  async tapObject(name) {
    const found = await object(this.page, name);
    if (!found.found) throw new Error(`no object "${name}" to tap`);
    await this.tap(found.x, found.y);
  }

  // Each path is [from, ..., to] of [x, y]; every finger goes down (one after the other, as
  // hands do), they all move a step a frame, then all lift together.
  async drag(...paths) {
    const steps = Math.max(...paths.map((path) => path.length));
    const at = (step) => paths.map((path, finger) => {
      const [x, y] = path[Math.min(step, path.length - 1)];
      return [finger + 1, x, y];
    });
    for (let finger = 1; finger <= paths.length; ++finger) {
      await this.send('touchStart', await this.points(at(0).slice(0, finger)));
      await this.frame();
    }
    for (let step = 1; step < steps; ++step) {
      await this.send('touchMove', await this.points(at(step)));
      await this.frame();
    }
    await this.send('touchEnd', []);
    await this.frame();
  }
}

// The straight way from one point to another in `count` steps.
export function line([x0, y0], [x1, y1], count = 12) {
  return Array.from({ length: count + 1 }, (_, i) => [x0 + ((x1 - x0) * i) / count,
    y0 + ((y1 - y0) * i) / count]);
}
