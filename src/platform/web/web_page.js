// The page side of the browser backend: layout of the three canvases, decoded images and their
// tinted copies, text, and the input queue. The C++ side reaches it through small EM_JS calls.
var myancalPage = (function () {
  'use strict';
  var page = {
    appCanvas: null, guiCanvas: null, layers: [], dpr: 1,
    cssW: 0, cssH: 0, areaChanged: true, resized: true,
    canvasW: 1918, canvasH: 1080,  // the logical canvas, the app's layout's
    images: [], tinted: new Map(), imagesPending: 0,
    fonts: [], fontsReady: false,
    events: [], pointerId: null, closed: false,
  };

  // The layout viewport, which a pinch zoom leaves as it is: the page's own zoom must not
  // turn the layout.
  function measure() {
    var root = document.documentElement;
    var vw = root.clientWidth || window.innerWidth, vh = root.clientHeight || window.innerHeight;
    var dpr = window.devicePixelRatio || 1;
    if (vw === page.cssW && vh === page.cssH && dpr === page.dpr) return;
    page.cssW = vw;
    page.cssH = vh;
    page.dpr = dpr;
    page.areaChanged = true;
  }

  // Asked by the frame loop at every animation frame: the events below make it at once, the
  // poll catches a change no event announced.
  page.takeAreaChanged = function () {
    measure();
    var changed = page.areaChanged;
    page.areaChanged = false;
    return changed;
  };

  // The app canvas of w x h canvas pixels at (left, top), `scale` CSS pixels each; the month
  // layer's canvas under it in the same place; the GUI layer over the viewport.
  page.place = function (w, h, left, top, scale) {
    var vw = page.cssW, vh = page.cssH, dpr = page.dpr;
    page.canvasW = w;
    page.canvasH = h;
    var c = page.appCanvas;
    c.style.width = w * scale + 'px';
    c.style.height = h * scale + 'px';
    c.style.left = left + 'px';
    c.style.top = top + 'px';
    c.width = Math.max(1, Math.round(w * scale * dpr));
    c.height = Math.max(1, Math.round(h * scale * dpr));
    // The month layer shows under the app canvas, which is clear where the layer shows: the
    // compositor puts one over the other, no frame copies the layer's pixels.
    var l = page.layerCanvas;
    l.style.cssText = c.style.cssText;
    l.width = c.width;
    l.height = c.height;
    var g = page.guiCanvas;
    g.style.width = vw + 'px';
    g.style.height = vh + 'px';
    g.width = Math.max(1, Math.round(vw * dpr));
    g.height = Math.max(1, Math.round(vh * dpr));
    page.resized = true;
    // A resized canvas has lost its contents, its transform and its style. Its pixels are
    // made when it is first drawn on, which costs as much as a draw of the month: a layer
    // nothing is drawn on (the GUI layer without a banner) never pays. The pieces kept are
    // keyed by their size in pixels: those of the old scale serve when the phone turns back.
    // What was drawn once is drawn as it is again, not made into a piece: a frame that made
    // a piece of every cell would cost several.
    measured = -1;
    page.imagePieces.forgetSeen();
    page.texts.forgetSeen();
    page.fresh = [true, true, true];
    page.blank = [true, true, true];
  };

  // The context of a layer about to be drawn on, its transform set after a resize.
  page.fresh = [true, true, true];
  page.blank = [true, true, true];  // clear since the last resize or clear
  function context(layer) {
    var ctx = page.layers[layer];
    if (page.fresh[layer]) {
      page.fresh[layer] = false;
      resetTransform(layer);
    }
    page.blank[layer] = false;
    return ctx;
  }

  // Layer 0 is the app canvas in canvas pixels, layer 1 the GUI layer in CSS pixels, layer 2
  // the month layer, in canvas pixels like the app canvas.
  function resetTransform(layer) {
    var ctx = page.layers[layer];
    if (layer !== 1) {
      ctx.setTransform(ctx.canvas.width / page.canvasW, 0, 0, ctx.canvas.height / page.canvasH, 0, 0);
    } else {
      ctx.setTransform(page.dpr, 0, 0, page.dpr, 0, 0);
    }
  }

  function toCanvas(e) {
    var r = page.appCanvas.getBoundingClientRect();
    return [(e.clientX - r.left) * page.canvasW / r.width,
            (e.clientY - r.top) * page.canvasH / r.height];
  }

  // Kinds, as InputEvent::Kind numbers that the C++ side hands over.
  var K = null;
  // Four numbers an event: kind, x, y, and the key or the wheel's steps.
  function push(kind, x, y, extra) {
    if (!page.closed) page.events.push(kind, x || 0, y || 0, extra || 0);
  }

  function listen() {
    var opts = {passive: false};
    // One pointer: the first that goes down, until it goes up. A second finger (the browser
    // takes two for a pinch) cancels its gesture, and no finger counts again until all are
    // up.
    var down = new Set();
    var last = [0, 0];
    function cancel() {
      page.pointerId = null;
      push(K.cancel, last[0], last[1]);
    }
    document.addEventListener('pointerdown', function (e) {
      if (page.closed || e.target.tagName === 'BUTTON') return;
      e.preventDefault();
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      if (e.isPrimary) down.clear();  // the first of a new touch: any lost one is gone
      down.add(e.pointerId);
      if (down.size > 1) {
        if (page.pointerId !== null) cancel();
        return;
      }
      page.pointerId = e.pointerId;
      last = toCanvas(e);
      push(K.press, last[0], last[1]);
    }, opts);
    document.addEventListener('pointermove', function (e) {
      if (e.pointerId !== page.pointerId) return;
      e.preventDefault();
      last = toCanvas(e);
      push(K.move, last[0], last[1]);
    }, opts);
    document.addEventListener('pointerup', function (e) {
      down.delete(e.pointerId);
      if (e.pointerId !== page.pointerId) return;
      e.preventDefault();
      page.pointerId = null;
      var p = toCanvas(e);
      push(K.release, p[0], p[1]);
    }, opts);
    // A cancelled pointer has no position of its own (Chromium says 0, 0).
    document.addEventListener('pointercancel', function (e) {
      down.delete(e.pointerId);
      if (e.pointerId === page.pointerId) cancel();
    }, opts);
    document.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // The back key is held or not; every press of another key acts once, and so does a repeat.
    window.addEventListener('keydown', function (e) {
      if (e.ctrlKey || e.altKey || e.metaKey) return;
      if (K.back[e.key]) {
        e.preventDefault();
        if (!e.repeat) push(K.backDown);
      } else if (K.keys[e.key] !== undefined) {
        e.preventDefault();
        push(K.key, 0, 0, K.keys[e.key]);
      }
    });
    window.addEventListener('keyup', function (e) {
      if (!K.back[e.key]) return;
      e.preventDefault();
      push(K.backUp);
    });
    // Turned toward the user (the page would scroll down) is positive. A mouse sends one event
    // a notch; a touchpad many small ones, which add up to a notch.
    var wheelRest = 0;
    window.addEventListener('wheel', function (e) {
      if (e.ctrlKey) return;  // a touchpad's pinch, or Ctrl and the wheel: the page's zoom
      e.preventDefault();
      var px = e.deltaMode === 0 ? e.deltaY : e.deltaY * 40;
      wheelRest = Math.abs(px) >= 50 ? px : wheelRest + px;
      if (Math.abs(wheelRest) < 50) return;
      push(K.wheel, 0, 0, wheelRest > 0 ? 1 : -1);
      wheelRest = 0;
    }, opts);
    window.addEventListener('online', function () { push(K.networkOn); });
    window.addEventListener('offline', function () { push(K.networkOff); });
    // The browser's back gesture: a guard entry in the history turns it into a back key.
    try {
      history.pushState({myancal: 1}, '');
      window.addEventListener('popstate', function () {
        push(K.backDown);
        push(K.backUp);
        if (!page.closed) history.pushState({myancal: 1}, '');
      });
    } catch (err) {
      // A page without a history (some embedded views) still has the keys.
    }
    window.addEventListener('resize', measure);
    window.addEventListener('orientationchange', measure);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', measure);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'visible') {
        page.resized = true;  // a restored page repaints
        if (page.wakeWanted) page.keepAwake();
      }
    });
  }

  page.start = function (kinds) {
    K = kinds;
    page.appCanvas = document.getElementById('app');
    page.guiCanvas = document.getElementById('gui');
    page.layerCanvas = document.getElementById('layer');
    page.layers = [page.appCanvas.getContext('2d'),
                   page.guiCanvas.getContext('2d'),
                   page.layerCanvas.getContext('2d', {alpha: false})];
    page.measuring = document.createElement('canvas').getContext('2d');
    measure();
    listen();
  };

  page.addImage = function (index, file) {
    page.imagesPending++;
    var img = new Image();
    img.src = 'assets/' + file;
    img.decode().then(function () {
      page.images[index] = img;
    }, function () {
      // The page says so in words and offers to retry.
      if (window.myancalFailed) {
        window.myancalFailed('Myanmar Calendar could not load assets/' + file +
                             '. Check the connection and retry.');
      } else {
        console.error('myancal: cannot load image assets/' + file);
      }
    }).finally(function () { page.imagesPending--; });
  };

  page.ready = function () {
    return page.fontsReady && page.imagesPending === 0;
  };

  // A tinted copy of an image, made once: a 2D canvas cannot tint while drawing.
  function tintedImage(index, tint) {
    var img = page.images[index];
    if (!img || tint === 0xFFFFFF) return img;
    var key = index * 0x1000000 + tint;
    var copy = page.tinted.get(key);
    if (copy) return copy;
    copy = document.createElement('canvas');
    copy.width = img.naturalWidth;
    copy.height = img.naturalHeight;
    var ctx = copy.getContext('2d');
    ctx.drawImage(img, 0, 0);
    ctx.globalCompositeOperation = 'multiply';
    ctx.fillStyle = colour(tint);
    ctx.fillRect(0, 0, copy.width, copy.height);
    ctx.globalCompositeOperation = 'destination-in';
    ctx.drawImage(img, 0, 0);
    page.tinted.set(key, copy);
    return copy;
  }

  function colour(rgb) {
    return '#' + (0x1000000 + rgb).toString(16).slice(1);
  }

  // Drawn pixels are kept, each at the pixel scale of the layer it goes to, and copied
  // whole pixel to whole pixel: a scaled, filtered draw costs several times a copy, laying
  // out a text more, and a month draws a hundred images and as many texts, most of them
  // again in the next month. Bounded as the desktop's texts are: past 1024 pieces or 4 M
  // pixels each kind, the least recently used go.
  function Pieces(count, pixels) {
    this.map = new Map();
    this.count = count;
    this.pixels = pixels;
    this.held = 0;
    this.made = 0;
  }
  Pieces.prototype.get = function (key) {
    var piece = this.map.get(key);
    if (piece) {
      this.map.delete(key);  // to the newest end
      this.map.set(key, piece);
    }
    return piece;
  };
  Pieces.prototype.add = function (key, piece) {
    var known = this.map.get(key);
    if (known) {
      this.held -= known.size;
      this.map.delete(key);
    }
    var size = piece.width * piece.height;
    while (this.map.size > 0 && (this.map.size >= this.count || this.held + size > this.pixels)) {
      var oldest = this.map.keys().next().value;
      var gone = this.map.get(oldest);
      this.held -= gone.size;
      this.map.delete(oldest);
    }
    piece.size = size;
    this.held += size;
    if (piece.source) this.made++;
    this.map.set(key, piece);
    return piece;
  };
  // Drops the marks of what was drawn once, without a piece.
  Pieces.prototype.forgetSeen = function () {
    var map = this.map;
    map.forEach(function (piece, key) {
      if (!piece.source) map.delete(key);
    });
  };
  page.imagePieces = new Pieces(1024, 4 << 20);
  page.texts = new Pieces(1024, 4 << 20);

  // The layer's pixels per canvas (or CSS) pixel; its transform has no offset.
  function scaleX(layer) {
    return layer === 1 ? page.dpr : page.layers[layer].canvas.width / page.canvasW;
  }
  function scaleY(layer) {
    return layer === 1 ? page.dpr : page.layers[layer].canvas.height / page.canvasH;
  }

  // A canvas of its own for a piece.
  function pieceCanvas(w, h) {
    var canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    return {canvas: canvas, ctx: canvas.getContext('2d')};
  }
  function done(c, piece) {
    piece.width = c.canvas.width;
    piece.height = c.canvas.height;
    piece.source = c.canvas;
    return piece;
  }

  // Copies `piece` with its top left corner at the layer's pixel (px, py).
  function put(layer, piece, px, py, alpha) {
    var ctx = context(layer);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = alpha;
    ctx.drawImage(piece.source, px, py);
    resetTransform(layer);
  }

  page.drawImage = function (layer, index, sx, fw, fh, x, y, w, h, tint, alpha) {
    var kx = scaleX(layer), ky = scaleY(layer);
    // Edges on whole pixels, so that pieces side by side neither gap nor overlap.
    var left = Math.round(x * kx), top = Math.round(y * ky);
    var pw = Math.round((x + w) * kx) - left, ph = Math.round((y + h) * ky) - top;
    if (pw <= 0 || ph <= 0) return;
    var key = index + ' ' + sx + ' ' + tint + ' ' + pw + ' ' + ph;
    var piece = page.imagePieces.get(key);
    if (piece && piece.source) {
      put(layer, piece, left, top, alpha);
      return;
    }
    var src = tintedImage(index, tint);
    if (!src) return;
    // As texts are: the first draw is scaled from the image, the second makes the piece, so
    // that the first frame does not pay for a canvas each image.
    if (!piece) {
      page.imagePieces.add(key, {width: 0, height: 0});
      var ctx = context(layer);
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = alpha;
      ctx.drawImage(src, sx, 0, fw, fh, left, top, pw, ph);
      resetTransform(layer);
      return;
    }
    var c = pieceCanvas(pw, ph);
    c.ctx.drawImage(src, sx, 0, fw, fh, 0, 0, pw, ph);
    put(layer, page.imagePieces.add(key, done(c, {})), left, top, alpha);
  };

  page.setFont = function (index, family, size) {
    page.fonts[index] = {css: size + 'px "' + family + '"', ascent: size};
  };

  // Fonts are asked for by the page before the program starts; their ascents are read then.
  page.fontsLoaded = function () {
    var ctx = page.measuring;
    for (var i = 0; i < page.fonts.length; i++) {
      ctx.font = page.fonts[i].css;
      var m = ctx.measureText('Mg');
      if (m.fontBoundingBoxAscent) page.fonts[i].ascent = m.fontBoundingBoxAscent;
    }
    measured = -1;
    page.fontsReady = true;
  };

  // A tab advances like four spaces, as on the desktop; fillText would make it one.
  function expanded(text) {
    return text.indexOf('\t') < 0 ? text : text.split('\t').join('    ');
  }

  // Setting a font is parsed each time: the measuring context keeps the last one. It is a
  // context of its own: a drawing layer's alignment would move the measured box.
  var measured = -1;
  function measurer(font) {
    var ctx = page.measuring;
    if (measured !== font) {
      ctx.font = page.fonts[font].css;
      measured = font;
    }
    return ctx;
  }

  // A text in its colour at the layer's scale, its pen's start (left end of the baseline)
  // on a whole pixel of the piece, at (ox, oy). Made the second time the text is drawn:
  // the first is drawn as it is, so that a text seen once (the clock's) costs no piece and
  // the first frame no more than it did.
  function textPiece(layer, font, text, rgb) {
    var kx = scaleX(layer), ky = scaleY(layer);
    var key = font + ' ' + rgb + ' ' + kx + ' ' + ky + ' ' + text;
    var piece = page.texts.get(key);
    if (piece && piece.source) return piece;
    if (!piece) {
      page.texts.add(key, {width: 0, height: 0});
      return null;
    }
    var shown = expanded(text);
    var m = measurer(font).measureText(shown);
    var pad = 2;  // for the antialiased edge
    var left = Math.floor(-m.actualBoundingBoxLeft * kx) - pad;
    var right = Math.ceil(m.actualBoundingBoxRight * kx) + pad;
    var top = Math.floor(-m.actualBoundingBoxAscent * ky) - pad;
    var bottom = Math.ceil(m.actualBoundingBoxDescent * ky) + pad;
    var c = pieceCanvas(Math.max(1, right - left), Math.max(1, bottom - top));
    var ctx = c.ctx;
    ctx.setTransform(kx, 0, 0, ky, -left, -top);
    ctx.font = page.fonts[font].css;
    ctx.fillStyle = colour(rgb);
    ctx.fillText(shown, 0, 0);
    return page.texts.add(key, done(c, {ox: -left, oy: -top, advance: m.width}));
  }

  var ALIGN = ['left', 'center', 'right'];
  page.drawText = function (layer, font, text, x, y, rgb, alpha, align) {
    var piece = textPiece(layer, font, text, rgb);
    if (!piece) {
      var ctx = context(layer);
      ctx.font = page.fonts[font].css;
      ctx.fillStyle = colour(rgb);
      ctx.textAlign = ALIGN[align];
      ctx.globalAlpha = alpha;
      ctx.fillText(expanded(text), x, y + page.fonts[font].ascent);
      return;
    }
    var start = align === 0 ? x : align === 1 ? x - piece.advance / 2 : x - piece.advance;
    put(layer, piece, Math.round(start * scaleX(layer)) - piece.ox,
        Math.round((y + page.fonts[font].ascent) * scaleY(layer)) - piece.oy, alpha);
  };

  page.measureText = function (font, text) {
    return measurer(font).measureText(expanded(text)).width;
  };

  page.clear = function (layer) {
    if (page.blank[layer]) return;
    var ctx = context(layer);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.clearRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    resetTransform(layer);
    page.blank[layer] = true;
  };

  page.wakeWanted = false;
  page.wakeLock = null;
  page.keepAwake = function () {
    page.wakeWanted = true;
    if (page.wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    page.wakeLock = 'pending';
    navigator.wakeLock.request('screen').then(function (lock) {
      page.wakeLock = lock;
      lock.addEventListener('release', function () { page.wakeLock = null; });
    }, function () { page.wakeLock = null; });
  };

  // The browser saves it where the user keeps downloads; a phone then offers to open it.
  page.download = function (name, mimeType, bytes) {
    var url = URL.createObjectURL(new Blob([bytes], { type: mimeType }));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  };

  // window.myancal, for tests and tools. The app's state report, "NAME=VALUE NAME=VALUE ...",
  // becomes an object: numbers as numbers, the rest (a date, "-") as text.
  page.publish = function (app) {
    var time = function (ms) { return ms < 0 ? null : ms; };
    window.myancal = {
      state: function () {
        var s = {};
        app.state().split(' ').forEach(function (field) {
          var at = field.indexOf('=');
          var value = field.slice(at + 1);
          s[field.slice(0, at)] = /^-?\d+(\.\d+)?$/.test(value) ? Number(value) : value;
        });
        return s;
      },
      // The hit areas of the controls that can be pressed now, in CSS pixels of the page.
      controls: function () {
        var r = page.appCanvas.getBoundingClientRect();
        var kx = r.width / page.canvasW, ky = r.height / page.canvasH;
        return app.controls().split('\n').filter(Boolean).map(function (line) {
          var f = line.split(' ');
          return {name: f[0], x: r.left + f[1] * kx, y: r.top + f[2] * ky, w: f[3] * kx,
                  h: f[4] * ky};
        });
      },
      draws: app.draws,
      layerDraws: app.layerDraws,
      frameMs: function () { return time(app.frameMs()); },
      layerMs: function () { return time(app.layerMs()); },
      lastFrameMs: function () { return time(app.lastFrameMs()); },
      firstFrameMs: function () { return time(app.firstFrameMs()); },
    };
  };

  page.close = function () {
    page.closed = true;
    if (page.wakeLock && page.wakeLock.release) page.wakeLock.release();
    document.body.classList.add('closed');
  };

  return page;
})();
