// The page in Debian's chromium, by keys and taps, against what the C++
// itself writes (web_expected_reports).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { closeChromium, launchChromium, openPage } from './browser.mjs';

const expectedFrom = (...rows) =>
  JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED, rows.map(String), { encoding: 'utf8' }));
const expected = expectedFrom();
const rowOf = (adverb) => expected.rows.findIndex((row) => row.adverb === adverb);
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// A box's text as the program wrote it: each line block ended by CR LF.
const boxText = (page, selector) =>
  page.$eval(selector, (box) => [...box.children].map((line) => line.textContent + '\r\n').join(''));

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { if (browser) await closeChromium(browser); });

async function seriousViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  const results = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  return results.violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`);
}

test('the keys select every adverb in table order, and the box shows its report', async () => {
  const { page, refused } = await openPage(browser);
  assert.equal(await page.title(), await page.evaluate(() => Module.topic()));
  assert.equal(await page.$eval('#box', (box) => box.getAttribute('aria-live')), 'polite');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'list');
  await page.keyboard.press('Home');
  for (let row = 0; row < expected.rows.length; ++row) {
    if (row > 0) await page.keyboard.press('ArrowDown');
    const shown = await page.evaluate(() => {
      const list = document.getElementById('list');
      const option = document.getElementById(list.getAttribute('aria-activedescendant'));
      return { text: option.textContent, selected: option.getAttribute('aria-selected'),
        role: option.getAttribute('role'), count: list.querySelectorAll('[aria-selected="true"]').length };
    });
    assert.deepEqual(shown, { text: expected.rows[row].adverb, selected: 'true', role: 'option', count: 1 });
    assert.equal(await boxText(page, '#box'), expected.rows[row].report, expected.rows[row].adverb);
  }
  // The other keys and a click: each selects a row, and the box shows its
  // report.
  const selectedRow = () => page.$eval('#list', (list) =>
    [...list.children].findIndex((option) => option.getAttribute('aria-selected') === 'true'));
  const last = expected.rows.length - 1;
  const moves = [['PageUp', (row, from) => row < from - 1], ['ArrowUp', (row, from) => row === from - 1],
    ['Home', (row) => row === 0], ['PageDown', (row, from) => row > from + 1], ['End', (row) => row === last]];
  for (const [key, moved] of moves) {
    const from = await selectedRow();
    await page.keyboard.press(key);
    const row = await selectedRow();
    assert.ok(moved(row, from), `${key}: from ${from} to ${row}`);
    assert.equal(await boxText(page, '#box'), expected.rows[row].report, key);
  }
  await page.click('#adverb-33');
  await page.click('#adverb-32');
  assert.equal(await selectedRow(), 32);
  assert.equal(await boxText(page, '#box'), expected.rows[32].report);
  assert.deepEqual(await seriousViolations(page), []);
  assert.deepEqual(refused, []);
  await page.close();
});

// Picks an option of the focused radio group by keys: Space checks the first,
// each arrow the next one.
async function choose(page, option) {
  await page.keyboard.press('Space');
  for (let step = 0; step < option; ++step) await page.keyboard.press('ArrowDown');
}

async function answer(page, options) {
  await page.keyboard.press('Tab');
  for (const option of options) {
    await choose(page, option);
    await page.keyboard.press('Tab');
  }
}

test('a whole round by keys, one adverb missed and asked again, then the missed ones again', async () => {
  const { page, refused } = await openPage(browser);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  assert.equal(await page.title(), await page.evaluate(() => Module.practiceTitle()));

  // Nothing chosen: Enter's check is refused and names every group.
  await page.keyboard.press('Enter');
  assert.equal(await boxText(page, '#feedback'), expected.missing + '\r\n');

  const asked = [];
  const progress = [];
  let missed = -1;
  while (await page.$eval('#answer', (form) => !form.hidden)) {
    progress.push(await page.$eval('#progress', (element) => element.textContent));
    const row = rowOf(await page.$eval('#asked', (element) => element.textContent));
    assert.notEqual(row, -1);
    const right = expected.rows[row].right;
    const wrong = missed === -1;
    if (wrong) missed = row;
    if (!asked.includes(row)) asked.push(row);
    await answer(page, wrong ? [(right[0] + 1) % 6, right[1], right[2]] : right);
    await page.keyboard.press('Enter');
    assert.equal(await boxText(page, '#feedback'),
      wrong ? expected.rows[row].wrongFeedback : expected.rows[row].rightFeedback);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'next');
    if (wrong) assert.deepEqual(await seriousViolations(page), []);
    await page.keyboard.press('Enter');
  }
  assert.equal(asked.length, 10);
  assert.equal(progress.length, 11);
  const round = expectedFrom(...asked);
  assert.deepEqual(progress, round.progress);
  assert.equal(await boxText(page, '#feedback'), round.end);
  assert.equal(await page.$eval('#repeat-missed', (button) => button.hidden), false);
  assert.deepEqual(await seriousViolations(page), []);

  // "Повтори сгрешените": only the missed adverb, then nothing to repeat.
  await page.click('#repeat-missed');
  assert.equal(rowOf(await page.$eval('#asked', (element) => element.textContent)), missed);
  await answer(page, expected.rows[missed].right);
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#repeat-missed', (button) => button.hidden), true);
  await page.keyboard.press('Escape');
  assert.equal(await page.$eval('#lookup', (view) => view.hidden), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'open-practice');
  assert.deepEqual(refused, []);
  await page.close();
});

test('on a phone: no sideways scrolling, rows and options 24 px high at least, a tap selects', async () => {
  for (const width of [320, 360]) {
    const { page, refused } = await openPage(browser,
      { viewport: { width, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } });
    const fits = () => page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
    const lowest = (selector) => page.$$eval(selector,
      (elements) => Math.min(...elements.filter((e) => e.offsetParent).map((e) => e.getBoundingClientRect().height)));
    assert.ok(await fits(), `lookup at ${width} px`);
    assert.ok(await lowest('[role="option"]') >= 24);
    assert.ok(await lowest('button') >= 24);
    // A row far down: the pupil scrolls the list to it, then taps it.
    await page.$eval('#adverb-20', (option) => option.scrollIntoView({ block: 'center' }));
    await page.tap('#adverb-20');
    assert.equal(await boxText(page, '#box'), expected.rows[20].report);
    await page.tap('#open-practice');
    assert.ok(await fits(), `practice at ${width} px`);
    assert.ok(await lowest('fieldset label') >= 24);
    assert.deepEqual(refused, []);
    await page.close();
  }
});
