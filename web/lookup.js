// The lookup: the list, the box, the 37 reports and what a screen reader
// says of each are in the page's markup, written at build time by the
// program's own C++; this only makes the list answer keys, clicks and taps,
// before any WebAssembly runs.
'use strict';

// The program's texts end every line with CR LF; each line is a block of
// its own, its blanks kept, as the desktop box draws it.
function showLines(element, text) {
  const lines = text.split('\r\n');
  if (lines[lines.length - 1] === '') lines.pop();
  element.replaceChildren(...lines.map((line) => {
    const block = document.createElement('div');
    block.textContent = line;
    return block;
  }));
}

// A test under way closes the lookup: the list takes no choice and the box
// says `why` in place of its report, which comes back for an empty `why`.
// Set below; practice.js calls it.
let closeLookup;

(function startLookup() {
  const list = document.getElementById('list');
  const box = document.getElementById('box');
  const reports = JSON.parse(document.getElementById('reports').textContent);
  const spokenTexts = JSON.parse(document.getElementById('spoken-texts').textContent);
  const spoken = document.getElementById('lookup-spoken');
  const keyboardLine = document.getElementById('keyboard-line');
  const rows = [...list.children];
  let current = -1;
  let selected = -1;
  // The box's report while a test keeps the lookup closed, or null.
  let reportWhileClosed = null;

  closeLookup = (why) => {
    const closing = why !== '';
    if (closing === (reportWhileClosed !== null)) return;
    if (closing) {
      reportWhileClosed = [...box.childNodes];
      showLines(box, why);
    } else {
      box.replaceChildren(...reportWhileClosed);
      reportWhileClosed = null;
    }
    list.setAttribute('aria-disabled', String(closing));
  };

  function makeCurrent(row) {
    if (current >= 0) rows[current].classList.remove('current');
    current = row;
    rows[row].classList.add('current');
    list.setAttribute('aria-activedescendant', rows[row].id);
  }
  // What a selection shows is scrolled in at the next frame, which lays the
  // page out anyway: a tap's answer never waits for a layout of its own.
  let scrolledTo = -1;
  function scrollInView() {
    rows[scrolledTo].scrollIntoView({ block: 'nearest' });
    scrolledTo = -1;
    // A phone's list fills the screen: the report below it is brought in,
    // the whole box where it fits, else down to its last line.
    (box.offsetHeight <= window.innerHeight ? box : box.lastElementChild).scrollIntoView({ block: 'nearest' });
  }
  function select(row) {
    if (reportWhileClosed !== null) return;
    makeCurrent(row);
    if (row !== selected) {
      if (selected >= 0) rows[selected].setAttribute('aria-selected', 'false');
      selected = row;
      rows[row].setAttribute('aria-selected', 'true');
      showLines(box, reports[row]);
      // The screen reader has the adverb from the list's option; the live
      // region adds its kind and meaning, as the desktop's list does (no
      // two rows share these words, so each selection changes the region).
      spoken.textContent = spokenTexts[row];
    }
    if (scrolledTo < 0) requestAnimationFrame(scrollInView);
    scrolledTo = row;
  }
  function visibleRows() {
    return Math.max(1, Math.floor(list.clientHeight / rows[0].offsetHeight) - 1);
  }

  // Typing letters goes to the first adverb that starts with them, as Qt's
  // list does: the letters typed within 400 ms of each other make one
  // search, from the row after the current one; one letter typed again
  // moves on to the next adverb with it.
  const typingInterval = 400;
  // Said on the list, for whoever waits for a new search.
  list.dataset.typingInterval = String(typingInterval);
  let typed = '';
  let typedAt = -Infinity;
  function search(letter, now) {
    const fresh = now - typedAt > typingInterval;
    typedAt = now;
    typed = fresh ? letter : typed + letter;
    const sameLetter = [...typed].every((typedLetter) => typedLetter === typed[0]);
    const wanted = sameLetter ? typed[0] : typed;
    const start = current < 0 ? 0 : current + (fresh || sameLetter ? 1 : 0);
    for (let step = 0; step < rows.length; ++step) {
      const row = (start + step) % rows.length;
      if (rows[row].textContent.toLocaleLowerCase('bg').startsWith(wanted)) return row;
    }
    return -1;
  }

  for (const [row, option] of rows.entries()) {
    option.addEventListener('click', () => { select(row); list.focus(); });
  }
  // Focus alone never scrolls; the keyboard's first focus makes the top row
  // shown current, a click or a tap its own row.
  list.addEventListener('focus', () => {
    if (current >= 0 || !list.matches(':focus-visible')) return;
    const top = rows.findIndex((option) => option.offsetTop >= list.scrollTop);
    makeCurrent(Math.max(0, top));
  });
  list.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.key.length === 1 && event.key !== ' ') {
      event.preventDefault();
      // Every adverb is Cyrillic: a Latin letter means the keyboard's
      // layout, which the pupil is told once, until a letter finds one.
      const latin = /\p{Script=Latin}/u.test(event.key);
      keyboardLine.textContent = latin ? keyboardLine.dataset.line : '';
      if (latin) {
        typedAt = -Infinity;
        return;
      }
      const found = search(event.key.toLocaleLowerCase('bg'), event.timeStamp);
      if (found >= 0) select(found);
      return;
    }
    const last = rows.length - 1;
    const from = selected < 0 ? -1 : current;
    const moves = {
      ArrowDown: from + 1, ArrowUp: from < 0 ? 0 : from - 1,
      PageDown: from < 0 ? 0 : from + visibleRows(), PageUp: from - visibleRows(),
      Home: 0, End: last, ' ': current, Enter: current,
    };
    if (!(event.key in moves)) return;
    event.preventDefault();
    select(Math.min(last, Math.max(0, moves[event.key])));
  });

  performance.mark('bel-list-ready');
  document.body.dataset.listReady = 'true';
})();
