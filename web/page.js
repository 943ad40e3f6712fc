// The page's script: it shows what the program's C++ returns and passes on
// the pupil's keys, clicks and taps. It holds no adverb, label or sentence of
// its own; the round, its checks and its texts are the C++ Round's.
'use strict';

var Module = { onRuntimeInitialized: function () { startPage(Module); } };

function startPage(program) {
  const byId = (id) => document.getElementById(id);
  const colour = (argb) => '#' + (argb & 0xffffff).toString(16).padStart(6, '0');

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

  document.documentElement.style.setProperty('--window', colour(program.windowBackground()));
  document.documentElement.style.setProperty('--strip', colour(program.label1Background()));
  document.title = program.topic();
  byId('caption').textContent = program.caption().trim();

  // The lookup: a listbox whose current row follows the keys; selecting a
  // row shows its report in the box, a polite live region.
  const list = byId('list');
  const box = byId('box');
  const rows = [];
  let current = -1;
  let selected = -1;
  list.setAttribute('aria-label', program.listName());
  box.setAttribute('aria-label', program.boxName());
  for (let row = 0; row < program.rowCount(); ++row) {
    const option = document.createElement('div');
    option.id = 'adverb-' + row;
    option.setAttribute('role', 'option');
    option.setAttribute('aria-selected', 'false');
    option.textContent = program.adverb(row);
    option.addEventListener('click', () => { select(row); list.focus(); });
    rows.push(option);
  }
  list.replaceChildren(...rows);
  showLines(box, program.initialText());
  // A live region from here on: the reports are spoken, the long initial
  // text only read on request.
  box.setAttribute('aria-live', 'polite');

  function makeCurrent(row, { scroll = true } = {}) {
    if (current >= 0) rows[current].classList.remove('current');
    current = row;
    rows[row].classList.add('current');
    list.setAttribute('aria-activedescendant', rows[row].id);
    if (scroll) rows[row].scrollIntoView({ block: 'nearest' });
  }
  function select(row) {
    makeCurrent(row);
    if (row === selected) return;
    if (selected >= 0) rows[selected].setAttribute('aria-selected', 'false');
    selected = row;
    rows[row].setAttribute('aria-selected', 'true');
    showLines(box, program.report(row));
  }
  function visibleRows() {
    return Math.max(1, Math.floor(list.clientHeight / rows[0].offsetHeight) - 1);
  }
  // Focus alone never scrolls: a click or a tap that focuses the list must
  // still land on the row it was aimed at.
  list.addEventListener('focus', () => {
    if (current >= 0) return;
    const top = rows.findIndex((option) => option.offsetTop >= list.scrollTop);
    makeCurrent(Math.max(0, top), { scroll: false });
  });
  list.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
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

  // The practice: the C++ Round asks, checks and counts; this only shows.
  const practice = byId('practice');
  const lookup = byId('lookup');
  const groups = [program.Group.Kind, program.Group.Meaning, program.Group.Proximity];
  const answerFields = ['kind', 'meaning', 'proximity'];
  const fieldsets = groups.map((group, index) => {
    const fieldset = document.createElement('fieldset');
    const legend = document.createElement('legend');
    legend.textContent = program.groupTitle(group);
    fieldset.append(legend);
    const labels = program.optionLabels(group);
    for (let option = 0; option < labels.size(); ++option) {
      const label = document.createElement('label');
      const input = document.createElement('input');
      input.type = 'radio';
      input.name = answerFields[index];
      input.value = String(option);
      const mark = document.createElement('span');
      mark.className = 'mark';
      label.append(input, labels.get(option), mark);
      fieldset.append(label);
    }
    labels.delete();
    return fieldset;
  });
  byId('groups').replaceChildren(...fieldsets);
  byId('practice-title').textContent = program.practiceTitle();
  const buttons = {
    'open-practice': program.entryText(), check: program.checkText(), next: program.nextText(),
    'new-round': program.newRoundText(), 'all-rows': program.allRowsText(),
    'repeat-missed': program.repeatMissedText(), back: program.backText(),
  };
  for (const id in buttons) byId(id).textContent = buttons[id];

  const form = byId('answer');
  const feedback = byId('feedback');
  let round = null;

  function chosenAnswer() {
    const answer = {};
    for (const field of answerFields) {
      const chosen = form.elements[field].value;
      answer[field] = chosen === '' ? -1 : Number(chosen);
    }
    return answer;
  }
  function startRound(next) {
    if (round) round.delete();
    round = next;
    showQuestion();
  }
  function showQuestion() {
    form.reset();
    for (const input of form.querySelectorAll('input')) input.disabled = false;
    for (const mark of form.querySelectorAll('.mark')) mark.textContent = '';
    byId('progress').textContent = program.progressText(round);
    byId('asked').textContent = program.adverb(round.currentRow());
    form.hidden = false;
    byId('check').hidden = false;
    byId('next').hidden = true;
    byId('end-actions').hidden = true;
    byId('question').hidden = false;
    feedback.replaceChildren();
    byId('question').focus();
  }
  function check() {
    const answer = chosenAnswer();
    const row = round.currentRow();
    const verdict = round.check(answer);
    if (verdict === program.Verdict.Refused) {
      showLines(feedback, program.missingGroupsText(answer));
      return;
    }
    program.checkedGroups(answer, row).forEach((group, index) => {
      const marks = fieldsets[index].querySelectorAll('.mark');
      marks[group.right].textContent = program.rightMark();
      if (group.chosen !== group.right) marks[group.chosen].textContent = program.chosenMark();
    });
    byId('check').hidden = true;
    byId('next').hidden = false;
    byId('next').focus();
    for (const input of form.querySelectorAll('input')) input.disabled = true;
    showLines(feedback, program.feedbackText(verdict === program.Verdict.Right, row));
  }
  function goOn() {
    round.next();
    if (!round.finished()) {
      showQuestion();
      return;
    }
    form.hidden = true;
    byId('question').hidden = true;
    byId('end-actions').hidden = false;
    byId('repeat-missed').hidden = !program.hasMissed(round);
    byId('new-round').focus();
    showLines(feedback, program.endText(round));
  }
  function openPractice() {
    lookup.hidden = true;
    practice.hidden = false;
    document.title = program.practiceTitle();
    startRound(program.drawRound(program.defaultRoundSize()));
  }
  function closePractice() {
    practice.hidden = true;
    lookup.hidden = false;
    document.title = program.topic();
    byId('open-practice').focus();
  }
  form.addEventListener('submit', (event) => { event.preventDefault(); check(); });
  byId('next').addEventListener('click', goOn);
  byId('new-round').addEventListener('click',
    () => startRound(program.drawRound(program.defaultRoundSize())));
  byId('all-rows').addEventListener('click', () => startRound(program.drawRound(program.rowCount())));
  byId('repeat-missed').addEventListener('click', () => startRound(program.repeatMissed(round)));
  byId('open-practice').addEventListener('click', openPractice);
  byId('back').addEventListener('click', closePractice);
  // As in the desktop practice: Esc goes back, Enter checks and after a
  // check goes on, wherever the focus is; a button does its own.
  practice.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      closePractice();
    } else if (event.key === 'Enter' && !(event.target instanceof HTMLButtonElement)) {
      event.preventDefault();
      if (!round.finished()) (round.checked() ? goOn : check)();
    }
  });

  performance.mark('bel-list-ready');
  document.body.dataset.ready = 'true';
}
