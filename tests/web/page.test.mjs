// The web build in Chromium, as a phone shows it: the page, the menu and
// the match on the canvas, fingers on the controls, the back button, the
// page's storage, and the same match for a seed as the desktop build plays.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  launch, locate, openPage, phone, readPng, setHidden, shareOf, startGame, tapAt, tapOn, throughTheMenu, toTheTeams,
  touches, waitUntilShown,
} from './browser.mjs';

const native = process.env.KABADDI_NATIVE ?? 'build/release/kabaddi';
const site = path.resolve(process.env.KABADDI_SITE ?? 'build/web/site');
let browser;

before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const courtOrange = (r, g, b) => r > 190 && g > 120 && g < 200 && b < 130;
const surroundBlue = (r, g, b) => b > 110 && r < 70 && g < 110;

test('the page loads without console errors and the canvas shows the intro, the menu, then the match, turned either way', async () => {
  const { context, page, messages, touch } = await openPage(browser);
  await page.waitForSelector('#overlay.ready');
  assert.equal(await page.evaluate(() => window.krAudioState()), 'none', 'no sound before the tap');
  await startGame(page, 30);
  assert.equal(await page.evaluate(() => window.krAudioState()), 'running', 'the tap to start unlocked the sound');
  const size = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
  assert.deepEqual(size, [844 * 2, 390 * 2], 'two canvas pixels a CSS pixel, the browser scaling them to the three of the device');
  assert.equal((await locate(page, 'Intro Logo'))?.shows, true, 'the game opens on the intro');
  await toTheTeams(page, touch);
  const menu = readPng(await page.screenshot());
  const firstTeamsCard = (r, g, b) => r < 40 && g > 80 && g < 125 && b > 130 && b < 190;
  assert.ok(shareOf(menu, firstTeamsCard) > 0.05, 'the menu opens with the pickers on the first team');
  await throughTheMenu(page, touch);
  await page.waitForFunction((n) => window.krStats.frames > n + 10, await page.evaluate(() => window.krStats.frames));
  const shot = readPng(await page.screenshot());
  assert.ok(shareOf(shot, courtOrange) > 0.1, 'the court fills a good part of the screen');
  assert.ok(shareOf(shot, surroundBlue) > 0.05, 'with its blue surround');

  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForFunction(() => document.getElementById('game').width === Math.round(390 * window.krDrawing.ratio()));
  const frames = await page.evaluate(() => window.krStats.frames);
  await page.waitForFunction((n) => window.krStats.frames > n + 5, frames);
  const pause = await locate(page, 'Pause Button');
  assert.ok(pause && pause.x > 0 && pause.x <= 390 && pause.y >= 0 && pause.y <= 844,
            `the layout follows the turned screen (pause at ${JSON.stringify(pause)})`);
  assert.deepEqual(messages.errors, []);
  await context.close();
});

// The phone's motor is Chromium's navigator.vibrate, recorded: each buzz's
// milliseconds.
async function recordingBuzzes(cdp, page) {
  await page.addInitScript(() => {
    window.krBuzzes = [];
    navigator.vibrate = (milliseconds) => { window.krBuzzes.push(milliseconds); return true; };
  });
}

// The toss decides who raids first; the seed decides the toss. A page
// whose first turn shows `button` ("Go Raid" or "Go Defend").
async function pageWhereTheFirstTurnShows(button, onTheMenu = null, prepare = recordingBuzzes) {
  for (let seed = 1; seed <= 12; ++seed) {
    const opened = await openPage(browser, `?seed=${seed}`, phone, prepare);
    await startGame(opened.page, 3);
    const look = seed === 1 ? onTheMenu : null;
    if (look) {
      // The start video runs 7 s: time enough to look at it both ways.
      await tapOn(opened.page, opened.touch, 'Intro Skip');
      await waitUntilShown(opened.page, 'Start Video Skip');
      await look(opened.page, 'the start video');
      await tapOn(opened.page, opened.touch, 'Start Video Skip');
    } else {
      await toTheTeams(opened.page, opened.touch);
    }
    await throughTheMenu(opened.page, opened.touch, 'Call Heads', look);
    await opened.page.waitForFunction(() => ['Go Raid', 'Go Defend'].some((n) => window.krLocate(n)?.shows));
    const go = await locate(opened.page, button);
    if (go && go.shows) return opened;
    await opened.context.close();
  }
  throw new Error(`no seed up to 12 starts with ${button}`);
}

async function drag(touch, from, by, others = []) {
  await touches(touch, 'touchStart', [...others, { id: 1, x: from.x, y: from.y }]);
  for (let step = 1; step <= 6; ++step) {
    await touches(touch, 'touchMove', [...others, { id: 1, x: from.x + by.x * step / 6, y: from.y + by.y * step / 6 }]);
  }
}

test('fingers pick a raider, tap Raid! and drag the raid joystick, with another finger resting on the screen; hidden mid-raid the match pauses as it goes and the sound stops until it is back; the phone ticks on a touch and buzzes on the hold', async () => {
  const { context, page, messages, touch } = await pageWhereTheFirstTurnShows('Go Raid');
  const pick = await locate(page, 'Line-up A 5');
  await tapAt(touch, pick.x, pick.y);
  await waitUntilShown(page, 'Profile Card A');
  const go = await locate(page, 'Go Raid');
  await tapAt(touch, go.x, go.y);
  await waitUntilShown(page, 'Player Raid');

  const startZ = (await locate(page, 'Raider')).world.z;
  const stick = await locate(page, 'Raid Joystick');
  const resting = { id: 2, x: phone.viewport.width * 0.55, y: phone.viewport.height * 0.4 };
  await touches(touch, 'touchStart', [resting]);
  await drag(touch, stick, { x: 0, y: -60 }, [resting]);
  await page.waitForTimeout(1500);
  const walkedZ = (await locate(page, 'Raider')).world.z;
  assert.ok(walkedZ > startZ + 1, `the raider walked forward (z ${startZ} -> ${walkedZ})`);

  // Another app comes in front mid-raid, the thumbs off the screen: the
  // match pauses there and then, not on the way back, and the sound stops;
  // back, the sound plays again over the pause panel, and after Resume the
  // raid goes on from where it stood.
  assert.equal(await page.evaluate(() => window.krAudioState()), 'running');
  await touches(touch, 'touchEnd', []);
  assert.equal((await setHidden(page, true, 'Pause Panel'))?.shows, true, 'paused as it went');
  await page.waitForFunction(() => window.krAudioState() === 'suspended');
  const hiddenAt = (await locate(page, 'Raider')).world.z;
  await page.waitForTimeout(1000);
  assert.equal((await locate(page, 'Raider')).world.z, hiddenAt, 'nothing played while hidden');
  await setHidden(page, false);
  await page.waitForFunction(() => window.krAudioState() === 'running');
  await waitUntilShown(page, 'Pause Panel');
  await page.waitForTimeout(500);
  assert.equal((await locate(page, 'Raider')).world.z, hiddenAt, 'still paused');
  await tapOn(page, touch, 'Resume Button');
  await touches(touch, 'touchStart', [resting]);
  await drag(touch, stick, { x: 0, y: -60 }, [resting]);
  // On into the defenders, until they hold him: a touch ticks the phone,
  // the hold buzzes it longer.
  await page.waitForFunction(() => window.krBuzzes.includes(160), null, { timeout: 25000 });
  await touches(touch, 'touchEnd', [resting]);
  await touches(touch, 'touchEnd', []);
  assert.deepEqual(await page.evaluate(() => window.krBuzzes.filter((ms) => ms !== 25 && ms !== 160)), []);
  assert.deepEqual(messages.errors, []);
  await context.close();
});

test('a finger taps Defend! and walks the defenders with the defence joystick', async () => {
  const { context, page, messages, touch } = await pageWhereTheFirstTurnShows('Go Defend');
  const go = await locate(page, 'Go Defend');
  await tapAt(touch, go.x, go.y);
  await waitUntilShown(page, 'Player Defence');
  const before = (await locate(page, 'Player 4')).world;
  await drag(touch, await locate(page, 'Defence Joystick'), { x: 60, y: 0 });
  await page.waitForTimeout(1000);
  const after = (await locate(page, 'Player 4')).world;
  await touches(touch, 'touchEnd', []);
  const moved = Math.hypot(after.x - before.x, after.z - before.z);
  assert.ok(moved > 0.5, `the line walked (${moved.toFixed(2)} m)`);
  assert.deepEqual(messages.errors, []);
  await context.close();
});

// The player came to the game from another page; a phone without a motor
// (the page has no navigator.vibrate).
test('the back button steps back a page, pauses the match, asks on the teams page, and once the game quits leaves it', async () => {
  const { context, page, messages, touch } = await openPage(browser, '', phone, async (cdp, p) => {
    // A page of its own icon, so the browser asks no server for a favicon
    // (a 404 there is the test's, not the game's).
    await p.goto('data:text/html,<title>before</title><link rel="icon" href="data:,">');
    await p.addInitScript(() => { delete Navigator.prototype.vibrate; });
  });
  await startGame(page);
  const entries = await page.evaluate(() => history.length);
  const back = async () => { await page.evaluate(() => history.back()); };
  await toTheTeams(page, touch);
  await tapOn(page, touch, 'How To Play');
  await waitUntilShown(page, 'How To Play Next');
  await back();
  await waitUntilShown(page, 'Team B Next');
  await tapOn(page, touch, 'Team B Next');
  await tapOn(page, touch, 'To Squad');
  await waitUntilShown(page, 'Add 0');
  await back();
  await waitUntilShown(page, 'To Squad');
  assert.notEqual((await locate(page, 'Quit Game'))?.shows, true, 'a step back, not the question');

  await throughTheMenu(page, touch);
  await back();
  await waitUntilShown(page, 'Pause Panel');
  assert.equal(await locate(page, 'Vibration Switch'), null, 'no motor, no vibration switch');
  await tapOn(page, touch, 'Quit To Menu');
  await tapOn(page, touch, 'Leave Match Yes');
  await waitUntilShown(page, 'Team B Next');
  assert.equal(await page.evaluate(() => history.length), entries, 'back after back adds no entry');
  await back();
  await tapOn(page, touch, 'Quit Game Yes');
  await page.waitForSelector('#overlay:not([hidden])', { timeout: 10000 });
  assert.equal(await page.textContent('#status'), 'Tap to play again');
  await back();
  await page.waitForURL(/^data:text\/html/, { timeout: 10000 });
  assert.deepEqual(messages.errors, []);
  await context.close();
});

// What a finger and an eye meet, sideways and upright, on each screen a
// player passes: every control (buttons, sticks, the figures he taps) at
// least 44 CSS pixels across and down, every text's type at least 12 CSS
// pixels (the numbers printed on shirts are the kit's, not text to read);
// on a phone with a notch (47 CSS pixels) and a home bar, given by the
// browser's override of the safe area as the phone turns, every button and
// stick inside the safe area, where only the court runs under the edges.
const insetsHeld = {
  sideways: { top: 0, right: 47, bottom: 21, left: 47 },
  upright: { top: 47, right: 0, bottom: 34, left: 0 },
};
const sideways = { width: 844, height: 390 };
const upright = { width: 390, height: 844 };

async function turnTo(page, viewport, notch) {
  if (notch) await notch.send('Emulation.setSafeAreaInsetsOverride', { insets: insetsOf(viewport) });
  await page.setViewportSize(viewport);
  await page.waitForFunction((w) => document.getElementById('game').width === Math.round(w * window.krDrawing.ratio()),
                             viewport.width);
  const frames = await page.evaluate(() => window.krStats.frames);
  await page.waitForFunction((n) => window.krStats.frames > n + 3, frames);
}

const insetsOf = (viewport) => insetsHeld[viewport.width > viewport.height ? 'sideways' : 'upright'];

// `notch`, a page's CDP session, gives the phone its notch and home bar.
async function sizesOnBothSides(page, screen, notch = null) {
  for (const viewport of [upright, sideways]) {
    await turnTo(page, viewport, notch);
    const items = await page.evaluate(() => window.krControls());
    const where = `${screen} at ${viewport.width}x${viewport.height}`;
    const controls = items.filter((i) => i.kind !== 'text');
    assert.ok(controls.length > 0, `${where}: some control shows`);
    const small = controls.filter((i) => i.width < 44 || i.height < 44)
      .map((i) => `${i.kind} '${i.name}' ${i.width.toFixed(1)}x${i.height.toFixed(1)}`);
    assert.deepEqual(small, [], `${where}: controls under a finger`);
    const tiny = items.filter((i) => i.kind === 'text' && i.width > 0 && i.height < 12)
      .map((i) => `'${i.name}' ${i.height.toFixed(1)}`);
    assert.deepEqual(tiny, [], `${where}: type under 12 CSS px`);
    if (!notch) continue;
    const edge = 0.5;  // CSS pixels of rounding
    const inset = insetsOf(viewport);
    const underInsets = controls.filter((i) => i.kind !== 'figure')
      .filter((i) => i.x < inset.left - edge || i.y < inset.top - edge || i.x + i.width > viewport.width - inset.right + edge ||
                     i.y + i.height > viewport.height - inset.bottom + edge)
      .map((i) => `'${i.name}' at ${i.x.toFixed(1)},${i.y.toFixed(1)} ${i.width.toFixed(1)}x${i.height.toFixed(1)}`);
    assert.deepEqual(underInsets, [], `${where}: controls under the notch or the home bar`);
  }
}

test('every control measures a finger, reads at 12 CSS px and keeps clear of a notch, sideways and upright, from the start video to a raid', async () => {
  let notch = null;
  const notched = async (cdp, p) => {
    notch = cdp;
    await recordingBuzzes(cdp, p);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: insetsHeld.sideways });
  };
  const look = (p, screen) => sizesOnBothSides(p, screen, notch);
  const { context, page, messages, touch } = await pageWhereTheFirstTurnShows('Go Raid', look, notched);
  await look(page, 'the line-up');
  const pick = await locate(page, 'Line-up A 5');
  await tapAt(touch, pick.x, pick.y);
  await waitUntilShown(page, 'Profile Card A');
  await look(page, 'a raider picked');
  await tapOn(page, touch, 'Go Raid');
  await waitUntilShown(page, 'Raid Joystick');
  await look(page, 'the raid');
  await tapOn(page, touch, 'Pause Button');
  await waitUntilShown(page, 'Pause Panel');
  await waitUntilShown(page, 'Vibration Switch');  // the page has navigator.vibrate
  await look(page, 'the pause panel');
  assert.deepEqual(messages.errors, []);
  await context.close();
});

// Damaged text is kept aside as the browser held it, whatever its
// characters: bytes of Latin-1, and text another program wrote with
// characters no byte can hold.
// A phone may end a hidden page to free its memory; the player opening it
// again finds the teams and the squad he was putting together.
test('settings live in the page storage; damaged ones are set aside, reported and the game starts clean; a page ended while hidden mid-set-up comes back to it', async () => {
  const { context, page, messages, touch } = await openPage(browser);
  for (const damaged of ['these are not settings', 'kabaddi-raid settings 1\nTeamA=\u00ff\n', '\u00e9\u20ac\u{1F600}']) {
    messages.warnings.length = 0;
    await page.evaluate((text) => { localStorage.clear(); localStorage.setItem('kabaddi-raid/settings', text); }, damaged);
    await page.reload();
    await startGame(page, 3);
    const stored = await page.evaluate(() => ({ ...localStorage }));
    const kept = Object.keys(stored).filter((k) => k.startsWith('kabaddi-raid/settings.corrupt-'));
    assert.equal(kept.length, 1);
    assert.equal(stored[kept[0]], damaged, 'the damaged text is kept whole');
    assert.ok(messages.warnings.some((w) => w.includes('is damaged') && w.includes(kept[0])),
              'the log names where it went');
  }
  await toTheTeams(page, touch);
  const stored = await page.evaluate(() => localStorage.getItem('kabaddi-raid/settings'));
  assert.match(stored, /^kabaddi-raid settings 1\n(.*\n)*TeamALabel=0\n/, 'the menu\'s pickers wrote their keys');

  // The third team against the second, three players picked, and the page
  // hidden; it is ended there and opened again.
  await tapOn(page, touch, 'Team A Next');
  await tapOn(page, touch, 'Team A Next');
  await tapOn(page, touch, 'Team B Next');
  await tapOn(page, touch, 'To Squad');
  for (const p of [4, 0, 6]) {
    await tapOn(page, touch, `Add ${p}`);
    await waitUntilShown(page, `Remove ${p}`);
  }
  await setHidden(page, true);
  const left = await page.evaluate(() => localStorage.getItem('kabaddi-raid/settings'));
  assert.match(left, /\nPickedTeamA=4\n/);
  assert.match(left, /\nPickedTeamB=2\n/);
  await page.reload();
  await startGame(page, 3);
  await toTheTeams(page, touch);
  await tapOn(page, touch, 'To Squad');
  for (const p of [4, 0, 6]) await waitUntilShown(page, `Remove ${p}`);
  assert.equal((await locate(page, 'Add 1'))?.shows, true, 'the rest still to pick');
  assert.deepEqual(messages.errors, []);
  await context.close();
});

test('a seeded autoplayed match gives the desktop build\'s JSON byte for byte', async () => {
  for (const seed of [3, 8]) {
    const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'kabaddi-web-'));
    const desktop = execFileSync(native, ['--headless', '--autoplay', '--json', '--seed', String(seed),
                                          '--data-dir', dataDir], { encoding: 'utf8' }).trim();
    fs.rmSync(dataDir, { recursive: true });
    const { context, page, messages } = await openPage(browser, `?autoplay&seed=${seed}&json`);
    await page.waitForSelector('#output[data-exit]', { state: 'attached', timeout: 120000 });
    const web = (await page.textContent('#output')).trim();
    assert.equal(web, desktop, `seed ${seed}`);
    assert.deepEqual(messages.errors, []);
    assert.deepEqual(messages.warnings, [], 'a run that saves nowhere says nothing of saving');
    await context.close();
  }
});

// A player's whole match on the phone, fingers only: the intro, the menu,
// then every turn of both (short) halves by taps and a thumb on the raid
// stick, through half time to the end screen; the first half held
// sideways, the second upright, with the phone's notch and home bar.
test('a whole match from the menu to the end screen, played with fingers only, sideways then upright', async () => {
  let notch = null;
  const { context, page, messages, touch } = await openPage(browser, '?half-length=15&seed=5', phone, async (cdp, p) => {
    notch = cdp;
    await recordingBuzzes(cdp, p);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: insetsHeld.sideways });
  });
  await startGame(page);
  await toTheTeams(page, touch);
  await throughTheMenu(page, touch);
  const shows = async (name) => (await locate(page, name))?.shows === true;
  const tapIfShown = async (name) => {
    const o = await locate(page, name);
    if (!o?.shows) return false;
    await tapAt(touch, o.x, o.y);
    return true;
  };
  const turns = { raids: 0, defences: 0, halfTimes: 0 };
  const deadline = Date.now() + 240000;
  while (!(await shows('End Screen'))) {
    assert.ok(Date.now() < deadline, `the match ended in time (${JSON.stringify(turns)})`);
    if (await shows('Go Raid')) {
      // A different raider each time, passing over players who are out;
      // the half may end between two taps (time-over takes the controls
      // away), so each tap is made only while its target shows.
      for (let i = 0; i < 7; ++i) {
        if (await tapIfShown(`Line-up A ${1 + ((turns.raids + i) % 7)}`)) break;
      }
      if (await tapIfShown('Go Raid')) turns.raids += 1;
      await page.waitForTimeout(250);
      if (await shows('Raid Joystick')) {
        const stick = await locate(page, 'Raid Joystick');
        await touches(touch, 'touchStart', [{ id: 1, x: stick.x, y: stick.y }]);
        await touches(touch, 'touchMove', [{ id: 1, x: stick.x, y: stick.y - 60 }]);
        await page.waitForTimeout(1500);
        await touches(touch, 'touchMove', [{ id: 1, x: stick.x, y: stick.y + 60 }]);
        await page.waitForTimeout(2000);
        await touches(touch, 'touchEnd', []);
      }
    } else if (await shows('Go Defend')) {
      if (await tapIfShown('Go Defend')) turns.defences += 1;
    } else if (await shows('Half Time Next')) {
      await turnTo(page, upright, notch);
      if (await tapIfShown('Half Time Next')) turns.halfTimes += 1;
    } else if (await shows('Skip Celebration')) {
      await tapIfShown('Skip Celebration');
    }
    await page.waitForTimeout(250);
  }
  assert.equal(turns.halfTimes, 1, 'one half time on the way');
  assert.ok(turns.raids > 0 && turns.defences > 0, `both sides raided (${JSON.stringify(turns)})`);
  assert.ok(await shows('End A Total'), 'the end screen shows the totals');
  await sizesOnBothSides(page, 'the end screen', notch);
  const buzzes = await page.evaluate(() => window.krBuzzes);
  assert.ok(buzzes.includes(25), `touches ticked the phone (${buzzes})`);
  assert.deepEqual(buzzes.filter((ms) => ms !== 25 && ms !== 160), [], 'a tick or a longer buzz');
  assert.deepEqual(messages.errors, []);
  await context.close();
});

// What the page's storage keeps besides the match: the sound left off stays
// off (no sound reaches the page's audio through the intro and the menu's
// clicks), and a storage that refuses every save is told on the screen.
test('the sound stays as the player left it, and a browser that refuses saves says so in the game', async () => {
  const quiet = await openPage(browser);
  await quiet.page.evaluate(() => localStorage.setItem('kabaddi-raid/settings', 'kabaddi-raid settings 1\nSoundOff=1\n'));
  await quiet.page.reload();
  await startGame(quiet.page);
  await toTheTeams(quiet.page, quiet.touch);
  await tapOn(quiet.page, quiet.touch, 'Team B Next');
  assert.equal(await quiet.page.evaluate(() => window.krStats.soundBlocks), 0, 'nothing was heard');
  assert.match(await quiet.page.evaluate(() => localStorage.getItem('kabaddi-raid/settings')), /\nSoundOff=1\n/);
  await quiet.context.close();

  const refused = await openPage(browser, '', phone, async (cdp, page) => {
    await page.addInitScript(() => {
      Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    });
  });
  await startGame(refused.page);
  await refused.page.waitForFunction(() => window.krLocate('Intro Logo')?.shows);
  assert.notEqual((await locate(refused.page, 'Save Notice Line'))?.shows, true, 'not in the seconds of the intro');
  await toTheTeams(refused.page, refused.touch);
  await waitUntilShown(refused.page, 'Save Notice Line');
  assert.equal(refused.messages.warnings.filter((w) => w.includes('could not save')).length, 1);
  assert.deepEqual(refused.messages.errors, []);
  await refused.context.close();
});

// The page's files from a server of the test's own, which the test can
// stop (the network cut) and which sends `rewrite(name, bytes)` of each
// file (a new version of the offline script).
async function serveSite() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png' };
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://page/').pathname.slice(1) || 'index.html';
    const file = path.join(site, path.normalize(name));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
    response.end(server.rewrite(name, fs.readFileSync(file)));
  });
  server.rewrite = (name, bytes) => bytes;
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  server.url = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

async function until(page, test, what, timeout = 30000) {
  for (const end = Date.now() + timeout; Date.now() < end; await page.waitForTimeout(100)) {
    if (await page.evaluate(test)) return;
  }
  throw new Error(`waited ${timeout} ms for ${what}`);
}

// An installed game: its icons as the manifest names them, its files kept
// under its version after one visit, a new version's files in place of the
// old ones, and a start with the network gone.
test('after one visit the game starts with the network cut; a new version replaces the old one\'s files', async () => {
  const server = await serveSite();
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(server.url);
  await until(page, () => navigator.serviceWorker.controller !== null, 'the offline script to take the page');
  const kept = await page.evaluate(() => caches.keys());
  assert.equal(kept.length, 1);
  assert.match(kept[0], /^kabaddi-raid-\d+\.\d+-[0-9a-f]{12}$/, 'named after the version');
  const files = await page.evaluate(async (name) => (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname), kept[0]);
  for (const file of ['/', '/kabaddi.wasm', '/kabaddi.js', '/loading.js', '/icon-512.png']) assert.ok(files.includes(file), file);

  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.equal(typeof manifest.id, 'string');
  for (const [file, size, purpose] of [['icon-192.png', 192, 'any'], ['icon-512.png', 512, 'any'], ['icon-maskable-512.png', 512, 'maskable']]) {
    const icon = manifest.icons.find((i) => i.src === file);
    assert.deepEqual([icon?.sizes, icon?.purpose], [`${size}x${size}`, purpose], file);
    const picture = readPng(fs.readFileSync(path.join(site, file)));
    assert.deepEqual([picture.width, picture.height], [size, size], file);
  }

  // The next build: another version in the offline script, which the
  // browser finds, installs and lets take over from this page.
  server.rewrite = (name, bytes) => (name === 'sw.js' ? Buffer.from(String(bytes).replace(/(var CACHE = PREFIX \+ ')[^']*'/, '$1next\'')) : bytes);
  await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await until(page, async () => (await caches.keys()).join() === 'kabaddi-raid-next', 'the new version\'s files alone');

  server.closeAllConnections();
  await new Promise((done) => server.close(done));
  await context.setOffline(true);
  await page.reload();
  await startGame(page, 10);
  assert.equal((await locate(page, 'Intro Logo'))?.shows, true, 'the game plays from the kept files');
  assert.deepEqual(errors, []);
  await context.close();
});

// A phone on a slow line: the bar under "Loading…" fills as the program
// comes, in steps the player can see, to the tap that starts the game.
test('on a slow network the page shows how much of the game has come', async () => {
  const { context, page, messages } = await openPage(browser, '', phone, async (cdp, p) => {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 250e3, uploadThroughput: 100e3 });
    await p.addInitScript(() => {
      window.krLoadingSeen = [];
      document.addEventListener('DOMContentLoaded', () => {
        const status = document.getElementById('status');
        new MutationObserver(() => window.krLoadingSeen.push([status.textContent, document.getElementById('progress-fill').style.width]))
          .observe(status, { childList: true, characterData: true, subtree: true });
      });
    });
  });
  await page.waitForSelector('#overlay.ready', { timeout: 60000 });
  const seen = await page.evaluate(() => window.krLoadingSeen);
  const shown = seen.map(([text, width]) => [/^Loading… (\d+)%$/.exec(text), parseFloat(width)]).filter(([m]) => m)
    .map(([m, width]) => [Number(m[1]), width]);
  const percents = shown.map(([p]) => p);
  assert.ok(new Set(percents).size >= 5, `several steps shown (${percents})`);
  assert.deepEqual(percents, [...percents].sort((a, b) => a - b), 'never going back');
  assert.ok(percents.at(-1) >= 99, `to the end (${percents.at(-1)})`);
  for (const [p, width] of shown) assert.ok(width >= p && width <= p + 1, `the bar as long as the words say (${p}%, ${width}%)`);
  assert.equal(seen.at(-1)[0], 'Tap to start');
  assert.deepEqual(messages.errors, []);
  await context.close();
});
