'use strict';

// "A+" and "A−" scale the whole page, in steps, for a class reading it from
// afar; the browser keeps the step for the next visit. The step is applied
// before the first paint; the pair itself comes later in the page. Its own
// script, after the list's: the list works without it.
(function textSize() {
  const steps = [0.75, 0.875, 1, 1.25, 1.5, 1.75, 2, 2.5];
  const key = 'bel-adverbs-text-scale';
  let step = steps.indexOf(1);
  try {
    step = Math.max(0, steps.indexOf(Number(localStorage.getItem(key)) || 1));
  } catch {
    // No storage for a file: the page starts at its own size each time.
  }
  function apply() {
    document.documentElement.style.setProperty('--scale', String(steps[step]));
    // Said, not disabled: a disabled button would lose the focus.
    for (const [id, end] of [['text-larger', steps.length - 1], ['text-smaller', 0]]) {
      document.getElementById(id)?.setAttribute('aria-disabled', String(step === end));
    }
  }
  document.addEventListener('click', (event) => {
    const by = { 'text-larger': 1, 'text-smaller': -1 }[event.target.id];
    if (!by) return;
    step = Math.min(steps.length - 1, Math.max(0, step + by));
    apply();
    try {
      localStorage.setItem(key, String(steps[step]));
    } catch {
      // Kept for this visit only.
    }
  });
  apply();
  document.addEventListener('DOMContentLoaded', apply);
})();
