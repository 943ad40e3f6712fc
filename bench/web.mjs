// Measures the page as a phone of modest speed would show it, beside a floor
// measured in the same run: a plain page with the same 37 adverbs and
// reports in a script, which makes the list and answers a tap. Each load in
// a new tab, Chromium's CPU throttled 4x; then both served over http on
// emulated slow 3G.
//   node bench/web.mjs ROUNDS
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { PredefinedNetworkConditions, closeChromium, launchChromium } from '../web/tests/browser.mjs';

const rounds = Number(process.argv[2]);
const networkRounds = Math.max(3, Math.ceil(rounds / 5));
const slowdown = 4;
const pagePath = process.env.BEL_ADVERBS_WEB_PAGE;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (values, share) =>
  [...values].sort((a, b) => a - b)[Math.ceil(share * values.length) - 1];
const ms = (value) => `${value.toFixed(1)} ms`.padStart(10);

// The floor, from the page's own markup: its title, adverbs and reports, in
// the program's font (the browser's default serif is another one).
function writeFloor(directory) {
  const html = readFileSync(pagePath, 'utf8');
  const title = html.match(/<title>(.*?)<\/title>/)[1];
  const adverbs = [...html.matchAll(/role="option" aria-selected="false">(.*?)<\/div>/g)].map((match) => match[1]);
  const reports = html.match(/<script type="application\/json" id="reports">([\s\S]*?)<\/script>/)[1];
  const floor = `<!doctype html>
<html lang="bg"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>${title}</title>
<style>body { font: 12pt "Liberation Serif", serif; }</style></head>
<body><div id="list" role="listbox" tabindex="0"></div><div id="box"></div>
<script>
const adverbs = ${JSON.stringify(adverbs)};
const reports = ${reports};
const list = document.getElementById('list');
const box = document.getElementById('box');
adverbs.forEach((adverb, row) => {
  const option = document.createElement('div');
  option.setAttribute('role', 'option');
  option.textContent = adverb;
  option.addEventListener('click', () => { box.textContent = reports[row]; });
  list.append(option);
});
performance.mark('bel-list-ready');
</script></body></html>
`;
  const path = join(directory, 'floor.html');
  writeFileSync(path, floor);
  return path;
}

async function load({ browser }, url, network) {
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.emulateCPUThrottling(slowdown);
  if (network) await page.emulateNetworkConditions(network);
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('bel-list-ready').length > 0);
  const practice = await page.$('#practice');
  if (practice) await page.waitForSelector('body[data-ready="true"]');
  const timings = await page.evaluate(() => {
    const at = (name) => performance.getEntriesByName(name)[0]?.startTime;
    return { paint: at('first-paint'), contentful: at('first-contentful-paint'),
      list: at('bel-list-ready'), practice: at('bel-practice-ready') };
  });
  return { page, timings, requests: requests.length };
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

const directory = mkdtempSync(join(tmpdir(), 'bel-adverbs-bench-'));
const floorPath = writeFloor(directory);
const floorSize = statSync(floorPath).size;
const files = { page: pagePath, floor: floorPath };
const server = createServer((request, response) => {
  const name = Object.keys(files).find((key) => request.url === '/' + basename(files[key]));
  if (!name) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(readFileSync(files[name]));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const httpUrl = (name) => `http://127.0.0.1:${server.address().port}/${basename(files[name])}`;

const chromium = await launchChromium();
const loads = { page: [], floor: [] };
const network = { page: [], floor: [] };
const requests = { page: 0, floor: 0 };
const moves = [];
for (let round = 0; round <= rounds; ++round) {
  for (const name of ['page', 'floor']) {
    const { page, timings } = await load(chromium, pathToFileURL(files[name]).href);
    if (name === 'page' && round > 0) moves.push(...await moveTimes(page));
    await page.close();
    if (round > 0) loads[name].push(timings); // round 0 is the warm-up
  }
}
for (let round = 0; round < networkRounds; ++round) {
  for (const name of ['page', 'floor']) {
    const loaded = await load(chromium, httpUrl(name), PredefinedNetworkConditions['Slow 3G']);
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
  const page = of(list.page, key);
  const floor = of(list.floor, key);
  console.log(`  ${label.padEnd(26)}${ms(page)}${ms(floor)}${(page / floor).toFixed(2).padStart(8)}x  ${goal}`);
};
const size = statSync(pagePath).size;
console.log(`page size ${size} bytes (${(size / 1024).toFixed(1)} KiB), goal at most 160 KB; ` +
  `the floor ${floorSize} bytes`);
console.log(`under ${slowdown}x CPU slowdown, from the file, median of ${rounds} loads:`);
console.log(`  ${''.padEnd(26)}${'page'.padStart(10)}${'floor'.padStart(10)}   ratio`);
row('first paint', loads, 'paint');
row('first contentful paint', loads, 'contentful', 'goal at most 1.1x');
row('working list', loads, 'list', 'goal at most 1.3x');
console.log(`  ${'practice ready'.padEnd(26)}${ms(of(loads.page, 'practice'))}`);
console.log(`on slow 3G and ${slowdown}x CPU slowdown, over http, median of ${networkRounds} loads:`);
row('first contentful paint', network, 'contentful');
row('working list', network, 'list');
console.log(`  ${'practice ready'.padEnd(26)}${ms(of(network.page, 'practice'))}`);
console.log(`  requests: the page ${requests.page}, the floor ${requests.floor} (the floor's icon asked for too)`);
console.log(`one move's report, ${moves.length} moves: median ${ms(median(moves)).trim()}, ` +
  `95th percentile ${ms(percentile(moves, 0.95)).trim()}, slowest ${ms(Math.max(...moves)).trim()}`);
