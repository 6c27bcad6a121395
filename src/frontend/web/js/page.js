// The page's half of the web front end: the canvas kept to the window's
// size at the drawing resolution (js/resolution.js), pointers, keys and the back button queued for the
// program, sound through Web Audio, the page's storage, the tap-to-start
// overlay, and the query string as the program's command line.
Module.krPage = (function () {
  'use strict';
  var EVENT = { down: 1, move: 2, up: 3, cancel: 4, keyDown: 5, keyUp: 6, resize: 7, back: 8, insetsTopLeft: 9,
                insetsBottomRight: 10, hidden: 11, shown: 12 };
  var KEYS_KEPT_FROM_THE_PAGE = [32, 37, 38, 39, 40]; // space and the arrows would scroll

  var events = [];
  var canvas = document.getElementById('game');
  var overlay = document.getElementById('overlay');
  var status = document.getElementById('status');
  var output = document.getElementById('output');
  var printed = [];
  var audio = null;
  var nextSound = 0;
  var down = new Set();
  var game = 0; // the running game, for locate()
  var drawing = new Module.krResolution.Governor(window.devicePixelRatio || 1);
  var lastFrameAt = 0;
  window.krDrawing = drawing;
  // What the frames cost (milliseconds of the program's frame: input, the
  // game's step, the draw list and its painting), for the page's figures.
  var stats = { frames: 0, total: 0, worst: 0, recent: [], parts: [], soundBlocks: 0, firstFrameAt: 0, readyAt: 0, startedAt: 0 };
  window.krStats = stats;
  window.krAudioState = function () { return audio ? audio.state : 'none'; };

  function queue(kind, id, x, y) { events.push(kind, id, x, y); }

  // The canvas's size as the game last heard it: a resize reaches the game
  // with the next frame's events, and until then it lays out for the old.
  var heard = { width: 1, height: 1 };

  function takeEvents(heap, at, capacity) {
    var n = Math.min(capacity, events.length / 4);
    for (var i = 0; i < n * 4; ++i) heap[at + i] = events[i];
    for (var r = 0; r < n * 4; r += 4) {
      if (events[r] === EVENT.resize) heard = { width: events[r + 2], height: events[r + 3] };
    }
    events.splice(0, n * 4);
    return n;
  }

  // The phone's safe area (its notch, rounded corners and home bar aside),
  // as the page's CSS gives it: an element padded by env(safe-area-inset-*).
  var safeArea = document.createElement('div');
  safeArea.style.cssText = 'position: fixed; visibility: hidden; pointer-events: none; ' +
    'padding: env(safe-area-inset-top, 0px) env(safe-area-inset-right, 0px) ' +
    'env(safe-area-inset-bottom, 0px) env(safe-area-inset-left, 0px);';
  document.body.appendChild(safeArea);
  var insets = '';

  function insetsInCss() {
    var style = getComputedStyle(safeArea);
    return [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft].map(parseFloat);
  }

  // The canvas covers the window, at the drawing resolution's canvas
  // pixels a CSS pixel; the browser scales it to the device's pixels. The
  // game keeps its controls inside the safe area.
  function fit() {
    var ratio = drawing.ratio();
    var width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    var inset = insetsInCss().map(function (css) { return css * ratio; });
    var resized = width !== canvas.width || height !== canvas.height;
    if (!resized && inset.join() === insets) return;
    canvas.width = width;
    canvas.height = height;
    insets = inset.join();
    queue(EVENT.resize, ratio, width, height);
    queue(EVENT.insetsTopLeft, 0, inset[3], inset[0]);
    queue(EVENT.insetsBottomRight, 0, inset[1], inset[2]);
  }

  function stepBack() {
    queue(EVENT.back, 0, 0, 0);
    history.pushState({ kabaddi: true }, '');
  }

  function pointerId(e) { return e.pointerType === 'mouse' ? -1 : e.pointerId; }

  function pointer(kind, e) {
    var box = canvas.getBoundingClientRect();
    queue(kind, pointerId(e), (e.clientX - box.left) * canvas.width / box.width,
          (e.clientY - box.top) * canvas.height / box.height);
  }

  function listen() {
    canvas.addEventListener('pointerdown', function (e) {
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      e.preventDefault();
      canvas.setPointerCapture(e.pointerId);
      down.add(e.pointerId);
      pointer(EVENT.down, e);
    });
    canvas.addEventListener('pointermove', function (e) {
      if (down.has(e.pointerId)) pointer(EVENT.move, e);
    });
    function end(kind) {
      return function (e) {
        if (!down.delete(e.pointerId)) return;
        pointer(kind, e);
      };
    }
    canvas.addEventListener('pointerup', end(EVENT.up));
    canvas.addEventListener('pointercancel', end(EVENT.cancel));
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('keydown', function (e) {
      if (KEYS_KEPT_FROM_THE_PAGE.indexOf(e.keyCode) >= 0) e.preventDefault();
      if (!e.repeat) queue(EVENT.keyDown, e.keyCode, 0, 0);
    });
    window.addEventListener('keyup', function (e) { queue(EVENT.keyUp, e.keyCode, 0, 0); });
    // While the game runs the back button steps back inside it: one entry
    // of the page's own stands in front of where the player came from, and
    // is put back each time back takes it (so the history never grows).
    history.pushState({ kabaddi: true }, '');
    window.addEventListener('popstate', stepBack);
    // A hidden page gets no animation frames, and a phone may end it
    // without another word: the game hears of it in a frame run at once,
    // where the match pauses (its panel shows on return) and what it set is
    // saved to the page's storage. The sound stops until the page is back.
    // Leaving the page (pagehide) is the same, for a browser that keeps it
    // to come back to, and so is the browser freezing it (freeze: Chromium
    // may freeze a page in sight to save power, and end it after).
    function goneAway() {
      queue(EVENT.hidden, 0, 0, 0);
      if (game) Module._kr_web_frame_now(game);
      if (audio) audio.suspend();
    }
    function back() {
      queue(EVENT.shown, 0, 0, 0);
      if (audio) audio.resume();
    }
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) goneAway(); else back();
    });
    window.addEventListener('pagehide', goneAway);
    document.addEventListener('freeze', goneAway);
    window.addEventListener('pageshow', function (e) {
      if (e.persisted && !document.hidden) back();
    });
    document.addEventListener('resume', function () {
      if (!document.hidden) back();
    });
    window.addEventListener('resize', fit);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
  }

  // Sound: each frame's block of samples is queued right behind the last,
  // a little ahead of the clock; a long stall starts the queue over.
  function unlockAudio() {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      audio = audio || new Context();
      audio.resume();
    } catch (e) {
      audio = null;
    }
  }

  function silent(samples) {
    for (var i = 0; i < samples.length; ++i) if (samples[i] !== 0) return false;
    return true;
  }

  function playSamples(samples, rate) {
    if (!audio || audio.state !== 'running' || silent(samples)) return;
    stats.soundBlocks += 1;
    var buffer = audio.createBuffer(1, samples.length, rate);
    buffer.copyToChannel(samples, 0);
    var source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    var now = audio.currentTime;
    var at = Math.max(nextSound, now + 0.04);
    if (at - now > 0.25) at = now + 0.04;
    source.start(at);
    nextSound = at + samples.length / rate;
  }

  // Only where the phone has a motor the page may use (not in every browser).
  function hasMotor() { return typeof navigator.vibrate === 'function'; }
  function vibrate(milliseconds) {
    if (hasMotor()) navigator.vibrate(milliseconds);
  }

  // Settings bytes as one character each, so every byte comes back.
  function bytesOf(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) {
      var code = text.charCodeAt(i);
      if (code > 255) return new TextEncoder().encode(text);
      bytes[i] = code;
    }
    return bytes;
  }

  function textOf(bytes) {
    var parts = [];
    for (var i = 0; i < bytes.length; i += 8192)
      parts.push(String.fromCharCode.apply(null, bytes.subarray(i, i + 8192)));
    return parts.join('');
  }

  function storageGet(key, length) {
    var text;
    try {
      text = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      return 0;
    }
    if (text === null) return 0;
    var bytes = bytesOf(text);
    var at = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, at);
    HEAP32[length >> 2] = bytes.length;
    return at;
  }

  function storageSet(key, value, length) {
    try {
      window.localStorage.setItem(UTF8ToString(key), textOf(HEAPU8.subarray(value, value + length)));
      return 1;
    } catch (e) {
      return 0;
    }
  }

  function storageRemove(key) {
    try {
      window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
      // Nothing to take away from a storage the page may not use.
    }
  }

  // The value itself, character for character: text the game did not write
  // may hold characters its bytes cannot (above U+00FF).
  function storageCopy(from, to) {
    try {
      var text = window.localStorage.getItem(UTF8ToString(from));
      if (text === null) return 0;
      window.localStorage.setItem(UTF8ToString(to), text);
      return 1;
    } catch (e) {
      return 0;
    }
  }

  // The frame's parts: the game's step, its draw list, the painting.
  function frameDone(step, list, paint) {
    var milliseconds = step + list + paint;
    var now = performance.now();
    if (stats.frames === 0) stats.firstFrameAt = now;
    else if (drawing.frame(now - lastFrameAt, milliseconds)) fit();
    lastFrameAt = now;
    stats.parts.push([step, list, paint]);
    if (stats.parts.length > 600) stats.parts.shift();
    stats.frames += 1;
    stats.total += milliseconds;
    stats.worst = Math.max(stats.worst, milliseconds);
    stats.recent.push(milliseconds);
    if (stats.recent.length > 600) stats.recent.shift();
  }

  function started(running) {
    game = running;
    Module.krReplays.started(running);
  }

  // Where the game draws the object named `name`, in the page's CSS pixels,
  // and where it stands in the world; null when there is no such object.
  // For checking the page from outside (the browser test).
  function locate(name) {
    if (!game) return null;
    var size = lengthBytesUTF8(name) + 1;
    var text = _malloc(size);
    var out = _malloc(5 * 4);
    stringToUTF8(name, text, size);
    var found = Module._kr_web_locate(game, text, out);
    var v = HEAPF32.subarray(out >> 2, (out >> 2) + 5);
    var box = canvas.getBoundingClientRect();
    var where = found === 0 ? null : {
      x: box.left + v[0] * box.width / heard.width, y: box.top + v[1] * box.height / heard.height,
      world: { x: v[2], y: v[3], z: v[4] }, shows: found === 2,
    };
    _free(text);
    _free(out);
    return where;
  }
  window.krLocate = locate;

  // Every control and text that shows (buttons, sticks, figures one taps,
  // the type of each text), in the page's CSS pixels: for the browser test
  // of what a finger and an eye meet.
  function controls() {
    if (!game) return [];
    var at = Module._kr_web_controls(game);
    if (!at) return [];
    var items = JSON.parse(UTF8ToString(at));
    _free(at);
    var box = canvas.getBoundingClientRect();
    var k = box.width / heard.width;
    return items.map(function (item) {
      return { kind: item.kind, name: item.name, x: box.left + item.x * k, y: box.top + item.y * k,
               width: item.width * k, height: item.height * k };
    });
  }
  window.krControls = controls;

  // A tap on the game's own Quit ends on the overlay that this shows: the
  // click the browser makes of that tap must not start the game again.
  // Once the game has quit, back is the browser's again: the page's own
  // entry goes, so the next back leaves the page.
  function gameQuit() {
    window.removeEventListener('popstate', stepBack);
    if (history.state && history.state.kabaddi) history.back();
    status.textContent = 'Tap to play again';
    overlay.hidden = false;
    overlay.onclick = null;
    setTimeout(function () { overlay.onclick = function () { location.reload(); }; }, 600);
  }

  // ?autoplay&seed=3 is the command line --autoplay --seed 3; --json means
  // a match played at once without the canvas.
  function commandLine() {
    var args = [];
    new URLSearchParams(location.search).forEach(function (value, key) {
      args.push('--' + key);
      if (value !== '') args.push(value);
    });
    if (args.indexOf('--json') >= 0 && args.indexOf('--headless') < 0) args.unshift('--headless');
    return args;
  }

  function goFullScreen() {
    var page = document.documentElement;
    if (!page.requestFullscreen || document.fullscreenElement) return;
    page.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {
      // Full screen and the landscape lock are wishes; the game plays without.
    });
  }

  function start(args) {
    try {
      Module.krPainter.init(canvas);
    } catch (e) {
      status.textContent = 'This browser cannot draw the game: ' + e.message;
      overlay.classList.remove('ready');
      return;
    }
    overlay.hidden = true;
    unlockAudio();
    if (!window.matchMedia('(display-mode: fullscreen)').matches) goFullScreen();
    stats.startedAt = performance.now();
    listen();
    fit();
    Module.callMain(args);
  }

  function runHeadless(args) {
    overlay.hidden = true;
    var exit = Module.callMain(args);
    output.textContent = printed.join('\n');
    output.hidden = false;
    // A replay the run saved (--save-replay FILE) is there to take away.
    var saved = args.indexOf('--save-replay');
    if (saved >= 0 && FS.analyzePath(args[saved + 1]).exists)
      output.dataset.replay = btoa(String.fromCharCode.apply(null, FS.readFile(args[saved + 1])));
    output.dataset.exit = String(exit);
  }

  Module.print = function (line) {
    printed.push(line);
    console.log(line);
  };
  Module.printErr = function (line) { console.warn(line); };
  Module.onRuntimeInitialized = function () {
    stats.readyAt = performance.now();
    var args = commandLine();
    // A replay in the address (a shared link) plays before the game.
    Module.krReplays.fromAddress().then(function (replay) {
      if (replay) args.push('--replay', replay);
      if (args.indexOf('--headless') >= 0) {
        runHeadless(args);
        return;
      }
      status.textContent = replay ? 'Tap to watch the replay' : 'Tap to start';
      overlay.classList.add('ready');
      overlay.addEventListener('click', function () { start(args); }, { once: true });
    });
  };

  return {
    takeEvents: takeEvents, playSamples: playSamples, hasMotor: hasMotor, vibrate: vibrate, frameDone: frameDone,
    started: started, gameQuit: gameQuit, bytesOf: bytesOf, textOf: textOf, storageGet: storageGet, storageSet: storageSet,
    storageRemove: storageRemove, storageCopy: storageCopy,
  };
})();
