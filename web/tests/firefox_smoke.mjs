// A smoke run in Firefox ESR, driven by puppeteer-core over WebDriver BiDi:
// the list answers a click with its report, and the practice opens, checks
// an answer and shows the verdict, a reload (asked first) keeps it; a
// sentence's words are picked by a click and by keys; the layout holds at
// a projector's size and a phone's. The full test runs in chromium.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { pageUrl } from './browser.mjs';

const expected = JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED, { encoding: 'utf8' }));
// A sentence exercise's link, made by the C++: its one sentence holds two
// adverbs.
const lessonDir = mkdtempSync(join(tmpdir(), 'bel-adverbs-lesson-'));
const sentenceLink = JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED,
  ['lesson', join(lessonDir, 'изречения.bel-lesson'), 'sentences'], { encoding: 'utf8' })).link;
after(() => rmSync(lessonDir, { recursive: true, force: true }));

// Firefox in a profile of its own, removed afterwards.
async function inFirefox(run) {
  const profile = mkdtempSync(join(tmpdir(), 'bel-adverbs-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: process.env.BEL_ADVERBS_FIREFOX, headless: true,
    userDataDir: profile,
  });
  try {
    await run(await browser.newPage());
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 10 });
  }
}

test('in Firefox the lookup answers and a check shows its verdict', () => inFirefox(async (page) => {
  await page.goto(pageUrl());
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.title(), expected.topic);
  await page.click('#adverb-7');
  assert.equal(await page.$eval('#box', (box) => [...box.children].map((line) => line.textContent + '\r\n').join('')),
    expected.rows[7].report);
  await page.click('#open-practice');
  await page.waitForSelector('#asked:not(:empty)');
  const asked = await page.$eval('#asked', (element) => element.textContent);
  const right = expected.rows.find((entry) => entry.adverb === asked).right;
  for (const [group, option] of right.entries()) {
    await page.click(`#groups fieldset:nth-of-type(${group + 1}) label:nth-of-type(${option + 1})`);
  }
  await page.click('#actions button');
  await page.waitForSelector('#verdict:not([hidden])');
  assert.equal(await page.$eval('#verdict', (verdict) => verdict.className), 'right');
  assert.equal(await page.evaluate(() => location.hash), '#practice');
  // A reload, said yes to where Firefox asks before the round would go,
  // keeps the question, checked.
  const prompts = [];
  page.on('dialog', (dialog) => {
    prompts.push(dialog.type());
    dialog.accept();
  });
  await page.reload();
  await page.waitForSelector('#verdict:not([hidden])');
  assert.equal(await page.$eval('#asked', (element) => element.textContent), asked);
  assert.deepEqual(prompts, ['beforeunload']);
}));

test('in Firefox a maximised projector browser shows a 28 px report, the answers\' circles at their labels\' size', () => inFirefox(async (page) => {
  await page.setViewport({ width: 1280, height: 650 });
  await page.goto(pageUrl());
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#adverb-5');
  const fontSize = (selector) => page.$eval(selector, (element) => parseFloat(getComputedStyle(element).fontSize));
  assert.ok(await fontSize('#box div') >= 28, 'the report');
  await page.click('#open-practice');
  await page.waitForSelector('#asked:not(:empty)');
  assert.ok(await fontSize('#asked') >= 56, 'the adverb asked');
  const circles = await page.$$eval('#groups input', (inputs) => inputs.map((input) =>
    input.getBoundingClientRect().width / parseFloat(getComputedStyle(input.parentElement).fontSize)));
  assert.ok(circles.every((circle) => circle >= 1.2), circles.join(', '));
}));

test('in Firefox a low, wide window shows a clicked report down to its last line', () => inFirefox(async (page) => {
  await page.setViewport({ width: 568, height: 320 });
  await page.goto(pageUrl());
  await page.waitForSelector('body[data-ready="true"]');
  await page.$eval('#adverb-30', (option) => option.scrollIntoView({ block: 'center' }));
  await page.click('#adverb-30');
  const last = await page.$eval('#box div:last-child', (line) => line.getBoundingClientRect().bottom);
  assert.ok(last <= await page.evaluate(() => window.innerHeight), `the last line's bottom at ${last}`);
}));

test('in Firefox a sentence\'s words are in view on a phone, picked by a click and by keys, then signed', () => inFirefox(async (page) => {
  await page.setViewport({ width: 320, height: 568 });
  await page.goto(`${pageUrl()}#lesson=${sentenceLink}`);
  await page.waitForSelector('#sentence .word');
  const words = await page.$$eval('#sentence .word', (buttons) => buttons.map((word) => word.firstChild.textContent));
  const { rows } = expected.sentences.find((sentence) => JSON.stringify(sentence.words) === JSON.stringify(words));
  const adverbs = rows.flatMap((row, index) => (row >= 0 ? [index] : []));
  const inView = await page.$$eval('#sentence .word', (buttons) => buttons.every((word) => {
    const { left, right, top, bottom } = word.getBoundingClientRect();
    return left >= 0 && right <= window.innerWidth && top >= 0 && bottom <= window.innerHeight;
  }));
  assert.ok(inView);
  // The first adverb by a click, the second from it by the arrows and Space.
  await page.click(`#sentence [data-word="${adverbs[0]}"]`);
  for (let at = adverbs[0]; at < adverbs[1]; ++at) await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.word), String(adverbs[1]));
  await page.keyboard.press(' ');
  const pressed = () => page.$$eval('#sentence .word', (buttons) => buttons.map((word) => word.getAttribute('aria-pressed')));
  assert.deepEqual(await pressed(), rows.map((row) => String(row >= 0)));
  await page.keyboard.press('Enter');
  await page.waitForSelector('#finding:not([hidden])');
  assert.equal(await page.$eval('#finding', (finding) => finding.className), 'right');
  assert.deepEqual(await page.$$eval('#sentence .mark', (marks) => marks.map((mark) => mark.textContent)),
    rows.map((row) => (row >= 0 ? '✓' : '')));
}));
