// The web build's figures for docs/WEB.md: what the page downloads
// (compressed, as scripts/web-serve.py sends it), how soon it is ready and
// paints its first frame, and what a frame costs in Chromium's phone
// emulation (390 x 844 with touch, both ways round, once the scripted
// player is through the menu and plays the match), at full speed and with
// the processor slowed four times as DevTools does for a mid-range phone;
// and what the drawing resolution costs: frames a second with the canvas
// held at 1, 2 and 3 canvas pixels a CSS pixel on a phone of three device
// pixels, and where the page's own choice settles.
// Then what the page costs the machine, playing and paused.
// Run through ./test --web --measure.
import { launch, openPage, phone, startGame, waitUntilShown } from './browser.mjs';

const browser = await launch();

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

// A phone on a home network: 30 Mbit/s, 10 ms there and back, and a
// processor four times slower than this machine's.
async function onWifi(cdp) {
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 10, downloadThroughput: 30e6 / 8, uploadThroughput: 10e6 / 8,
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}

async function firstFrameOnWifi() {
  const { context, page } = await openPage(browser, '', phone, onWifi);
  await startGame(page, 1);
  const s = await page.evaluate(() => window.krStats);
  await context.close();
  return { ready: s.readyAt, first: s.firstFrameAt - s.startedAt };
}

async function downloads() {
  const { context, page } = await openPage(browser);
  await page.waitForSelector('#overlay.ready', { timeout: 30000 });
  const entries = await page.evaluate(() => performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
    .map((e) => ({ name: e.name.split('/').pop() || 'index.html', sent: e.encodedBodySize, size: e.decodedBodySize }))
    .filter((e, i, all) => all.findIndex((o) => o.name === e.name) === i));
  const timing = await page.evaluate(() => window.krStats.readyAt);
  await context.close();
  return { entries, readyMs: timing };
}

// The gaps between the browser's animation frames, over `count` of them.
async function intervals(page, count) {
  return page.evaluate((n) => new Promise((done) => {
    const gaps = [];
    let last = performance.now();
    requestAnimationFrame(function next(now) {
      gaps.push(now - last);
      last = now;
      if (gaps.length < n) requestAnimationFrame(next); else done(gaps);
    });
  }), count);
}

// `ratio`: the canvas held at that many canvas pixels a CSS pixel; none
// lets the page choose.
async function frames(viewport, slowdown, ratio) {
  const device = { viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const { context, page, touch } = await openPage(browser, '?autoplay', device);
  if (slowdown > 1) await touch.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  await startGame(page, 1);
  if (ratio) await page.evaluate((r) => { window.krDrawing.pin(r); window.dispatchEvent(new Event('resize')); }, ratio);
  const first = await page.evaluate(() => window.krStats.firstFrameAt - window.krStats.startedAt);
  await waitUntilShown(page, 'Pause Button', 120000);  // the scripted player's menu first
  await page.waitForTimeout(10000);  // the 600 frames kept are the match's alone
  const recent = await page.evaluate(() => window.krStats.recent);
  const parts = await page.evaluate(() => window.krStats.parts);
  const gaps = await intervals(page, 300);
  const canvas = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
  await context.close();
  const share = (i) => parts.reduce((a, p) => a + p[i], 0) / parts.length;
  const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;
  return { first, step: share(0), list: share(1), paint: share(2), mean: mean(recent), p95: percentile(recent, 0.95),
           worst: Math.max(...recent), count: recent.length, canvas, perSecond: 1000 / mean(gaps), gapP95: percentile(gaps, 0.95) };
}

const sizes = await downloads();
console.log('downloads (bytes sent, bytes unpacked):');
let total = 0;
for (const e of sizes.entries) {
  console.log(`  ${e.name.padEnd(22)} ${String(e.sent).padStart(9)} ${String(e.size).padStart(9)}`);
  total += e.sent;
}
console.log(`  ${'all'.padEnd(22)} ${String(total).padStart(9)}`);
console.log(`page ready to tap: ${sizes.readyMs.toFixed(0)} ms after navigation (this machine, loopback)`);
const wifi = await firstFrameOnWifi();
console.log(`on emulated Wi-Fi (30 Mbit/s, 10 ms) with the processor /4: ready to tap ${wifi.ready.toFixed(0)} ms, ` +
            `tap to first frame ${wifi.first.toFixed(0)} ms`);
for (const viewport of [{ width: 390, height: 844 }, { width: 844, height: 390 }]) {
  for (const slowdown of [1, 4]) {
    const f = await frames(viewport, slowdown);
    console.log(`${viewport.width}x${viewport.height} x3, processor /${slowdown}: tap to first frame ${f.first.toFixed(0)} ms; ` +
                `frame mean ${f.mean.toFixed(2)} ms (step ${f.step.toFixed(2)}, draw list ${f.list.toFixed(2)}, paint ${f.paint.toFixed(2)}), p95 ${f.p95.toFixed(2)} ms, worst ${f.worst.toFixed(2)} ms (${f.count} frames)`);
  }
}
console.log('drawing resolution, 844x390 at 3 device pixels a CSS pixel:');
for (const ratio of [1, 2, 3, 0]) {
  const f = await frames({ width: 844, height: 390 }, 1, ratio);
  console.log(`  ${ratio ? `held at ${ratio}` : 'the page\'s choice'} (canvas ${f.canvas.join(' x ')}): ${f.perSecond.toFixed(1)} frames a second, ` +
              `gap p95 ${f.gapP95.toFixed(1)} ms; the program's frame ${f.mean.toFixed(2)} ms (paint ${f.paint.toFixed(2)})`);
}
// What the page costs the machine over a minute of play, then a minute on
// the pause panel: the CPU time of all of Chromium's processes (the page's
// renderer, the GPU process drawing WebGL in software, the browser), as
// Chromium itself counts it; and the frames' median and 99th percentile
// over the minute of play.
async function cpu(seconds = 60) {
  const { context, page, touch } = await openPage(browser, '?autoplay&half-length=900', phone);
  const system = await browser.newBrowserCDPSession();
  const used = async () => (await system.send('SystemInfo.getProcessInfo')).processInfo
    .reduce((sum, p) => sum + p.cpuTime, 0);
  await startGame(page, 1);
  await waitUntilShown(page, 'Pause Button', 120000);
  await page.waitForTimeout(5000);
  let before = await used();
  await page.evaluate(() => { window.krStats.recent.length = 0; });
  await page.waitForTimeout(seconds * 1000);
  const playing = (await used() - before) / seconds;
  const recent = await page.evaluate(() => window.krStats.recent);
  const pause = await page.evaluate(() => window.krLocate('Pause Button'));
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ id: 1, x: pause.x, y: pause.y }] });
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(2000);
  before = await used();
  await page.waitForTimeout(seconds * 1000);
  const paused = (await used() - before) / seconds;
  await context.close();
  return { playing, paused, median: percentile(recent, 0.5), p99: percentile(recent, 0.99), count: recent.length };
}
const c = await cpu();
console.log(`844x390 x3, a minute of play: ${c.playing.toFixed(2)} cores; a minute on the pause panel: ` +
            `${c.paused.toFixed(2)} cores; frame median ${c.median.toFixed(2)} ms, 99th percentile ` +
            `${c.p99.toFixed(2)} ms (${c.count} frames)`);
await browser.close();
