// The 9 × 9 tables that the page draws, with their row and column headers, and one cell of a
// result or of the step view with the words a screen reader says for it.

// A table of 9 × 9 cells with its row and column headers; `make` fills each cell.
function build_table(table, make) {
  table.textContent = '';
  const head = table.createTHead().insertRow();
  head.appendChild(document.createElement('td'));
  for (let c = 1; c <= 9; ++c) head.appendChild(header_cell('col', c));
  const body = table.createTBody();
  for (let r = 1; r <= 9; ++r) {
    const row = body.insertRow();
    row.appendChild(header_cell('row', r));
    for (let c = 1; c <= 9; ++c) {
      const cell = row.insertCell();
      if (make) make(cell, (r - 1) * 9 + c - 1);
    }
  }
}

function header_cell(scope, n) {
  const th = document.createElement('th');
  th.scope = scope;
  th.dataset.n = String(n);
  const shown = document.createElement('span');
  shown.textContent = String(n);
  shown.setAttribute('aria-hidden', 'true');
  const said = document.createElement('span');
  said.className = 'sr-only';
  th.append(shown, said);
  return th;
}

// The headers' spoken words in the page's language.
function label_headers() {
  const t = kTexts[lang];
  for (const th of document.querySelectorAll('.grid th')) {
    const n = Number(th.dataset.n);
    th.lastChild.textContent = th.scope === 'col' ? t.column(n) : t.row(n);
  }
}

function table_cells(table) {
  return [...table.querySelectorAll('tbody td')];
}

// One cell of a result or of the step view: its digit or its pencil marks, the words a screen
// reader says after the headers, and a small sweep number.
function draw_cell(cell, digit, classes, words, sweep, marks) {
  cell.textContent = '';
  cell.className = classes.join(' ');
  if (digit !== '0') {
    const shown = document.createElement('span');
    shown.className = 'digit';
    shown.textContent = digit;
    shown.setAttribute('aria-hidden', 'true');  // the words below say it
    cell.appendChild(shown);
  } else if (marks) {
    cell.appendChild(marks);
  }
  if (sweep !== undefined) {
    const sub = document.createElement('sub');
    sub.textContent = String(sweep);
    sub.setAttribute('aria-hidden', 'true');
    cell.appendChild(sub);
  }
  const said = document.createElement('span');
  said.className = 'sr-only';
  said.textContent = kTexts[lang].list([digit !== '0' ? digit : kTexts[lang].empty].concat(words));
  cell.appendChild(said);
}
