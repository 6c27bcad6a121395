// Chromium (Debian's, found on PATH) driven by playwright-core, a phone-like
// page for the game, touches through Chromium's own touch input, and a PNG
// reader for looking at screenshots.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import zlib from 'node:zlib';

// playwright-core lives in build/web-test/node_modules (scripts/web-test.sh).
const require = createRequire(path.resolve(process.env.KABADDI_NODE_MODULES ?? 'build/web-test', 'package.json'));
const { chromium } = require('playwright-core');

export const siteUrl = process.env.KABADDI_URL ?? 'http://127.0.0.1:8080/';

// A phone held sideways (390 x 844 turned), three device pixels a point.
export const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

export async function launch() {
  // Sound waits for a real gesture, as on a phone: no autoplay flag.
  const args = ['--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: chromiumPath(), args });
}

// A page of the game, with its console's errors and warnings collected;
// `prepare(cdp, page)` may set Chromium's emulation or the page's scripts
// up before the page loads.
export async function openPage(browser, query = '', device = phone, prepare = async () => {}) {
  const context = await browser.newContext(device);
  const page = await context.newPage();
  const touch = await context.newCDPSession(page);
  await prepare(touch, page);
  const messages = { errors: [], warnings: [] };
  page.on('console', (m) => {
    if (m.type() === 'error') messages.errors.push(m.text());
    if (m.type() === 'warning') messages.warnings.push(m.text());
  });
  page.on('pageerror', (e) => messages.errors.push(e.message));
  await page.goto(siteUrl + query);
  return { context, page, messages, touch };
}

// Taps (or on a desktop clicks) "Tap to start" and waits until the game
// has painted `frames` frames.
export async function startGame(page, frames = 10) {
  await page.waitForSelector('#overlay.ready', { timeout: 30000 });
  if (await page.evaluate(() => navigator.maxTouchPoints > 0)) await page.tap('#status');
  else await page.click('#status');
  await page.waitForFunction((n) => window.krStats.frames >= n, frames, { timeout: 30000 });
}

export async function locate(page, name) {
  return page.evaluate((n) => window.krLocate(n), name);
}

export async function waitUntilShown(page, name, timeout = 10000) {
  await page.waitForFunction((n) => { const o = window.krLocate(n); return o && o.shows; }, name, { timeout });
}

// A finger on the middle of a control once it shows.
export async function tapOn(page, touch, name) {
  await waitUntilShown(page, name);
  const o = await locate(page, name);
  await tapAt(touch, o.x, o.y);
}

// Past the intro and the menu's start video the way a player goes: a tap
// on the intro, then the start video's Skip; resolves once the teams show.
export async function toTheTeams(page, touch) {
  await tapOn(page, touch, 'Intro Skip');
  await tapOn(page, touch, 'Start Video Skip');
  await waitUntilShown(page, 'Team B Next');
}

// From the teams page by touch to the match: the computer off the first team,
// the first seven players, `call` ('Call Heads' or 'Call Tails'), the toss
// and Play, then a tap that skips the stadium tour; resolves once the match
// shows. `look(page, screen)`, when given, looks at each page of the way as
// it shows.
export async function throughTheMenu(page, touch, call = 'Call Heads', look = null) {
  const see = async (name, screen) => {
    if (!look) return;
    await waitUntilShown(page, name);
    await look(page, screen);
  };
  await see('Team B Next', 'the teams');
  if (look) {
    await tapOn(page, touch, 'How To Play');
    await see('How To Play Next', 'how to play');
    await tapOn(page, touch, 'How To Play Close');
  }
  await tapOn(page, touch, 'Team B Next');
  await tapOn(page, touch, 'To Squad');
  await see('Add 0', 'the squad');
  for (let p = 0; p < 7; ++p) {
    await tapOn(page, touch, `Add ${p}`);
    await waitUntilShown(page, `Remove ${p}`);  // in the squad before the next
  }
  await tapOn(page, touch, 'Squad Done');
  await see(call, 'the toss');
  await tapOn(page, touch, call);
  await tapOn(page, touch, 'Toss Go');
  await see('Play', 'the toss\'s result');
  await tapOn(page, touch, 'Play');  // once the coin has landed and the result shows
  await see('Stadium Tour', 'the stadium tour');
  await tapOn(page, touch, 'Stadium Tour');  // a tap anywhere skips it
  await page.waitForFunction(() => !window.krLocate('Stadium Tour')?.shows);
  await waitUntilShown(page, 'Pause Button');
}

// The page hidden (another app in front, the screen off) or shown again,
// through its own visibility events: a headless browser never hides it.
// Returns where the object named `look` is as the event has been handled,
// before any later frame (which a headless browser still gives a page it
// is told is hidden).
export async function setHidden(page, hidden, look = null) {
  return page.evaluate(([h, name]) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    return name ? window.krLocate(name) : null;
  }, [hidden, look]);
}

// Fingers through Chromium's touch input: each point is { id, x, y } in CSS pixels.
export async function touches(touch, type, points) {
  await touch.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p) => ({ id: p.id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

export async function tapAt(touch, x, y) {
  await touches(touch, 'touchStart', [{ id: 1, x, y }]);
  await touches(touch, 'touchEnd', []);
}

// The RGBA pixels of a PNG as Chromium writes screenshots (8-bit RGB or RGBA).
export function readPng(buffer) {
  let at = 8;
  let width = 0, height = 0, channels = 4;
  const data = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('ascii', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8) throw new Error('only 8-bit PNGs');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('only RGB and RGBA PNGs');
    }
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const corner = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      if (filter === 2) add = up;
      if (filter === 3) add = (left + up) >> 1;
      if (filter === 4) {
        const p = left + up - corner;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; ++x) {
      for (let c = 0; c < 4; ++c) out[(y * width + x) * 4 + c] = c < channels ? line[x * channels + c] : 255;
    }
    previous = line;
  }
  return { width, height, rgba: out };
}

// The share of pixels for which `test(r, g, b)` holds.
export function shareOf(picture, test) {
  let n = 0;
  for (let i = 0; i < picture.rgba.length; i += 4) {
    if (test(picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2])) ++n;
  }
  return n / (picture.width * picture.height);
}
