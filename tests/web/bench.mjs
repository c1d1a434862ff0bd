// The browser build's figures, in headless Chromium on this machine:
//   node tests/web/bench.mjs SITE_FOLDER SCENE...    (bench/window/SCENE.scn, or level-N)
// The time from opening the page to the game's first frame and to the main
// menu's (the splash waits for the app-open ad and the menu's load), then,
// for each scene, the frames a second the page draws once the scene's script
// has brought it there (its taps made as real touches).
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { Launch, Source } from './Browser.mjs';
import { ScenarioLines, ScenarioPlayer } from './ScenarioPlayer.mjs';
import { serve } from './serve.mjs';

const kView = { width: 1280, height: 720, hasTouch: true, isMobile: true, isLandscape: true };
const kMeasureSeconds = 10;

function FramesIn(page, seconds) {
  return page.evaluate((s) => new Promise((done) => {
    let frames = 0;
    const end = performance.now() + s * 1000;
    const next = () => (performance.now() >= end ? done(frames) : (++frames, requestAnimationFrame(next)));
    requestAnimationFrame(next);
  }), seconds);
}

// Seconds from opening the page to the game's first frame (the splash) and to the menu's.
async function OpenMenu(browser, base) {
  const page = await browser.newPage();
  await page.setViewport(kView);
  await page.goto(`${base}?fresh&scripted`);
  await page.waitForFunction(() => window.buslineStartedAt !== undefined, { timeout: 120000 });
  const player = await ScenarioPlayer.Attach(page, '.');
  await player.waitUntil('scene MainMenu', 30);
  const [started, menu] = await page.evaluate(() => [window.buslineStartedAt, performance.now()]);
  return { page, player, started: started / 1000, menu: menu / 1000 };
}

// bench/window's script for a scene; "level-N" is parking level index N, as
// scripts/window-fps writes it from the parking level template.
async function SceneLines(scene) {
  const level = /^level-(\d+)$/.exec(scene);
  if (!level) return ScenarioLines(join(Source, 'bench/window', `${scene}.scn`));
  const lines = await ScenarioLines(join(Source, 'bench/window/parking-level.scn'));
  return lines.map((line) => line.replace('LEVEL', level[1]));
}

async function Main() {
  const [site, ...scenes] = process.argv.slice(2);
  const server = await serve(site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await Launch(puppeteer);
  try {
    const first = await OpenMenu(browser, base);
    console.log(`  page open to the game's first frame ${first.started.toFixed(1)} s, to the menu's ` +
                `${first.menu.toFixed(1)} s (the splash's own waits included)`);
    await first.page.close();
    for (const scene of scenes) {
      const { page, player } = await OpenMenu(browser, base);
      await player.play(await SceneLines(scene));
      const frames = await FramesIn(page, kMeasureSeconds);
      console.log(`  ${scene.padEnd(10)} ${(frames / kMeasureSeconds).toFixed(1)} fps in the browser`);
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
}

await Main();
