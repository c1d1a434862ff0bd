// Headless Chromium as the browser tests and benchmarks start it: the
// system's own (PATH or BUSLINE_CHROMIUM), WebGL2 on its software renderer,
// and none of the background traffic a closed network refuses.
import { existsSync } from 'node:fs';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const Source = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

function Chromium() {
  if (process.env.BUSLINE_CHROMIUM) return process.env.BUSLINE_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(delimiter))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
      if (existsSync(join(folder, name))) return join(folder, name);
  throw new Error('no chromium on PATH; set BUSLINE_CHROMIUM');
}

export function Launch(puppeteer) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
                '--autoplay-policy=no-user-gesture-required'];
  // Chromium will not start as root inside its sandbox; a user's run keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: Chromium(), headless: true, args });
}
