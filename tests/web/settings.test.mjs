// The language a page user chooses: kept in localStorage across reloads, `lang=` in the
// address for one visit, and a browser that refuses storage still gets a working page.
//
//   node --test settings.test.mjs        (MYANCAL_SITE: the site folder, default build-web/site)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { accessSync, constants } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.env.MYANCAL_SITE || path.join(here, '../../build-web/site'));
const serverScript = path.resolve(here, '../../web/serve.py');
const AT = '2020-04-15T03:00:00Z';
const KEY = 'myancal.lang';
const LANGUAGE = [1560, 890];  // the language button on the 1918 x 1080 canvas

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

let server, base, browser;

before(async () => {
  accessSync(path.join(site, 'index.html'));
  server = spawn('/usr/bin/python3', ['-u', serverScript, site, '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  base = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('static server did not start')), 10000);
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const m = /^serving .* on (http:\S+)$/m.exec(seen);
      if (m) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    });
    server.on('exit', (code) => reject(new Error(`static server exited with ${code}`)));
  });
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

// A landscape phone; every page error and console message is kept.
async function phone(initScript) {
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const log = { errors: [], warnings: [] };
  page.on('pageerror', (e) => log.errors.push(e.message));
  page.on('console', (m) => {
    if (m.type() === 'error') log.errors.push(m.text());
    if (m.type() === 'warning') log.warnings.push(m.text());
  });
  return { context, page, log };
}

async function open(page, query) {
  await page.goto(base + query);
  await page.waitForFunction(() => window.myancal && window.myancal.draws() > 0, null,
    { timeout: 15000 });
}

async function reload(page) {
  await page.reload();
  await page.waitForFunction(() => window.myancal && window.myancal.draws() > 0, null,
    { timeout: 15000 });
}

const lang = (page) => page.evaluate(() => window.myancal.state().Lang);
const stored = (page) => page.evaluate((key) => localStorage.getItem(key), KEY);

async function expectLang(page, wanted, what) {
  try {
    await page.waitForFunction((l) => window.myancal.state().Lang === l, wanted, { timeout: 5000 });
  } catch {
    assert.fail(`${what}: wanted Lang=${wanted}, state ${JSON.stringify(await page.evaluate(
      () => window.myancal.state()))}`);
  }
}

async function tapLanguage(page) {
  const [x, y] = await page.evaluate(([cx, cy]) => {
    const b = document.getElementById('app').getBoundingClientRect();
    return [b.left + (cx * b.width) / 1918, b.top + (cy * b.height) / 1080];
  }, LANGUAGE);
  await page.touchscreen.tap(x, y);
}

test('a tap on the language button is kept across reloads', async () => {
  const { context, page, log } = await phone();
  await open(page, `?at=${AT}&ads=off`);
  assert.equal(await lang(page), 'my', 'Burmese on a first visit');
  assert.equal(await stored(page), null, 'nothing stored before a choice');

  await tapLanguage(page);
  await expectLang(page, 'en', 'a tap on the language button');
  assert.equal(await stored(page), 'en');
  await reload(page);
  await expectLang(page, 'en', 'a reload after choosing English');

  await tapLanguage(page);
  await expectLang(page, 'my', 'a second tap');
  assert.equal(await stored(page), 'my');
  await reload(page);
  await expectLang(page, 'my', 'a reload after choosing Burmese');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('lang= in the address wins for its visit and is not stored', async () => {
  const { context, page, log } = await phone();
  await open(page, `?at=${AT}&ads=off&lang=en`);
  assert.equal(await lang(page), 'en', 'lang=en');
  assert.equal(await stored(page), null, 'the address is not a choice to keep');

  await page.evaluate((key) => localStorage.setItem(key, 'en'), KEY);
  await open(page, `?at=${AT}&ads=off&lang=my`);
  assert.equal(await lang(page), 'my', 'lang=my over a stored en');
  assert.equal(await stored(page), 'en');

  await open(page, `?at=${AT}&ads=off&lang=fr`);
  assert.equal(await lang(page), 'en', 'a bad lang= leaves the stored choice');
  assert.equal(log.warnings.filter((w) => w.includes("lang='fr'")).length, 1,
    `one warning names it: ${JSON.stringify(log.warnings)}`);

  await page.evaluate((key) => localStorage.setItem(key, 'klingon'), KEY);
  await open(page, `?at=${AT}&ads=off`);
  assert.equal(await lang(page), 'my', 'a stored value the app does not know is the default');
  assert.deepEqual(log.errors, []);
  await context.close();
});

test('a browser that refuses storage still opens the page and switches the language',
  async () => {
    // As a private window or a blocked site: touching localStorage at all throws.
    const { context, page, log } = await phone(() => {
      Object.defineProperty(window, 'localStorage', {
        configurable: true,
        get() { throw new DOMException('storage is switched off', 'SecurityError'); },
      });
    });
    await open(page, `?at=${AT}&ads=off`);
    assert.equal(await lang(page), 'my');
    await tapLanguage(page);
    await expectLang(page, 'en', 'a tap without storage');
    await reload(page);
    await expectLang(page, 'my', 'nothing kept, nothing broken');
    assert.deepEqual(log.errors, []);
    await context.close();
  });

test('Enter on the language button of the page switches and keeps the choice', async () => {
  const { context, page, log } = await phone();
  await open(page, `?at=${AT}&ads=off`);
  const button = page.locator('#mirror button[data-control="language"]');
  assert.equal(await button.textContent(), 'English');
  await button.focus();
  await page.keyboard.press('Enter');
  await expectLang(page, 'en', 'Enter on the language button');
  assert.equal(await stored(page), 'en');
  await page.waitForFunction(() => document.documentElement.lang === 'en', null, { timeout: 5000 });
  assert.equal(await button.textContent(), '\u1019\u103C\u1014\u103A\u1019\u102C');
  assert.deepEqual(log.errors, []);
  await context.close();
});
