// The practice: a face of the program's practice Session, which runs in the
// WebAssembly started after the first paint. After each input the page
// shows the Session's screen: its texts, its buttons, where the focus goes
// and what a screen reader hears. Which buttons show, what Enter does and
// which round a button starts are the Session's, never this script's.
// The page's own part: the practice is a history entry (#practice, or a
// lesson's link: #l= and the lesson's short form, which a picked file
// becomes too, or #lesson= and a lesson file's bytes, as links were first
// written), and the session is kept in sessionStorage, so Back,
// Forward, a reload or a rotation keep the round; closing the tab forgets
// it. A lesson is read by the program (the desktop's reader); the page
// prints a test's result and the lesson's worksheet through the browser.
// showLines and closeLookup are lookup.js's.
'use strict';

(function startPractice() {
  const byId = (id) => document.getElementById(id);
  const lookup = byId('lookup');
  const practice = byId('practice');
  const openButton = byId('open-practice');
  const feedback = byId('feedback');
  const actionBar = byId('actions');
  const pupil = byId('pupil');
  const leaveDialog = byId('leave');
  const openLesson = byId('open-lesson');
  const lessonFile = byId('lesson-file');
  const mistake = byId('lesson-mistake');
  const printSheet = byId('print-sheet');
  // Whether the lesson's worksheet may be printed beside its practice.
  let worksheetOffered = false;
  const topic = document.title;
  // A lesson's link, read by the program; a chat app may have %-encoded it.
  const isLessonRoute = (hash) => {
    let decoded = hash;
    try { decoded = decodeURIComponent(hash); } catch { /* the program says what is wrong */ }
    return decoded.startsWith('#l=') || decoded.startsWith('#lesson=');
  };
  // The session saved, and the address of the practice it belongs to.
  const storageKey = 'bel-adverbs-practice';
  const routeKey = 'bel-adverbs-practice-of';
  // The options picked but not yet checked, and the question they were
  // picked on: the Session hears of them only with the check.
  const chosenKey = 'bel-adverbs-chosen';
  let program = null;
  // The address of the practice whose session runs, or ''.
  let running = '';
  let fieldsets = [];
  let words = {};
  // The sentence's words as buttons, and the task choice's buttons, made
  // once the program runs.
  let sentence = null;
  let finding = null;
  let tasks = null;
  // The sentence whose words are shown, and the word the keys move from.
  let sentenceShown = '';
  let rover = 0;

  // The program's calls (web/bindings.cpp), its JSON read.
  function calls(module) {
    const call = (name, returns, ...args) => module.cwrap('bel_' + name, returns, args);
    const json = (name) => { const text = call(name, 'string'); return () => JSON.parse(text()); };
    const press = call('press', null, 'number', 'number', 'number', 'number');
    const given = call('given', 'number', 'number');
    const room = call('room', 'number');
    // Bytes for the next read, as many as the program has room for.
    const give = (bytes) => {
      const part = bytes.subarray(0, room());
      module.HEAPU8.set(part, given(part.length));
    };
    // The name goes as UTF-8 bytes, whole: a U+0000 in it is the program's
    // to refuse, and a lone surrogate becomes U+FFFD, never another letter.
    const giveName = (name) => give(new TextEncoder().encode(name));
    return {
      give,
      room,
      readLink: call('read_link', 'string'),
      readFile: call('read_file', 'string'),
      lessonLink: call('lesson_link', 'string'),
      askPractice: call('ask_practice', null),
      askLesson: call('ask_lesson', null, 'number', 'number', 'number'),
      start: call('start', null),
      restore: call('restore', 'boolean', 'string'),
      end: call('end', null),
      screen: json('screen'),
      press: (action, answer, name) => { giveName(name); press(action, ...answer); },
      toggleWord: call('toggle_word', null, 'number'),
      chooseTask: call('choose_task', null, 'number'),
      enterPresses: call('enter_presses', 'number', 'number'),
      leavingQuestion: call('leaving_question', 'string'),
      resultKept: call('result_kept', null),
      resultMinute: call('result_minute', null, 'number', 'number', 'number', 'number', 'number'),
      resultCode: call('result_code', 'string'),
      resultFile: call('result_file', 'string'),
      resultName: call('result_name', 'string'),
      codeHandedIn: call('code_handed_in', null, 'number'),
      codeNotHandedIn: call('code_not_handed_in', null, 'number'),
      resultDownloaded: call('result_downloaded', null),
      save: call('save', 'string'),
      groups: json('groups'),
      words: json('words'),
      worksheet: json('worksheet'),
    };
  }

  // The program (its script and its wasm, gzipped, as base64) is unpacked,
  // run and compiled once the list works and the browser has a moment, or
  // at once when the practice is asked for first.
  function unpacked(id) {
    const letters = atob(byId(id).textContent);
    const bytes = new Uint8Array(letters.length);
    for (let at = 0; at < letters.length; ++at) bytes[at] = letters.charCodeAt(at);
    return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip')))
      .arrayBuffer();
  }
  async function runProgram() {
    const [code, wasm] = await Promise.all([unpacked('program-code'), unpacked('program-wasm')]);
    const script = document.createElement('script');
    script.textContent = new TextDecoder().decode(code);
    document.body.append(script);
    program = calls(await BelAdverbs({ wasmBinary: new Uint8Array(wasm) }));
    buildPractice();
    performance.mark('bel-practice-ready');
    document.body.dataset.ready = 'true';
  }
  // The program's bytes follow this script in the page.
  const parsed = new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve));
  let started = null;
  const ready = () => (started ??= parsed.then(runProgram));
  const whenIdle = window.requestIdleCallback ?? ((then) => setTimeout(then, 50));
  parsed.then(() => whenIdle(ready, { timeout: 1000 }));

  function stored(key) {
    try {
      return sessionStorage.getItem(key);
    } catch {
      return null;
    }
  }
  function keep(key, text) {
    try {
      if (text === null) sessionStorage.removeItem(key);
      else sessionStorage.setItem(key, text);
    } catch {
      // Kept for as long as the page is open.
    }
  }
  // A browser that keeps no storage for a file loses the round on a
  // reload, nothing more.
  function store(text) {
    keep(storageKey, text);
    keep(routeKey, text === null ? null : running);
  }
  const question = () => JSON.stringify([running, byId('progress').textContent, byId('asked').textContent]);
  function keepChosen() {
    keep(chosenKey, JSON.stringify({ question: question(), answer: chosen() }));
  }
  // After a reload, the options picked on the same question, unchecked.
  function restoreChosen() {
    let kept = null;
    try {
      kept = JSON.parse(stored(chosenKey));
    } catch {
      return;
    }
    if (!kept || kept.question !== question()) return;
    fieldsets.forEach((fieldset, group) => {
      const input = fieldset.querySelectorAll('input')[kept.answer[group]];
      if (input && !input.disabled) input.checked = true;
    });
  }

  function buildPractice() {
    fieldsets = program.groups().map((group, index) => {
      const fieldset = document.createElement('fieldset');
      const legend = document.createElement('legend');
      legend.textContent = group.title;
      fieldset.append(legend);
      group.options.forEach((text, option) => {
        const label = document.createElement('label');
        const input = document.createElement('input');
        input.type = 'radio';
        input.name = 'group-' + index;
        input.value = String(option);
        const mark = document.createElement('span');
        mark.className = 'mark';
        label.append(input, text, mark);
        fieldset.append(label);
      });
      return fieldset;
    });
    byId('groups').replaceChildren(...fieldsets);
    byId('groups').addEventListener('change', keepChosen);
    words = program.words();
    byId('pupil-label').textContent = words.pupilLabel;
    byId('leave-yes').textContent = words.interruptYes;
    byId('leave-no').textContent = words.interruptNo;
    buildSentence();
  }

  // The sentence task's parts: the choice of task above the question; in
  // the question, under its progress, the sentence's words, each a toggle
  // button that the keys move between as the options' arrows do (one tab
  // stop for the sentence), then the finding's verdict.
  function buildSentence() {
    tasks = document.createElement('p');
    tasks.id = 'tasks';
    tasks.className = 'actions';
    tasks.append(...words.tasks.map(({ name, task, text }) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = text;
      button.dataset.task = name;
      button.addEventListener('click', () => {
        if (button.getAttribute('aria-pressed') !== 'true') askFirst(() => switchTask(task));
      });
      return button;
    }));
    byId('question').before(tasks);
    sentence = document.createElement('p');
    sentence.id = 'sentence';
    sentence.addEventListener('click', (event) => {
      const word = event.target.closest('.word');
      if (word) toggle(Number(word.dataset.word));
    });
    sentence.addEventListener('focusin', (event) => rove(Number(event.target.dataset.word)));
    sentence.addEventListener('keydown', (event) => {
      const last = sentence.querySelectorAll('.word').length - 1;
      const to = { ArrowLeft: rover - 1, ArrowRight: rover + 1, Home: 0, End: last }[event.key];
      if (to === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      rove(Math.max(0, Math.min(last, to)));
      wordButton(rover).focus();
    });
    finding = document.createElement('p');
    finding.id = 'finding';
    byId('progress').after(sentence, finding);
  }
  const wordButton = (index) => sentence.querySelector(`[data-word="${index}"]`);
  // The word the sentence's one tab stop is on.
  function rove(index) {
    rover = index;
    sentence.querySelectorAll('.word').forEach((word, at) => { word.tabIndex = at === index ? 0 : -1; });
  }

  // The words of a new sentence made afresh; the same sentence's updated
  // in place, so that the word focused keeps the focus.
  function showSentence(screen) {
    const shownNow = JSON.stringify(screen.words);
    if (shownNow !== sentenceShown) {
      sentenceShown = shownNow;
      sentence.replaceChildren(...screen.words.flatMap((text, index) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'word';
        button.dataset.word = String(index);
        const mark = document.createElement('span');
        mark.className = 'mark';
        button.append(text, mark);
        return index > 0 ? [' ', button] : [button];
      }));
      rove(screen.focus.target === 'word' ? screen.focus.word : 0);
    }
    sentence.hidden = screen.words.length === 0;
    sentence.querySelectorAll('.word').forEach((button, index) => {
      button.setAttribute('aria-pressed', String(screen.picked[index] === true));
      button.disabled = screen.wordsLocked;
      if (index === screen.askedWord) button.setAttribute('aria-current', 'true');
      else button.removeAttribute('aria-current');
      const mark = button.querySelector('.mark');
      mark.textContent = screen.wordSigns[index] ?? '';
      mark.dataset.sign = mark.textContent;
    });
    finding.textContent = screen.findingVerdict;
    finding.className = screen.findingTone;
    finding.hidden = screen.findingVerdict === '';
    tasks.hidden = !screen.taskChoiceShown;
    tasks.querySelectorAll('button').forEach((button) => {
      button.setAttribute('aria-pressed', String(button.dataset.task === screen.task));
    });
  }

  // A word picked or unpicked: the Session's screen again, the focus where
  // it is, and nothing said but what the Session says anew (the screen
  // reader says the word's new state itself).
  function toggle(index) {
    program.toggleWord(index);
    show(program.screen(), { quiet: true });
    store(program.save());
  }
  function switchTask(task) {
    program.chooseTask(task);
    keep(chosenKey, null);
    show(program.screen());
    store(program.save());
  }

  const chosen = () => fieldsets.map((fieldset) => {
    const input = fieldset.querySelector('input:checked');
    return input ? Number(input.value) : -1;
  });

  function show(screen, { quiet = false } = {}) {
    closeLookup(screen.lookupClosed ? words.lookupClosed : '');
    document.title = screen.title;
    byId('practice-title').textContent = screen.title;
    byId('progress').textContent = screen.progress;
    byId('asked').textContent = screen.adverb;
    byId('asked').hidden = screen.adverb === '';
    byId('question').hidden = screen.adverb === '' && screen.words.length === 0;
    showSentence(screen);
    byId('name-field').hidden = screen.phase !== 'naming';
    byId('groups').hidden = !screen.groupsShown;
    fieldsets.forEach((fieldset, group) => {
      fieldset.querySelectorAll('label').forEach((label, option) => {
        const input = label.querySelector('input');
        input.checked = screen.answer[group] === option;
        input.disabled = screen.optionsLocked;
        const mark = label.querySelector('.mark');
        mark.textContent = screen.signs[group][option] ?? '';
        mark.dataset.sign = mark.textContent;
      });
    });
    const heading = byId('heading');
    heading.textContent = screen.heading;
    heading.hidden = screen.heading === '';
    const verdict = byId('verdict');
    verdict.textContent = screen.verdict;
    verdict.className = screen.tone;
    verdict.hidden = screen.verdict === '';
    showLines(byId('body'), screen.body);
    feedback.hidden = screen.verdict === '' && screen.body === '';
    const rounds = byId('rounds');
    rounds.textContent = screen.rounds;
    rounds.hidden = screen.rounds === '';
    const kept = byId('kept');
    kept.textContent = screen.kept;
    kept.className = screen.keptTone;
    kept.hidden = screen.kept === '';
    actionBar.replaceChildren(...screen.actions.map(({ action, text }) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = text;
      button.dataset.action = String(action);
      button.addEventListener('click', () => act(action));
      return button;
    }));
    const spoken = byId('spoken');
    if (quiet) {
      if (spoken.textContent.replace(/\u00a0$/, '') !== screen.announcement) {
        spoken.textContent = screen.announcement;
      }
      return;
    }
    focus(screen.focus);
    bringIntoView(screen);
    // The live region speaks each change once, the same words again too.
    spoken.textContent = spoken.textContent === screen.announcement
      ? screen.announcement + '\u00a0' : screen.announcement;
  }

  // A button clicked or the one Enter presses: what hands the result in is
  // the page's to perform; every other input goes to the Session, and the
  // page then shows its new screen and keeps it for a reload.
  function act(action) {
    if (action === words.printResult) {
      printResult();
      return;
    }
    if (action === words.copyCode || action === words.shareCode || action === words.downloadResult) {
      handIn(action);
      return;
    }
    program.press(action, chosen(), pupil.value);
    keep(chosenKey, null);
    show(program.screen());
    store(program.save());
  }

  function focus({ target, group, action, word }) {
    const element = {
      name: () => pupil,
      option: () => fieldsets[group].querySelector('input'),
      button: () => actionBar.querySelector(`[data-action="${action}"]`),
      body: () => feedback,
      word: () => {
        rove(word);
        return wordButton(word);
      },
    }[target]();
    if (element) element.focus({ preventScroll: true });
  }

  // After a check the verdict and the button that goes on are both in view,
  // on the smallest phone too (where the buttons stay at the screen's foot),
  // and the pupil's own answer above them (its ✗ where wrong) where all
  // fit; a new question or the end starts at the top.
  function bringIntoView(screen) {
    if (feedback.hidden || screen.phase === 'finished') {
      window.scrollTo(0, 0);
      return;
    }
    const margin = 8;
    const sticky = getComputedStyle(actionBar).position === 'sticky';
    const foot = window.innerHeight - margin - (sticky ? actionBar.offsetHeight : 0);
    const verdict = byId('verdict');
    const feedbackTop = feedback.getBoundingClientRect().top;
    const tops = [...byId('groups').querySelectorAll('input:checked')]
      .map((input) => input.parentElement.getBoundingClientRect().top);
    const top = Math.min(feedbackTop, ...tops);
    const bottom = sticky ? (verdict.hidden ? feedbackTop : verdict.getBoundingClientRect().bottom)
      : actionBar.getBoundingClientRect().bottom;
    // The least scroll that brings `to` up above the foot without taking
    // `from` out above, if there is one.
    const scroll = (from, to) => {
      const least = to - foot;
      const most = from - margin;
      return least <= most ? Math.min(most, Math.max(0, least)) : null;
    };
    window.scrollBy(0, scroll(top, bottom) ?? scroll(feedbackTop, bottom) ?? bottom - foot);
  }

  // The practice an address opens: the program's own, a lesson's, or none.
  const routeOf = (hash) => (hash === '#practice' || isLessonRoute(hash) ? hash : '');

  // The sessions from here on ask the route's practice; a lesson the
  // program cannot read opens nothing, and its line is shown by the list.
  function ask(route) {
    mistake.textContent = '';
    if (route === '#practice') {
      program.askPractice();
      return true;
    }
    program.give(new TextEncoder().encode(route));
    const line = program.readLink();
    if (line) {
      mistake.textContent = line;
      return false;
    }
    const today = new Date();
    program.askLesson(today.getFullYear(), today.getMonth() + 1, today.getDate());
    buildWorksheet(program.worksheet());
    return true;
  }

  async function openView() {
    await ready();
    const route = routeOf(location.hash);
    if (!route) return;
    if (running !== route) {
      running = '';
      if (!ask(route)) {
        closeView();
        return;
      }
      const saved = stored(storageKey);
      if (!saved || stored(routeKey) !== route || !program.restore(saved)) program.start();
      running = route;
      store(program.save());
    }
    printSheet.hidden = route === '#practice' || !worksheetOffered;
    lookup.hidden = true;
    practice.hidden = false;
    show(program.screen());
    restoreChosen();
  }
  function closeView() {
    if (practice.hidden) return;
    practice.hidden = true;
    lookup.hidden = false;
    document.title = topic;
    openButton.focus();
  }
  const showView = () => (routeOf(location.hash) ? openView() : closeView());

  // Esc and "Към списъка" end the session, and a task chosen starts a new
  // one, after asking what the Session asks; Back only goes to the list
  // and keeps the round.
  let afterYes = null;
  function askFirst(then) {
    const question = program.leavingQuestion();
    if (!question) {
      then();
      return;
    }
    afterYes = then;
    byId('leave-question').textContent = question;
    leaveDialog.returnValue = '';
    leaveDialog.showModal();
    byId('leave-no').focus();
  }
  const leave = () => askFirst(endSession);
  leaveDialog.addEventListener('close', () => {
    if (leaveDialog.returnValue === 'yes') afterYes();
  });
  function endSession() {
    program.end();
    closeLookup('');
    running = '';
    store(null);
    keep(chosenKey, null);
    if (history.state && history.state.practice) {
      history.back();
    } else {
      history.replaceState(null, '', location.pathname + location.search);
      closeView();
    }
  }

  // The worksheet as the program describes it, laid out as its PDF: the
  // title, the task, the pupil's fields, then the table with each column's
  // labels under its title; the key after it, on a page of its own.
  function buildWorksheet(sheet) {
    worksheetOffered = sheet.besidePractice;
    const element = (tag, text = '', className = '') => {
      const made = document.createElement(tag);
      made.textContent = text;
      if (className) made.className = className;
      return made;
    };
    const groupColumns = sheet.headings.length - sheet.hints.length;
    const table = (hints, rows) => {
      const made = element('table');
      const columns = element('colgroup');
      columns.append(...sheet.sharesPercent.map((share) => {
        const column = element('col');
        column.style.width = `${share}%`;
        return column;
      }));
      const head = element('tr');
      head.append(...sheet.headings.map((heading, column) => {
        const cell = element('th', heading);
        const hint = hints ? hints[column - groupColumns] : undefined;
        if (hint) cell.append(element('span', hint, 'hint'));
        return cell;
      }));
      const top = element('thead');
      top.append(head);
      const body = element('tbody');
      body.append(...rows.map((cells, index) => {
        const row = element('tr');
        row.append(element('td', String(index + 1)), element('th', cells[0]),
          ...cells.slice(1).map((text) => element('td', text)));
        return row;
      }));
      made.append(columns, top, body);
      return made;
    };
    const fields = element('p', '', 'fields');
    fields.append(...sheet.pupilFields.map(({ label, widthMm }) => {
      const field = element('span', label);
      const line = element('span', '', 'line');
      line.style.width = `${widthMm}mm`;
      field.append(line);
      return field;
    }));
    const parts = [element('h1', sheet.title)];
    if (sheet.variant) parts.push(element('p', sheet.variant, 'variant'));
    parts.push(element('p', sheet.task, 'task'), fields,
      table(sheet.hints, sheet.adverbs.map((adverb) => [adverb, ...sheet.hints.map(() => '')])));
    const key = element('div', '', 'key');
    key.append(element('h2', sheet.keyTitle),
      table(null, sheet.adverbs.map((adverb, row) => [adverb, ...sheet.key[row]])));
    byId('worksheet').replaceChildren(...parts, key);
  }

  // The browser's print, of the result or of the worksheet alone (the
  // print style sheet shows only the one named).
  function print(what) {
    document.body.dataset.printing = what;
    window.print();
  }
  window.addEventListener('afterprint', () => delete document.body.dataset.printing);
  // Printed, the result is handed in (the page cannot tell a print from a
  // print dialog closed); a reload keeps that.
  function printResult() {
    print('result');
    program.resultKept();
    store(program.save());
  }
  // The result's code copied or shared, or its file downloaded; what came
  // of it is the Session's to say. A browser without sharing (desktop
  // Firefox, Chrome on Linux) or a refused clipboard is said so.
  async function handIn(action) {
    const now = new Date();
    program.resultMinute(now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(),
      now.getMinutes());
    if (action === words.downloadResult) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([program.resultFile()], { type: 'application/json' }));
      link.download = program.resultName();
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
      program.resultDownloaded();
    } else {
      const code = program.resultCode();
      try {
        if (action === words.copyCode) {
          await navigator.clipboard.writeText(code);
        } else if (navigator.share) {
          await navigator.share({ text: code });
        } else {
          throw new Error('no share');
        }
        program.codeHandedIn(action);
      } catch {
        program.codeNotHandedIn(action);
      }
    }
    show(program.screen());
    store(program.save());
  }
  // Closing the tab or going elsewhere throws the session away: asked
  // where the Session asks, in the browser's own words.
  window.addEventListener('beforeunload', (event) => {
    if (running && program.leavingQuestion()) event.preventDefault();
  });
  printSheet.addEventListener('click', () => print('worksheet'));

  // A picked lesson file opens as its link would: a history entry, the
  // lesson in the address, so that a reload keeps it.
  openLesson.addEventListener('click', () => lessonFile.click());
  lessonFile.addEventListener('change', async () => {
    const [file] = lessonFile.files;
    lessonFile.value = '';
    if (!file) return;
    await ready();
    program.give(new Uint8Array(await file.slice(0, program.room()).arrayBuffer()));
    const line = program.readFile();
    mistake.textContent = line;
    if (line) return;
    history.pushState({ practice: true }, '', program.lessonLink());
    openView();
  });

  // A browser that cannot unpack the program keeps the lookup alone.
  openButton.hidden = !('DecompressionStream' in window);
  openLesson.hidden = openButton.hidden;
  openButton.addEventListener('click', () => {
    history.pushState({ practice: true }, '', '#practice');
    openView();
  });
  byId('back').addEventListener('click', leave);
  window.addEventListener('popstate', showView);
  document.addEventListener('keydown', (event) => {
    if (practice.hidden || leaveDialog.open || !running) return;
    if (event.key === 'Escape') {
      event.preventDefault();
      leave();
    } else if (event.key === 'Enter') {
      // The page's own buttons (back to the list, the tasks) take Enter as
      // any button; a word of the sentence takes it as the Session says.
      const onAction = actionBar.contains(event.target);
      const onPageButton = event.target instanceof HTMLButtonElement && !onAction
        && !sentence.contains(event.target);
      if (onPageButton) return;
      const action = program.enterPresses(onAction ? Number(event.target.dataset.action) : -1);
      if (action < 0) return;
      event.preventDefault();
      act(action);
    }
  });
  // A practice opened by a link gets the list beneath it in the history, so
  // that Back shows the list rather than leaving the page (on a phone, the
  // tab a chat opened); the entry's own state says it was done, so a reload
  // adds nothing.
  const route = routeOf(location.hash);
  if (route && !history.state?.practice) {
    history.replaceState(null, '', location.pathname + location.search);
    history.pushState({ practice: true }, '', route);
  }
  if (route) openView();
})();
