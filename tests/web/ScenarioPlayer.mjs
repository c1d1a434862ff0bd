// Plays a scenario's lines in the browser build as a player would: taps,
// touches and swipes become real touch events on the page (through the
// DevTools protocol, several fingers at once), waits pass in real time, and
// the lines that take no time (expect, ads, set pref) are asked of the game
// itself through the page's busline_line, so they mean what they mean to the
// native runner. Canvas points count from the bottom left, as in a scenario.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';

const kFramesPerSecond = 60;
const kPollMs = 30;
const kRestFrames = 60;
// The page renders on a software rasteriser in tests: give every wait room.
const kSlack = 4;
const kLandscape = { width: 1280, height: 720 };
const kPortrait = { width: 720, height: 1280 };

export function Seconds(word) {
  const match = /^(\d+(?:\.\d+)?)(f|s|ms)$/.exec(word);
  if (!match) throw new Error(`not a duration: ${word}`);
  const value = Number(match[1]);
  return match[2] === 'f' ? value / kFramesPerSecond : match[2] === 'ms' ? value / 1000 : value;
}

// The page's game steps once an animation frame, however slowly it draws.
function Frames(page, count) {
  return page.evaluate((n) => new Promise((done) => {
    let seen = 0;
    const next = () => (++seen >= n ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }), count);
}

// Words as the scenario parser splits them: spaces, with "quoted words" kept whole.
export function Words(line) {
  const words = [];
  const pattern = /"([^"]*)"|(\S+)/g;
  for (let match; (match = pattern.exec(line)); ) words.push(match[1] ?? match[2]);
  return words;
}

export async function ScenarioLines(file) {
  const text = await readFile(file, 'utf8');
  return text.split('\n').map((line) => line.replace(/#.*$/, '').trim()).filter((line) => line);
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export class ScenarioPlayer {
  // Screenshots go to `output`.
  constructor(page, session, output) {
    this.page = page;
    this.session = session;
    this.output = output;
    this.fingers = new Map();
  }

  static async Attach(page, output) {
    return new ScenarioPlayer(page, await page.createCDPSession(), output);
  }

  line(text, quiet = false) {
    return this.page.evaluate((t, q) => window.Module.ccall('busline_line', 'number', ['string', 'number'], [t, q]),
                              text, quiet ? 1 : 0);
  }

  async holds(expectation) {
    return (await this.line(`expect ${expectation}`, true)) === 0;
  }

  async waitUntil(expectation, seconds) {
    const end = Date.now() + seconds * 1000 * kSlack;
    while (Date.now() < end) {
      if (await this.holds(expectation)) return;
      await sleep(kPollMs);
    }
    throw new Error(`never held within ${seconds * kSlack} s: ${expectation}`);
  }

  // Canvas point to page point, through the same letterbox the window uses.
  async toPage(x, y) {
    const canvas = (await this.holds('scene ParkingJam')) ? kPortrait : kLandscape;
    const view = this.page.viewport();
    const scale = Math.min(view.width / canvas.width, view.height / canvas.height);
    const left = (view.width - canvas.width * scale) / 2;
    const top = (view.height - canvas.height * scale) / 2;
    return { x: left + x * scale, y: top + (canvas.height - y) * scale };
  }

  async locate(path) {
    const where = await this.page.evaluate(
      (p) => window.Module.ccall('busline_locate', 'string', ['string'], [p]), path);
    if (!where) throw new Error(`nothing to tap at ${path}`);
    const [x, y] = where.split(' ').map(Number);
    return { x, y };
  }

  async dispatch(type) {
    const touchPoints = [...this.fingers].map(([id, point]) => ({ id, x: point.x, y: point.y }));
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : touchPoints });
  }

  async down(finger, x, y) {
    this.fingers.set(finger, await this.toPage(x, y));
    await this.dispatch('touchStart');
  }

  async move(finger, x, y) {
    this.fingers.set(finger, await this.toPage(x, y));
    await this.dispatch('touchMove');
  }

  async up(finger) {
    this.fingers.delete(finger);
    await this.dispatch(this.fingers.size ? 'touchMove' : 'touchEnd');
  }

  // A player taps a button where it has come to rest: the page's frames come
  // slower than a scenario's, so a panel may still be sliding in.
  async restingPlace(path) {
    let last = await this.locate(path);
    for (let frames = 0; frames < kRestFrames; ++frames) {
      await Frames(this.page, 1);
      const now = await this.locate(path);
      if (now.x === last.x && now.y === last.y) return now;
      last = now;
    }
    return last;
  }

  async tap(path) {
    const { x, y } = await this.restingPlace(path);
    await this.down(0, x, y);
    await Frames(this.page, 1);
    await this.up(0);
  }

  // A finger moved once a frame, as the scenario's swipe moves it.
  async swipe(x1, y1, x2, y2, seconds) {
    const steps = Math.max(2, Math.round(seconds * kFramesPerSecond));
    await this.down(0, x1, y1);
    for (let i = 1; i <= steps; ++i) {
      await Frames(this.page, 1);
      await this.move(0, x1 + ((x2 - x1) * i) / steps, y1 + ((y2 - y1) * i) / steps);
    }
    await this.up(0);
  }

  async touch(words) {
    const fingerAt = words.indexOf('finger');
    const finger = fingerAt < 0 ? 0 : Number(words[fingerAt + 1]);
    if (words[1] === 'up') return this.up(finger);
    const [x, y] = [Number(words[2]), Number(words[3])];
    return words[1] === 'down' ? this.down(finger, x, y) : this.move(finger, x, y);
  }

  // Plays lines until one of them is `stop` (not played); the rest are returned.
  async play(lines, stop = null) {
    for (let i = 0; i < lines.length; ++i) {
      if (lines[i] === stop) return lines.slice(i);
      await this.run(lines[i]);
    }
    return [];
  }

  async run(text) {
    const words = Words(text);
    switch (words[0]) {
      case 'wait':
        if (words[1].endsWith('f')) return Frames(this.page, Number(words[1].slice(0, -1)));
        if (words[1] !== 'until') return sleep(Seconds(words[1]) * 1000);
        return this.waitUntil(words.slice(2, -2).map(Quoted).join(' '), Seconds(words.at(-1)));
      case 'tap':
      case 'press':
        return this.tap(words[1]);
      case 'touch':
        return this.touch(words);
      case 'swipe':
        return this.swipe(...words.slice(1, 5).map(Number), words[5] ? Seconds(words[5]) : 0.25);
      case 'screenshot':
        return this.page.screenshot({ path: join(this.output, words[1]) });
      default: {
        const code = await this.line(text);
        if (code !== 0) throw new Error(`line failed (${code}): ${text}`);
      }
    }
  }
}

function Quoted(word) {
  return /\s/.test(word) ? `"${word}"` : word;
}
