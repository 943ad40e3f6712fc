// Measures the page as a phone of modest speed would show it: Chromium's
// CPU throttled 4x, each load in a new tab.
import { statSync } from 'node:fs';
import { closeChromium, launchChromium, openPage } from '../web/tests/browser.mjs';

const rounds = Number(process.argv[2]);
const slowdown = 4;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (values, share) =>
  [...values].sort((a, b) => a - b)[Math.ceil(share * values.length) - 1];
const ms = (value) => `${value.toFixed(1)} ms`;

const chromium = await launchChromium();
const loads = { paint: [], contentful: [], list: [] };
const moves = [];
for (let round = 0; round <= rounds; ++round) {
  const { page } = await openPage(chromium, { before: (tab) => tab.emulateCPUThrottling(slowdown) });
  const timings = await page.evaluate(() => ({
    paint: performance.getEntriesByName('first-paint')[0]?.startTime,
    contentful: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
    list: performance.getEntriesByName('bel-list-ready')[0].startTime,
  }));
  // Every move down the list: the key's handler, the report in the box and
  // the box laid out anew. The first move of a load is the slowest: the
  // script's code for it runs for the first time.
  const times = await page.evaluate(() => {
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
  await page.close();
  if (round === 0) continue; // the warm-up
  for (const name in loads) loads[name].push(timings[name]);
  moves.push(...times);
}
await closeChromium(chromium);

console.log(`page size                      ${statSync(process.env.BEL_ADVERBS_WEB_PAGE).size} bytes`);
console.log(`under ${slowdown}x CPU slowdown, median of ${rounds} loads:`);
console.log(`  first paint                  ${ms(median(loads.paint))}`);
console.log(`  first contentful paint       ${ms(median(loads.contentful))}`);
console.log(`  working list                 ${ms(median(loads.list))}`);
console.log(`one move's report, ${moves.length} moves: median ${ms(median(moves))}, ` +
  `95th percentile ${ms(percentile(moves, 0.95))}, slowest ${ms(Math.max(...moves))}`);
