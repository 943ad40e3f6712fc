// The fair floor the page is measured beside, written from the page's own
// markup each run: what the list shows and needs at the first paint (the
// title, the caption, the 37 rows, the box's first text, the two buttons,
// the lookup's style with its fonts, sizes and grid) and the 37 reports in
// a small inline script that answers clicks and arrows; no WebAssembly. Its
// twin carries the page's program too, as inert text, to tell what the
// program's bytes cost from what its running costs.
import { readFileSync } from 'node:fs';

const one = (html, pattern, what) => {
  const found = html.match(pattern);
  if (!found) throw new Error(`the page has no ${what}`);
  return found[1];
};

export function floorPages(pagePath) {
  const html = readFileSync(pagePath, 'utf8');
  const head = one(html, /^([\s\S]*?<\/head>)/, 'head');
  const caption = one(html, /(<h1 id="caption"[\s\S]*?<\/h1>)/, 'caption');
  const list = one(html, /(<div id="list"[\s\S]*?<\/div>\n<\/div>)/, 'list');
  const box = one(html, /(<div id="box"[\s\S]*?<\/div><\/div>)/, 'box');
  const buttons = [...html.matchAll(/<button id="(?:open-practice|open-lesson)" type="button" hidden>(.*?)<\/button>/g)]
    .map((match) => `<button type="button">${match[1]}</button>`).join('');
  const reports = one(html, /<script type="application\/json" id="reports">([\s\S]*?)<\/script>/, 'reports');
  const program = [...html.matchAll(/(<script type="text\/plain" id="program-[a-z]+">[\s\S]*?<\/script>)/g)]
    .map((match) => match[1]).join('\n');
  const floor = (carried) => `${head}
<body>
<main><section id="lookup">${caption}<div class="lookup">${list}
<div class="actions">${buttons}</div>
${box}</div></section></main>
<script>
const reports = ${reports};
const list = document.getElementById('list');
const box = document.getElementById('box');
const rows = [...list.children];
let selected = -1;
function select(row) {
  if (selected >= 0) rows[selected].setAttribute('aria-selected', 'false');
  selected = row;
  rows[row].setAttribute('aria-selected', 'true');
  box.replaceChildren(...reports[row].split('\\r\\n').filter(Boolean).map((line) => {
    const block = document.createElement('div');
    block.textContent = line;
    return block;
  }));
}
rows.forEach((option, row) => option.addEventListener('click', () => select(row)));
list.addEventListener('keydown', (event) => {
  const by = { ArrowDown: 1, ArrowUp: -1 }[event.key];
  if (!by) return;
  event.preventDefault();
  select(Math.min(rows.length - 1, Math.max(0, selected + by)));
});
performance.mark('bel-list-ready');
</script>
${carried}</body></html>
`;
  return { floor: floor(''), blob: floor(program) };
}
