// Draws the page on a 360 px phone screen after a tap on the row the
// argument names, into the file the second argument names.
import { closeChromium, launchChromium, openPage } from './browser.mjs';

const [adverb, file] = process.argv.slice(2);
const chromium = await launchChromium();
const { page } = await openPage(chromium,
  { viewport: { width: 360, height: 640, isMobile: true, hasTouch: true } });
const row = await page.$$eval('[role="option"]',
  (options, text) => options.findIndex((option) => option.textContent === text), adverb);
const option = `#adverb-${row}`;
// A pupil scrolls the list to the row first; the tap then lands on it.
await page.$eval(option, (element) => element.scrollIntoView({ block: 'center' }));
await page.tap(option);
await page.waitForSelector(`${option}[aria-selected="true"]`);
await page.screenshot({ path: file });
await closeChromium(chromium);
