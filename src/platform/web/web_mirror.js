// The HTML layer over the canvas for assistive technology: the month as a grid under its
// heading, and a real button over each control. It lies exactly over the app canvas, unseen
// and letting every pointer through: the canvas keeps its touches, a screen reader finds the
// texts where they are drawn, and Tab, Enter and Space reach the controls. The C++ side hands
// it the whole mirror as JSON whenever the month, the face, the language or the controls
// change; nothing here runs per frame.
var myancalMirror = (function() {
  'use strict';
  var mirror = {data: null};
  var root = null, heading = null, grid = null, controls = null, news = null;
  var press = null;
  var shownMonth = null;
  var buttons = new Map();  // by control name, kept so that focus stays on a pressed one

  function element(tag, className, parent) {
    var e = document.createElement(tag);
    if (className) e.className = className;
    if (parent) parent.appendChild(e);
    return e;
  }

  // A box in canvas pixels as a share of the canvas, so that only the root follows a resize.
  function place(e, x, y, w, h) {
    var c = mirror.data.canvas;
    e.style.left = (100 * x / c[0]) + '%';
    e.style.top = (100 * y / c[1]) + '%';
    e.style.width = (100 * w / c[0]) + '%';
    e.style.height = (100 * h / c[1]) + '%';
  }

  function follow() {
    var app = document.getElementById('app');
    if (!root || !app) return;
    var r = app.getBoundingClientRect();
    root.style.left = r.left + 'px';
    root.style.top = r.top + 'px';
    root.style.width = r.width + 'px';
    root.style.height = r.height + 'px';
  }

  // Unseen but there: opacity keeps a text in the accessibility tree, where display or
  // visibility would take it out. A focused button shows its ring over the drawn control.
  var STYLE = '#mirror { position: absolute; margin: 0; overflow: hidden; pointer-events: none; }' +
      ' #mirror * { pointer-events: none; }' +
      ' #mirror .mirror-title, #mirror .mirror-cell, #mirror .mirror-button { position: absolute;' +
      ' margin: 0; padding: 0; border: 0; overflow: hidden; opacity: 0; background: transparent;' +
      ' color: #fff; font: 12px sans-serif; }' +
      ' #mirror .mirror-button:focus-visible { opacity: 1; color: transparent;' +
      ' outline: 3px solid #ffbf47; outline-offset: 2px; }' +
      ' body.closed #mirror, body.failed #mirror { display: none; }';

  mirror.start = function(pressControl) {
    press = pressControl;
    element('style', null, document.head).textContent = STYLE;
    root = element('main', null, null);
    root.id = 'mirror';
    heading = element('h1', 'mirror-title', root);
    heading.id = 'mirror-title';
    grid = element('div', 'mirror-grid', root);
    grid.setAttribute('role', 'grid');
    grid.setAttribute('aria-labelledby', 'mirror-title');
    grid.setAttribute('aria-readonly', 'true');
    controls = element('div', 'mirror-controls', root);
    // Says the new month when a swipe, a key or a button brings one; not the first.
    news = element('div', 'mirror-title', root);
    news.setAttribute('role', 'status');
    document.body.appendChild(root);
    // After the page has laid out its canvases for the new size.
    window.addEventListener('resize', function() { requestAnimationFrame(follow); });
  };

  function showGrid(d) {
    var g = d.grid;
    var rows = [];
    var head = element('div', 'mirror-row');
    head.setAttribute('role', 'row');
    d.weekdays.forEach(function(name, column) {
      var h = element('div', 'mirror-cell', head);
      h.setAttribute('role', 'columnheader');
      h.textContent = name;
      place(h, g[0] + column * g[2], g[1] - g[3] / 3, g[2], g[3] / 3);
    });
    rows.push(head);
    d.rows.forEach(function(cells) {
      var row = element('div', 'mirror-row');
      row.setAttribute('role', 'row');
      cells.forEach(function(c) {
        var cell = element('div', 'mirror-cell', row);
        cell.setAttribute('role', 'gridcell');
        cell.textContent = c.text;
        if (c.today) cell.setAttribute('aria-current', 'date');
        place(cell, g[0] + (c.cell % 7) * g[2], g[1] + Math.floor(c.cell / 7) * g[3], g[2], g[3]);
      });
      rows.push(row);
    });
    grid.replaceChildren.apply(grid, rows);
  }

  // Reading order: row by row from the top, left to right within a row.
  function ordered(list) {
    return list.slice().sort(function(a, b) {
      var dy = a.area[1] - b.area[1];
      return Math.abs(dy) > a.area[3] / 2 ? dy : a.area[0] - b.area[0];
    });
  }

  function showControls(d) {
    var wanted = new Set(d.controls.map(function (c) { return c.name; }));
    buttons.forEach(function (b, name) {
      if (wanted.has(name)) return;
      b.remove();
      buttons.delete(name);
    });
    var previous = null;
    ordered(d.controls).forEach(function (c) {
      var b = buttons.get(c.name);
      if (!b) {
        b = element('button', 'mirror-button');
        b.type = 'button';
        b.dataset.control = c.name;
        // Enter, Space and a screen reader's activation all come as a click; a pointer never
        // does, as the layer lets pointers through to the canvas.
        b.addEventListener('click', function () { press(Number(b.dataset.index)); });
        buttons.set(c.name, b);
      }
      b.dataset.index = d.controls.indexOf(c);
      b.textContent = c.label;
      b.lang = c.lang;
      place(b, c.area[0], c.area[1], c.area[2], c.area[3]);
      // A moved element loses its focus: the focused button stays, the others move round it.
      var at = previous ? previous.nextSibling : controls.firstChild;
      if (b.parentNode !== controls || b !== document.activeElement) {
        if (at !== b) controls.insertBefore(b, at);
      } else {
        while (at !== b) {
          var next = at.nextSibling;
          controls.appendChild(at);
          at = next;
        }
      }
      previous = b;
    });
  }

  mirror.show = function(json) {
    var d = JSON.parse(json);
    var before = mirror.data;
    mirror.data = d;
    if (before && before.title !== d.title) news.textContent = d.title;
    document.documentElement.lang = d.lang;
    heading.textContent = d.title;
    place(heading, 0, 0, d.canvas[0], d.grid[1] - d.grid[3] / 3);
    // A link button rising changes the controls many frames running, not the month.
    var month = JSON.stringify([d.canvas, d.grid, d.weekdays, d.rows]);
    if (month !== shownMonth) showGrid(d);
    shownMonth = month;
    showControls(d);
    follow();
  };

  // The control named `name` pressed as a tap on it would; false when none has that name.
  mirror.press = function(name) {
    var d = mirror.data;
    if (!d) return false;
    for (var i = 0; i < d.controls.length; i++) {
      if (d.controls[i].name === name) return press(i);
    }
    return false;
  };

  return mirror;
})();
