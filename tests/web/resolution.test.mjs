// The page's drawing resolution (src/frontend/web/js/resolution.js), fed
// frame times as the page feeds them, without a browser.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const source = fs.readFileSync(
  path.join(path.dirname(fileURLToPath(import.meta.url)), '../../src/frontend/web/js/resolution.js'), 'utf8');
const Module = {};
new Function('Module', source)(Module);
const { Governor, settle, window: frames } = Module.krResolution;

// The ratio after each stretch of frames: [count, interval ms, work ms],
// on a desktop's screen (one device pixel a CSS pixel) unless told.
function ratiosAfter(stretches, governor = new Governor(1)) {
  return stretches.map(([count, interval, work]) => {
    for (let i = 0; i < count; ++i) governor.frame(typeof interval === 'function' ? interval(i) : interval, work);
    return governor.ratio();
  });
}

const second = settle + frames;  // what one decision takes after a start or a change
const onTime = 1000 / 60;
const everyOtherLate = (i) => (i % 2 ? 2 * onTime : onTime);

test('the drawing resolution steps down only while frames run late for the painting', () => {
  const cases = [
    { name: 'frames on time keep two canvas pixels a CSS pixel', stretches: [[5 * second, onTime, 2]], want: [2] },
    { name: 'late frames step it down a level each second, never below one', stretches: [[second, 40, 3], [second, 40, 3], [5 * second, 40, 3]], want: [1.5, 1, 1] },
    { name: 'on a phone\'s screen never below 1.5, where texts would blur', device: 3, stretches: [[second, 40, 3], [5 * second, 40, 3]], want: [1.5, 1.5] },
    { name: 'half the frames late is reason enough', stretches: [[second, everyOtherLate, 3]], want: [1.5] },
    { name: 'a few late frames (a collection, a new text) are not', stretches: [[5 * second, (i) => (i % 10 ? onTime : 50), 3]], want: [2] },
    { name: 'frames late from the game\'s own work keep the pixels: fewer would not help', stretches: [[3 * second, 40, 12]], want: [2] },
    { name: 'the page hidden and shown again is no late frame', stretches: [[second - 5, onTime, 2], [1, 5000, 2], [frames, onTime, 2]], want: [2, 2, 2] },
    { name: 'frames just after a change are let go by', stretches: [[second, 40, 3], [settle, 100, 3], [frames, onTime, 2]], want: [1.5, 1.5, 1.5] },
  ];
  for (const c of cases) assert.deepEqual(ratiosAfter(c.stretches, new Governor(c.device ?? 1)), c.want, c.name);
});

test('a pinned ratio holds whatever the frames until it is let go', () => {
  const governor = new Governor(1);
  governor.pin(3);
  assert.deepEqual(ratiosAfter([[3 * second, 40, 3]], governor), [3]);
  governor.pin(0);
  assert.deepEqual(ratiosAfter([[second, 40, 3]], governor), [1.5]);
});
