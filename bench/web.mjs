// Measures the page as a phone of modest speed would show it, beside the
// fair floor (bench/web_page/floor.mjs) and the floor carrying the page's
// program as inert text, all three measured in the same run, their order
// turned each round: each load in a new tab, Chromium's CPU throttled 4x,
// from the file; then over http on emulated slow 3G.
//   node bench/web.mjs ROUNDS
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { PredefinedNetworkConditions, closeChromium, launchChromium } from '../web/tests/browser.mjs';
import { floorPages } from './web_page/floor.mjs';

const rounds = Number(process.argv[2]);
const networkRounds = Math.max(3, Math.ceil(rounds / 5));
const slowdown = 4;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (values, share) =>
  [...values].sort((a, b) => a - b)[Math.ceil(share * values.length) - 1];
const ms = (value) => `${value.toFixed(1)} ms`.padStart(10);

const directory = mkdtempSync(join(tmpdir(), 'bel-adverbs-bench-'));
const files = { page: process.env.BEL_ADVERBS_WEB_PAGE };
for (const [name, html] of Object.entries(floorPages(files.page))) {
  files[name] = join(directory, `${name}.html`);
  writeFileSync(files[name], html);
}
const names = Object.keys(files);
const sizes = Object.fromEntries(names.map((name) => [name, statSync(files[name]).size]));

// Before any of the page's own script: the first paint seen, and a click's
// time from the press to the report in the box (the click's last listener,
// after the page's own).
function watch() {
  new PerformanceObserver((entries) => {
    if (entries.getEntriesByName('first-contentful-paint').length) window.belPainted = true;
  }).observe({ type: 'paint', buffered: true });
  addEventListener('pointerdown', (event) => { window.belPressed ??= event.timeStamp; }, true);
  addEventListener('click', () => { window.belAnswered ??= performance.now() - window.belPressed; });
}

async function load({ browser }, url, { network, tap = false } = {}) {
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.evaluateOnNewDocument(watch);
  await page.emulateCPUThrottling(slowdown);
  if (network) await page.emulateNetworkConditions(network);
  // The click as soon as the first paint shows, before the page has loaded.
  const navigation = page.goto(url);
  let answer;
  if (tap) {
    await page.waitForFunction(() => window.belPainted, { polling: 10 });
    await page.click('#adverb-0');
    answer = await (await page.waitForFunction(() => window.belAnswered)).jsonValue();
  }
  await navigation;
  await page.waitForFunction(() => window.belPainted && performance.getEntriesByName('bel-list-ready').length > 0);
  if (await page.$('#practice')) await page.waitForSelector('body[data-ready="true"]');
  const timings = await page.evaluate(() => {
    const at = (name) => performance.getEntriesByName(name)[0]?.startTime;
    return { paint: at('first-paint'), contentful: at('first-contentful-paint'),
      list: at('bel-list-ready'), practice: at('bel-practice-ready') };
  });
  return { page, timings: { ...timings, answer }, requests: requests.length };
}

// Every move down the list: the key's handler, the report in the box and
// the box laid out anew. The first move of a load is the slowest: the
// script's code for it runs for the first time.
const moveTimes = (page) => page.evaluate(() => {
  const list = document.getElementById('list');
  const box = document.getElementById('box');
  list.focus();
  const spent = [];
  for (let row = 0; row < list.children.length; ++row) {
    const start = performance.now();
    list.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowDown', bubbles: true }));
    box.getBoundingClientRect();
    spent.push(performance.now() - start);
  }
  return spent;
});

const server = createServer((request, response) => {
  const name = names.find((key) => request.url === `/${key}.html`);
  if (!name) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(readFileSync(files[name]));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const httpUrl = (name) => `http://127.0.0.1:${server.address().port}/${name}.html`;

const chromium = await launchChromium();
const loads = Object.fromEntries(names.map((name) => [name, []]));
const taps = Object.fromEntries(names.map((name) => [name, []]));
const network = Object.fromEntries(names.map((name) => [name, []]));
const requests = {};
const moves = [];
const turned = (round) => names.map((_, index) => names[(index + round) % names.length]);
for (let round = 0; round <= rounds; ++round) {
  for (const name of turned(round)) {
    const { page, timings } = await load(chromium, pathToFileURL(files[name]).href);
    if (name === 'page' && round > 0) moves.push(...await moveTimes(page));
    await page.close();
    if (round > 0) loads[name].push(timings); // round 0 is the warm-up
  }
  for (const name of turned(round)) {
    const { page, timings } = await load(chromium, pathToFileURL(files[name]).href, { tap: true });
    await page.close();
    if (round > 0) taps[name].push(timings);
  }
}
for (let round = 0; round < networkRounds; ++round) {
  for (const name of turned(round)) {
    const loaded = await load(chromium, httpUrl(name), { network: PredefinedNetworkConditions['Slow 3G'] });
    await loaded.page.close();
    network[name].push(loaded.timings);
    requests[name] = loaded.requests;
  }
}
await closeChromium(chromium);
server.close();
rmSync(directory, { recursive: true, force: true });

const of = (list, key) => median(list.map((timings) => timings[key]));
const row = (label, list, key, goal = '') => {
  const [page, floor, blob] = names.map((name) => of(list[name], key));
  console.log(`  ${label.padEnd(28)}${ms(page)}${ms(floor)} ${ms(blob)}` +
    `${(page / floor).toFixed(2).padStart(8)}x${(page / blob).toFixed(2).padStart(8)}x  ${goal}`);
};
const heading = () => console.log(`  ${''.padEnd(28)}${'page'.padStart(10)}${'floor'.padStart(10)}` +
  `${'with blob'.padStart(11)}${'/floor'.padStart(9)}${'/blob'.padStart(9)}`);
console.log(`page ${sizes.page} bytes (${(sizes.page / 1024).toFixed(1)} KiB), goal at most 200 KB; ` +
  `the fair floor ${sizes.floor} bytes, with the program as text ${sizes.blob}`);
console.log(`under ${slowdown}x CPU slowdown, from the file, median of ${rounds} loads:`);
heading();
row('first paint', loads, 'paint');
row('first contentful paint', loads, 'contentful', 'goal at most 1.15x the floor');
row('working list', loads, 'list');
row('a click at the first paint', taps, 'answer', 'goal at most 1.2x the floor (press to report)');
console.log(`  ${'practice ready'.padEnd(28)}${ms(of(loads.page, 'practice'))}`);
console.log(`on slow 3G and ${slowdown}x CPU slowdown, over http, median of ${networkRounds} loads:`);
heading();
row('first contentful paint', network, 'contentful');
row('working list', network, 'list', 'goal at most 1.05x the floor');
console.log(`  ${'practice ready'.padEnd(28)}${ms(of(network.page, 'practice'))}`);
console.log(`  requests: the page ${requests.page}, the floor ${requests.floor}`);
console.log(`one move's report, ${moves.length} moves: median ${ms(median(moves)).trim()}, ` +
  `95th percentile ${ms(percentile(moves, 0.95)).trim()}, slowest ${ms(Math.max(...moves)).trim()}`);
