// Debian's chromium, headless, in a profile of its own that is removed
// afterwards; no sandbox only where it cannot run, as root. Every request
// but the page's own file is refused and counted.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

// For those outside web/, where the npm packages are not found.
export { PredefinedNetworkConditions } from 'puppeteer-core';

export const pageUrl = () => pathToFileURL(process.env.BEL_ADVERBS_WEB_PAGE).href;

export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'bel-adverbs-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.BEL_ADVERBS_CHROMIUM || '/usr/bin/chromium',
    ignoreDefaultArgs: true,
    args,
    pipe: true,
  });
  return { browser, profile };
}

export async function closeChromium({ browser, profile }) {
  await browser.close();
  rmSync(profile, { recursive: true, force: true, maxRetries: 10 });
}

// A new tab on the page, at `hash`, ready once the practice's WebAssembly
// runs (or once `ready` shows, if given; none for no wait); `before` readies
// the tab before the page loads.
export async function openPage({ browser },
  { viewport, before, hash = '', ready = 'body[data-ready="true"]' } = {}) {
  const page = await browser.newPage();
  const refused = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().startsWith('file://')) {
      request.continue();
    } else {
      refused.push(request.url().slice(0, 100));
      request.abort();
    }
  });
  if (viewport) await page.setViewport(viewport);
  if (before) await before(page);
  await page.goto(pageUrl() + hash);
  if (ready) await page.waitForSelector(ready);
  return { page, refused };
}

// The page scrolls what a tap or a key selected into view at its next
// frame, as the pupil sees it: the test looks once that frame is drawn.
export const nextFrame = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
