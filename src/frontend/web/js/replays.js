// The page's half of the replays: a replay kept is offered as a download,
// one shared goes as a link whose address carries it (compressed, after
// "#replay=" in the fragment, which never reaches a server), one opened
// from such a link or dropped on the page plays, and a line shows for a
// moment when one cannot.
Module.krReplays = (function () {
  'use strict';
  var LINK = '#replay=';
  var FILE = '/opened.kreplay';  // where a linked replay waits for the program
  var game = 0;
  var notice = null;
  var noticeTimer = 0;

  function tell(line) {
    if (!notice) {
      notice = document.createElement('div');
      notice.id = 'notice';
      notice.style.cssText = 'position:fixed;left:50%;bottom:6vh;transform:translateX(-50%);' +
        'max-width:90vw;padding:0.6em 1.2em;border-radius:1em;background:rgba(13,15,23,0.92);' +
        'color:#f4f1e8;font:bold 3.2vmin sans-serif;text-align:center;z-index:10;pointer-events:none';
      document.body.appendChild(notice);
    }
    notice.textContent = line;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () { notice.hidden = true; }, 5000);
  }

  function download(name, bytes) {
    var url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    var a = document.createElement('a');
    a.href = url;
    a.download = 'kabaddi-' + name + '.kreplay';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  }

  function toBase64Url(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 8192)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  function fromBase64Url(text) {
    var plain = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    var bytes = new Uint8Array(plain.length);
    for (var i = 0; i < plain.length; ++i) bytes[i] = plain.charCodeAt(i);
    return bytes;
  }

  function through(stream, bytes) {
    return new Response(new Blob([bytes]).stream().pipeThrough(stream)).arrayBuffer()
      .then(function (b) { return new Uint8Array(b); });
  }

  // "z" and the raw deflate of the bytes where the browser compresses,
  // else "r" and the bytes themselves.
  function pack(bytes) {
    if (typeof CompressionStream === 'undefined') return Promise.resolve('r' + toBase64Url(bytes));
    return through(new CompressionStream('deflate-raw'), bytes)
      .then(function (z) { return 'z' + toBase64Url(z); });
  }

  function unpack(text) {
    var bytes = fromBase64Url(text.slice(1));
    if (text[0] === 'r') return Promise.resolve(bytes);
    if (text[0] !== 'z' || typeof DecompressionStream === 'undefined')
      return Promise.reject(new Error('not a replay link this browser reads'));
    return through(new DecompressionStream('deflate-raw'), bytes);
  }

  function linkFor(bytes) {
    return pack(bytes).then(function (packed) {
      return location.origin + location.pathname + LINK + packed;
    });
  }

  function share(bytes) {
    linkFor(bytes).then(function (url) {
      window.krLastLink = url;
      if (navigator.share) return navigator.share({ title: 'Kabaddi Raid replay', url: url });
      return navigator.clipboard.writeText(url).then(function () {
        tell('The link to this replay is copied: paste it to share it');
      });
    }).catch(function () {
      tell('The replay could not be shared from this browser');
    });
  }

  function inAddress() { return location.hash.indexOf(LINK) === 0; }

  // The replay in the page's address as a file for the program to open;
  // resolves to its path, or to null (and a line) when the link is damaged.
  function fromAddress() {
    if (!inAddress()) return Promise.resolve(null);
    return unpack(location.hash.slice(LINK.length)).then(function (bytes) {
      FS.writeFile(FILE, bytes);
      return FILE;
    }).catch(function () {
      tell('The replay in this link is damaged and cannot be played');
      return null;
    });
  }

  function watch(bytes) {
    if (!game) return tell('Tap to start first, then drop the replay');
    var at = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, at);
    var refused = Module._kr_web_watch(game, at, bytes.length);
    _free(at);
    if (!refused) return;
    tell(UTF8ToString(refused));
    _free(refused);
  }

  // A replay file dropped anywhere on the page plays.
  function listenForDrops() {
    document.addEventListener('dragover', function (e) { e.preventDefault(); });
    document.addEventListener('drop', function (e) {
      e.preventDefault();
      var file = e.dataTransfer && e.dataTransfer.files[0];
      if (!file) return;
      if (file.size > 4 * 1024 * 1024) return tell('This file is larger than any replay');
      file.arrayBuffer().then(function (b) { watch(new Uint8Array(b)); });
    });
  }

  function started(running) { game = running; }
  window.krWatching = function () { return game ? Module._kr_web_watching(game) : 0; };
  window.krLinkFor = function (bytes) { return linkFor(new Uint8Array(bytes)); };
  listenForDrops();

  return {
    tell: tell, download: download, share: share, fromAddress: fromAddress, inAddress: inAddress,
    started: started, watch: watch,
  };
})();
