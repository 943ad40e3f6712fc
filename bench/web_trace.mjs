// What the renderer's main thread does before the first contentful paint,
// for the page and for the fair floor (bench/web_page/floor.mjs), each
// loaded from the file at 4x CPU slowdown after a warm-up, from a trace:
// the parser's chunks (with their lines), the scripts run, the frame's style,
// layout and paint, every task of 0.3 ms or more.
//   node bench/web_trace.mjs          (BEL_ADVERBS_WEB_PAGE: the page)
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { closeChromium, launchChromium } from '../web/tests/browser.mjs';
import { floorPages } from './web_page/floor.mjs';

const directory = mkdtempSync(join(tmpdir(), 'bel-adverbs-trace-'));
const files = { page: process.env.BEL_ADVERBS_WEB_PAGE, floor: join(directory, 'floor.html') };
writeFileSync(files.floor, floorPages(files.page).floor);
const shown = new Set(['ParseHTML', 'EvaluateScript', 'v8.compile', 'FunctionCall', 'TimerFire',
  'FireIdleCallback', 'EventDispatch', 'UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'Commit',
  'DocumentLoader::BodyLoadingFinished']);

async function trace({ browser }, file) {
  const page = await browser.newPage();
  await page.emulateCPUThrottling(4);
  const path = join(directory, 'trace.json');
  await page.tracing.start({ path, categories: ['devtools.timeline', 'loading', 'blink.user_timing'] });
  await page.goto(pathToFileURL(file).href);
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  await page.tracing.stop();
  await page.close();
  return JSON.parse(readFileSync(path, 'utf8')).traceEvents;
}

function show(name, events) {
  const main = new Set(events.filter((event) => event.name === 'thread_name' &&
    event.args.name === 'CrRendererMain').map((event) => `${event.pid}:${event.tid}`));
  const start = Math.min(...events.filter((event) => event.name === 'navigationStart').map((event) => event.ts));
  const painted = Math.max(...events.filter((event) => event.name === 'firstContentfulPaint').map((event) => event.ts));
  console.log(`${name}: first contentful paint at ${((painted - start) / 1000).toFixed(1)} ms`);
  for (const event of events.sort((a, b) => a.ts - b.ts)) {
    if (!main.has(`${event.pid}:${event.tid}`) || event.ph !== 'X' || event.ts < start || event.ts > painted) continue;
    if (!shown.has(event.name) || event.dur < 300) continue;
    const data = event.args?.data ?? {};
    const lines = event.name === 'ParseHTML'
      ? ` lines ${event.args.beginData?.startLine}-${event.args.endData?.endLine}` : '';
    const what = data.type ? ` ${data.type}` : '';
    console.log(`  ${((event.ts - start) / 1000).toFixed(1).padStart(7)} ms ` +
      `${(event.dur / 1000).toFixed(1).padStart(5)} ms  ${event.name}${lines}${what}`);
  }
}

const chromium = await launchChromium();
for (const [name, file] of Object.entries(files)) {
  await trace(chromium, file); // the warm-up
  show(name, await trace(chromium, file));
}
await closeChromium(chromium);
rmSync(directory, { recursive: true, force: true });
