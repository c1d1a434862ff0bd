// The browser build played in headless Chromium:
//   node tests/web/browser_test.mjs SITE_FOLDER NATIVE_GAME OUTPUT_FOLDER
// 1. Every scenario of tests/scenarios that needs no window feature runs
//    headless in the page, as the native runner runs it, and passes.
// 2. A player's session with real touch events: the menu to parking level 1,
//    driven to its complete panel with the touch pedals and wheel; the page
//    reloaded, the progress and coins still there; the puzzle's first lot
//    cleared by swipes in portrait.
// 3. The browser's menu and first lot look like the native game's pictures
//    of the same moments (NATIVE_GAME, run headless on tests/web/looks/).
// Exits 0 when all of it held, 1 at the first failure.
import { spawnSync } from 'node:child_process';
import { mkdir, readdir, readFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';
import { Launch, Source } from './Browser.mjs';
import { ScenarioLines, ScenarioPlayer } from './ScenarioPlayer.mjs';
import { serve } from './serve.mjs';

const scenarios = join(Source, 'tests/scenarios');
const looks = join(Source, 'tests/web/looks');
const kLandscape = { width: 1280, height: 720, hasTouch: true, isMobile: true, isLandscape: true };
const kPortrait = { width: 720, height: 1280, hasTouch: true, isMobile: true, isLandscape: false };
const kLoadSeconds = 60;
const kScenarioSeconds = 300;
// Mean difference per channel (0–255) over 32×32 blocks: rasterisers (and a
// browser drawing at a lower resolution) differ in edges and shading, a wrong
// layout differs by far more.
const kBlock = 32;
const kLookTolerance = 32;

async function OpenPage(browser, url, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  await page.goto(url);
  return page;
}

// Scenarios that photograph the frame need the window's offscreen canvas.
async function HeadlessScenarios() {
  const names = (await readdir(scenarios)).filter((name) => name.endsWith('.scn')).sort();
  const playable = [];
  for (const name of names)
    if (!(await ScenarioLines(join(scenarios, name))).some((line) => line.startsWith('screenshot'))) playable.push(name);
  return playable;
}

async function RunHeadlessScenario(browser, base, name) {
  const page = await OpenPage(browser, `${base}?script=tests/scenarios/${name}`, kLandscape);
  const output = [];
  page.on('console', (message) => output.push(message.text()));
  try {
    await page.waitForFunction(() => window.buslineScenarioExit !== undefined, { timeout: kScenarioSeconds * 1000 });
    const code = await page.evaluate(() => window.buslineScenarioExit);
    if (code !== 0) throw new Error(`${name} exited ${code}:\n${output.slice(-20).join('\n')}`);
  } finally {
    await page.close();
  }
}

async function WaitForMenu(player) {
  await player.page.waitForFunction(() => window.Module && window.Module.calledRun, { timeout: kLoadSeconds * 1000 });
  await player.waitUntil('scene MainMenu', kLoadSeconds / 4);
}

// The first part of a scenario, up to the line `until`, played with real touches.
async function PlayUntil(player, file, until) {
  const lines = await ScenarioLines(join(scenarios, file));
  const rest = await player.play(lines, until);
  if (!rest.length) throw new Error(`${file} has no line "${until}"`);
  return rest;
}

function PrefInt(page, key) {
  return page.evaluate((k) => window.Module.ccall('busline_pref_int', 'number', ['string'], [k]), key);
}

function Decode(bytes) {
  return PNG.sync.read(bytes);
}

// Mean per-channel difference of the worst block of two pictures of one size.
function LookDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return Infinity;
  let worst = 0;
  for (let by = 0; by < a.height; by += kBlock)
    for (let bx = 0; bx < a.width; bx += kBlock) {
      const sums = [0, 0, 0, 0, 0, 0];
      for (let y = by; y < Math.min(by + kBlock, a.height); ++y)
        for (let x = bx; x < Math.min(bx + kBlock, a.width); ++x)
          for (let c = 0; c < 3; ++c) {
            const i = (y * a.width + x) * 4 + c;
            sums[c] += a.data[i];
            sums[c + 3] += b.data[i];
          }
      const pixels = Math.min(kBlock, a.height - by) * Math.min(kBlock, a.width - bx);
      for (let c = 0; c < 3; ++c) worst = Math.max(worst, Math.abs(sums[c] - sums[c + 3]) / pixels);
    }
  return worst;
}

// The native game photographs the same script headless, as the reference.
function NativeLooks(game, script, output) {
  const folder = join(output, 'native');
  const run = spawnSync(game, ['--headless', '--fresh', '--data-dir', folder, '--script', script], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`the native game could not photograph ${script}:\n${run.stdout}${run.stderr}`);
  return folder;
}

async function CompareLooks(player, game, script, picture) {
  await player.play(await ScenarioLines(script));
  const native = NativeLooks(game, script, player.output);
  const difference = LookDifference(Decode(await readFile(join(player.output, picture))),
                                    Decode(await readFile(join(native, picture))));
  console.log(`  ${picture}: the worst block differs by ${difference.toFixed(1)} of 255`);
  if (difference > kLookTolerance) throw new Error(`${picture} in the browser does not look like the native one`);
}

// The page loaded again, as a player coming back would: no longer fresh.
async function Reopened(page, base, output, viewport) {
  if (viewport) await page.setViewport(viewport);
  await page.goto(`${base}?scripted`);
  const player = await ScenarioPlayer.Attach(page, output);
  await WaitForMenu(player);
  return player;
}

// The page loaded again, with or without a first launch's fresh start.
async function Opened(page, base, output, { viewport, fresh = false }) {
  await page.setViewport(viewport);
  await page.goto(`${base}?scripted${fresh ? '&fresh' : ''}`);
  const player = await ScenarioPlayer.Attach(page, output);
  await WaitForMenu(player);
  return player;
}

async function PlayerSession(browser, base, game, output) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  try {
    await PlayAsPlayer(page, base, game, output);
  } catch (error) {
    await page.screenshot({ path: join(output, 'failed.png') });
    throw error;
  } finally {
    await page.close();
  }
}

async function PlayAsPlayer(page, base, game, output) {
  console.log('  the first lot at rest in portrait, and the menu in landscape, as the native game draws them');
  let player = await Opened(page, base, output, { viewport: kPortrait, fresh: true });
  await CompareLooks(player, game, join(looks, 'puzzle.scn'), 'puzzle.png');
  player = await Opened(page, base, output, { viewport: kLandscape, fresh: true });
  await CompareLooks(player, game, join(looks, 'menu.scn'), 'menu.png');

  console.log('  parking level 1 driven by touch');
  await PlayUntil(player, 'touch_drive.scn', 'tap CompletePanel/Restart');
  const cash = await PrefInt(page, 'cash');
  if (cash <= 0) throw new Error('level 1 paid no coins');
  // Long enough for the page to have copied the store to IndexedDB.
  await player.run('wait 1s');

  console.log('  a reload keeps the progress and the coins');
  player = await Opened(page, base, output, { viewport: kLandscape });
  await player.run('expect pref int levels 1');
  await player.run(`expect pref int cash ${cash}`);

  console.log('  the puzzle in portrait: its first lot cleared by swipes');
  player = await Opened(page, base, output, { viewport: kPortrait });
  await PlayUntil(player, 'puzzle_first_lot.scn', 'screenshot puzzle_cleared.png');
  await player.run('expect active LevelCompleteDialogue');
}

async function Main() {
  const [site, game, output] = process.argv.slice(2).map((arg) => resolve(arg));
  if (process.argv.length !== 5) {
    console.error('usage: node tests/web/browser_test.mjs SITE_FOLDER NATIVE_GAME OUTPUT_FOLDER');
    return 2;
  }
  await mkdir(output, { recursive: true });
  const server = await serve(site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await Launch(puppeteer);
  try {
    for (const name of await HeadlessScenarios()) {
      console.log(`scenario ${name}`);
      await RunHeadlessScenario(browser, base, name);
    }
    console.log('a player in the browser');
    await PlayerSession(browser, base, game, output);
    console.log('browser test passed');
    return 0;
  } catch (error) {
    console.log(`browser test failed: ${error.message}`);
    return 1;
  } finally {
    await browser.close();
    server.close();
  }
}

process.exitCode = await Main();
