// The browser build as a phone user meets it: Debian's chromium, a landscape phone viewport
// with touch, the built site served on loopback. State is read from window.myancal.state().
//
//   node --test page.test.mjs            (MYANCAL_SITE: the site folder, default build-web/site)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { accessSync, constants, cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.MYANCAL_SITE || path.join(here, '../../build-web/site'));
const shots = path.join(path.dirname(site), 'screenshots');
const source = path.resolve(here, '../..');
const serverScript = path.join(source, 'web/serve.py');
const AT = '2020-04-15T03:00:00Z';

// Canvas pixels of the things the test touches (the layout of the 1918 x 1080 canvas).
const PAGE_TOGGLE = [748, 890];
const HUNDRED_YEARS = [1330, 890];
const FORWARD_ONE_YEAR = [1440, 420];
const INTERSTITIAL_CLOSE = [1778, 70];
const EXIT = [1812, 38];
const MORE_APP_RAISED = [1790, 1022];
const DIALOG_OK = [959, 640];
const APRIL_15_2020 = [959, 525];  // its cell: column 3, row 2
const CALENDAR_FILE_BUTTON = [579, 880];
const OUTSIDE_DAY_PANEL = [150, 1000];
// The picker's Myanmar-date mode: its switch, the year and month buttons it shares, its day row.
const PICKER_MODE_SWITCH = [880, 290];
const BACK_TEN_YEARS = [160, 420];
const NEXT_MONTH = [1440, 540];
const NEXT_DAY = [1440, 660];
const MYANMAR_OK = [880, 810];

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(dir, name);
    try {
      accessSync(file, constants.X_OK);
      return file;
    } catch {
      // not in this folder
    }
  }
  return null;
}

// The site's own server (web/serve.py) on a free port of 127.0.0.1; resolves to its base
// address and the responses it has sent so far, one { method, path, status, encoding, bytes }
// each.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', ['-u', serverScript, folder, '--port', '0', '--log'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    const responses = [];
    let seen = '', base = null;
    const timer = setTimeout(() => reject(new Error('static server did not start')), 10000);
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      let end;
      while ((end = seen.indexOf('\n')) >= 0) {
        const line = seen.slice(0, end);
        seen = seen.slice(end + 1);
        const m = /^serving .* on (http:\S+)$/.exec(line);
        if (m && !base) {
          base = m[1];
          clearTimeout(timer);
          resolve({ server, base, responses });
          continue;
        }
        const [method, where, status, encoding, bytes] = line.split(' ');
        responses.push({ method, path: where, status: Number(status), encoding, bytes: Number(bytes) });
      }
    });
    server.on('exit', (code) => reject(new Error(`static server exited with ${code}`)));
  });
}

let server, base, browser;
const errors = [];

before(async () => {
  accessSync(path.join(site, 'index.html'));
  mkdirSync(shots, { recursive: true });
  ({ server, base } = await serve(site));
  const executablePath = process.env.CHROMIUM || onPath('chromium');
  assert.ok(executablePath, 'chromium is not on PATH (Debian package chromium)');
  browser = await chromium.launch({
    executablePath,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic'],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
});

async function phone() {
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(`console error: ${m.text()}`);
  });
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp };
}

async function open(page, query) {
  await page.goto(base + query);
  await page.waitForFunction(() => window.myancal && window.myancal.draws() > 0, null,
    { timeout: 15000 });
}

const state = (page) => page.evaluate(() => window.myancal.state());

// Waits until the state has the given values; fails with the last state seen.
async function expectState(page, expected, what) {
  try {
    await page.waitForFunction((e) => {
      const s = window.myancal.state();
      return Object.keys(e).every((k) => s[k] === e[k]);
    }, expected, { timeout: 5000 });
  } catch {
    assert.fail(`${what}: wanted ${JSON.stringify(expected)}, state ${JSON.stringify(await state(page))}`);
  }
}

// Canvas pixels to the viewport's CSS pixels, through the canvas's place on the page.
// The logical canvas is the layout's: 1918 x 1080 sideways, 1080 wide upright.
async function toPage(page, [x, y]) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('app').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height,
      w: myancalPage.canvasW, h: myancalPage.canvasH };
  });
  return [r.left + (x * r.width) / r.w, r.top + (y * r.height) / r.h];
}

async function tap(page, at) {
  const [x, y] = await toPage(page, at);
  await page.touchscreen.tap(x, y);
}

// One finger: start, moves a frame apart, end, as CDP touch events.
async function swipe(page, cdp, from, to) {
  const [x0, y0] = await toPage(page, from);
  const [x1, y1] = await toPage(page, to);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }],
  });
  await touch('touchStart', x0, y0);
  const steps = 8;
  for (let i = 1; i <= steps; i++) {
    await page.waitForTimeout(20);
    await touch('touchMove', x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps);
  }
  await page.waitForTimeout(50);
  await touch('touchEnd');
}

const shot = (page, name) => page.screenshot({ path: path.join(shots, `${name}.png`) });

test('a phone user moves through months and years, the picker and the omen face, offline too',
  async () => {
    const { context, page, cdp } = await phone();
    await open(page, `?at=${AT}&ads=off`);
    await expectState(page, { D_Year: 2020, D_Month: 4, Page: 0, YY100: 3000 }, 'the month of at');
    await shot(page, '01-april-2020');

    await swipe(page, cdp, [1400, 600], [700, 600]);
    await expectState(page, { D_Year: 2020, D_Month: 5 }, 'a swipe left');
    await shot(page, '02-swipe-left-may-2020');

    await swipe(page, cdp, [900, 800], [900, 250]);
    await expectState(page, { D_Year: 2021, D_Month: 5 }, 'a swipe up');
    await shot(page, '03-swipe-up-may-2021');

    await tap(page, PAGE_TOGGLE);
    await expectState(page, { Page: 1 }, 'a tap on the page toggle');
    await page.waitForTimeout(300);  // a tap counted twice would have turned the page back
    assert.equal((await state(page)).Page, 1, 'the page toggle took one tap twice');
    await shot(page, '04-omen-face');

    // A second finger is ignored: with one finger resting on the header, a tap on the toggle
    // does nothing.
    const [hx, hy] = await toPage(page, [1000, 40]);
    const [tx, ty] = await toPage(page, PAGE_TOGGLE);
    const fingers = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await fingers('touchStart', [{ x: hx, y: hy, id: 1 }]);
    await fingers('touchStart', [{ x: hx, y: hy, id: 1 }, { x: tx, y: ty, id: 2 }]);
    await page.waitForTimeout(50);
    await fingers('touchEnd', [{ x: hx, y: hy, id: 1 }]);
    await page.waitForTimeout(50);
    await fingers('touchEnd', []);
    await page.waitForTimeout(200);
    assert.equal((await state(page)).Page, 1, 'a second finger pressed the page toggle');

    await tap(page, HUNDRED_YEARS);
    await expectState(page, { YY100: 0 }, 'a tap on the hundred-years button');
    await tap(page, FORWARD_ONE_YEAR);
    await expectState(page, { D_Year: 2022, D_Month: 5, YY100: 0 }, 'one year forward in the picker');
    await shot(page, '05-picker-2022');

    // The browser's back gesture is the back key: it closes the picker, the app stays.
    await page.goBack();
    await expectState(page, { D_Year: 2022, D_Month: 5, YY100: 3000 }, 'back with the picker open');
    assert.equal(await page.evaluate(() => document.body.classList.contains('closed')), false);

    // Installable: a valid manifest and an offline worker. A test context is a private
    // window, which is the one thing the browser holds against it.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), []);

    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.myancal && window.myancal.draws() > 0, null,
      { timeout: 15000 });
    await expectState(page, { D_Year: 2020, D_Month: 4, Page: 0 }, 'a reload offline');
    await shot(page, '06-offline-reload');
    await context.close();
  });

// Canvas pixels of the upright layout's grid (1080 wide): its rows start at 280 and are 130
// tall, its columns 154 wide from x 1. The buttons are found by name in controls().
const UPRIGHT = {
  april15: [540, 605],  // column 3, row 2
  april16: [694, 605],
  topRow: [540, 345],
  bottomRow: [540, 995],
};

// Touch points in the viewport's CSS pixels, as CDP takes them: relative to what the visual
// viewport shows of the page, unscaled (so the same as client coordinates until a pinch zoom).
async function touchAt(page, cdp, type, points) {
  const vv = await page.evaluate(() => [visualViewport.offsetLeft, visualViewport.offsetTop]);
  return cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], i) => ({ x: x - vv[0], y: y - vv[1], id: i + 1 })),
  });
}

const controls = (page) => page.evaluate(() => window.myancal.controls());

// The middle of the control `name` that can be pressed now, in CSS pixels of the page.
async function control(page, name) {
  const all = await controls(page);
  const c = all.find((k) => k.name === name);
  assert.ok(c, `no control ${name} among ${all.map((k) => k.name).join(', ')}`);
  return [c.x + c.w / 2, c.y + c.h / 2];
}

async function tapControl(page, cdp, name) {
  const at = await control(page, name);
  await touchAt(page, cdp, 'touchStart', [at]);
  await touchAt(page, cdp, 'touchEnd', []);
}

// Every control that can be pressed now takes a finger: 44 x 44 CSS pixels at least.
async function expectFingerSized(page, what) {
  const all = await controls(page);
  assert.ok(all.length > 0, `${what}: no controls`);
  const small = all.filter((c) => c.w < 44 || c.h < 44)
    .map((c) => `${c.name} ${c.w.toFixed(1)}x${c.h.toFixed(1)}`);
  assert.deepEqual(small, [], `${what}: controls smaller than a finger`);
}

// One finger from a canvas point, moved by (dx, dy) CSS pixels in eight steps, a frame apart.
async function swipeBy(page, cdp, from, [dx, dy]) {
  const [x, y] = await toPage(page, from);
  await touchAt(page, cdp, 'touchStart', [[x, y]]);
  for (let i = 1; i <= 8; i++) {
    await page.waitForTimeout(20);
    await touchAt(page, cdp, 'touchMove', [[x + (dx * i) / 8, y + (dy * i) / 8]]);
  }
  await page.waitForTimeout(50);
  await touchAt(page, cdp, 'touchEnd', []);
}

// A finger held still but for a tremor of `tremor` CSS pixels around the point, for `ms`.
async function hold(page, cdp, at, tremor, ms) {
  const [x, y] = await toPage(page, at);
  await touchAt(page, cdp, 'touchStart', [[x, y]]);
  const shakes = [[tremor, 0], [0, tremor], [-tremor, 0], [0, -tremor], [0, 0]];
  for (let t = 0, i = 0; t < ms; t += 50, i++) {
    await page.waitForTimeout(50);
    const [sx, sy] = shakes[i % shakes.length];
    await touchAt(page, cdp, 'touchMove', [[x + sx, y + sy]]);
  }
  await touchAt(page, cdp, 'touchEnd', []);
}

// Two fingers: the first goes down on `at` and drags `lead` CSS pixels up, the second lands
// beside it, and both spread apart vertically, as a pinch that began as a drag.
async function pinch(page, cdp, at, lead) {
  const [x, y] = await toPage(page, at);
  await touchAt(page, cdp, 'touchStart', [[x, y]]);
  for (let i = 1; i <= 4; i++) {
    await page.waitForTimeout(20);
    await touchAt(page, cdp, 'touchMove', [[x, y - (lead * i) / 4]]);
  }
  const top = y - lead;
  await touchAt(page, cdp, 'touchStart', [[x, top], [x, top + 60]]);
  for (let i = 1; i <= 10; i++) {
    await page.waitForTimeout(20);
    await touchAt(page, cdp, 'touchMove', [[x, top - 6 * i], [x, top + 60 + 6 * i]]);
  }
  await touchAt(page, cdp, 'touchEnd', [[x, top + 120]]);
  await touchAt(page, cdp, 'touchEnd', []);
}

// Resizes the viewport and measures, in the page, the time from the resize event to the
// first frame drawn after it in the layout wanted.
async function turn(page, viewport, layout) {
  await page.evaluate((wanted) => {
    window.turned = null;
    addEventListener('resize', () => {
      const start = performance.now(), draws = window.myancal.draws();
      const look = () => {
        if (window.myancal.draws() > draws && window.myancal.state().Layout === wanted) {
          window.turned = performance.now() - start;
        } else {
          requestAnimationFrame(look);
        }
      };
      requestAnimationFrame(look);
    }, { once: true });
  }, layout);
  await page.setViewportSize(viewport);
  await page.waitForFunction(() => window.turned !== null, null, { timeout: 5000 });
  return page.evaluate(() => window.turned);
}

// CSS pixels a finger held on a day may shake.
const HOLD_TREMOR = 8;

const UPRIGHT_DEVICES = [
  { name: 'a small phone', width: 375, height: 667, scale: 2 },
  { name: 'a large phone', width: 412, height: 915, scale: 3 },
  { name: 'a tablet', width: 820, height: 1180, scale: 2 },
];

for (const d of UPRIGHT_DEVICES) {
  test(`${d.name} held upright (${d.width}x${d.height}, scale ${d.scale}): the upright ` +
    'layout, its gestures, a pinch, then turned sideways', async () => {
    const context = await browser.newContext({
      viewport: { width: d.width, height: d.height }, deviceScaleFactor: d.scale,
      isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
    const cdp = await context.newCDPSession(page);
    const tag = `${d.width}x${d.height}`;
    try {
      await open(page, `?at=${AT}&ads=off`);
      await expectState(page, { Layout: 'portrait', D_Year: 2020, D_Month: 4 }, 'upright');
      const box = await page.evaluate(() => {
        const b = document.getElementById('app').getBoundingClientRect();
        return { width: b.width, height: b.height, h: myancalPage.canvasH };
      });
      assert.ok(box.width >= 0.9 * d.width, `the calendar is ${box.width} of ${d.width} px wide`);
      assert.ok(box.height >= 0.6 * d.height, `the calendar is ${box.height} of ${d.height} px tall`);
      await shot(page, `upright-${tag}`);

      // The finger's distances are the same on every screen: 54 CSS px sideways, 79 up and 137
      // down (the canvas distances of an 844 x 390 phone), whatever the canvas's scale.
      await swipeBy(page, cdp, UPRIGHT.topRow, [-40, 0]);
      await page.waitForTimeout(200);
      await expectState(page, { D_Year: 2020, D_Month: 4 }, 'a 40 px swipe is no swipe');
      const swipes = [
        { name: 'left', from: UPRIGHT.topRow, by: [-70, 0], then: { D_Year: 2020, D_Month: 5 } },
        { name: 'right', from: UPRIGHT.topRow, by: [70, 0], then: { D_Year: 2020, D_Month: 4 } },
        { name: 'up', from: UPRIGHT.bottomRow, by: [0, -100], then: { D_Year: 2021, D_Month: 4 } },
        { name: 'down', from: UPRIGHT.topRow, by: [0, 160], then: { D_Year: 2020, D_Month: 4 } },
      ];
      for (const w of swipes) {
        await swipeBy(page, cdp, w.from, w.by);
        await expectState(page, w.then, `a swipe ${w.name}`);
      }

      await expectFingerSized(page, 'upright');
      await hold(page, cdp, UPRIGHT.april15, HOLD_TREMOR, 700);
      await expectState(page, { Details: '2020-04-15' }, `a held finger with a ${HOLD_TREMOR} px tremor`);
      await shot(page, `upright-${tag}-day-panel`);
      await expectFingerSized(page, 'the day panel open');
      // A finger on the panel's calendar-file button, then a second one: the first touch ends
      // with no effect, so nothing is saved.
      let saved = 0;
      page.on('download', () => { saved++; });
      const file = await control(page, 'calendar-file');
      await touchAt(page, cdp, 'touchStart', [file]);
      await touchAt(page, cdp, 'touchStart', [file, [file[0], file[1] - 80]]);
      await touchAt(page, cdp, 'touchEnd', [file]);
      await touchAt(page, cdp, 'touchEnd', []);
      await page.waitForTimeout(500);
      assert.equal(saved, 0, 'a second finger let the first one save the calendar file');
      await page.goBack();
      await expectState(page, { Details: '-' }, 'back with the day panel open');

      await tapControl(page, cdp, 'hundred-years');
      await expectState(page, { YY100: 0 }, 'a tap on the hundred-years button');
      await expectFingerSized(page, 'the picker open');
      await tapControl(page, cdp, 'forward-one-year');
      await expectState(page, { D_Year: 2021, D_Month: 4, YY100: 0 }, 'one year forward');
      await shot(page, `upright-${tag}-picker`);
      await page.goBack();
      await expectState(page, { D_Year: 2021, YY100: 3000 }, 'back with the picker open');
      await tapControl(page, cdp, 'today');
      await expectState(page, { D_Year: 2020, D_Month: 4 }, 'Today');

      // A pinch zooms the page and steps nothing; held fingers still land where they are.
      await pinch(page, cdp, UPRIGHT.april15, 30);
      await page.waitForTimeout(300);
      await expectState(page, { D_Year: 2020, D_Month: 4, Details: '-', Layout: 'portrait' },
        'after a pinch');
      const zoom = await page.evaluate(() => visualViewport.scale);
      assert.ok(zoom > 1.2, `the pinch zoomed the page to ${zoom}`);
      await hold(page, cdp, UPRIGHT.april16, 0, 700);
      await expectState(page, { Details: '2020-04-16' }, 'a finger held on 16 April, zoomed in');
      await page.goBack();
      await expectState(page, { Details: '-' }, 'back');

      // Turned sideways, then upright again with the picker open, which stays open: each
      // time the new layout is drawn in the next frame.
      const sideways = `${d.height}x${d.width}`;
      const ms = await turn(page, { width: d.height, height: d.width }, 'landscape');
      assert.ok(ms <= 100, `the sideways layout was drawn ${ms} ms after the resize`);
      await shot(page, `sideways-${sideways}`);
      await expectFingerSized(page, `sideways ${sideways}`);
      await tapControl(page, cdp, 'hundred-years');
      await expectState(page, { YY100: 0 }, 'the picker open sideways');
      await expectFingerSized(page, `the picker open sideways ${sideways}`);
      const back = await turn(page, { width: d.width, height: d.height }, 'portrait');
      assert.ok(back <= 100, `the upright layout was drawn ${back} ms after the resize`);
      await expectState(page, { Layout: 'portrait', YY100: 0 }, 'turned upright, the picker open');
    } finally {
      await context.close();
    }
  });
}

test('the state has the fields of render --state, in the same formats', async () => {
  const { context, page } = await phone();
  await open(page, `?at=${AT}&ads=off&page=1`);
  const s = await state(page);
  assert.deepEqual(Object.keys(s), ['D_Year', 'D_Month', 'Page', 'YY100', 'AD_Load', 'Show_Btm',
    'MoreApp_y', 'Facebook_y', 'picker_i', 'frames', 'quit', 'Interstitial', 'Dialog', 'Layout',
    'Lang', 'Details']);
  for (const [name, value] of Object.entries(s)) {
    if (name !== 'Details' && name !== 'Layout' && name !== 'Lang') {
      assert.equal(typeof value, 'number', `${name}: ${value}`);
    }
  }
  assert.equal(s.Layout, 'landscape', 'the page draws the landscape canvas');
  assert.equal(s.Lang, 'my', 'Burmese unless asked otherwise');
  assert.equal(s.Page, 1, 'page=1');
  assert.equal(s.Facebook_y, 1300, 'Facebook parked below the canvas');
  assert.ok(s.frames > 0, `frames ${s.frames}`);
  assert.equal(s.quit, 0);
  assert.equal(s.Details, '-', 'no day panel');
  await context.close();
});

test('with ads on, the interstitial opens and its Close button closes it', async () => {
  const { context, page } = await phone();
  await open(page, `?at=${AT}`);
  await expectState(page, { Interstitial: 1 }, 'the first interstitial');
  await shot(page, '07-interstitial');
  await tap(page, INTERSTITIAL_CLOSE);
  await expectState(page, { Interstitial: 0 }, 'a tap on Close');
  await shot(page, '08-interstitial-closed');
  await context.close();
});

test('a held finger opens the day panel, whose button downloads the year\'s holidays', async () => {
  const { context, page, cdp } = await phone();
  await open(page, `?at=${AT}&ads=off`);
  const [x, y] = await toPage(page, APRIL_15_2020);
  const touch = (type) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }],
  });
  await tap(page, APRIL_15_2020);
  await page.waitForTimeout(700);
  assert.equal((await state(page)).Details, '-', 'a quick tap opens nothing');
  await touch('touchStart');
  await expectState(page, { Details: '2020-04-15' }, 'a finger held on 15 April');
  await touch('touchEnd');
  await shot(page, '09-day-panel');
  const download = page.waitForEvent('download');
  await tap(page, CALENDAR_FILE_BUTTON);
  const file = await download;
  assert.equal(file.suggestedFilename(), 'myanmar-holidays-2020.ics');
  const text = readFileSync(await file.path(), 'utf8');
  assert.match(text, /^BEGIN:VCALENDAR\r\n/);
  assert.match(text, /DTSTART;VALUE=DATE:20200417\r\n/, 'the new year day of 2020');
  await tap(page, OUTSIDE_DAY_PANEL);
  await expectState(page, { Details: '-', D_Year: 2020, D_Month: 4 }, 'a tap outside the panel');
  await context.close();
});

test('a Myanmar date is found with the picker, and the page opens in any year of the calendar',
  async () => {
    const { context, page } = await phone();
    await open(page, `?at=${AT}&ads=off`);
    await tap(page, HUNDRED_YEARS);
    await expectState(page, { YY100: 0 }, 'the picker open');
    await tap(page, PICKER_MODE_SWITCH);  // from 1 April 2020: Era 1381, Tagu waxing 9
    await tap(page, BACK_TEN_YEARS);
    await tap(page, NEXT_MONTH);
    for (let k = 0; k < 6; ++k) await tap(page, NEXT_DAY);  // Kason full moon of Era 1371
    await tap(page, MYANMAR_OK);
    await expectState(page, { D_Year: 2009, D_Month: 5, YY100: 3000, Details: '2009-05-08' },
      'OK on Kason full moon 1371');
    await shot(page, '11-myanmar-date-found');

    await open(page, '?at=1583-04-15T03:00:00Z&ads=off');
    await expectState(page, { D_Year: 1583, D_Month: 4 }, 'the calendar\'s first year');
    await context.close();
  });

test('offline, a link button says so in the app\'s own dialog', async () => {
  const { context, page } = await phone();
  await open(page, `?at=${AT}&ads=off`);
  // The offline copy is made first, as on a phone that was online for its first visit.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  // MoreApp rises into place within three seconds of the start.
  for (let i = 0; i < 20 && (await state(page)).Dialog === 0; i++) {
    await tap(page, MORE_APP_RAISED);
    await page.waitForTimeout(500);
  }
  await expectState(page, { Dialog: 1 }, 'a tap on MoreApp offline');
  await shot(page, '10-no-network-dialog');
  await tap(page, DIALOG_OK);
  await expectState(page, { Dialog: 0 }, 'a tap on OK');
  await context.close();
});

test('a steady page draws for the clock, not sixty times a second', async () => {
  const { context, page } = await phone();
  await open(page, `?at=${AT}&ads=off`);
  // From 3 s to 5 s after the first frame no link button is on its way up: only the clock.
  await page.waitForFunction(() => performance.now() - window.myancal.firstFrameMs() >= 3000);
  const before = await page.evaluate(() => window.myancal.draws());
  await page.waitForTimeout(2000);
  const drawn = (await page.evaluate(() => window.myancal.draws())) - before;
  assert.ok(drawn >= 1 && drawn <= 4, `${drawn} frames drawn in 2 s`);
  await context.close();
});

test('the keys and the wheel of a desktop browser step months and years', async () => {
  const { context, page } = await phone();
  await open(page, `?at=${AT}&ads=off`);
  await page.keyboard.press('ArrowRight');
  await expectState(page, { D_Year: 2020, D_Month: 5 }, 'ArrowRight');
  await page.keyboard.press('PageDown');
  await expectState(page, { D_Year: 2021, D_Month: 5 }, 'PageDown');
  await page.mouse.wheel(0, 100);  // toward the user
  await expectState(page, { D_Year: 2021, D_Month: 6 }, 'the wheel toward the user');
  await page.mouse.wheel(0, -100);
  await expectState(page, { D_Year: 2021, D_Month: 5 }, 'the wheel away from the user');
  await page.keyboard.press('Home');
  await expectState(page, { D_Year: 2020, D_Month: 4 }, 'Home');
  // With Ctrl (a touchpad's pinch comes so) the wheel zooms the page and steps nothing.
  await page.keyboard.down('Control');
  await page.mouse.wheel(0, 100);
  await page.keyboard.up('Control');
  await page.waitForTimeout(200);
  await expectState(page, { D_Year: 2020, D_Month: 4 }, 'Ctrl and the wheel');
  await context.close();
});

test('a bad query value opens the app with one warning', async () => {
  const { context, page } = await phone();
  const warnings = [];
  page.on('console', (m) => {
    if (m.type() === 'warning') warnings.push(m.text());
  });
  await open(page, '?at=yesterday&page=2&ads=off');
  const now = new Date();
  const s = await state(page);
  assert.equal(s.Page, 0);
  assert.ok(s.D_Year === now.getFullYear() || s.D_Year === now.getFullYear() - 1, `year ${s.D_Year}`);
  assert.equal(warnings.filter((w) => w.startsWith('myancal:')).length, 1, warnings.join('\n'));
  await context.close();
});

test('Exit closes the app to a screen that opens it again', async () => {
  const { context, page } = await phone();
  await open(page, `?at=${AT}&ads=off`);
  await tap(page, EXIT);
  const again = page.getByRole('button', { name: 'Open again' });
  await again.waitFor({ state: 'visible', timeout: 5000 });
  const drawn = await page.evaluate(() => window.myancal.draws());
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.myancal.draws()), drawn, 'drew after Exit');
  assert.equal((await state(page)).quit, 1, 'the state after Exit');
  await shot(page, '09-closed');
  await again.tap();
  await page.waitForFunction(() => window.myancal && window.myancal.draws() > 0, null,
    { timeout: 15000 });
  await expectState(page, { D_Year: 2020, D_Month: 4 }, 'opened again');
  await context.close();
});

test('a new build replaces the offline copy on the next visit', async () => {
  const copy = mkdtempSync(path.join(os.tmpdir(), 'myancal-site-'));
  cpSync(site, copy, { recursive: true });
  const second = await serve(copy);
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(`${second.base}?ads=off`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const edit = (name, from, to) => {
      const file = path.join(copy, name);
      writeFileSync(file, readFileSync(file, 'utf8').replace(from, to));
      // As a deploy of the new build would: its compressed forms are written anew.
      for (const form of ['.gz', '.br']) rmSync(file + form, { force: true });
      const later = new Date(Date.now() + 10000);  // a build of another second
      utimesSync(file, later, later);
    };
    edit('index.html', '<title>Myanmar Calendar</title>', '<title>Next build</title>');
    edit('sw.js', "const CACHE = 'myancal-", "const CACHE = 'myancal-next");
    // The visit after the build finds the new worker (the browser looks for it a moment
    // after the page has loaded), which keeps the new files in place of the old.
    await page.reload();
    let keys = [];
    for (let i = 0; i < 75 && !(keys.length === 1 && keys[0].startsWith('myancal-next')); i++) {
      await page.waitForTimeout(200);
      keys = await page.evaluate(() => caches.keys());
    }
    assert.equal(keys.length, 1, `caches ${keys}`);
    assert.ok(keys[0].startsWith('myancal-next'), `caches ${keys}`);
    await page.reload();
    assert.equal(await page.title(), 'Next build');
  } finally {
    await context.close();
    second.server.kill();
    rmSync(copy, { recursive: true, force: true });
  }
});

test('the month layer\'s frames are timed, and the drawn pieces the page keeps are bounded', async () => {
  const { context, page } = await phone();
  await open(page, `?at=${AT}&ads=off`);
  const layers = await page.evaluate(() => window.myancal.layerDraws());
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction((n) => window.myancal.layerDraws() > n, layers);
  const ms = await page.evaluate(() => window.myancal.layerMs());
  assert.ok(Number.isFinite(ms) && ms > 0, `layerMs ${ms}`);
  // Texts drawn twice each (a piece is made the second time): past the bound the oldest go.
  const kept = await page.evaluate(() => {
    const p = myancalPage;
    for (let i = 0; i < 3000; i++) {
      for (let twice = 0; twice < 2; twice++) p.drawText(1, 1, `12:00:${i} PM`, 10, 10, 0xFFFF00, 1, 0);
    }
    const sizes = [p.texts.map.size, p.texts.held, p.imagePieces.map.size, p.imagePieces.held];
    const newest = p.texts.map.size > 0 && [...p.texts.map.keys()].pop().endsWith('12:00:2999 PM');
    return { sizes, newest, made: p.texts.made };
  });
  assert.ok(kept.sizes[0] <= 1024 && kept.sizes[1] <= 4 << 20, `texts kept: ${kept.sizes}`);
  assert.ok(kept.sizes[2] <= 1024 && kept.sizes[3] <= 4 << 20, `images kept: ${kept.sizes}`);
  assert.ok(kept.newest, 'the newest text was not kept');
  assert.ok(kept.made >= 3000, `${kept.made} texts drawn`);
  // A centred text drawn first as it is and then as a piece: the piece holds the whole text,
  // whatever alignment the layer drawn on was left with.
  const cut = await page.evaluate(() => {
    const p = myancalPage;
    const text = 'Centred 2563-64';
    for (let twice = 0; twice < 2; twice++) p.drawText(0, 1, text, 500, 300, 0xFFFF00, 1, 1);
    const key = [...p.texts.map.keys()].find((k) => k.endsWith(' ' + text));
    const piece = p.texts.map.get(key);
    return { width: piece.width, start: piece.ox, advance: piece.advance * p.layers[0].canvas.width / 1918 };
  });
  assert.ok(cut.start >= 0 && cut.start + cut.advance <= cut.width + 1,
    `a text of ${cut.advance} pixels from ${cut.start} on a piece ${cut.width} pixels wide`);
  await context.close();
});

// Each file of the site as the worker lists it, and the worker itself.
function siteFiles(folder) {
  const worker = readFileSync(path.join(folder, 'sw.js'), 'utf8');
  return [...JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1]), 'sw.js'];
}

const cacheName = (folder) => /const CACHE = '([^']+)'/.exec(readFileSync(path.join(folder, 'sw.js'), 'utf8'))[1];

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

test('every file is served with its type, compressed where that is smaller, and revalidated', async () => {
  let gzipBytes = 0;
  for (const file of siteFiles(site)) {
    const bytes = readFileSync(path.join(site, file));
    const has = (form) => existsSync(path.join(site, file + form));
    assert.ok(has('.gz') || gzipSync(bytes, { level: 9 }).length >= bytes.length,
      `${file}: no .gz beside it, though gzip makes it smaller`);
    // What a client that takes each coding is sent, and how it unpacks.
    const clients = [
      { accepts: undefined, coding: undefined, unpack: (b) => b },
      { accepts: 'gzip', coding: has('.gz') ? 'gzip' : undefined, unpack: has('.gz') ? gunzipSync : (b) => b },
      { accepts: 'gzip, deflate, br', coding: has('.br') ? 'br' : has('.gz') ? 'gzip' : undefined,
        unpack: has('.br') ? brotliDecompressSync : has('.gz') ? gunzipSync : (b) => b },
      { accepts: 'br;q=0, gzip', coding: has('.gz') ? 'gzip' : undefined, unpack: has('.gz') ? gunzipSync : (b) => b },
    ];
    for (const c of clients) {
      const what = `${file} for Accept-Encoding ${c.accepts}`;
      const r = await get(base + file, c.accepts ? { 'accept-encoding': c.accepts } : {});
      assert.equal(r.status, 200, what);
      assert.equal(r.headers['content-type'], TYPES[path.extname(file)], what);
      assert.equal(r.headers['content-encoding'], c.coding, what);
      assert.equal(r.headers.vary, has('.gz') || has('.br') ? 'Accept-Encoding' : undefined, what);
      assert.ok(c.unpack(r.body).equals(bytes), `${what}: not the file's bytes`);
      if (c.accepts === 'gzip') gzipBytes += r.body.length;
      const again = await get(base + file, { 'accept-encoding': c.accepts || '', 'if-none-match': r.headers.etag });
      assert.equal(again.status, 304, `${what}: the same ETag asked again`);
      assert.equal(again.body.length, 0, what);
    }
  }
  assert.ok(gzipBytes <= 150 * 1000, `the site is ${gzipBytes} bytes as gzip`);
  for (const hidden of ['index.html.gz', '../page.test.mjs', '%2e%2e/CMakeCache.txt', 'nothing.js']) {
    assert.equal((await get(base + hidden)).status, 404, hidden);
  }
});

test('a first visit fetches each file once: the worker keeps what the page fetched', async () => {
  const visit = await serve(site);
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(`${visit.base}?ads=off`);
    await page.waitForFunction(() => window.myancal && window.myancal.draws() > 0, null, { timeout: 15000 });
    const files = siteFiles(site).filter((f) => f !== 'sw.js');
    await page.waitForFunction(async (n) => {
      const keys = await caches.keys();
      return keys.length === 1 && (await (await caches.open(keys[0])).keys()).length === n;
    }, files.length, { timeout: 15000 });
    // The server logs a response after sending it: wait until its log is still.
    for (let n = -1; n !== visit.responses.length;) {
      n = visit.responses.length;
      await page.waitForTimeout(500);
    }
    // The page is asked for as "/?ads=off" and kept as index.html: the one file fetched twice.
    const name = (where) => (where.split('?')[0] === '/' ? '/index.html' : where.split('?')[0]);
    const bodies = new Map();
    let sent = 0;
    for (const r of visit.responses) {
      sent += r.bytes;
      if (r.status !== 200) continue;
      const n = name(r.path);
      bodies.set(n, [...(bodies.get(n) || []), r.bytes]);
    }
    const twice = [...bodies].filter(([n, b]) => b.length > 1 && n !== '/index.html');
    assert.deepEqual(twice, [], 'fetched with a body more than once');
    const used = [...bodies.values()].reduce((sum, b) => sum + b[0], 0);
    assert.ok(sent <= 1.15 * used, `${sent} bytes sent for files of ${used}`);
  } finally {
    await context.close();
    visit.server.kill();
  }
});

test('the page shows a loading sign at once and moves nothing when the canvas is sized', async () => {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
  try {
    const page = await context.newPage();
    await page.addInitScript(() => {
      window.shifted = 0;
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) window.shifted += e.value;
      }).observe({ type: 'layout-shift', buffered: true });
    });
    let release;
    const held = new Promise((r) => { release = r; });
    await page.route('**/myancal.js', async (route) => { await held; await route.continue(); });
    await page.goto(`${base}?ads=off`, { waitUntil: 'domcontentloaded' });
    const loading = page.locator('#loading');
    await loading.waitFor({ state: 'visible', timeout: 5000 });
    assert.match(await loading.innerText(), /Loading/);
    release();
    await page.waitForFunction(() => window.myancal && window.myancal.draws() > 0, null, { timeout: 15000 });
    await loading.waitFor({ state: 'hidden', timeout: 5000 });
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => window.shifted), 0, 'layout shift');
  } finally {
    await context.close();
  }
});

test('a file that does not come, or a browser without WebAssembly, gets words and Retry', async () => {
  const cases = [
    { name: 'the program', fails: '**/myancal.wasm', says: /myancal\.wasm/ },
    { name: 'the page script', fails: '**/myancal.js', says: /myancal\.js/ },
    { name: 'the Zawgyi font', fails: '**/fonts/MyancalZawgyi.woff2', says: /MyancalZawgyi\.woff2/ },
    { name: 'an image', fails: '**/assets/sprite1.png', says: /assets\/sprite1\.png/ },
    { name: 'no WebAssembly', noWasm: true, says: /no WebAssembly/ },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
    try {
      const page = await context.newPage();
      if (c.fails) await page.route(c.fails, (route) => route.abort());
      if (c.noWasm) await page.addInitScript(() => { delete window.WebAssembly; });
      await page.goto(`${base}?ads=off`);
      const failed = page.locator('#failed');
      await failed.waitFor({ state: 'visible', timeout: 15000 });
      assert.match(await failed.innerText(), c.says, c.name);
      assert.equal(await page.locator('#loading').isVisible(), false, `${c.name}: still loading`);
      assert.equal(await page.locator('#app').isVisible(), false, `${c.name}: the canvas shows`);
      if (c.fails) await page.unroute(c.fails);
      if (c.noWasm) continue;
      await page.getByRole('button', { name: 'Retry' }).tap();
      await page.waitForFunction(() => window.myancal && window.myancal.draws() > 0, null, { timeout: 15000 });
      assert.equal(await failed.isVisible(), false, `${c.name}: the message stays after Retry`);
    } finally {
      await context.close();
    }
  }
});

test('the same sources write the same site; a changed file changes the cache name', () => {
  const build = path.dirname(site);
  const tour = path.join(build, 'src/drivers/myancal_site_texts.js');
  const run = (sourceDir, out, texts = tour) => spawnSync('/usr/bin/python3', [
    path.join(source, 'web/make_site.py'), '--program', path.join(build, 'src/drivers'),
    '--texts', texts, '--node', process.execPath, '--source', sourceDir, '--out', out],
  { encoding: 'utf8' });
  const write = (sourceDir, out) => {
    const r = run(sourceDir, out);
    assert.equal(r.status, 0, r.stderr);
  };
  const tmp = mkdtempSync(path.join(os.tmpdir(), 'myancal-builds-'));
  try {
    // A Burmese letter in the Latin face, or a sign no font has: the build stops and says so.
    const bad = path.join(tmp, 'bad-tour.js');
    writeFileSync(bad, "console.log('sans\\t2020 APRIL\\nsans\\t\u1000 MAY\\nzawgyi\\tOK \u2603');\n");
    const refused = run(source, path.join(tmp, 'bad'), bad);
    assert.notEqual(refused.status, 0, 'a text outside its font was let through');
    assert.match(refused.stderr, /Latin font .*\n.*U\+1000 in '\u1000 MAY'/);

    const again = path.join(tmp, 'again');
    write(source, again);
    const names = (dir) => readdirSync(dir, { recursive: true }).map(String).filter((n) => statSync(path.join(dir, n)).isFile()).sort();
    assert.deepEqual(names(again), names(site));
    for (const n of names(site)) {
      assert.ok(readFileSync(path.join(again, n)).equals(readFileSync(path.join(site, n))), `${n} differs`);
    }
    // One changed line of the page: a new cache name, every other file as it was.
    const changed = path.join(tmp, 'source');
    for (const dir of ['web', 'assets']) cpSync(path.join(source, dir), path.join(changed, dir), { recursive: true });
    const page = path.join(changed, 'web/index.html');
    writeFileSync(page, readFileSync(page, 'utf8').replace('<title>Myanmar Calendar</title>', '<title>Next</title>'));
    const next = path.join(tmp, 'next');
    write(changed, next);
    assert.notEqual(cacheName(next), cacheName(site));
    const differ = names(site).filter((n) => !readFileSync(path.join(next, n)).equals(readFileSync(path.join(site, n))));
    assert.deepEqual(differ.filter((n) => !/^(index\.html|sw\.js)/.test(n)), []);
  } finally {
    rmSync(tmp, { recursive: true, force: true });
  }
});

test('no page errors', () => {
  assert.deepEqual(errors, []);
});
