// The browser tests' harness: the system's Chromium driven by playwright-core, the page opened
// from disk, every request that is not the page itself refused and recorded.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

// The browser named by SUDOKU_CHROMIUM, or the first chromium on PATH: tests never fetch one.
function find_chromium() {
  if (process.env.SUDOKU_CHROMIUM) return process.env.SUDOKU_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (e) {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH; set SUDOKU_CHROMIUM');
}

// Flags that keep Chromium from reaching out on its own.
const kQuietFlags = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--disable-default-apps',
];

async function launch() {
  return chromium.launch({ executablePath: find_chromium(), headless: true, args: kQuietFlags });
}

// A new page of `width` × `height`, opened from disk or from `url`, with the requests it makes in
// `requests` and those refused in `refused`. Only the page itself may load; data: URLs never
// leave the page. The browser's language is Chinese unless `locale` says otherwise; `options`
// go to the browser context as they are (a colour scheme, JavaScript off).
async function new_page(browser, pagePath, { width = 1000, height = 900, url, locale = 'zh-CN', options = {} } = {}) {
  const pageUrl = url || pathToFileURL(path.resolve(pagePath)).href;
  const context = await browser.newContext({ viewport: { width, height }, offline: !url, locale, ...options });
  const requests = [];
  const refused = [];
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.split('#')[0] === pageUrl) return route.continue();
    refused.push(url);
    return route.abort();
  });
  const page = await context.newPage();
  page.on('request', (request) => requests.push(request.url()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  // What the content-security policy refuses is only said on the console.
  page.on('console', (message) => {
    if (/Content Security Policy/i.test(message.text())) errors.push(message.text());
  });
  return { context, page, pageUrl, requests, refused, errors };
}

// Waits until the run after `before` has ended, and returns the state it ended in.
async function wait_for_run(page, before) {
  await page.waitForFunction(
    (b) => Number(document.documentElement.dataset.run || 0) > b &&
      ['done', 'error'].includes(document.documentElement.dataset.state),
    before);
  return page.evaluate(() => document.documentElement.dataset.state);
}

async function run_count(page) {
  return page.evaluate(() => Number(document.documentElement.dataset.run || 0));
}

// Opens the page with `fragment` and waits for its first run.
async function open(session, fragment = '') {
  await session.page.goto(session.pageUrl + (fragment ? '#' + fragment : ''));
  return wait_for_run(session.page, 0);
}

// Puts a new fragment in the address and waits for the run it starts.
async function run_fragment(page, fragment) {
  const before = await run_count(page);
  await page.evaluate((f) => { location.hash = f; }, fragment);
  return wait_for_run(page, before);
}

async function result_grids(page) {
  return page.evaluate(() => {
    const grid = (name) => document.querySelector(`[data-result="${name}"]`).getAttribute('data-grid');
    return { deterministic: grid('deterministic'), random: grid('random') };
  });
}

// Moves the step view to its first view in which `selector` finds something; returns whether
// there is one.
async function step_to(page, selector) {
  return page.$eval('#step-slider', (s, sel) => {
    for (let v = 0; v <= Number(s.max); ++v) {
      s.value = String(v);
      s.dispatchEvent(new Event('input'));
      if (document.querySelector(sel)) return true;
    }
    return false;
  }, selector);
}

// Runs `body` on a new page of `browser`, a session that must end as it began: nothing refused,
// no error in the page.
async function with_page(browser, pagePath, options, body) {
  const session = await new_page(browser, pagePath, options);
  try {
    await body(session.page, session);
    assert.deepStrictEqual(session.refused, []);
    assert.deepStrictEqual(session.errors, []);
  } finally {
    await session.context.close();
  }
}

module.exports = {
  launch,
  new_page,
  with_page,
  open,
  run_fragment,
  run_count,
  wait_for_run,
  result_grids,
  step_to,
};
