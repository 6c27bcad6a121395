// How many canvas pixels the page draws for each CSS pixel. A phone's
// screen has two or three device pixels to the CSS pixel; drawing each one
// costs fill the phone's GPU may not have at 60 frames a second, and past
// two the eye does not see the difference. So the canvas starts at two
// canvas pixels a CSS pixel whatever the device (on a one-to-one desktop
// screen that is drawing twice over and letting the browser average it
// down, in place of WebGL's multisampling), and steps down to 1.5, then
// 1, while the frames come late for a reason the game's own work does not
// explain. Texts are drawn at the canvas's own pixels and put on whole
// ones, so the floor is what keeps them sharp: one canvas pixel a CSS
// pixel on a screen that has no more, 1.5 on a phone's, where one would
// be three device pixels wide and blur the letters.
Module.krResolution = (function () {
  'use strict';
  var LEVELS = [2, 1.5, 1];
  var FRAME = 1000 / 60;   // milliseconds: the frame the game aims at
  var LATE = 1.5 * FRAME;  // a frame this long missed at least one
  var WINDOW = 60;         // frames looked at together, a second at 60
  var SETTLE = 30;         // frames let go by after a change of size
  var GAP = 250;           // a longer gap is the page hidden, not slowness

  // Steps the drawing resolution down while frames run late. `frame` is
  // told each frame's interval and how long the game's own work took
  // (milliseconds) and answers whether the ratio changed.
  // `deviceRatio`: the device's pixels a CSS pixel (devicePixelRatio).
  function Governor(deviceRatio) {
    var floor = deviceRatio >= 1.5 ? 1.5 : 1;
    this.levels = LEVELS.filter(function (ratio) { return ratio >= floor; });
    this.at = 0;
    this.pinned = 0;
    this.restart();
  }

  Governor.prototype.ratio = function () { return this.pinned || this.levels[this.at]; };

  Governor.prototype.restart = function () {
    this.late = 0;
    this.seen = 0;
    this.work = [];
    this.settling = SETTLE;
  };

  Governor.prototype.frame = function (interval, work) {
    if (interval > GAP) {
      this.restart();
      return false;
    }
    if (this.settling > 0) {
      this.settling -= 1;
      return false;
    }
    this.seen += 1;
    if (interval > LATE) this.late += 1;
    this.work.push(work);
    if (this.seen < WINDOW) return false;
    var stepDown = this.late * 4 > this.seen && !this.workExplains() && !this.pinned &&
                   this.at + 1 < this.levels.length;
    this.restart();
    if (stepDown) this.at += 1;
    return stepDown;
  };

  // Frames late because the game's step and draw list take most of one:
  // fewer pixels would not bring them back.
  Governor.prototype.workExplains = function () {
    var sorted = this.work.slice().sort(function (a, b) { return a - b; });
    return sorted[sorted.length >> 1] > FRAME / 2;
  };

  // For measuring what a resolution costs: draw at `ratio` canvas pixels a
  // CSS pixel from now on (the device's own 3, say), whatever the frames;
  // 0 lets the frames decide again.
  Governor.prototype.pin = function (ratio) {
    this.pinned = ratio > 0 ? ratio : 0;
    this.restart();
  };

  return { Governor: Governor, frame: FRAME, late: LATE, window: WINDOW, settle: SETTLE };
})();
