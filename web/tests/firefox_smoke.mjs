// A smoke run in Firefox ESR, driven by puppeteer-core over WebDriver BiDi:
// the list answers a click with its report, and the practice opens, checks
// an answer and shows the verdict, a reload (asked first) keeps it. The full test runs in
// chromium.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { pageUrl } from './browser.mjs';

const expected = JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED, { encoding: 'utf8' }));

test('in Firefox the lookup answers and a check shows its verdict', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'bel-adverbs-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: process.env.BEL_ADVERBS_FIREFOX, headless: true,
    userDataDir: profile,
  });
  try {
    const page = await browser.newPage();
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
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 10 });
  }
});
