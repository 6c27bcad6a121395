// Paints the game's frames on the page's canvas with WebGL. A frame comes
// from the program's memory as flat-coloured triangles in canvas pixels
// (the court, the figures, the UI's shapes), one upload and a few draw
// calls, and texts between them, each drawn once with the canvas's own
// text into a texture that is kept while the text stays on screen.
Module.krPainter = (function () {
  'use strict';
  var VERTEX_BYTES = 12; // x, y as floats, then red, green, blue, alpha bytes
  var TEXT_WORDS = 18;
  var MAX_TEXTS = 400; // cached text textures before the cache starts over
  var FONT = '"DejaVu Sans", Roboto, "Segoe UI", "Helvetica Neue", Arial, sans-serif';

  var canvas = null;
  var gl = null;
  var flat = null;
  var textured = null;
  var triangles = null;
  var quad = null;
  var quadData = new Float32Array(16);
  var texts = new Map();
  var scratch = document.createElement('canvas');
  var pen = scratch.getContext('2d');
  var decoder = new TextDecoder('utf-8');

  function compile(source, kind) {
    var shader = gl.createShader(kind);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
    return shader;
  }

  function program(vertex, fragment, attributes) {
    var p = gl.createProgram();
    gl.attachShader(p, compile(vertex, gl.VERTEX_SHADER));
    gl.attachShader(p, compile(fragment, gl.FRAGMENT_SHADER));
    attributes.forEach(function (name, i) { gl.bindAttribLocation(p, i, name); });
    gl.linkProgram(p);
    if (!gl.getProgramParameter(p, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(p));
    return { id: p, screen: gl.getUniformLocation(p, 'screen'), alpha: gl.getUniformLocation(p, 'alpha') };
  }

  var TO_CLIP = 'gl_Position = vec4(at.x / screen.x * 2.0 - 1.0, 1.0 - at.y / screen.y * 2.0, 0.0, 1.0);';

  function setUp() {
    // No multisampling: the canvas is drawn at more pixels than the CSS
    // pixels it covers instead (js/resolution.js), which costs a software
    // renderer far less than resolving four samples a pixel.
    gl = canvas.getContext('webgl', { alpha: false, antialias: false, depth: false, stencil: false,
                                      preserveDrawingBuffer: false, powerPreference: 'high-performance' });
    if (!gl) throw new Error('this browser has no WebGL');
    flat = program(
      'attribute vec2 at; attribute vec4 colour; uniform vec2 screen; varying vec4 v;' +
      'void main() { ' + TO_CLIP + ' v = colour; }',
      'precision mediump float; varying vec4 v; void main() { gl_FragColor = v; }',
      ['at', 'colour']);
    textured = program(
      'attribute vec2 at; attribute vec2 uv; uniform vec2 screen; varying vec2 t;' +
      'void main() { ' + TO_CLIP + ' t = uv; }',
      'precision mediump float; uniform sampler2D picture; uniform float alpha; varying vec2 t;' +
      'void main() { gl_FragColor = texture2D(picture, t) * alpha; }',
      ['at', 'uv']);
    triangles = gl.createBuffer();
    quad = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, quad);
    gl.bufferData(gl.ARRAY_BUFFER, quadData.byteLength, gl.DYNAMIC_DRAW);
    gl.enable(gl.BLEND);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    texts = new Map();
  }

  function init(target) {
    canvas = target;
    canvas.addEventListener('webglcontextlost', function (e) { e.preventDefault(); gl = null; });
    canvas.addEventListener('webglcontextrestored', setUp);
    setUp();
  }

  function css(r, g, b, a) {
    return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
  }

  // White-on-nothing is not enough: fill and outline have their own
  // colours, so both are baked in and only the fill's alpha is left to fade.
  function textPicture(text, size, f, o, outline) {
    var key = size + '|' + outline + '|' + f.slice(0, 3).join(',') + '|' + o.join(',') + '|' + text;
    var found = texts.get(key);
    if (found) return found;
    if (texts.size >= MAX_TEXTS) {
      texts.forEach(function (t) { gl.deleteTexture(t.texture); });
      texts.clear();
    }
    var font = 'bold ' + size + 'px ' + FONT;
    pen.font = font;
    var pad = outline + 2;
    var metrics = pen.measureText(text);
    // The font's whole line, as the desktop's text is placed: centred by
    // its ascent and descent, not by the letters' ink.
    var ascent = metrics.fontBoundingBoxAscent || size * 0.93;
    var descent = metrics.fontBoundingBoxDescent || size * 0.24;
    var width = Math.ceil(metrics.width) + 2 * pad;
    var height = Math.ceil(ascent + descent) + 2 * pad;
    scratch.width = width;
    scratch.height = height;
    pen.font = font; // a resized canvas forgets its state
    pen.textBaseline = 'alphabetic';
    pen.clearRect(0, 0, width, height);
    if (outline > 0) {
      pen.lineJoin = 'round';
      pen.lineWidth = 2 * outline;
      pen.strokeStyle = css(o[0], o[1], o[2], o[3]);
      pen.strokeText(text, pad, pad + ascent);
    }
    pen.fillStyle = css(f[0], f[1], f[2], 1);
    pen.fillText(text, pad, pad + ascent);
    var texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, scratch);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    var picture = { texture: texture, width: width, height: height, pad: pad };
    texts.set(key, picture);
    return picture;
  }

  function useFlat() {
    gl.useProgram(flat.id);
    gl.uniform2f(flat.screen, canvas.width, canvas.height);
    gl.blendFuncSeparate(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA, gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    gl.bindBuffer(gl.ARRAY_BUFFER, triangles);
    gl.enableVertexAttribArray(0);
    gl.enableVertexAttribArray(1);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, VERTEX_BYTES, 0);
    gl.vertexAttribPointer(1, 4, gl.UNSIGNED_BYTE, true, VERTEX_BYTES, 8);
  }

  function useTextured() {
    gl.useProgram(textured.id);
    gl.uniform2f(textured.screen, canvas.width, canvas.height);
    gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    gl.bindBuffer(gl.ARRAY_BUFFER, quad);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 16, 0);
    gl.vertexAttribPointer(1, 2, gl.FLOAT, false, 16, 8);
  }

  // One text record: the box (or a label's centre), the font size, the
  // colours and outline, the alignment, and where its UTF-8 bytes are.
  function drawText(words, ints, at, chars) {
    var start = ints[at + 16];
    var text = decoder.decode(HEAPU8.subarray(chars + start, chars + start + ints[at + 17]));
    var fill = [words[at + 6], words[at + 7], words[at + 8], words[at + 9]];
    var outline = [words[at + 10], words[at + 11], words[at + 12], words[at + 13]];
    var picture = textPicture(text, words[at + 5], fill, outline, words[at + 14]);
    var x = words[at + 1], y = words[at + 2], boxWidth = words[at + 3], boxHeight = words[at + 4];
    var inner = picture.width - 2 * picture.pad;
    var left, top;
    if (boxWidth === 0 && boxHeight === 0) {
      left = x - picture.width / 2;
      top = y - picture.height / 2;
    } else {
      var align = ints[at + 15];
      var textLeft = align === 0 ? x : align === 2 ? x + boxWidth - inner : x + (boxWidth - inner) / 2;
      left = textLeft - picture.pad;
      top = y + (boxHeight - picture.height) / 2;
    }
    left = Math.round(left);
    top = Math.round(top);
    var right = left + picture.width, bottom = top + picture.height;
    quadData.set([left, top, 0, 0, right, top, 1, 0, left, bottom, 0, 1, right, bottom, 1, 1]);
    gl.bufferSubData(gl.ARRAY_BUFFER, 0, quadData);
    gl.bindTexture(gl.TEXTURE_2D, picture.texture);
    gl.uniform1f(textured.alpha, fill[3]);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
  }

  function paint(vertices, vertexCount, textRecords, textCount, chars, charCount, r, g, b) {
    if (!gl) return;
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.clearColor(r, g, b, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.bindBuffer(gl.ARRAY_BUFFER, triangles);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPU8.subarray(vertices, vertices + vertexCount * VERTEX_BYTES), gl.STREAM_DRAW);
    var words = HEAPF32, ints = HEAP32;
    // Runs of triangles and runs of texts take turns; the programs switch
    // only between runs.
    var painted = 0;
    var texturing = false;
    useFlat();
    for (var i = 0; i < textCount; ++i) {
      var at = (textRecords >> 2) + i * TEXT_WORDS;
      var upTo = ints[at];
      if (upTo > painted) {
        if (texturing) useFlat();
        texturing = false;
        gl.drawArrays(gl.TRIANGLES, painted, upTo - painted);
        painted = upTo;
      }
      if (!texturing) useTextured();
      texturing = true;
      drawText(words, ints, at, chars);
    }
    if (vertexCount > painted) {
      if (texturing) useFlat();
      gl.drawArrays(gl.TRIANGLES, painted, vertexCount - painted);
    }
  }

  return { init: init, paint: paint };
})();
