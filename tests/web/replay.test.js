// The page's replay mode, index.html?replay=URL[&seed=N]: long random
// scripts replayed at full speed must give the trace drumash-replay prints,
// byte for byte, and a bad script the same "line N: ..." message.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { collectProblems, launchBrowser, nativeReplay, randomScript, serveSite, tempFolder } from './harness.js';

const SCRIPTS_PATH = '/test-scripts/';  // answered by the test itself, never by the server
const LONG_SCRIPTS = [11, 12, 13];  // seeds of random_script.py
const LONG_PASSES = 8000;
const REPLAY_TIMEOUT_MS = 10 * 60 * 1000;

let server;
let chromium;
let folder;
const scripts = new Map();  // name -> text

before(async () => {
  server = await serveSite();
  chromium = await launchBrowser();
  folder = tempFolder();
});

after(async () => {
  await chromium?.close();
  await server?.stop();
  fs.rmSync(folder, { recursive: true, force: true });
});

// The page at ?replay=... for a script the test serves; {title, trace, error, problems}.
async function replayInPage(name, text, query = '') {
  scripts.set(name, text);
  const page = await chromium.browser.newPage();
  const problems = collectProblems(page);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (!url.pathname.startsWith(SCRIPTS_PATH)) return request.continue();
    const body = scripts.get(url.pathname.slice(SCRIPTS_PATH.length));
    return request.respond(body === undefined ? { status: 404, body: '' } : { status: 200, body, contentType: 'text/plain' });
  });
  await page.goto(`${server.url}index.html?replay=${encodeURIComponent(SCRIPTS_PATH + name)}${query}`);
  await page.waitForFunction(() => document.title.startsWith('replay '), { timeout: REPLAY_TIMEOUT_MS, polling: 100 });
  const result = await page.evaluate(() => ({
    title: document.title,
    trace: window.replayTrace,
    error: window.replayError,
  }));
  await page.close();
  return { ...result, problems };
}

function saved(name, text) {
  const file = path.join(folder, name);
  fs.writeFileSync(file, text);
  return file;
}

for (const seed of LONG_SCRIPTS) {
  test(`random script ${seed}, ${LONG_PASSES} passes: the trace of drumash-replay`, async () => {
    const text = randomScript(seed, LONG_PASSES);
    const native = nativeReplay(saved(`${seed}.txt`, text));
    assert.equal(native.status, 0, native.errors);
    const replayed = await replayInPage(`${seed}.txt`, text);
    assert.equal(replayed.title, 'replay done', replayed.error);
    assert.deepEqual(replayed.problems, []);
    assert.equal(replayed.trace.length, native.trace.length, 'as long as the native trace');
    assert.ok(replayed.trace === native.trace, 'byte for byte the native trace');
  });
}

test('a seed in the address overrides the script\'s, as --seed does', async () => {
  const text = 'seed 1\n10 W\n14 -\n40 W UP\n44 -\nend 300\n';
  const native = nativeReplay(saved('seeded.txt', text), ['--seed', '77']);
  const replayed = await replayInPage('seeded.txt', text, '&seed=77');
  assert.equal(replayed.title, 'replay done');
  assert.ok(replayed.trace === native.trace);
});

// name, script or address; the message comes from drumash-replay on the same script.
const BAD_SCRIPTS = [
  ['bad-seed.txt', 'seed x\nend 10\n'],
  ['unknown-key.txt', '# keys\n5 W JUMP\nend 10\n'],
  ['no-end.txt', '5 W\n'],
  ['frames-backwards.txt', '5 W\n3 -\nend 10\n'],
];

for (const [name, text] of BAD_SCRIPTS) {
  test(`a bad script (${name}): "replay error" and drumash-replay's message`, async () => {
    const native = nativeReplay(saved(name, text));
    assert.equal(native.status, 2);
    const replayed = await replayInPage(name, text);
    assert.equal(replayed.title, 'replay error');
    assert.match(replayed.error, /^line \d+: /);
    assert.equal(replayed.error, native.errors.trim());
    assert.equal(replayed.trace, undefined);
  });
}
