// The page at the sizes a class meets: a phone upright and on its side, a
// tablet, a laptop, a projector in a maximised browser, each at the
// browser's zoom too; the text scaled by the page's own pair.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { closeChromium, launchChromium, openPage } from './browser.mjs';
import { contrast } from './contrast.mjs';

const expected = JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED, { encoding: 'utf8' }));
const touch = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const layouts = [
  { width: 320, height: 568, ...touch }, { width: 360, height: 640, ...touch },
  { width: 412, height: 915, ...touch }, { width: 568, height: 320, ...touch },
  { width: 640, height: 360, ...touch }, { width: 667, height: 375, ...touch },
  { width: 768, height: 1024, ...touch }, { width: 1024, height: 768 }, { width: 1280, height: 650 },
  { width: 1280, height: 800 }, { width: 1366, height: 768 }, { width: 1920, height: 1080 },
];
const named = ({ width, height, hasTouch }) => `${width}x${height}${hasTouch ? ' (touch)' : ''}`;
// The browser's zoom as the page sees it: a window narrower in CSS pixels,
// each of them more of the screen's.
const zoomed = (layout, zoom) => ({
  ...layout, width: Math.round(layout.width / zoom), height: Math.round(layout.height / zoom),
  deviceScaleFactor: (layout.deviceScaleFactor ?? 1) * zoom,
});
const scaleKey = 'bel-adverbs-text-scale';
// A test's link, made by the C++: it asks the pupil's name first.
const lessonDir = mkdtempSync(join(tmpdir(), 'bel-adverbs-lesson-'));
const testLink = JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED,
  ['lesson', join(lessonDir, 'тест.bel-lesson')], { encoding: 'utf8' })).link;
// A sentence exercise's: its one sentence holds two adverbs.
const sentenceLink = JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED,
  ['lesson', join(lessonDir, 'изречения.bel-lesson'), 'sentences'], { encoding: 'utf8' })).link;

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => {
  if (browser) await closeChromium(browser);
  rmSync(lessonDir, { recursive: true, force: true });
});

// The report's size on the screen, in the screen's own pixels.
async function reportSize(viewport) {
  const { page } = await openPage(browser, { viewport, ready: '#list' });
  await page.click('#adverb-5');
  const size = await page.$eval('#box div', (line) => parseFloat(getComputedStyle(line).fontSize) * devicePixelRatio);
  await page.close();
  return size;
}

test('at 200 % zoom the text is at least 1.8 times its size at 100 %, on every layout', async () => {
  for (const layout of layouts) {
    const [plain, twice] = [await reportSize(layout), await reportSize(zoomed(layout, 2))];
    assert.ok(twice >= 1.8 * plain, `${named(layout)}: ${plain} px, at 200 % ${twice} px`);
  }
});

test('"A+" and "A−" scale the whole page, and the browser keeps the size for the next visit', async () => {
  const { page } = await openPage(browser, { viewport: { width: 1280, height: 650 } });
  const sizes = () => page.evaluate(() => ['#caption', '#list', '#box div', '#open-practice']
    .map((selector) => parseFloat(getComputedStyle(document.querySelector(selector)).fontSize)));
  try {
    const plain = await sizes();
    await page.click('#text-larger');
    await page.click('#text-larger');
    const larger = await sizes();
    larger.forEach((size, part) => assert.ok(size >= 1.4 * plain[part], `part ${part}: ${plain[part]} to ${size}`));
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.deepEqual(await sizes(), larger, 'after a reload');
    await page.click('#text-smaller');
    await page.click('#text-smaller');
    await page.click('#text-smaller');
    const smaller = await sizes();
    smaller.forEach((size, part) => assert.ok(size < plain[part], `part ${part}: ${plain[part]} to ${size}`));
    // The focus stays on the button at either end of its steps.
    for (let step = 0; step < 8; ++step) await page.click('#text-smaller');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'text-smaller');
    assert.equal(await page.$eval('#text-smaller', (button) => button.getAttribute('aria-disabled')), 'true');
  } finally {
    await page.evaluate((key) => localStorage.removeItem(key), scaleKey);
    await page.close();
  }
});

test('after a tap the report is in view down to its last line, on every layout', async () => {
  for (const layout of layouts) {
    const { page } = await openPage(browser, { viewport: layout, ready: '#list' });
    for (const row of [0, 20, 36]) {
      // The pupil scrolls the list to the row, then taps it.
      await page.$eval(`#adverb-${row}`, (option) => option.scrollIntoView({ block: 'center' }));
      await page.tap(`#adverb-${row}`);
      const lines = await page.$$eval('#box div', (blocks) => blocks.map((block) => {
        const { top, bottom } = block.getBoundingClientRect();
        return { text: block.textContent, top, bottom };
      }));
      assert.equal(lines.map((line) => line.text + '\r\n').join(''), expected.rows[row].report);
      const viewportHeight = await page.evaluate(() => window.innerHeight);
      for (const line of lines) {
        assert.ok(line.top >= 0 && line.bottom <= viewportHeight,
          `${named(layout)}, row ${row}: "${line.text}" at ${line.top}-${line.bottom} of ${viewportHeight}`);
      }
    }
    await page.close();
  }
});

// The practice open, in `media` (the protocol's own emulation: puppeteer's
// knows no forced colours).
async function practiceIn(viewport, media = []) {
  const { page } = await openPage(browser, { viewport, before: async (tab) => {
    const protocol = await tab.createCDPSession();
    await protocol.send('Emulation.setEmulatedMedia', { features: media });
  } });
  await page.click('#open-practice');
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  return page;
}
// The sentence exercise open at its first question, in `media`.
async function sentenceIn(viewport, media = []) {
  const { page } = await openPage(browser, { viewport, hash: '#lesson=' + sentenceLink, before: async (tab) => {
    const protocol = await tab.createCDPSession();
    await protocol.send('Emulation.setEmulatedMedia', { features: media });
  } });
  await page.waitForSelector('#sentence .word');
  return page;
}
// The sentence's adverbs picked by a tap or a click, as the data marks them.
async function pickAdverbs(page) {
  const words = await page.$$eval('#sentence .word', (buttons) => buttons.map((word) => word.firstChild.textContent));
  const { rows } = expected.sentences.find((sentence) => JSON.stringify(sentence.words) === JSON.stringify(words));
  for (const [word, row] of rows.entries()) {
    if (row >= 0) await page.click(`#sentence [data-word="${word}"]`);
  }
  return rows;
}
const states = [
  ['plain', []], ['dark', [{ name: 'prefers-color-scheme', value: 'dark' }]],
  ['forced colours', [{ name: 'forced-colors', value: 'active' }]],
];

test('the answers\' circles are at their labels\' size, in every colour state, checked or not', async () => {
  for (const viewport of [{ width: 360, height: 640, ...touch }, { width: 1280, height: 650 }]) {
    for (const [state, media] of states) {
      const page = await practiceIn(viewport, media);
      await page.click('#groups fieldset label:nth-of-type(2)');
      const circles = await page.$$eval('#groups input', (inputs) => inputs.map((input) => {
        const { width, height } = input.getBoundingClientRect();
        const label = parseFloat(getComputedStyle(input.parentElement).fontSize);
        return { width: width / label, height: height / label, checked: input.checked };
      }));
      assert.ok(circles.some((circle) => circle.checked));
      for (const circle of circles) {
        assert.ok(circle.width >= 1.2 && circle.height >= 1.2,
          `${named(viewport)}, ${state}: ${circle.width.toFixed(2)} x ${circle.height.toFixed(2)} of the label's size`);
      }
      await page.close();
    }
  }
});

test('the name field stands centred under the title, as the buttons below it', async () => {
  for (const viewport of [{ width: 360, height: 640, ...touch }, { width: 1280, height: 650 }]) {
    const { page } = await openPage(browser, { viewport, hash: '#lesson=' + testLink });
    await page.waitForSelector('#name-field:not([hidden])');
    const centres = await page.evaluate(() => ['#pupil', '#pupil-label', '#actions button'].map((selector) => {
      const { left, right } = document.querySelector(selector).getBoundingClientRect();
      return (left + right) / 2;
    }));
    for (const centre of centres) {
      assert.ok(Math.abs(centre - centres[2]) <= 1, `${named(viewport)}: centres ${centres.join(', ')}`);
    }
    await page.close();
  }
});

test('the list printed by the browser shows every adverb, the chosen one in black and bold', async () => {
  const { page } = await openPage(browser, { viewport: { width: 1280, height: 650 } });
  await page.click('#adverb-20');
  await page.emulateMediaType('print');
  const printed = await page.evaluate(() => {
    const list = document.getElementById('list');
    const chosen = getComputedStyle(document.getElementById('adverb-20'));
    return {
      whole: list.scrollHeight <= list.clientHeight + 1,
      colour: chosen.color, weight: Number(chosen.fontWeight),
      report: document.getElementById('box').checkVisibility(),
    };
  });
  assert.deepEqual(printed, { whole: true, colour: 'rgb(0, 0, 0)', weight: 700, report: true });
  await page.close();
});

test('a sentence\'s words are in view and wrap as text, at the options\' size or larger, before and after the finding\'s check', async () => {
  for (const viewport of [{ width: 320, height: 568, ...touch }, { width: 568, height: 320, ...touch },
    { width: 1280, height: 650 }, { width: 1280, height: 800 }]) {
    const page = await sentenceIn(viewport);
    const words = () => page.evaluate(() => {
      const label = parseFloat(getComputedStyle(document.querySelector('#groups label')).fontSize);
      return [...document.querySelectorAll('#sentence .word')].map((word) => {
        const { left, right, top, bottom, height } = word.getBoundingClientRect();
        return { left, right, top, bottom, height, size: parseFloat(getComputedStyle(word).fontSize), label };
      });
    });
    const inView = async (state) => {
      const width = await page.evaluate(() => window.innerWidth);
      const height = await page.evaluate(() => window.innerHeight);
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), state);
      const shown = await words();
      assert.ok(shown.length > 1, state);
      for (const [index, word] of shown.entries()) {
        const where = `${state}, word ${index}: ${JSON.stringify(word)}`;
        assert.ok(word.left >= 0 && word.right <= width && word.top >= 0 && word.bottom <= height, where);
        assert.ok(word.size >= word.label, where);
        if (viewport.hasTouch) assert.ok(word.height >= 44, where);
        else assert.ok(word.size >= 28, where);
      }
      return shown;
    };
    const before = await inView(`${named(viewport)}, finding`);
    // Wrapped as text: more than one line where the width is a phone's.
    if (viewport.width === 320) assert.ok(new Set(before.map((word) => Math.round(word.top))).size > 1);
    await pickAdverbs(page);
    await page.click('#actions button');
    await page.waitForSelector('#finding:not([hidden])');
    await inView(`${named(viewport)}, checked`);
    await page.close();
  }
});

test('a picked word stands out in every colour state, and after the check its sign is text', async () => {
  for (const [state, media] of states) {
    const page = await sentenceIn({ width: 360, height: 640, ...touch }, media);
    const rows = await pickAdverbs(page);
    const adverb = rows.findIndex((row) => row >= 0);
    const other = rows.indexOf(-1);
    const look = (index) => page.$eval(`#sentence [data-word="${index}"]`, (word) => {
      const style = getComputedStyle(word);
      return { colour: style.color, background: style.backgroundColor, window: getComputedStyle(document.documentElement).backgroundColor };
    });
    const picked = await look(adverb);
    const plain = await look(other);
    assert.notDeepEqual([picked.colour, picked.background], [plain.colour, plain.background], state);
    if (state !== 'forced colours') assert.ok(contrast(picked.colour, picked.background) >= 4.5, `${state}: ${JSON.stringify(picked)}`);
    await page.click('#actions button');
    await page.waitForSelector('#finding:not([hidden])');
    const signs = await page.$$eval('#sentence .word .mark', (marks) => marks.map((mark) => mark.textContent));
    assert.deepEqual(signs, rows.map((row) => (row >= 0 ? '✓' : '')), state);
    const locked = await look(other);
    const behind = locked.background.endsWith(', 0)') ? locked.window : locked.background;
    const verdict = await page.$eval('#finding', (finding) => getComputedStyle(finding).color);
    if (state !== 'forced colours') {
      assert.ok(contrast(locked.colour, behind) >= 4.5, `${state}: ${JSON.stringify(locked)}`);
      assert.ok(contrast(verdict, locked.window) >= 4.5, `${state}: the finding's verdict ${verdict} on ${locked.window}`);
    }
    await page.close();
  }
});
