// The web build in Chromium, as a phone shows it: the page, the menu and
// the match on the canvas, fingers on the controls, the back button, the
// page's storage, and the same match for a seed as the desktop build plays.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  launch, locate, openPage, phone, readPng, shareOf, startGame, tapAt, tapOn, throughTheMenu, toTheTeams,
  touches, waitUntilShown,
} from './browser.mjs';

const native = process.env.KABADDI_NATIVE ?? 'build/release/kabaddi';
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
  assert.deepEqual(size, [844 * 3, 390 * 3], 'the canvas has the device pixels');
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
  await page.waitForFunction(() => document.getElementById('game').width === 390 * 3);
  const frames = await page.evaluate(() => window.krStats.frames);
  await page.waitForFunction((n) => window.krStats.frames > n + 5, frames);
  const pause = await locate(page, 'Pause Button');
  assert.ok(pause && pause.x > 0 && pause.x <= 390 && pause.y >= 0 && pause.y <= 844,
            `the layout follows the turned screen (pause at ${JSON.stringify(pause)})`);
  assert.deepEqual(messages.errors, []);
  await context.close();
});

// The toss decides who raids first; the seed decides the toss. A page
// whose first turn shows `button` ("Go Raid" or "Go Defend").
async function pageWhereTheFirstTurnShows(button) {
  for (let seed = 1; seed <= 12; ++seed) {
    const opened = await openPage(browser, `?seed=${seed}`);
    await startGame(opened.page, 3);
    await toTheTeams(opened.page, opened.touch);
    await throughTheMenu(opened.page, opened.touch);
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

test('fingers pick a raider, tap Raid! and drag the raid joystick, with another finger resting on the screen', async () => {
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
  await touches(touch, 'touchEnd', [resting]);
  await touches(touch, 'touchEnd', []);
  assert.ok(walkedZ > startZ + 1, `the raider walked forward (z ${startZ} -> ${walkedZ})`);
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

test('the back button is the back key: it pauses the match, and from the menu it asks, quits and the page offers a new one', async () => {
  const { context, page, messages, touch } = await openPage(browser);
  await startGame(page);
  await toTheTeams(page, touch);
  await throughTheMenu(page, touch);
  await page.evaluate(() => history.back());
  await waitUntilShown(page, 'Pause Panel');
  await tapOn(page, touch, 'Quit To Menu');
  await tapOn(page, touch, 'Leave Match Yes');
  await waitUntilShown(page, 'Team B Next');
  await page.evaluate(() => history.back());
  await tapOn(page, touch, 'Quit Game Yes');
  await page.waitForSelector('#overlay:not([hidden])', { timeout: 10000 });
  assert.equal(await page.textContent('#status'), 'Tap to play again');
  assert.deepEqual(messages.errors, []);
  await context.close();
});

test('settings live in the page storage; damaged ones are set aside, reported and the game starts clean', async () => {
  const { context, page, messages, touch } = await openPage(browser);
  await page.evaluate(() => localStorage.setItem('kabaddi-raid/settings', 'these are not settings'));
  await page.reload();
  await startGame(page);
  await toTheTeams(page, touch);
  const stored = await page.evaluate(() => ({ ...localStorage }));
  assert.match(stored['kabaddi-raid/settings'], /^kabaddi-raid settings 1\n(.*\n)*TeamALabel=0\n/,
               'the menu\'s pickers wrote their keys');
  const kept = Object.keys(stored).filter((k) => k.startsWith('kabaddi-raid/settings.corrupt-'));
  assert.equal(kept.length, 1);
  assert.equal(stored[kept[0]], 'these are not settings', 'the damaged text is kept whole');
  assert.ok(messages.warnings.some((w) => w.includes('is damaged') && w.includes(kept[0])),
            'the log names where it went');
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
    await context.close();
  }
});

// A player's whole match on the phone, fingers only: the intro, the menu,
// then every turn of both (short) halves by taps and a thumb on the raid
// stick, through half time to the end screen.
test('a whole match from the menu to the end screen, played with fingers only', async () => {
  const { context, page, messages, touch } = await openPage(browser, '?half-length=15&seed=5');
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
      if (await tapIfShown('Half Time Next')) turns.halfTimes += 1;
    } else if (await shows('Skip Celebration')) {
      await tapIfShown('Skip Celebration');
    }
    await page.waitForTimeout(250);
  }
  assert.equal(turns.halfTimes, 1, 'one half time on the way');
  assert.ok(turns.raids > 0 && turns.defences > 0, `both sides raided (${JSON.stringify(turns)})`);
  assert.ok(await shows('End A Total'), 'the end screen shows the totals');
  assert.deepEqual(messages.errors, []);
  await context.close();
});
