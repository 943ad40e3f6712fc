// The page in Debian's chromium, by keys and taps, against what the C++
// itself writes (web_expected_reports): the lookup's texts, and the
// practice's screens as the Session gives them for the same inputs.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { closeChromium, launchChromium, openPage } from './browser.mjs';
import { contrast } from './contrast.mjs';

const expected = JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED, { encoding: 'utf8' }));
// The screens of the saved session `saved` after each of `inputs`, the
// first being its screen as restored.
const screensAfter = (saved, inputs) => JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED,
  ['session', saved, ...inputs], { encoding: 'utf8' }));
// A lesson made by the C++, in a file, as a link's part after "#lesson="
// (the form links were first written in) and as its short link's fragment;
// the screens of a session on it, and the line the page shows for a link.
const lessonDir = mkdtempSync(join(tmpdir(), 'bel-adverbs-lesson-'));
const lessonPath = join(lessonDir, 'посока.bel-lesson');
const lesson = JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED, ['lesson', lessonPath],
  { encoding: 'utf8' }));
// The same adverbs as an exercise, whose worksheet may be printed beside it.
const exercise = JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED,
  ['lesson', join(lessonDir, 'упражнение.bel-lesson'), 'exercise'], { encoding: 'utf8' }));
const lessonScreensAfter = (saved, inputs, link = lesson.link) => JSON.parse(execFileSync(
  process.env.BEL_ADVERBS_EXPECTED, ['lesson-session', link, saved, ...inputs], { encoding: 'utf8' }));
// A sentence exercise whose one question is a sentence holding two adverbs.
const sentenceLesson = JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED,
  ['lesson', join(lessonDir, 'изречения.bel-lesson'), 'sentences'], { encoding: 'utf8' }));
const lineFor = (link) => JSON.parse(execFileSync(process.env.BEL_ADVERBS_EXPECTED, ['read', link],
  { encoding: 'utf8' }));
const rowOf = (adverb) => expected.rows.findIndex((row) => row.adverb === adverb);
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const storageKey = 'bel-adverbs-practice';
const Action = { Start: 0, Check: 1, Next: 2, NewRound: 3, AllRows: 4, RepeatMissed: 5 };
// The inputs of a round of 10 whose first question is answered wrong once.
const roundWithOneMistake = ['wrong', 'go', ...Array(10).fill(['right', 'go']).flat()];

const phone = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const projector = { width: 1280, height: 800 };

// A box's text as the program wrote it: each line block ended by CR LF.
const boxText = (page, selector) =>
  page.$eval(selector, (box) => [...box.children].map((line) => line.textContent + '\r\n').join(''));

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => {
  if (browser) await closeChromium(browser);
  rmSync(lessonDir, { recursive: true, force: true });
});

async function seriousViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  const results = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  return results.violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`);
}
async function assertAxeClean(page, state) {
  assert.deepEqual(await seriousViolations(page), [], state);
}

// The practice as the page shows it, in the terms of the Session's screen.
const shown = (page) => page.evaluate(() => {
  const byId = (id) => document.getElementById(id);
  const visibleText = (id) => (byId(id).hidden ? '' : byId(id).textContent);
  const groupsShown = !byId('groups').hidden;
  const fieldsets = [...document.querySelectorAll('#groups fieldset')];
  const active = document.activeElement;
  let focus = active.id;
  if (active.type === 'radio') focus = `${active.name}:${active.value}`;
  else if (active.parentElement.id === 'actions') focus = `button:${active.textContent}`;
  else if (active.classList.contains('word')) focus = `word:${active.dataset.word}`;
  const wordButtons = byId('question').hidden || byId('sentence').hidden ? []
    : [...byId('sentence').querySelectorAll('.word')];
  const task = byId('tasks').hidden ? ''
    : byId('tasks').querySelector('[aria-pressed="true"]').textContent;
  return {
    title: document.title,
    task,
    progress: visibleText('progress'),
    adverb: byId('question').hidden ? '' : visibleText('asked'),
    words: wordButtons.map((word) => word.firstChild.textContent),
    picked: wordButtons.map((word) => word.getAttribute('aria-pressed') === 'true'),
    wordsLocked: wordButtons.length > 0 && wordButtons.every((word) => word.disabled),
    wordSigns: wordButtons.map((word) => word.querySelector('.mark').textContent),
    askedWord: wordButtons.findIndex((word) => word.getAttribute('aria-current') === 'true'),
    findingVerdict: visibleText('finding'),
    findingTone: byId('finding').hidden ? '' : byId('finding').className,
    groupsShown,
    optionsLocked: groupsShown && [...byId('groups').querySelectorAll('input')].every((input) => input.disabled),
    answer: groupsShown ? fieldsets.map((fieldset) =>
      [...fieldset.querySelectorAll('input')].findIndex((input) => input.checked)) : [],
    signs: groupsShown ? fieldsets.map((fieldset) =>
      [...fieldset.querySelectorAll('.mark')].map((mark) => mark.textContent)) : [],
    verdict: visibleText('verdict'),
    tone: byId('verdict').hidden ? '' : byId('verdict').className,
    body: byId('feedback').hidden ? ''
      : [...byId('body').children].map((line) => line.textContent).join('\r\n'),
    heading: visibleText('heading'),
    rounds: visibleText('rounds'),
    kept: visibleText('kept'),
    keptTone: byId('kept').hidden ? '' : byId('kept').className,
    actions: [...byId('actions').children].map((button) => button.textContent),
    focus,
    announcement: byId('spoken').textContent.replace(/\u00a0$/, ''),
  };
});
function fromScreen(screen) {
  const focus = {
    option: `group-${screen.focus.group}:0`,
    button: `button:${screen.actions.find((button) => button.action === screen.focus.action)?.text}`,
    body: 'feedback',
    name: 'pupil',
    word: `word:${screen.focus.word}`,
  }[screen.focus.target];
  return {
    title: screen.title, progress: screen.progress, adverb: screen.adverb,
    task: screen.taskChoiceShown ? expected.words.tasks.find(({ name }) => name === screen.task).text : '',
    words: screen.words, picked: screen.picked, wordsLocked: screen.words.length > 0 && screen.wordsLocked,
    wordSigns: screen.wordSigns, askedWord: screen.askedWord,
    findingVerdict: screen.findingVerdict, findingTone: screen.findingTone,
    groupsShown: screen.groupsShown, optionsLocked: screen.groupsShown && screen.optionsLocked,
    answer: screen.groupsShown ? screen.answer : [], signs: screen.groupsShown ? screen.signs : [],
    verdict: screen.verdict, tone: screen.tone, body: screen.body.replace(/\r\n$/, ''),
    heading: screen.heading,
    rounds: screen.rounds, kept: screen.kept, keptTone: screen.kept === '' ? '' : screen.keptTone,
    actions: screen.actions.map((button) => button.text), focus,
    announcement: screen.announcement,
  };
}

const saved = (page) => page.evaluate((key) => sessionStorage.getItem(key), storageKey);
// The browser's questions before the page is left, each said yes to.
function confirmLeaving(page) {
  const asked = [];
  page.on('dialog', (dialog) => {
    asked.push(dialog.type());
    dialog.accept();
  });
  return asked;
}

// Picks the options of each group by keys, from the focused first group:
// Space checks the first option, each arrow the next one, Tab goes on.
async function answerByKeys(page, options) {
  for (const [group, option] of options.entries()) {
    if (group > 0) await page.keyboard.press('Tab');
    await page.keyboard.press('Space');
    for (let step = 0; step < option; ++step) await page.keyboard.press('ArrowDown');
  }
}
// The words of the sentence shown that `input` picks: its adverbs
// (`…:right`), or its first word that is none (`…:wrong`).
async function wordsToPick(page, input) {
  const shownWords = await page.$$eval('#sentence .word', (words) => words.map((word) => word.firstChild.textContent));
  const { rows } = expected.sentences.find(({ words }) => JSON.stringify(words) === JSON.stringify(shownWords));
  const adverbs = rows.flatMap((row, index) => (row >= 0 ? [index] : []));
  return input.endsWith(':right') ? adverbs : [rows.indexOf(-1)];
}
// One input of web_expected_reports, by keys or a click.
async function take(page, input) {
  if (input.startsWith('task:')) {
    await page.click(`#tasks [data-task="${expected.words.tasks[Number(input.slice(5))].name}"]`);
    return;
  }
  if (input.startsWith('word:')) {
    await page.click(`#sentence [data-word="${input.slice(5)}"]`);
    return;
  }
  if (input.startsWith('pick:')) {
    for (const word of await wordsToPick(page, input)) await page.click(`#sentence [data-word="${word}"]`);
    return;
  }
  // From the word focused: the arrows to each word, Space on it.
  if (input.startsWith('keys:')) {
    let at = await page.evaluate(() => Number(document.activeElement.dataset.word));
    for (const word of await wordsToPick(page, input)) {
      for (; at < word; ++at) await page.keyboard.press('ArrowRight');
      for (; at > word; --at) await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('Space');
    }
    return;
  }
  if (input.startsWith('name:')) {
    await page.keyboard.type(input.slice('name:'.length));
    await page.keyboard.press('Enter');
    return;
  }
  if (input.startsWith('press:')) {
    await page.click(`#actions [data-action="${input.slice('press:'.length)}"]`);
    return;
  }
  if (input.startsWith('enter:')) {
    await page.focus(`#actions [data-action="${input.slice('enter:'.length)}"]`);
    await page.keyboard.press('Enter');
    return;
  }
  if (input === 'right' || input === 'wrong') {
    const right = expected.rows[rowOf(await page.$eval('#asked', (asked) => asked.textContent))].right;
    await answerByKeys(page, input === 'right' ? right : [(right[0] + 1) % 6, right[1], right[2]]);
  }
  await page.keyboard.press('Enter');
}
// Takes each input and checks the page against the Session's screen after
// it; `check` may look further at each step.
async function play(page, screens, inputs, check = async () => {}) {
  for (const [index, input] of inputs.entries()) {
    await take(page, input);
    assert.deepEqual(await shown(page), fromScreen(screens[index + 1]), `after ${input}, step ${index + 1}`);
    await check(input, screens[index + 1]);
  }
}
async function openPractice(page) {
  await page.click('#open-practice');
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
}
const viewOpen = (page) => page.evaluate(() => ({
  hash: location.hash,
  lookup: !document.getElementById('lookup').hidden,
  practice: !document.getElementById('practice').hidden,
}));

test('the page is one file of at most 200 KB', () => {
  const size = statSync(process.env.BEL_ADVERBS_WEB_PAGE).size;
  assert.ok(size <= 200 * 1000, `${size} bytes`);
});

test('the list, the box and the title are in the markup, before any script runs', async () => {
  const { page, refused } = await openPage(browser,
    { before: (tab) => tab.setJavaScriptEnabled(false), ready: '#list' });
  assert.equal(await page.title(), expected.topic);
  assert.deepEqual(await page.$$eval('#list [role="option"]', (options) => options.map((option) => option.textContent)),
    expected.rows.map((row) => row.adverb));
  assert.equal(await boxText(page, '#box'), expected.initial);
  assert.equal(await page.$eval('.noscript', (element) => element.offsetParent && element.textContent),
    expected.noscript);
  assert.match(await page.$eval('link[rel="icon"]', (link) => link.href), /^data:image\/png;base64,/);
  assert.deepEqual(refused, []);
  await page.close();
});

test('the keys select every adverb in table order, the box shows its report and the live region says it', async () => {
  const { page, refused } = await openPage(browser);
  assert.equal(await page.title(), expected.topic);
  // One live region speaks a selection, in the desktop's words; the box's
  // whole report is read only on request.
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('#lookup [aria-live]')]
    .map((region) => [region.id, region.getAttribute('aria-live')])), [['lookup-spoken', 'polite']]);
  const liveText = () => page.$eval('#lookup-spoken', (region) => region.textContent);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'list');
  await page.keyboard.press('Home');
  for (let row = 0; row < expected.rows.length; ++row) {
    if (row > 0) await page.keyboard.press('ArrowDown');
    const selection = await page.evaluate(() => {
      const list = document.getElementById('list');
      const option = document.getElementById(list.getAttribute('aria-activedescendant'));
      return { text: option.textContent, selected: option.getAttribute('aria-selected'),
        role: option.getAttribute('role'), count: list.querySelectorAll('[aria-selected="true"]').length };
    });
    assert.deepEqual(selection, { text: expected.rows[row].adverb, selected: 'true', role: 'option', count: 1 });
    assert.equal(await boxText(page, '#box'), expected.rows[row].report, expected.rows[row].adverb);
    assert.equal(await liveText(), expected.rows[row].spoken, expected.rows[row].adverb);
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
    assert.equal(await liveText(), expected.rows[row].spoken, key);
  }
  await page.click('#adverb-33');
  await page.click('#adverb-32');
  assert.equal(await selectedRow(), 32);
  assert.equal(await boxText(page, '#box'), expected.rows[32].report);
  assert.equal(await liveText(), expected.rows[32].spoken);
  await assertAxeClean(page, 'the lookup');
  assert.deepEqual(refused, []);
  await page.close();
});

// Letters as a Bulgarian keyboard types them: a key event each (puppeteer's
// own typing sends letters outside its US layout as text only).
async function typeLetters(page, letters) {
  const protocol = await page.createCDPSession();
  for (const letter of letters) {
    await protocol.send('Input.dispatchKeyEvent', { type: 'keyDown', key: letter, text: letter });
    await protocol.send('Input.dispatchKeyEvent', { type: 'keyUp', key: letter });
  }
  await protocol.detach();
}

test('typing letters goes to the first adverb that starts with them', async () => {
  const { page } = await openPage(browser);
  const adverbs = expected.rows.map((row) => row.adverb);
  // The first adverb from `from` on (wrapping) that starts with `start`.
  const firstFrom = (from, start) => {
    for (let step = 0; step < adverbs.length; ++step) {
      const row = (from + step) % adverbs.length;
      if (adverbs[row].startsWith(start)) return row;
    }
    return -1;
  };
  const selected = () => page.$eval('#list [aria-selected="true"]', (option) => option.textContent);
  // Until the page's clock is past its typing interval from now, and so
  // from the last letter typed: the next letter starts a new search.
  const typingInterval = Number(await page.$eval('#list', (list) => list.dataset.typingInterval));
  assert.ok(typingInterval > 0);
  const pause = async () => {
    const from = await page.evaluate(() => performance.now());
    await page.waitForFunction((since, interval) => performance.now() - since > interval, {},
      from, typingInterval);
  };
  await page.focus('#list');
  await page.keyboard.press('Home');
  // One letter: the next adverb with it, after the current one.
  await typeLetters(page, 'н');
  const firstN = firstFrom(1, 'н');
  assert.equal(await selected(), adverbs[firstN]);
  // The same letter again at once: the adverb after that with it.
  await typeLetters(page, 'н');
  assert.equal(await selected(), adverbs[firstFrom(firstN + 1, 'н')]);
  // Letters typed together make one word, found from the current row on.
  await pause();
  await page.keyboard.press('Home');
  await typeLetters(page, 'ни');
  assert.equal(await selected(), adverbs[firstFrom(firstFrom(1, 'н'), 'ни')]);
  // A pause starts a new search; a capital finds the same.
  await pause();
  await page.keyboard.press('Home');
  await typeLetters(page, 'К');
  assert.equal(await selected(), adverbs[firstFrom(1, 'к')]);
  assert.equal(await boxText(page, '#box'), expected.rows[firstFrom(1, 'к')].report);
  await page.close();
});

test('Latin letters typed in the list say, in one line under it, to switch the keyboard to Cyrillic', async () => {
  const { page } = await openPage(browser);
  const state = () => page.evaluate(() => {
    const line = document.getElementById('keyboard-line');
    const list = document.getElementById('list').getBoundingClientRect();
    return {
      line: line.checkVisibility() ? line.textContent : '',
      below: line.getBoundingClientRect().top >= list.bottom,
      selected: document.querySelector('#list [aria-selected="true"]')?.textContent ?? '',
    };
  });
  await page.focus('#list');
  // "n" where the pupil meant "н": nothing is found, and the line says why.
  await typeLetters(page, 'n');
  assert.deepEqual(await state(), { line: expected.latinKeyboard, below: true, selected: '' });
  await typeLetters(page, 'н');
  const found = await state();
  assert.equal(found.line, '');
  assert.ok(found.selected.startsWith('н'), found.selected);
  await page.close();
});

test('the page describes itself to a search engine', async () => {
  const { page } = await openPage(browser, { ready: '#list' });
  assert.equal(await page.$eval('meta[name="description"]', (meta) => meta.content), expected.description);
  await page.close();
});

for (const [screenName, viewport] of [['a phone', phone], ['a projector', projector]]) {
test(`on ${screenName}, a whole round by keys, one adverb missed and asked again, then the missed ones again`, async () => {
  const { page, refused } = await openPage(browser, { viewport });
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => location.hash === '#practice');
  // The missed ones again by a tap on a phone; on a projector by Enter on
  // their button, which at the end is the button focused, not the first.
  const repeat = `${screenName === 'a phone' ? 'press' : 'enter'}:${Action.RepeatMissed}`;
  const inputs = ['empty', ...roundWithOneMistake, repeat, 'right', 'go'];
  const screens = screensAfter(await saved(page), inputs);
  assert.deepEqual(await shown(page), fromScreen(screens[0]), 'the first question');
  await assertAxeClean(page, `a question on ${screenName}`);
  await play(page, screens, inputs, async (input, screen) => {
    if (input === 'empty') await assertAxeClean(page, `an answer refused on ${screenName}`);
    if (input === 'wrong') await assertAxeClean(page, `a wrong answer checked on ${screenName}`);
    if (screen.phase === 'finished') await assertAxeClean(page, `the end on ${screenName}`);
  });
  assert.deepEqual(screens.at(-1).actions.map((button) => button.action).includes(Action.RepeatMissed), false);
  // At the end Esc does not ask: the list, and the session forgotten.
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.getElementById('lookup').hidden);
  assert.deepEqual(await viewOpen(page), { hash: '', lookup: true, practice: false });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'open-practice');
  assert.equal(await saved(page), null);
  assert.deepEqual(refused, []);
  await page.close();
});
}

test('Back shows the list, Forward the same question, a reload keeps the round and its score', async () => {
  const { page, refused } = await openPage(browser);
  await openPractice(page);
  const screens = screensAfter(await saved(page), roundWithOneMistake);
  await play(page, screens, roundWithOneMistake.slice(0, 3));
  await page.goBack();
  await page.waitForFunction(() => !document.getElementById('lookup').hidden);
  assert.deepEqual(await viewOpen(page), { hash: '', lookup: true, practice: false });
  await page.goForward();
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  assert.deepEqual(await shown(page), fromScreen(screens[3]), 'forward again');
  // Reloaded with the answer checked, then after going on: the same screen,
  // each reload asked first, as the round would go with a closed tab.
  const asked = confirmLeaving(page);
  for (const step of [3, 4]) {
    if (step === 4) await take(page, roundWithOneMistake[3]);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await page.waitForFunction(() => !document.getElementById('practice').hidden);
    assert.deepEqual(await shown(page), fromScreen(screens[step]), `reloaded at step ${step}`);
  }
  assert.deepEqual(asked, ['beforeunload', 'beforeunload']);
  // The rest of the round: its end counts the mistake made before the
  // reloads.
  await play(page, screens.slice(4), roundWithOneMistake.slice(4));
  assert.equal(await page.$eval('#heading', (heading) => heading.textContent), screens.at(-1).heading);
  // A link to the practice opens it.
  const linked = await openPage(browser, { hash: '#practice' });
  await linked.page.waitForFunction(() => !document.getElementById('practice').hidden);
  assert.equal((await shown(linked.page)).progress, screensAfter(await saved(linked.page), [])[0].progress);
  await linked.page.close();
  assert.deepEqual(refused, []);
  await page.close();
});

for (const [kind, hash] of [['practice', '#practice'], ['lesson', '#lesson=' + lesson.link]]) {
  test(`Back from a ${kind} opened by a link shows the list, Forward the same question, a reload adds no entry`, async () => {
    const { page, refused } = await openPage(browser, { viewport: phone, hash });
    await page.waitForFunction(() => !document.getElementById('practice').hidden);
    const question = await shown(page);
    // Chromium's own Back skips entries a page added before any tap or key,
    // as a pupil makes before going back: the test taps too.
    await page.tap('#practice-title');
    const entries = await page.evaluate(() => history.length);
    confirmLeaving(page);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await page.evaluate(() => history.length), entries, 'a reload adds no entry');
    await page.goBack();
    await page.waitForFunction(() => !document.getElementById('lookup').hidden);
    assert.deepEqual(await viewOpen(page), { hash: '', lookup: true, practice: false });
    assert.equal(await page.title(), expected.topic);
    await page.goForward();
    await page.waitForFunction(() => !document.getElementById('practice').hidden);
    assert.deepEqual(await viewOpen(page), { hash, lookup: false, practice: true });
    assert.deepEqual(await shown(page), question, 'forward again');
    assert.deepEqual(refused, []);
    await page.close();
  });
}

test('options picked and not yet checked are kept by a reload, on that question only', async () => {
  const { page } = await openPage(browser);
  await openPractice(page);
  const checked = () => page.$$eval('#groups fieldset', (fieldsets) => fieldsets.map((fieldset) =>
    [...fieldset.querySelectorAll('input')].findIndex((input) => input.checked)));
  await page.click('#groups fieldset:nth-of-type(1) label:nth-of-type(3)');
  await page.click('#groups fieldset:nth-of-type(3) label:nth-of-type(2)');
  const before = await shown(page);
  confirmLeaving(page);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  assert.deepEqual(await checked(), [2, -1, 1]);
  assert.equal((await shown(page)).adverb, before.adverb);
  // Checked and gone on: the next question starts with nothing picked, a
  // reload too.
  await take(page, 'wrong');
  await take(page, 'go');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  assert.deepEqual(await checked(), [-1, -1, -1]);
  await page.close();
});

test('leaving a round after an answer asks first; "Не" stays, "Да" leaves it', async () => {
  const { page } = await openPage(browser);
  await openPractice(page);
  const screens = screensAfter(await saved(page), ['wrong']);
  await take(page, 'wrong');
  const dialog = () => page.evaluate(() => ({
    open: document.getElementById('leave').open,
    question: document.getElementById('leave-question').textContent,
    buttons: [...document.querySelectorAll('#leave button')].map((button) => button.textContent),
    focus: document.activeElement.id,
  }));
  const words = expected.words;
  const asking = { open: true, question: expected.leaving.exercise,
    buttons: [words.interruptYes, words.interruptNo], focus: 'leave-no' };
  await page.keyboard.press('Escape');
  assert.deepEqual(await dialog(), asking);
  await assertAxeClean(page, 'the question before leaving');
  await page.keyboard.press('Enter');
  assert.equal((await dialog()).open, false);
  assert.deepEqual(await shown(page), fromScreen(screens[1]), 'after "Не"');
  await page.click('#back');
  assert.deepEqual(await dialog(), asking);
  await page.click('#leave-yes');
  await page.waitForFunction(() => !document.getElementById('lookup').hidden);
  assert.deepEqual(await viewOpen(page), { hash: '', lookup: true, practice: false });
  assert.equal(await saved(page), null);
  // Opened again: a new round.
  await openPractice(page);
  assert.deepEqual(await shown(page), fromScreen(screensAfter(await saved(page), [])[0]));
  await page.close();
});

// Upright, the pupil's own ✗ too; on its side the screen is too low for it
// beside the verdict and the button.
for (const { width, height, own } of [{ width: 320, height: 568, own: true }, { width: 360, height: 640, own: true },
  { width: 568, height: 320, own: false }]) {
  test(`at ${width}x${height} the verdict and "Следващ въпрос" are in view after a check${own ? ', and the pupil\'s own ✗ after a wrong one' : ''}`, async () => {
    const { page, refused } = await openPage(browser,
      { viewport: { width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2 } });
    await page.tap('#open-practice');
    await page.waitForFunction(() => !document.getElementById('practice').hidden);
    for (const input of ['wrong', 'go', 'right']) {
      if (input === 'go') {
        await page.tap('#actions button');
        continue;
      }
      const right = expected.rows[rowOf(await page.$eval('#asked', (asked) => asked.textContent))].right;
      const options = input === 'right' ? right : [(right[0] + 1) % 6, right[1], right[2]];
      for (const [group, option] of options.entries()) {
        await page.tap(`#groups fieldset:nth-of-type(${group + 1}) label:nth-of-type(${option + 1})`);
      }
      await page.tap('#actions button');
      const view = await page.evaluate(() => {
        const inView = (element) => {
          const { top, bottom } = element.getBoundingClientRect();
          return top >= 0 && bottom <= window.innerHeight;
        };
        const verdict = document.getElementById('verdict');
        const style = getComputedStyle(verdict);
        const live = [...document.querySelectorAll('[aria-live], [role="status"]')]
          .filter((region) => region.textContent.includes(verdict.textContent.slice(2)));
        // The marks beside the options the pupil chose: a ✗ where wrong.
        const own = [...document.querySelectorAll('#groups input:checked')]
          .map((input) => input.parentElement.querySelector('.mark'));
        return {
          verdict: inView(verdict), next: inView(document.querySelector('#actions button')),
          own: own.filter((mark) => mark.textContent === '✗').map(inView),
          live: live.length,
          size: parseFloat(style.fontSize) / parseFloat(getComputedStyle(document.getElementById('body')).fontSize),
          weight: Number(style.fontWeight), colour: style.color,
          field: getComputedStyle(document.getElementById('feedback')).backgroundColor,
        };
      });
      assert.deepEqual({ verdict: view.verdict, next: view.next, live: view.live },
        { verdict: true, next: true, live: 1 }, input);
      if (own) assert.deepEqual(view.own, input === 'wrong' ? [true] : [], `the pupil's own ✗ after ${input}`);
      assert.ok(view.size >= 1.5 && view.weight >= 700, `the verdict line ${view.size}x, ${view.weight}`);
      assert.ok(contrast(view.colour, view.field) >= 4.5, `${view.colour} on ${view.field}`);
      await assertAxeClean(page, `a check at ${width}x${height}`);
    }
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
    assert.deepEqual(refused, []);
    await page.close();
  });
}

test('on a phone: the list as tall as the screen allows, rows 44 px, a tapped report in view', async () => {
  for (const viewport of [{ ...phone, width: 320, height: 568 }, phone, { ...phone, width: 412, height: 915 }]) {
    const { page, refused } = await openPage(browser, { viewport });
    const size = `${viewport.width}x${viewport.height}`;
    const fits = () => page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
    const lowest = (selector) => page.$$eval(selector,
      (elements) => Math.min(...elements.filter((e) => e.offsetParent).map((e) => e.getBoundingClientRect().height)));
    assert.ok(await fits(), `lookup at ${size}`);
    assert.ok(await lowest('[role="option"]') >= 44, size);
    assert.ok(await lowest('button') >= 44, size);
    // A row far down: the pupil scrolls the list to it, then taps it; its
    // report is in view below the list.
    await page.$eval('#adverb-20', (option) => option.scrollIntoView({ block: 'center' }));
    await page.tap('#adverb-20');
    assert.equal(await boxText(page, '#box'), expected.rows[20].report);
    const layout = await page.evaluate(() => ({
      list: document.getElementById('list').getBoundingClientRect().height,
      box: document.getElementById('box').getBoundingClientRect().bottom,
      row: document.getElementById('adverb-0').getBoundingClientRect().height,
    }));
    assert.ok(layout.box <= viewport.height, `the report's bottom at ${layout.box} of ${size}`);
    assert.ok(layout.list >= viewport.height - 16 * 16, `the list ${layout.list} px high at ${size}`);
    await assertAxeClean(page, `the lookup at ${size}`);
    await page.tap('#open-practice');
    await page.waitForFunction(() => !document.getElementById('practice').hidden);
    assert.ok(await fits(), `practice at ${size}`);
    assert.ok(await lowest('fieldset label') >= 44, size);
    await assertAxeClean(page, `the practice at ${size}`);
    assert.deepEqual(refused, []);
    await page.close();
  }
});

test('on a projector: the report at 28 px at least, the adverb asked at 56, the list beside the box', async () => {
  // 1280x650: a maximised browser on a 1280x800 projector.
  for (const viewport of [projector, { width: 1280, height: 650 }, { width: 1920, height: 1080 }]) {
    const size = `${viewport.width}x${viewport.height}`;
    const { page } = await openPage(browser, { viewport });
    await page.click('#adverb-5');
    const fontSize = (selector) => page.$eval(selector, (element) => parseFloat(getComputedStyle(element).fontSize));
    const boxes = await page.evaluate(() => ({
      list: document.getElementById('list').getBoundingClientRect().toJSON(),
      box: document.getElementById('box').getBoundingClientRect().toJSON(),
    }));
    assert.ok(boxes.list.right <= boxes.box.left, `the list beside the box at ${size}`);
    assert.ok(boxes.box.width >= viewport.width / 2, `the box ${boxes.box.width} px wide at ${size}`);
    assert.ok(await fontSize('#box div') >= 28, `the report at ${size}`);
    await assertAxeClean(page, `the lookup at ${size}`);
    await openPractice(page);
    assert.ok(await fontSize('#asked') >= 56, `the adverb asked at ${size}`);
    await take(page, 'wrong');
    assert.ok(await fontSize('#body div') >= 28, `the practice's report at ${size}`);
    await assertAxeClean(page, `a check at ${size}`);
    await page.close();
  }
});

test('in forced colours the selected row has the system highlight', async () => {
  // puppeteer's own emulation knows no forced colours; the protocol does.
  const { page } = await openPage(browser, { before: async (tab) => {
    const protocol = await tab.createCDPSession();
    await protocol.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
  } });
  assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches));
  await page.click('#adverb-2');
  await page.focus('#box');
  // The colours seen: the text's, on the first background behind it that
  // is not transparent.
  const colours = (id) => page.$eval(id, (option) => {
    let behind = option;
    while (getComputedStyle(behind).backgroundColor.match(/[\d.]+/g)[3] === '0') behind = behind.parentElement;
    const rgb = (colour) => colour.match(/[\d.]+/g).slice(0, 3).join(',');
    return `${rgb(getComputedStyle(option).color)} on ${rgb(getComputedStyle(behind).backgroundColor)}`;
  });
  assert.notEqual(await colours('#adverb-2'), await colours('#adverb-3'));
  await page.close();
});

test('in dark mode every state keeps its contrasts', async () => {
  const { page } = await openPage(browser, { viewport: phone,
    before: (tab) => tab.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]) });
  const colours = () => page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
  assert.notEqual(await colours(), 'rgb(192, 192, 255)', 'a dark palette');
  await page.tap('#adverb-4');
  await assertAxeClean(page, 'the lookup, dark');
  await page.tap('#open-practice');
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  for (const input of ['wrong', 'go', 'right']) {
    await take(page, input);
    const view = await page.evaluate(() => ({
      colour: getComputedStyle(document.getElementById('verdict')).color,
      field: getComputedStyle(document.getElementById('feedback')).backgroundColor,
    }));
    if (input !== 'go') assert.ok(contrast(view.colour, view.field) >= 4.5, `${view.colour} on ${view.field}`);
    await assertAxeClean(page, `after ${input}, dark`);
  }
  await page.close();
});

// What shows of the page: the practice's parts, the lookup and the
// worksheet, by id (or class).
const partsShown = (page) => page.evaluate(() =>
  [document.getElementById('lookup'), ...document.getElementById('practice').children,
    document.getElementById('worksheet')]
    .filter((part) => part.checkVisibility())
    .map((part) => part.id || part.className));
// window.print as a record of what the page asked to print.
const recordPrints = (page) => page.evaluate(() => {
  window.printed = [];
  window.print = () => window.printed.push(document.body.dataset.printing);
});

test('a lesson’s link opens its test: the name first, no verdict until the end, a reload keeps it', async () => {
  const { page, refused } = await openPage(browser, { hash: '#lesson=' + lesson.link });
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  assert.equal(await page.title(), lesson.title);
  // A test's worksheet, with its key, is not to be had beside it.
  assert.equal(await page.$eval('#print-sheet', (button) => button.checkVisibility()), false);
  const inputs = ['name:', 'name:Ива Петрова, 6 б', 'empty', 'wrong', 'right', 'right', 'right',
    'right', 'right', 'right'];
  const screens = lessonScreensAfter(await saved(page), inputs);
  assert.deepEqual(await shown(page), fromScreen(screens[0]), 'the name asked');
  assert.equal(screens[0].phase, 'naming');
  await assertAxeClean(page, 'the name asked');
  await play(page, screens, inputs.slice(0, 4), async (input, screen) => {
    if (screen.phase === 'asking') await assertAxeClean(page, `a test’s question after ${input}`);
  });
  const asked = confirmLeaving(page);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  assert.deepEqual(await shown(page), fromScreen(screens[4]), 'reloaded mid-test');
  assert.deepEqual(asked, ['beforeunload']);
  await play(page, screens.slice(4), inputs.slice(4));
  const end = screens.at(-1);
  assert.equal(end.phase, 'finished');
  assert.ok(screens.slice(1).every((screen) => screen.verdict === ''), 'no verdict in a test');
  assert.match(end.body, /Ива Петрова, 6 б/);
  assert.match(end.body, new RegExp(`Дата: \\d\\d\\.\\d\\d\\.\\d{4}`));
  assert.deepEqual(end.actions.map((button) => button.action), [expected.words.copyCode,
    expected.words.shareCode, expected.words.downloadResult, expected.words.printResult]);
  await assertAxeClean(page, 'a test’s result');
  // "Печат": the result alone on paper.
  await recordPrints(page);
  await page.click(`#actions [data-action="${expected.words.printResult}"]`);
  assert.deepEqual(await page.evaluate(() => window.printed), ['result']);
  // The click focused the button; nothing else changed.
  const without = ({ focus, ...rest }) => rest;
  assert.deepEqual(without(await shown(page)), without(fromScreen(end)), 'printing changes nothing');
  await page.emulateMediaType('print');
  assert.deepEqual(await partsShown(page), ['practice-title', 'heading', 'feedback']);
  const paper = await page.evaluate(() => document.body.innerText);
  for (const line of [lesson.title, end.heading, ...end.body.split('\r\n').filter(Boolean)]) {
    assert.ok(paper.includes(line), line);
  }
  assert.ok(!paper.includes(expected.back), 'no buttons on paper');
  await page.emulateMediaType(null);
  assert.deepEqual(refused, []);
  await page.close();
});

test('a test closes the lookup from the name to the end: Back shows its list locked and the box says why', async () => {
  const { page, refused } = await openPage(browser);
  // The link followed from the list's page, so that Back goes to it.
  await page.evaluate((link) => { location.hash = '#lesson=' + link; }, lesson.link);
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  const inputs = ['name:Ива', ...Array(lesson.worksheet.adverbs.length).fill('right')];
  const screens = lessonScreensAfter(await saved(page), inputs);
  assert.ok(screens.slice(0, -1).every((screen) => screen.lookupClosed), 'closed until the end');
  assert.equal(screens.at(-1).lookupClosed, false, 'open at the end');
  const tapRow = async (adverb) => {
    await page.click(`#list [role="option"]:nth-child(${rowOf(adverb) + 1})`);
  };
  const lookupState = () => page.evaluate(() => ({
    disabled: document.getElementById('list').getAttribute('aria-disabled'),
    selected: document.querySelectorAll('#list [aria-selected="true"]').length,
  }));
  await play(page, screens, inputs.slice(0, 1));
  await page.goBack();
  await page.waitForFunction(() => !document.getElementById('lookup').hidden);
  assert.equal(await boxText(page, '#box'), expected.words.lookupClosed + '\r\n');
  await tapRow('насам');
  assert.equal(await boxText(page, '#box'), expected.words.lookupClosed + '\r\n');
  assert.deepEqual(await lookupState(), { disabled: 'true', selected: 0 });
  await page.goForward();
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  await play(page, screens.slice(1), inputs.slice(1));
  await page.goBack();
  await page.waitForFunction(() => !document.getElementById('lookup').hidden);
  assert.equal(await boxText(page, '#box'), expected.initial);
  await tapRow('насам');
  assert.equal(await boxText(page, '#box'), expected.rows[rowOf('насам')].report);
  assert.deepEqual(await lookupState(), { disabled: 'false', selected: 1 });
  assert.deepEqual(refused, []);
  await page.close();
});

// A name as the pupil leaves it in the field, Enter after it: pasted, it
// may hold what no key types.
async function enterName(page, name) {
  await page.$eval('#pupil', (field, value) => {
    field.value = value;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  }, name);
  await page.focus('#pupil');
  await page.keyboard.press('Enter');
}

test('a name with a control is refused with its line; one with an emoji and U+2028 finishes the test and a reload keeps its end', async () => {
  const { page, refused } = await openPage(browser, { hash: '#lesson=' + lesson.link });
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  const control = 'Ива\u0001 Петрова';
  const name = 'Ива 🙂\u2028Петрова, 6 б';
  const inputs = [`name:${control}`, `name:${name}`, ...Array(7).fill('right')];
  const screens = lessonScreensAfter(await saved(page), inputs);
  // A U+0000 reaches the program with the rest of the name after it, to be
  // refused; cut at it, the name would be taken as "Ива".
  await enterName(page, 'Ива\u0000 Петрова');
  const nul = (text) => text.replace('U+0001', 'U+0000');
  const refusedNul = fromScreen(screens[1]);
  assert.deepEqual(await shown(page), { ...refusedNul, body: nul(refusedNul.body),
    announcement: nul(refusedNul.announcement) }, 'a name with U+0000 refused');
  await enterName(page, control);
  assert.equal(screens[1].phase, 'naming');
  assert.equal(screens[1].body, 'Името съдържа управляващия знак U+0001.');
  assert.deepEqual(await shown(page), fromScreen(screens[1]), 'the name refused');
  await enterName(page, name);
  assert.deepEqual(await shown(page), fromScreen(screens[2]), 'the name taken');
  await play(page, screens.slice(2), inputs.slice(2));
  const end = screens.at(-1);
  assert.equal(end.phase, 'finished');
  assert.ok(end.body.includes(name), end.body);
  // Not printed yet, the reload asks first, and is said yes to.
  const asked = confirmLeaving(page);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  assert.deepEqual(await shown(page), fromScreen(end), 'the end, reloaded');
  assert.deepEqual(asked, ['beforeunload']);
  assert.deepEqual(refused, []);
});

// Whether leaving the page now would ask: the browser asks in its own
// words where the page's handler refuses.
const leavingThePageAsks = (page) => page.evaluate(() => {
  const leaving = new Event('beforeunload', { cancelable: true });
  window.dispatchEvent(leaving);
  return leaving.defaultPrevented;
});

test('a test’s result not yet printed is asked about before it goes; printed, it goes unasked, after a reload too', async () => {
  const { page } = await openPage(browser, { hash: '#lesson=' + lesson.link });
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  const inputs = ['name:Ива Петрова, 6 б', 'wrong', ...Array(6).fill('right')];
  const screens = lessonScreensAfter(await saved(page), inputs);
  await play(page, screens, inputs.slice(0, 2));
  // In the middle of the test the question names the test.
  await page.keyboard.press('Escape');
  const question = () => page.evaluate(() => (document.getElementById('leave').open
    ? document.getElementById('leave-question').textContent : null));
  assert.equal(await question(), expected.leaving.test);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'leave-no');
  await page.keyboard.press('Enter');
  assert.equal(await question(), null);
  assert.equal(await leavingThePageAsks(page), true, 'leaving the page in the middle of the test');
  await play(page, screens.slice(2), inputs.slice(2));
  const end = fromScreen(screens.at(-1));
  assert.equal(screens.at(-1).phase, 'finished');
  // At the end, not printed: Esc, "Към списъка" and leaving the page ask.
  await page.keyboard.press('Escape');
  assert.equal(await question(), expected.leaving.result);
  await page.keyboard.press('Enter');
  assert.equal(await question(), null);
  await page.click('#back');
  assert.equal(await question(), expected.leaving.result);
  await page.click('#leave-no');
  const without = ({ focus, ...rest }) => rest;
  assert.deepEqual(without(await shown(page)), without(end), 'the end stays after "Не"');
  assert.equal(await leavingThePageAsks(page), true, 'leaving the page at the end');
  // Printed: handed in, kept through a reload, and nothing is asked.
  await recordPrints(page);
  await page.click(`#actions [data-action="${expected.words.printResult}"]`);
  assert.deepEqual(await page.evaluate(() => window.printed), ['result']);
  assert.equal(await leavingThePageAsks(page), false, 'leaving the page after printing');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  assert.deepEqual(without(await shown(page)), without(end), 'reloaded after printing');
  assert.equal(await leavingThePageAsks(page), false, 'leaving the page after the reload');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.getElementById('lookup').hidden);
  assert.equal(await question(), null);
  assert.equal(await saved(page), null);
  await page.close();
});

test('a test’s result handed in from the page: the code copied or shared, the file downloaded, each said on screen and aloud', async () => {
  const { page } = await openPage(browser, { hash: '#lesson=' + lesson.link });
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  const inputs = ['name:Ива Петрова, 6 б', ...Array(7).fill('right')];
  await play(page, lessonScreensAfter(await saved(page), inputs), inputs);
  const { copyCode, shareCode, downloadResult } = expected.words;
  // A clipboard that refuses once, no sharing (as in desktop Firefox), a
  // record of the files made for download.
  await page.evaluate(() => {
    window.copied = [];
    window.shared = [];
    window.blobs = [];
    let refuse = true;
    navigator.clipboard.writeText = async (text) => {
      if (refuse) {
        refuse = false;
        throw new DOMException('refused', 'NotAllowedError');
      }
      window.copied.push(text);
    };
    Object.defineProperty(navigator, 'share', { value: undefined, configurable: true });
    const made = URL.createObjectURL;
    URL.createObjectURL = (blob) => { window.blobs.push(blob); return made(blob); };
    HTMLAnchorElement.prototype.click = function click() { window.downloaded = this.download; };
  });
  const ways = [`unhanded:${copyCode}`, `handed:${copyCode}`, `unhanded:${shareCode}`, `handed:${shareCode}`];
  const screens = lessonScreensAfter(await saved(page), ways);
  const without = ({ focus, ...rest }) => rest;
  // Each way is said once it is done: the live region changes.
  const press = async (action) => {
    const before = await page.$eval('#spoken', (spoken) => spoken.textContent);
    await page.click(`#actions [data-action="${action}"]`);
    await page.waitForFunction((said) => document.getElementById('spoken').textContent !== said,
      {}, before);
  };
  await press(copyCode);
  assert.deepEqual(without(await shown(page)), without(fromScreen(screens[1])), 'the clipboard refused');
  assert.equal((await shown(page)).keptTone, 'wrong');
  assert.equal(await leavingThePageAsks(page), true, 'not handed in');
  await press(copyCode);
  assert.deepEqual(without(await shown(page)), without(fromScreen(screens[2])), 'the code copied');
  const [code] = await page.evaluate(() => window.copied);
  assert.match(code, /^BELR[0-9A-HJKMNP-TV-Z]+$/);
  assert.equal(await leavingThePageAsks(page), false, 'handed in');
  await press(shareCode);
  assert.deepEqual(without(await shown(page)), without(fromScreen(screens[3])), 'no sharing');
  await page.evaluate(() => {
    Object.defineProperty(navigator, 'share', {
      value: async ({ text }) => { window.shared.push(text); }, configurable: true,
    });
  });
  await press(shareCode);
  assert.deepEqual(without(await shown(page)), without(fromScreen(screens[4])), 'the code shared');
  assert.deepEqual(await page.evaluate(() => window.shared), [code]);
  // The file: the pupil, the lesson and the minute name it, and it holds
  // the answers as given.
  await press(downloadResult);
  const file = await page.evaluate(async () => ({ name: window.downloaded, text: await window.blobs[0].text() }));
  assert.ok(file.name.startsWith(`Ива Петрова, 6 б - ${lesson.title} - `) && file.name.endsWith('.bel-result'), file.name);
  const result = JSON.parse(file.text);
  assert.equal(result.format, 'bel-result');
  assert.equal(result.pupil, 'Ива Петрова, 6 б');
  assert.equal(result.questions.length, 7);
  assert.ok((await shown(page)).kept.includes(file.name));
  assert.equal((await shown(page)).announcement, (await shown(page)).kept);
  await assertAxeClean(page, 'a test’s result handed in');
  await page.close();
});

test('a lesson’s worksheet prints alone: the title, the pupil’s line, the table and its hints, the key on a page of its own', async () => {
  const { page } = await openPage(browser, { hash: '#lesson=' + exercise.link });
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  assert.equal(await page.$eval('#print-sheet', (button) => button.checkVisibility() && button.textContent),
    expected.printSheet);
  await recordPrints(page);
  await page.click('#print-sheet');
  assert.deepEqual(await page.evaluate(() => window.printed), ['worksheet']);
  // On the screen nothing changes; on paper only the worksheet.
  assert.ok(!(await partsShown(page)).includes('worksheet'));
  await page.emulateMediaType('print');
  assert.deepEqual(await partsShown(page), ['worksheet']);
  const sheet = exercise.worksheet;
  const printed = await page.$eval('#worksheet', (element) => {
    const cells = (table) => [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent));
    const [filled, key] = element.querySelectorAll('table');
    const edges = (table) => [...table.rows[0].cells].map((cell) => cell.getBoundingClientRect().width);
    return {
      title: element.querySelector('h1').textContent,
      task: element.querySelector('.task').textContent,
      fields: [...element.querySelectorAll('.fields > span')].map((field) => [field.textContent,
        Math.round(field.querySelector('.line').getBoundingClientRect().width / 96 * 25.4)]),
      filled: cells(filled),
      key: cells(key),
      keyTitle: element.querySelector('.key h2').textContent,
      keyBreak: getComputedStyle(element.querySelector('.key')).breakBefore,
      border: ['borderTopStyle', 'borderTopColor'].map((side) => getComputedStyle(filled.rows[1].cells[2])[side]),
      widths: edges(filled).map((width) => Math.round(width / filled.getBoundingClientRect().width * 100)),
    };
  });
  // The PDF's layout: the number first, each group's labels under its title.
  const head = sheet.headings.map((heading, column) => heading + (sheet.hints[column - 2] ?? ''));
  assert.deepEqual(printed, {
    title: sheet.title,
    task: sheet.task,
    fields: sheet.pupilFields.map(({ label, widthMm }) => [label, widthMm]),
    filled: [head, ...sheet.adverbs.map((adverb, row) => [String(row + 1), adverb, '', '', ''])],
    key: [sheet.headings, ...sheet.adverbs.map((adverb, row) => [String(row + 1), adverb, ...sheet.key[row]])],
    keyTitle: sheet.keyTitle,
    keyBreak: 'page',
    border: ['solid', 'rgb(0, 0, 0)'],
    widths: sheet.sharesPercent,
  });
  assert.ok(sheet.pupilFields[0].widthMm >= 60, 'room for a name');
  await page.emulateMediaType(null);
  await assertAxeClean(page, 'a lesson’s first screen');
  await page.close();
});

test('a picked lesson file opens as its link: a history entry, Back to the list', async () => {
  const { page, refused } = await openPage(browser, { viewport: phone });
  assert.equal(await page.$eval('#open-lesson', (button) => button.checkVisibility() && button.textContent),
    expected.openLesson);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.tap('#open-lesson')]);
  await chooser.accept([lessonPath]);
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  assert.equal(await page.evaluate(() => location.hash), lesson.shortLink);
  assert.equal(await page.title(), lesson.title);
  assert.deepEqual(await shown(page), fromScreen(lessonScreensAfter(await saved(page), [])[0]));
  await assertAxeClean(page, 'a picked lesson on a phone');
  await page.goBack();
  await page.waitForFunction(() => !document.getElementById('lookup').hidden);
  assert.deepEqual(await viewOpen(page), { hash: '', lookup: true, practice: false });
  // A file that is no lesson: the reader's line, and nothing opens.
  const notALesson = join(lessonDir, 'бележки.bel-lesson');
  writeFileSync(notALesson, '{"format": "bel-lesson", "version": 3}');
  const [again] = await Promise.all([page.waitForFileChooser(), page.tap('#open-lesson')]);
  await again.accept([notALesson]);
  const line = lineFor(readFileSync(notALesson).toString('base64url'));
  assert.notEqual(line, '');
  await page.waitForFunction((text) => document.getElementById('lesson-mistake').textContent === text, {}, line);
  assert.deepEqual(await viewOpen(page), { hash: '', lookup: true, practice: false });
  // A file of 10 MB: the reader's line for one too large, from the part the
  // program takes in.
  const large = join(lessonDir, 'голям.bel-lesson');
  writeFileSync(large, Buffer.alloc(10 * 1024 * 1024, ' '));
  const tooLarge = lineFor(Buffer.alloc(70 * 1024, ' ').toString('base64url'));
  assert.notEqual(tooLarge, line);
  const [third] = await Promise.all([page.waitForFileChooser(), page.tap('#open-lesson')]);
  await third.accept([large]);
  await page.waitForFunction((text) => document.getElementById('lesson-mistake').textContent === text, {}, tooLarge);
  assert.deepEqual(await viewOpen(page), { hash: '', lookup: true, practice: false });
  assert.deepEqual(refused, []);
  await page.close();
});

test('a short link opens the lesson, and so does one a chat app %-encoded', async () => {
  const encoded = lesson.shortLink.replaceAll('-', '%2D').replace('=', '%3D');
  assert.notEqual(encoded, lesson.shortLink);
  for (const hash of [lesson.shortLink, encoded]) {
    const { page, refused } = await openPage(browser, { hash });
    await page.waitForFunction(() => !document.getElementById('practice').hidden);
    assert.equal(await page.title(), lesson.title, hash);
    assert.deepEqual(await shown(page), fromScreen(lessonScreensAfter(await saved(page), [])[0]), hash);
    assert.deepEqual(refused, []);
    await page.close();
  }
});

test('a link that carries no lesson shows the reader’s line and opens nothing', async () => {
  const unknown = Buffer.from(JSON.stringify({ format: 'bel-lesson', version: 1, title: 'Т', mode: 'test',
    questions: 1, adverbs: ['тyк'] })).toString('base64url');
  const broken = 'Връзката към урока е непълна или сгрешена: поискайте я отново.';
  // Cut short at a group's end, or with nothing after "#lesson=", it is
  // still the link that is wrong, not a file.
  for (const link of [lesson.link.slice(0, 4 * 10), '']) assert.equal(lineFor(link), broken, link);
  for (const link of [unknown, lesson.link.slice(0, 4 * 10 + 1), lesson.link.slice(0, 4 * 10), '', 'e30!']) {
    const line = lineFor(link);
    assert.notEqual(line, '', link);
    const { page, refused } = await openPage(browser, { hash: '#lesson=' + link });
    assert.deepEqual(await viewOpen(page), { hash: '#lesson=' + link, lookup: true, practice: false });
    assert.equal(await page.$eval('#lesson-mistake', (element) => element.checkVisibility() && element.textContent), line);
    assert.equal(await page.title(), expected.topic);
    await assertAxeClean(page, `the line for ${link}`);
    // The program's own practice still opens, and the line goes.
    await openPractice(page);
    assert.equal(await page.$eval('#lesson-mistake', (element) => element.textContent), '');
    assert.deepEqual(refused, []);
    await page.close();
  }
});

// Enter on a focused button is that button's alone: the Session's own
// Enter (the phase's Check or Next) does not come with it. Each button
// against the one input of web_expected_reports that is its action.
const actionButton = (action) => `#actions [data-action="${action}"]`;
async function enterOn(page, selector) {
  await page.focus(selector);
  await page.keyboard.press('Enter');
}
const buttonsOfARound = [
  { button: '"Провери"', before: [], choice: 'wrong', action: Action.Check, as: 'wrong' },
  { button: '"Следващ въпрос"', before: ['wrong'], action: Action.Next, as: 'go' },
  // A new round of all or of ten is drawn by each at random: its first
  // adverb is the page's own.
  ...[['"Нов кръг"', Action.NewRound, true], ['"Всички 37 наречия"', Action.AllRows, true],
    ['"Повтори сгрешените"', Action.RepeatMissed, false]].map(([button, action, drawn]) => (
    { button, before: roundWithOneMistake, action, as: `press:${action}`, drawn })),
];
const anyAdverb = (screen) => ({ ...screen, adverb: '', announcement: screen.announcement.replace(screen.adverb, '') });
for (const { button, before, choice, action, as, drawn = false } of buttonsOfARound) {
  test(`Enter on a focused ${button} button does what the button does, once`, async () => {
    const { page, refused } = await openPage(browser);
    await openPractice(page);
    const screens = screensAfter(await saved(page), [...before, as]);
    await play(page, screens, before);
    if (choice) {
      const right = expected.rows[rowOf(await page.$eval('#asked', (asked) => asked.textContent))].right;
      await answerByKeys(page, [(right[0] + 1) % 6, right[1], right[2]]);
    }
    await enterOn(page, actionButton(action));
    const after = drawn ? anyAdverb : (screen) => screen;
    assert.deepEqual(after(await shown(page)), after(fromScreen(screens.at(-1))));
    assert.deepEqual(refused, []);
    await page.close();
  });
}

test('Enter on a focused "Към списъка" leaves, or asks first, and the question stays as it was', async () => {
  const { page } = await openPage(browser);
  await openPractice(page);
  // Before an answer: straight to the list, the session forgotten.
  await enterOn(page, '#back');
  await page.waitForFunction(() => !document.getElementById('lookup').hidden);
  assert.deepEqual(await viewOpen(page), { hash: '', lookup: true, practice: false });
  assert.equal(await saved(page), null);
  // After one: asked, the verdict as it was.
  await openPractice(page);
  const screens = screensAfter(await saved(page), ['wrong']);
  await play(page, screens, ['wrong']);
  await enterOn(page, '#back');
  assert.equal(await page.evaluate(() => document.getElementById('leave').open), true);
  const without = ({ focus, ...rest }) => rest;
  assert.deepEqual(without(await shown(page)), without(fromScreen(screens[1])));
  await page.close();
});

test('Enter on a focused worksheet button prints the worksheet once and checks nothing', async () => {
  const { page } = await openPage(browser, { hash: '#lesson=' + exercise.link });
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  const first = await shown(page);
  await recordPrints(page);
  await enterOn(page, '#print-sheet');
  assert.deepEqual(await page.evaluate(() => window.printed), ['worksheet']);
  const without = ({ focus, ...rest }) => rest;
  assert.deepEqual(without(await shown(page)), without(first));
  await page.close();
});

test('Enter on a focused test\'s "Начало" and "Печат" buttons does what each does, once', async () => {
  const { page } = await openPage(browser, { hash: '#lesson=' + lesson.link });
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  const name = 'Ива Петрова, 6 б';
  const inputs = [`name:${name}`, 'wrong', ...Array(6).fill('right')];
  const screens = lessonScreensAfter(await saved(page), inputs);
  await page.$eval('#pupil', (field, value) => {
    field.value = value;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  }, name);
  await enterOn(page, actionButton(Action.Start));
  assert.deepEqual(await shown(page), fromScreen(screens[1]), 'started');
  await play(page, screens.slice(1), inputs.slice(1));
  await recordPrints(page);
  await enterOn(page, actionButton(expected.words.printResult));
  assert.deepEqual(await page.evaluate(() => window.printed), ['result']);
  // The button keeps the focus; nothing else changed.
  const without = ({ focus, ...rest }) => rest;
  assert.deepEqual(without(await shown(page)), without(fromScreen(screens.at(-1))), 'printed');
  await page.close();
});

// The sentence task. Plays what `choose` picks for each screen of the
// Session (null ends), the page checked against the Session's screen
// after each input; gives the screens and the inputs.
async function playAlong(page, screensOf, choose, check = async () => {}) {
  const inputs = [];
  let screens = screensOf(inputs);
  assert.deepEqual(await shown(page), fromScreen(screens[0]), 'the first screen');
  for (let input = choose(screens[0], inputs); input; input = choose(screens.at(-1), inputs)) {
    inputs.push(input);
    await take(page, input);
    screens = screensOf(inputs);
    assert.deepEqual(await shown(page), fromScreen(screens.at(-1)), `after ${inputs.join(', ')}`);
    await check(input, screens.at(-1));
  }
  return { screens, inputs };
}
// The inputs `plan` first, then each adverb's groups answered right and
// gone on from, until the sentence's last adverb is checked.
const planThenGroups = (plan) => (screen, inputs) => {
  if (inputs.length < plan.length) return plan[inputs.length];
  if (screen.phase === 'asking') return 'right';
  const lastAdverb = screen.wordSigns.lastIndexOf('✓');
  return screen.phase === 'checked' && screen.askedWord !== lastAdverb ? 'go' : null;
};
const findingChecked = (screens) => screens.find((screen) => screen.findingVerdict !== '');
// "Изречения" clicked, and its round shown: drawn at random, it is the
// page's own.
async function chooseSentences(page) {
  await take(page, 'task:1');
  await page.waitForSelector('#tasks [data-task="sentences"][aria-pressed="true"]');
}

for (const [how, pick] of [['by mouse', 'pick'], ['by keys', 'keys']]) {
  test(`the sentence task ${how}: nothing picked is refused, a wrong word and the adverbs picked, the finding signed, each adverb's groups`, async () => {
    const { page, refused } = await openPage(browser);
    await openPractice(page);
    // Before an answer the task changes unasked, to a round drawn anew.
    await chooseSentences(page);
    const start = await saved(page);
    const plan = ['empty', `${pick}:wrong`, `${pick}:right`, 'go'];
    const { screens } = await playAlong(page, (inputs) => screensAfter(start, inputs), planThenGroups(plan),
      async (input, screen) => {
        if (input === 'empty' || screen.findingVerdict !== '') await assertAxeClean(page, `after ${input} ${how}`);
      });
    // What the inputs came to: a sentence, the empty check refused, then the
    // finding wrong, the wrong word ✗ and the adverbs ✓, locked.
    assert.equal(screens[0].phase, 'finding');
    assert.equal(screens[0].task, 'sentences');
    assert.ok(screens[0].words.length > 1);
    assert.equal(screens[1].phase, 'finding');
    assert.notEqual(screens[1].body, screens[0].body);
    const checked = findingChecked(screens);
    assert.equal(checked.findingTone, 'wrong');
    assert.ok(checked.wordsLocked && checked.groupsShown);
    assert.deepEqual(checked.wordSigns.filter((sign) => sign === '✗').length, 1);
    assert.ok(checked.wordSigns.includes('✓'));
    assert.equal(screens.at(-1).phase, 'checked');
    assert.deepEqual(refused, []);
    await page.close();
  });
}

for (const [how, pick] of [['by mouse', 'pick'], ['by keys', 'keys']]) {
test(`a sentence lesson from a link, ${how}: both adverbs found, each asked, a mistake brought back in another sentence`, async () => {
  const hash = '#lesson=' + sentenceLesson.link;
  const { page, refused } = await openPage(browser, { hash });
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  const start = await saved(page);
  // The first adverb's groups answered wrong, everything else right.
  let groupsAnswered = 0;
  // Reloaded once the groups ask the second adverb: asked again.
  let reloaded = null;
  confirmLeaving(page);
  const { screens } = await playAlong(page, (inputs) => lessonScreensAfter(start, inputs, sentenceLesson.link),
    (screen) => {
      if (screen.phase === 'finished') return null;
      if (screen.phase === 'finding') return screen.picked.includes(true) ? 'go' : `${pick}:right`;
      if (screen.phase === 'asking') return groupsAnswered++ === 0 ? 'wrong' : 'right';
      return 'go';
    }, async (input, screen) => {
      if (reloaded || screen.phase !== 'asking' || screen.askedWord !== screen.wordSigns.lastIndexOf('✓')) return;
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      await page.waitForFunction(() => !document.getElementById('practice').hidden);
      reloaded = lessonScreensAfter(await saved(page), [], sentenceLesson.link)[0];
      assert.deepEqual(await shown(page), fromScreen(reloaded), 'reloaded');
      const kept = ({ words, picked, wordSigns, askedWord, findingVerdict, adverb, progress }) =>
        ({ words, picked, wordSigns, askedWord, findingVerdict, adverb, progress });
      assert.deepEqual(kept(reloaded), kept(screen), 'the second adverb asked after a reload');
    });
  assert.ok(reloaded, 'reloaded at the second adverb');
  const first = screens[0];
  assert.equal(first.phase, 'finding');
  assert.equal(first.taskChoiceShown, false, 'a lesson fixes its task');
  const checked = findingChecked(screens);
  assert.equal(checked.findingTone, 'right');
  assert.equal(checked.wordSigns.filter((sign) => sign === '✓').length, 2);
  // The groups ask the first adverb, then the second, the finding's
  // verdict kept above them.
  const sameSentence = (screen) => JSON.stringify(screen.words) === JSON.stringify(first.words);
  const asked = [...new Set(screens.filter((screen) => screen.askedWord >= 0 && sameSentence(screen))
    .map((screen) => screen.askedWord))];
  const again = screens.filter((screen) => screen.phase === 'finding' && screen.progress !== first.progress);
  assert.deepEqual(asked.length, 2);
  assert.ok(again.length > 0, 'the mistake asked again');
  assert.notDeepEqual(again[0].words, first.words, 'in another sentence');
  assert.equal(screens.at(-1).phase, 'finished');
  assert.deepEqual(refused, []);
  await page.close();
});
}

// The sentence's words as Chromium's accessibility tree gives them to a
// screen reader: each one's role, name and pressed state, and whether it
// may be used.
async function sentenceAsHeard(page) {
  const protocol = await page.createCDPSession();
  const { result } = await protocol.send('Runtime.evaluate', { expression: 'document.getElementById("sentence")' });
  const { node } = await protocol.send('DOM.describeNode', { objectId: result.objectId });
  const { nodes } = await protocol.send('Accessibility.getFullAXTree');
  await protocol.detach();
  const byId = new Map(nodes.map((each) => [each.nodeId, each]));
  const property = (each, name) => each.properties?.find((it) => it.name === name)?.value.value;
  const heard = [];
  const walk = (each) => {
    if (!each.ignored && each.role?.value === 'button') {
      heard.push({ role: each.role.value, name: each.name.value, pressed: property(each, 'pressed'),
        disabled: property(each, 'disabled') === true });
      return;
    }
    (each.childIds ?? []).forEach((id) => walk(byId.get(id)));
  };
  walk(nodes.find((each) => each.backendDOMNodeId === node.backendNodeId));
  return heard;
}

test('a screen reader hears each word by its text and its pressed state, then with its sign, and the finding\'s verdict', async () => {
  const { page } = await openPage(browser);
  await openPractice(page);
  await chooseSentences(page);
  const inputs = ['pick:wrong', 'pick:right', 'go'];
  const screens = screensAfter(await saved(page), inputs);
  const heardAs = (screen) => screen.words.map((word, index) => ({
    role: 'button',
    name: screen.wordSigns[index] ? `${word} ${screen.wordSigns[index]}` : word,
    pressed: String(screen.picked[index]),
    disabled: screen.wordsLocked,
  }));
  assert.deepEqual(await sentenceAsHeard(page), heardAs(screens[0]), 'nothing picked');
  await play(page, screens, inputs, async (input, screen) => {
    assert.deepEqual(await sentenceAsHeard(page), heardAs(screen), `after ${input}`);
  });
  const checked = screens.at(-1);
  assert.equal(checked.findingTone, 'wrong');
  assert.ok(checked.wordSigns.includes('✗') && checked.wordSigns.includes('✓'));
  const live = await page.$eval('#spoken', (region) => ({
    text: region.textContent, live: region.getAttribute('aria-live'), role: region.getAttribute('role'),
  }));
  // The verdict's words, its sign not read out.
  assert.ok(live.text.startsWith(checked.findingVerdict.replace(/^[✓✗] /, '')), live.text);
  assert.deepEqual([live.live, live.role], ['polite', 'status']);
  await page.close();
});

test('sentences chosen after an answer asks first; "Да" starts them, and a reload keeps a word picked', async () => {
  const { page } = await openPage(browser);
  await openPractice(page);
  const screens = screensAfter(await saved(page), ['wrong']);
  await play(page, screens, ['wrong']);
  const asking = () => page.evaluate(() => document.getElementById('leave').open
    && document.getElementById('leave-question').textContent);
  const without = ({ focus, ...rest }) => rest;
  await take(page, 'task:1');
  assert.equal(await asking(), expected.leaving.exercise);
  await page.click('#leave-no');
  assert.equal(await asking(), false);
  assert.deepEqual(without(await shown(page)), without(fromScreen(screens[1])), 'after "Не"');
  await take(page, 'task:1');
  await page.click('#leave-yes');
  await page.waitForSelector('#tasks [data-task="sentences"][aria-pressed="true"]');
  // The sentences' round, drawn at random, from here on as the Session
  // goes.
  const inputs = ['pick:wrong', 'pick:right', 'go'];
  const sentences = screensAfter(await saved(page), inputs);
  assert.deepEqual(await shown(page), fromScreen(sentences[0]), 'after "Да"');
  assert.equal(sentences[0].task, 'sentences');
  await play(page, sentences, inputs.slice(0, 1));
  confirmLeaving(page);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForFunction(() => !document.getElementById('practice').hidden);
  // As the Session restores it: the sentence and the word picked kept,
  // the question said anew.
  const restored = screensAfter(await saved(page), [])[0];
  assert.deepEqual(await shown(page), fromScreen(restored), 'reloaded with a word picked');
  assert.deepEqual([restored.words, restored.picked], [sentences[1].words, sentences[1].picked]);
  assert.ok(restored.picked.includes(true));
  await play(page, sentences.slice(1), inputs.slice(1));
  assert.equal(sentences.at(-1).findingTone, 'wrong');
  await page.close();
});
