// Replays in the browser, as a phone shows them: a replay made natively
// plays the same in the page and one made in the page natively; a match
// played with fingers, hidden mid-play, comes back on the pause panel
// (the page ran no frames meanwhile), is saved there as a download, opens
// from its link and when dropped on the page, and its controls answer
// fingers.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';

import {
  launch, locate, openPage, setHidden, startGame, tapAt, tapOn, throughTheMenu, toTheTeams, waitUntilShown,
} from './browser.mjs';

const native = process.env.KABADDI_NATIVE ?? 'build/release/kabaddi';
let browser;
let scratch;

before(async () => {
  browser = await launch();
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'kabaddi-replays-'));
});
after(async () => {
  await browser.close();
  fs.rmSync(scratch, { recursive: true });
});

// The link a page makes for a replay: the fragment carries its raw deflate.
function linkTo(bytes) {
  return '#replay=z' + zlib.deflateRawSync(bytes).toString('base64url');
}

async function headlessOutput(page) {
  await page.waitForSelector('#output[data-exit]', { state: 'attached', timeout: 120000 });
  return { text: (await page.textContent('#output')).trim(),
           replay: await page.evaluate(() => document.getElementById('output').dataset.replay) };
}

test('a replay made natively plays the same in the page, and one made in the page natively', async () => {
  for (const seed of [1, 2, 3, 4, 5]) {
    const dataDir = fs.mkdtempSync(path.join(scratch, 'data-'));
    const file = path.join(scratch, `native-${seed}.kreplay`);
    const desktop = execFileSync(native, ['--headless', '--autoplay', '--json', '--seed', String(seed),
                                          '--half-length', '30', '--data-dir', dataDir,
                                          '--save-replay', file], { encoding: 'utf8' }).trim();

    const linked = await openPage(browser, '?json' + linkTo(fs.readFileSync(file)));
    assert.equal((await headlessOutput(linked.page)).text, desktop, `seed ${seed}, played in the page`);
    assert.deepEqual(linked.messages.errors, []);
    await linked.context.close();

    const made = await openPage(browser, `?autoplay&seed=${seed}&half-length=30&json&save-replay=/made.kreplay`);
    const out = await headlessOutput(made.page);
    assert.equal(out.text, desktop, `seed ${seed}, recorded in the page`);
    const back = path.join(scratch, `page-${seed}.kreplay`);
    fs.writeFileSync(back, Buffer.from(out.replay, 'base64'));
    const replayed = execFileSync(native, ['--headless', '--json', '--replay', back], { encoding: 'utf8' }).trim();
    assert.equal(replayed, desktop, `seed ${seed}, the page's replay played natively`);
    await made.context.close();
  }
});

// The viewer's pause control, at the top left of a picture laid out for
// the phone's canvas (844 x 390 points, three pixels each): 44 x 42 units
// of a canvas of 1.625 pixels a unit.
const pauseControl = { x: 44 * 1.625 / 3, y: 42 * 1.625 / 3 };

// A hidden page gets no frames of play (even where the browser still
// gives it animation frames): the match was paused as it went.
async function hideAndShow(page) {
  await setHidden(page, true);
  await page.waitForTimeout(300);
  const frames = await page.evaluate(() => window.krStats.frames);
  await page.waitForTimeout(1000);
  assert.equal(await page.evaluate(() => window.krStats.frames), frames, 'no frames while hidden');
  await setHidden(page, false);
  await page.waitForFunction((n) => window.krStats.frames > n, frames);
}

test('a match hidden mid-play comes back paused; saved there it downloads, opens from its link and dropped, and its controls answer fingers', async () => {
  const { context, page, messages, touch } = await openPage(browser, '?half-length=15&seed=5');
  await startGame(page);
  await toTheTeams(page, touch);
  await throughTheMenu(page, touch);
  await page.waitForTimeout(1500);
  await hideAndShow(page);
  await waitUntilShown(page, 'Pause Panel');

  const downloading = page.waitForEvent('download');
  await tapOn(page, touch, 'Save Replay Paused');
  const download = await downloading;
  assert.match(download.suggestedFilename(), /^kabaddi-.*\.kreplay$/);
  const file = path.join(scratch, 'phone.kreplay');
  await download.saveAs(file);
  const bytes = fs.readFileSync(file);
  const json = execFileSync(native, ['--headless', '--json', '--replay', file], { encoding: 'utf8' });
  assert.match(json, /"result":"unfinished"/, 'natively it plays to where it was saved');
  assert.deepEqual(messages.errors, []);

  const linked = await openPage(browser, linkTo(bytes));
  await linked.page.waitForSelector('#overlay.ready');
  assert.equal(await linked.page.textContent('#status'), 'Tap to watch the replay');
  await startGame(linked.page);
  assert.equal(await linked.page.evaluate(() => window.krWatching()), 1, 'the replay plays');
  await tapAt(linked.touch, pauseControl.x, pauseControl.y);
  await linked.page.waitForFunction(() => window.krWatching() === 2, null, { timeout: 5000 });

  // Dropped on a page already playing the game: the replay plays; a
  // damaged one is refused in a line.
  const drop = (b64) => page.evaluate((data) => {
    const raw = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const files = new DataTransfer();
    files.items.add(new File([raw], 'dropped.kreplay'));
    document.dispatchEvent(new DragEvent('drop', { dataTransfer: files, bubbles: true, cancelable: true }));
  }, b64);
  const damaged = Buffer.from(bytes);
  damaged[damaged.length >> 1] ^= 0x10;
  await drop(damaged.toString('base64'));
  await page.waitForSelector('#notice:not([hidden])');
  assert.match(await page.textContent('#notice'), /damaged/);
  assert.equal(await page.evaluate(() => window.krWatching()), 0);
  await drop(bytes.toString('base64'));
  await page.waitForFunction(() => window.krWatching() === 1, null, { timeout: 5000 });
  assert.deepEqual(linked.messages.errors, []);
  assert.deepEqual(messages.errors, []);
  await linked.context.close();
  await context.close();
});
