// The page as assistive technology meets it: the accessibility tree of the mirror over the
// canvas, its language, that it neither shows nor takes the canvas's touches, and the
// Lighthouse accessibility score, in Debian's chromium on the built site served on loopback.
//
//   node --test a11y.test.mjs            (MYANCAL_SITE: the site folder, default build-web/site)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.MYANCAL_SITE || path.join(here, '../../build-web/site'));
const shots = path.join(path.dirname(site), 'screenshots');
const serverScript = path.resolve(here, '../../web/serve.py');
const AT = '2020-04-15T03:00:00Z';
const PAGE_TOGGLE = [748, 890];  // canvas pixels of the landscape canvas

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    try {
      accessSync(path.join(dir, name), constants.X_OK);
      return path.join(dir, name);
    } catch {
      // not in this folder
    }
  }
  return null;
}

// The site's own server on a free loopback port; resolves to its base address.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', ['-u', serverScript, folder, '--port', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    let seen = '';
    const timer = setTimeout(() => reject(new Error('static server did not start')), 10000);
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const m = /^serving .* on (http:\S+)$/m.exec(seen);
      if (m) {
        clearTimeout(timer);
        resolve({ server, base: m[1] });
      }
    });
    server.on('exit', (code) => reject(new Error(`static server exited with ${code}`)));
  });
}

const executablePath = process.env.CHROMIUM || onPath('chromium');
let server, base, browser;

before(async () => {
  accessSync(path.join(site, 'index.html'));
  mkdirSync(shots, { recursive: true });
  ({ server, base } = await serve(site));
  assert.ok(executablePath, 'chromium is not on PATH (Debian package chromium)');
  browser = await chromium.launch({ executablePath, args: ['--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'] });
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
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp, errors };
}

async function open(page, query) {
  await page.goto(base + query);
  await page.waitForFunction(() => window.myancal && window.myancal.draws() > 0 &&
    document.querySelectorAll('#mirror [role=gridcell]').length > 0, null, { timeout: 15000 });
}

async function toPage(page, [x, y]) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('app').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return [r.left + (x * r.width) / 1918, r.top + (y * r.height) / 1080];
}

// The tree as a screen reader gets it, from the browser's own accessibility tree.
async function axTree(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const named = (role) => nodes.filter((n) => !n.ignored && n.role && n.role.value === role)
    .map((n) => (n.name ? n.name.value : ''));
  return { nodes, named };
}

// Unicode Burmese: the Myanmar months of April 2020 and the forms of a day, as the calendar
// file writes them.
const TAGU = '\u1010\u1014\u103A\u1001\u1030\u1038';
const KASON = '\u1000\u1006\u102F\u1014\u103A';
const DAY = '(\u1006\u1014\u103A\u1038 [\u1040-\u1049]+|\u1006\u102F\u1010\u103A [\u1040-\u1049]+|' +
  '\u101C\u1015\u103C\u100A\u1037\u103A|\u101C\u1000\u103D\u101A\u103A)';
const MYANMAR_DATE = new RegExp(`(${TAGU}|${KASON}) ${DAY}`);
const THINGYAN = '\u101E\u1004\u103A\u1039\u1000\u103C\u1014\u103A';
const THINGYAN_DAYS = [
  ['Monday 13 April 2020', `${THINGYAN} \u1021\u1000\u103B`],  // descent
  ['Tuesday 14 April 2020', `${THINGYAN} \u1021\u1000\u103C\u1010\u103A`],
  ['Wednesday 15 April 2020', `${THINGYAN} \u1021\u1000\u103C\u1010\u103A`],
  ['Thursday 16 April 2020', `${THINGYAN} \u1021\u1010\u1000\u103A`],  // ascent
];

test('the accessibility tree of April 2020 reads every day with its Myanmar date and holidays',
  async () => {
    const { context, page, cdp, errors } = await phone();
    await open(page, `?at=${AT}&ads=off`);
    const { nodes, named } = await axTree(cdp);

    assert.equal(await page.evaluate(() => document.documentElement.lang), 'my');
    assert.equal(await page.locator('#mirror [role=status]').textContent(), '');
    const headings = named('heading');
    assert.equal(headings.length, 1, `headings: ${headings}`);
    assert.ok(headings[0].startsWith('April 2020'), headings[0]);
    assert.ok(headings[0].includes(`${TAGU} - ${KASON}`), headings[0]);
    assert.equal(named('grid').length, 1);
    assert.deepEqual(named('columnheader'), ['Sunday', 'Monday', 'Tuesday', 'Wednesday',
      'Thursday', 'Friday', 'Saturday']);

    const days = named('gridcell').filter((name) => name !== '');
    assert.equal(days.length, 30, days.join('\n'));
    days.forEach((name, i) => {
      assert.ok(name.includes(` ${i + 1} April 2020`), `day ${i + 1}: ${name}`);
      assert.match(name, MYANMAR_DATE, `day ${i + 1} has no Myanmar date: ${name}`);
      assert.doesNotMatch(name, /[\u1060-\u109F]/, `day ${i + 1} is not Unicode: ${name}`);
    });
    for (const [day, holiday] of THINGYAN_DAYS) {
      const cell = days.find((name) => name.startsWith(day));
      assert.ok(cell && cell.endsWith(holiday), `${day}: ${cell}`);
    }
    assert.ok(!days[11].includes('\u1021\u1000\u103B'), `the eve is not the descent: ${days[11]}`);
    assert.equal(await page.locator('[role=gridcell][aria-current=date]').textContent(),
      days[14], 'today is 15 April');

    // No canvas reaches the tree: the mirror stands for them.
    const canvases = await page.evaluate(() => [...document.querySelectorAll('canvas')]
      .map((c) => c.getAttribute('aria-hidden')));
    assert.deepEqual(canvases, ['true', 'true', 'true']);
    assert.ok(!nodes.some((n) => !n.ignored && n.role && n.role.value === 'Canvas'));
    const viewport = await page.getAttribute('meta[name=viewport]', 'content');
    assert.doesNotMatch(viewport, /user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0)?\b/);
    assert.deepEqual(errors, []);
    await context.close();
  });

test('in English the tree reads English, and the page says so', async () => {
  const { context, page, cdp, errors } = await phone();
  await open(page, `?at=${AT}&ads=off&lang=en`);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  const { named } = await axTree(cdp);
  assert.match(named('heading')[0], /^April 2020, Tagu - Kason, Sasana 2563-64, /);
  const days = named('gridcell').filter((name) => name !== '');
  assert.equal(days.length, 30, days.join('\n'));
  days.forEach((name, i) => {
    assert.match(name, new RegExp(`^\\w+day ${i + 1} April 2020, ` +
      '(Tagu|Kason) (waxing \\d+|waning \\d+|full moon|new moon)'), `day ${i + 1}: ${name}`);
  });
  assert.ok(days[20].startsWith('Tuesday 21 April 2020, Tagu new moon'), days[20]);
  const labels = await page.evaluate(() => [...document.querySelectorAll('#mirror button')]
    .map((b) => b.textContent));
  assert.ok(labels.includes('Today') && labels.includes('Exit'), labels.join(', '));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the mirror neither shows nor takes touches, and follows the face and the month',
  async () => {
    const { context, page, cdp } = await phone();
    await open(page, `?at=${AT}&ads=off`);
    // The same pixels with the mirror as without it.
    const withMirror = await page.screenshot({ path: path.join(shots, 'a11y-01-april-2020.png') });
    await page.evaluate(() => { document.getElementById('mirror').style.display = 'none'; });
    const without = await page.screenshot();
    await page.evaluate(() => { document.getElementById('mirror').style.display = ''; });
    assert.ok(withMirror.equals(without), 'the mirror shows on the page');

    // It lies over the canvas, which still gets what lands there, and follows it when the
    // viewport changes.
    const offCanvas = () => page.evaluate(() => {
      const m = document.getElementById('mirror').getBoundingClientRect();
      const a = document.getElementById('app').getBoundingClientRect();
      return Math.abs(m.left - a.left) + Math.abs(m.width - a.width) +
        Math.abs(m.top - a.top) + Math.abs(m.height - a.height);
    });
    assert.ok(await offCanvas() < 1, `the mirror is off the canvas by ${await offCanvas()} px`);
    await page.setViewportSize({ width: 700, height: 500 });
    await page.waitForTimeout(300);
    assert.ok(await offCanvas() < 1, `after a resize, off by ${await offCanvas()} px`);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(300);
    const [tx, ty] = await toPage(page, PAGE_TOGGLE);
    assert.equal(await page.evaluate(([x, y]) => document.elementFromPoint(x, y).tagName,
      [tx, ty]), 'CANVAS');
    await page.touchscreen.tap(tx, ty);
    await page.waitForFunction(() => window.myancal.state().Page === 1, null, { timeout: 5000 });

    // The omen face reads its omens: 1 April 2020 is a Yatyaza day, the Naga head west.
    const yatyaza = '\u101B\u1000\u103A\u101B\u102C\u1007\u102C';
    const nagaWest = '\u1014\u1002\u102B\u1038\u1001\u1031\u102B\u1004\u103A\u1038 ' +
      '\u1021\u1014\u1031\u102C\u1000\u103A\u101E\u102D\u102F\u1037';
    await page.waitForFunction(([a, b]) => {
      const cell = [...document.querySelectorAll('#mirror [role=gridcell]')]
        .find((c) => c.textContent.startsWith('Wednesday 1 April 2020'));
      return cell && cell.textContent.includes(a) && cell.textContent.includes(b);
    }, [yatyaza, nagaWest], { timeout: 5000 });

    // A key steps the month: the mirror is the next month's.
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction(() => document.querySelector('#mirror h1').textContent
      .startsWith('May 2020'), null, { timeout: 5000 });
    const { named } = await axTree(cdp);
    assert.equal(named('gridcell').filter((name) => name !== '').length, 31);
    // A live region says the new month; it said nothing of the first.
    assert.ok((await page.locator('#mirror [role=status]').textContent()).startsWith('May 2020'));
    await context.close();
  });

test('Tab reaches the controls in reading order; Enter and Space press them', async () => {
  const { context, page } = await phone();
  await open(page, `?at=${AT}&ads=off`);
  const state = () => page.evaluate(() => window.myancal.state());
  const focused = () => page.evaluate(() => {
    const e = document.activeElement;
    return e && e.tagName === 'BUTTON' ? e.dataset.control : null;
  });
  const order = [];
  for (let i = 0; i < 5; i++) {
    await page.keyboard.press('Tab');
    order.push(await focused());
  }
  // Top to bottom: Exit in the header's corner, then the button row left to right.
  assert.deepEqual(order, ['exit', 'page-toggle', 'today', 'hundred-years', 'language']);
  const names = await page.evaluate(() => [...document.querySelectorAll('#mirror button')]
    .map((b) => b.textContent));
  assert.equal(names[order.indexOf('today')], 'Today');
  assert.ok(names.every((name) => name.trim() !== ''), `a button without a name: ${names}`);

  // The page toggle, focused: Enter turns the face, and the button keeps its focus and
  // names the other face.
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), 'page-toggle');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.myancal.state().Page === 1, null, { timeout: 5000 });
  await page.waitForFunction(() => document.activeElement.textContent === 'Myanmar calendar',
    null, { timeout: 5000 });
  await page.screenshot({ path: path.join(shots, 'a11y-02-focused-page-toggle.png') });
  await page.keyboard.press(' ');
  await page.waitForFunction(() => window.myancal.state().Page === 0, null, { timeout: 5000 });
  assert.equal(await focused(), 'page-toggle');

  // Today, after a step away, comes back to April.
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => window.myancal.state().D_Month === 5, null, { timeout: 5000 });
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'today');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.myancal.state().D_Month === 4, null, { timeout: 5000 });
  const s = await state();
  assert.equal(s.Page, 0, 'Enter on Today pressed something else too');

  // The picker open, its buttons are offered, the canvas's own below them gone; the
  // focused button keeps its focus, and a picker button steps the month from the keyboard.
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'hundred-years');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.myancal.state().YY100 === 0, null, { timeout: 5000 });
  await page.waitForSelector('#mirror button[data-control="next-month"]', { timeout: 5000 });
  assert.equal(await focused(), 'hundred-years');
  const offered = await page.evaluate(() => [...document.querySelectorAll('#mirror button')]
    .map((b) => b.dataset.control));
  assert.ok(offered.includes('ok') && offered.includes('back-ten-years'), offered.join(', '));
  await page.focus('#mirror button[data-control="next-month"]');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.myancal.state().D_Month === 5, null, { timeout: 5000 });
  await page.focus('#mirror button[data-control="hundred-years"]');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.myancal.state().YY100 === 3000, null, { timeout: 5000 });
  assert.equal(await page.evaluate(() => window.myancalMirror.press('no-such-control')), false);
  await context.close();
});

test('upright, the layer lies over the upright canvas and Tab goes row by row', async () => {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  await open(page, `?at=${AT}&ads=off`);
  assert.equal(await page.evaluate(() => window.myancal.state().Layout), 'portrait');
  // 15 April's cell of the layer covers the canvas's cell of the 15th: its middle is the
  // middle of column 3, row 2 of the upright grid.
  const [cx, cy] = await page.evaluate(() => {
    const cell = [...document.querySelectorAll('#mirror [role=gridcell]')]
      .find((c) => c.textContent.startsWith('Wednesday 15 April 2020'));
    const r = cell.getBoundingClientRect();
    const a = document.getElementById('app').getBoundingClientRect();
    const d = window.myancalMirror.data;
    return [(r.left + r.width / 2 - a.left) * d.canvas[0] / a.width,
      (r.top + r.height / 2 - a.top) * d.canvas[1] / a.height];
  });
  const grid = await page.evaluate(() => window.myancalMirror.data.grid);
  assert.ok(Math.abs(cx - (grid[0] + 3.5 * grid[2])) < 2 && Math.abs(cy - (grid[1] + 2.5 * grid[3])) < 2,
    `15 April's cell is centred at ${cx}, ${cy}`);
  const order = [];
  for (let i = 0; i < 5; i++) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.dataset.control));
  }
  const rows = await page.evaluate(() => window.myancalMirror.data.controls
    .map((c) => [c.name, c.area[1]]));
  // Each button is met no earlier than every button of a row above it.
  const top = Object.fromEntries(rows);
  for (let i = 1; i < order.length; i++) {
    assert.ok(top[order[i]] >= top[order[i - 1]] - 60, `Tab order ${order}: ${JSON.stringify(rows)}`);
  }
  await page.screenshot({ path: path.join(shots, 'a11y-03-upright.png') });
  await context.close();
});

test('Lighthouse scores the page\'s accessibility at least 95', { timeout: 90000 }, async () => {
  const chrome = await chromeLauncher.launch({
    chromePath: executablePath,
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const result = await lighthouse(`${base}?at=${AT}&ads=off`, {
      port: chrome.port, onlyCategories: ['accessibility'], logLevel: 'error', output: 'json',
      throttlingMethod: 'provided', formFactor: 'mobile',
    });
    const category = result.lhr.categories.accessibility;
    const failed = category.auditRefs.filter((ref) => ref.weight > 0)
      .map((ref) => result.lhr.audits[ref.id])
      .filter((audit) => audit.score !== null && audit.score < 1)
      .map((audit) => `${audit.id}: ${audit.title}`);
    console.log(`Lighthouse accessibility ${Math.round(category.score * 100)}` +
      (failed.length ? `; failing: ${failed.join('; ')}` : ''));
    assert.ok(category.score >= 0.95, `score ${category.score}; failing: ${failed.join('; ')}`);
  } finally {
    await chrome.kill();
  }
});
