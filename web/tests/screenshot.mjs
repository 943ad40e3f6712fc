// Draws the page into a PNG file:
//   screenshot.mjs phone ADVERB FILE       a 360 px phone after a tap on ADVERB
//   screenshot.mjs phone-practice FILE     the same phone after a first check
//   screenshot.mjs projector ADVERB FILE   a 1280x800 projector, ADVERB chosen
//   screenshot.mjs projector-practice FILE the projector after a first check
//   screenshot.mjs phone-sentence FILE     the phone in the sentence task,
//                                          after a first finding's check
// The practice's check chooses the first option of each group; the
// finding's, the sentence's first word.
import { closeChromium, launchChromium, openPage } from './browser.mjs';

const [view, ...rest] = process.argv.slice(2);
const file = rest.at(-1);
const phone = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
const projector = { width: 1280, height: 800 };
const chromium = await launchChromium();
const { page } = await openPage(chromium, { viewport: view.startsWith('phone') ? phone : projector });
const touch = view.startsWith('phone');
const press = (selector) => (touch ? page.tap(selector) : page.click(selector));
if (view === 'phone-sentence') {
  await press('#open-practice');
  await press('#tasks [data-task="sentences"]');
  await page.waitForSelector('#tasks [data-task="sentences"][aria-pressed="true"]');
  await press('#sentence .word');
  await press('#actions button');
  await page.waitForSelector('#finding:not([hidden])');
} else if (view.endsWith('practice')) {
  await press('#open-practice');
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  for (let group = 1; group <= 3; ++group) await press(`#groups fieldset:nth-of-type(${group}) label`);
  await press('#actions button');
  await page.waitForSelector('#verdict:not([hidden])');
} else {
  const row = await page.$$eval('[role="option"]',
    (options, text) => options.findIndex((option) => option.textContent === text), rest[0]);
  const option = `#adverb-${row}`;
  // A pupil scrolls the list to the row first; the tap then lands on it.
  await page.$eval(option, (element) => element.scrollIntoView({ block: 'center' }));
  await press(option);
  await page.waitForSelector(`${option}[aria-selected="true"]`);
}
await page.screenshot({ path: file });
await closeChromium(chromium);
