// The browser build on a phone-sized headless chromium: it plays as the desktop build plays,
// answers real touches, and keeps the career across a reload. Run by scripts/web --test, which
// builds out/web and names the desktop build (SKERROW_DESKTOP) whose event log must match.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const Web = process.env.SKERROW_WEB_OUT;
const Shots = process.env.SKERROW_WEB_TEST_OUT;
const Desktop = process.env.SKERROW_DESKTOP;
const Chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const Autoplay = '?autoplay=1&levels=2&seed=7';
// A large phone held upright.
const Phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const AutoplayTimeout = 8 * 60 * 1000;

let browser, server, url;

before(async () => {
  assert.ok(Web && existsSync(path.join(Web, 'index.html')), 'no browser build: run scripts/web --test');
  mkdirSync(Shots, { recursive: true });
  ({ server, url } = await serve(Web));
  const args = ['--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--autoplay-policy=user-gesture-required'];
  // chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({ executablePath: Chromium, headless: true, args, protocolTimeout: AutoplayTimeout + 60000 });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Runs `body` with a page on a fresh phone (storage of its own), closed whatever happens.
async function onPhone(body) {
  const context = await browser.createBrowserContext();
  try {
    await body(await openPhone(context));
  } finally {
    await context.close();
  }
}

// A page with phone emulation, and the frame intervals measured from load.
async function openPhone(context) {
  const page = await context.newPage();
  await page.emulate({
    viewport: Phone,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
  });
  await page.evaluateOnNewDocument(() => {
    window.frameIntervals = [];
    let last;
    const tick = (now) => {
      if (last !== undefined) window.frameIntervals.push(now - last);
      last = now;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => {
    // The browser build has no music synthesiser and says so once; anything else is a fault.
    if (message.type() === 'error' && !message.text().includes('no music synthesiser')) problems.push(message.text());
  });
  page.problems = problems;
  return page;
}

const events = (page) => page.evaluate(() => Module.skerrowEvents.slice());
const screen = (page) => page.evaluate(() => Module.skerrowScreen());
const buttonLabelled = async (page, label) => (await screen(page)).buttons.find((b) => b.label === label);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitForEvent(page, name, after = 0, timeout = 30000) {
  await page.waitForFunction(
    (name, after) => Module.skerrowEvents.slice(after).some((line) => JSON.parse(line).event === name),
    { timeout, polling: 50 },
    name,
    after,
  );
}

function statistics(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  return { frames: sorted.length, median: at(0.5).toFixed(1), p95: at(0.95).toFixed(1) };
}

// The desktop's log for the same seed and levels.
function desktopEvents() {
  assert.ok(Desktop && existsSync(Desktop), `no desktop build at ${Desktop}: build it first (scripts/test does)`);
  const folder = mkdtempSync(path.join(tmpdir(), 'skerrow-desktop-'));
  const log = path.join(folder, 'events.jsonl');
  const run = spawnSync(Desktop, ['--headless', '--autoplay', '--levels', '2', '--seed', '7', '--events-jsonl', log,
    '--data-dir', path.join(folder, 'data')], { encoding: 'utf8' });
  assert.equal(run.status, 0, `the desktop autoplay failed:\n${run.stdout}\n${run.stderr}`);
  const lines = readFileSync(log, 'utf8').split('\n').filter(Boolean);
  rmSync(folder, { recursive: true, force: true });
  return lines;
}

test('what the first visit downloads', () => {
  let raw = 0, gzipped = 0;
  const rows = [];
  for (const name of readdirSync(Web)) {
    const bytes = readFileSync(path.join(Web, name));
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += statSync(path.join(Web, name)).size;
    gzipped += packed;
    rows.push(`${name} ${(bytes.length / 1024).toFixed(0)} KiB raw, ${(packed / 1024).toFixed(0)} KiB gzip`);
  }
  console.log(`download: ${rows.join('; ')}; total ${(raw / 1048576).toFixed(2)} MiB raw, ${(gzipped / 1048576).toFixed(2)} MiB gzip`);
  assert.ok(gzipped <= 5 * 1024 * 1024, `the first download is ${(gzipped / 1048576).toFixed(2)} MiB gzipped, above 5 MiB`);
});

test('a refused option is shown to the player with its reason', async () => {
  await onPhone(async (page) => {
    await page.goto(url + '?frames=zero');
    await page.waitForFunction(() => window.Module && Module.skerrowExit !== undefined, { timeout: 30000, polling: 100 });
    assert.equal(await page.evaluate(() => Module.skerrowExit), 2);
    const shown = await page.evaluate(() => document.getElementById('status').textContent);
    assert.match(shown, /could not start: .*--frames: expected a whole number from 1 up, got 'zero'/);
  });
});

test('in a wide desktop window the game is a portrait column and the mouse plays it', { timeout: 120000 }, async () => {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 720 });
    await page.goto(url + '?seed=7');
    await page.waitForFunction(() => window.Module && Module.skerrowScreen().buttons.some((b) => b.label === 'PLAY'), { timeout: 30000, polling: 100 });
    const box = await page.evaluate(() => Module.canvas.getBoundingClientRect().toJSON());
    assert.deepEqual([box.width, box.height, box.left], [405, 720, (1280 - 405) / 2]);
    const play = await buttonLabelled(page, 'PLAY');
    await page.mouse.click(play.x, play.y);
    await waitForEvent(page, 'Game_Start');
  } finally {
    await context.close();
  }
});

test('autoplay in the page logs the desktop\'s events for the same seed, and the career survives a reload', { timeout: AutoplayTimeout + 120000 }, async () => {
  await onPhone(async (page) => {
    await page.goto(url + Autoplay);
    await page.waitForFunction(() => window.Module && Module.skerrowExit !== undefined, { timeout: AutoplayTimeout, polling: 500 });
    assert.equal(await page.evaluate(() => Module.skerrowExit), 0, `the autoplay failed: ${page.problems.join('\n')}`);
    const expected = desktopEvents();
    const logged = await events(page);
    const first = logged.findIndex((line, i) => line !== expected[i]);
    assert.equal(first === -1 && logged.length === expected.length, true,
      `the page's log differs from the desktop's at line ${first}:\n  page:    ${logged[first]}\n  desktop: ${expected[first]}`);
    const work = await page.evaluate(() => Module.skerrowFrameTimes);
    const intervals = await page.evaluate(() => window.frameIntervals.slice(-600));
    console.log(`autoplay frames: interval ${JSON.stringify(statistics(intervals))} ms, game work ${JSON.stringify(statistics(work))} ms`);

    // The two levels were saved as they ended: a reload offers the third.
    await page.goto(url);
    await page.waitForFunction(() => Module.skerrowScreen().texts.includes('LEVEL 3'), { timeout: 30000, polling: 100 });
    assert.deepEqual(page.problems, []);
  });
});

test('a finger starts the level from the popup and throws by holding and letting go', { timeout: 180000 }, async () => {
  await onPhone(async (page) => {
    await page.goto(url + '?seed=7');
    await page.waitForFunction(() => Module.skerrowTimes && Module.skerrowTimes.firstFrame !== undefined, { timeout: 30000, polling: 'raf' });
    // Times from the start of the navigation: the popup on screen, then ready for a touch.
    await page.waitForFunction(() => Module.skerrowScreen().texts.includes('PLAY'), { timeout: 30000, polling: 'raf' });
    const popupShown = await page.evaluate(() => performance.now());
    await page.waitForFunction(() => Module.skerrowScreen().buttons.some((b) => b.label === 'PLAY'), { timeout: 30000, polling: 'raf' });
    const popupReady = await page.evaluate(() => performance.now());
    const firstFrame = await page.evaluate(() => Module.skerrowTimes.firstFrame);
    console.log(`start: first frame ${firstFrame} ms, start popup shown ${Math.round(popupShown)} ms, takes touches ${Math.round(popupReady)} ms`);
    await sleep(300); // the popup's entrance animation, for the picture
    await page.screenshot({ path: path.join(Shots, 'start-popup.png') });

    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height, innerWidth, innerHeight]);
    assert.deepEqual(size, [824, 1830, 412, 915], 'the canvas fills the phone at its pixel ratio, capped at 2');

    // The popup's button, pressed by a finger: the level starts, and so does the audio.
    const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    // (Before a gesture the page's audio context waits where the browser enforces its autoplay
    // policy; headless chromium may let it run at once, so only the touch's effect is checked.)
    const play = await buttonLabelled(page, 'PLAY');
    const before = (await events(page)).length;
    await page.touchscreen.touchStart(play.x, play.y);
    await sleep(80);
    await page.touchscreen.touchEnd();
    assert.equal(await audio(), 'running', 'the first touch starts the audio');
    await waitForEvent(page, 'Game_Start', before);
    await waitForEvent(page, 'Player_Turn', before);
    await sleep(600); // the power bar comes up

    // Hold low on the left (clear of the HUD and the bar), then let go: a throw. A second
    // finger meanwhile is nobody's pointer: it neither throws nor presses again.
    const held = (await events(page)).length;
    const finger = await page.touchscreen.touchStart(Phone.width * 0.3, Phone.height * 0.7);
    await waitForEvent(page, 'Input_FireDown', held, 5000);
    const thumb = await page.touchscreen.touchStart(Phone.width * 0.2, Phone.height * 0.5);
    await sleep(150);
    await thumb.end();
    await sleep(350);
    const whileHeld = (await events(page)).slice(held).map((line) => JSON.parse(line).event);
    assert.deepEqual(whileHeld.filter((name) => name.startsWith('Input_')), ['Input_FireDown'], 'a second finger acted');
    await finger.end();
    await waitForEvent(page, 'Input_FireUp', held, 5000);
    await waitForEvent(page, 'Aim_Power', held, 5000);
    await sleep(550); // the bomb in the air
    await page.screenshot({ path: path.join(Shots, 'throw.png') });

    // Hidden, as when the player switches apps: the game saves, and the save reaches IndexedDB.
    const stored = () => page.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open('/save');
      open.onerror = reject;
      open.onsuccess = () => {
        const read = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/GameProgress');
        read.onsuccess = () => resolve(read.result ? new Date(read.result.timestamp).getTime() : 0);
        read.onerror = reject;
      };
    }));
    const savedBefore = await stored();
    await sleep(20);
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    for (let tries = 0; tries < 50 && (await stored()) <= savedBefore; ++tries) await sleep(100);
    assert.ok((await stored()) > savedBefore, 'hiding the page wrote no save to IndexedDB');

    // The back gesture goes to the game (as the phone's back key) and the player stays on the page.
    const started = await page.evaluate(() => Module.skerrowTimes.firstFrame);
    await page.goBack({ timeout: 2000 }).catch(() => {}); // the page does not navigate: no load to wait for
    await sleep(300);
    assert.equal(await page.evaluate(() => window.Module && Module.skerrowTimes.firstFrame), started, 'the page was left or reloaded');
    assert.equal(new URL(page.url()).search, '?seed=7');
    assert.deepEqual(page.problems, []);
  });
});
