// The page played with real key presses (CDP key events, as a keyboard
// sends them) from the title through the select and the stage select into a
// battle, then ended with Escape. The page records what it played; the same
// keys and seed then run natively through drumash-replay, and the two runs
// must agree: the canvas and the native frames of the same passes pixel for
// pixel, the trace lines byte for byte, and the sounds asked for on the same
// passes.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  canvasPixels, collectProblems, launchBrowser, nativeReplay, readPng, serveSite, tempFolder,
} from './harness.js';

const SEED = 4242;
const FRAME_MS = 17;
const HOLD_PASSES = 4;  // a press lasts this many passes, and so does the pause after it

let server;
let chromium;
let page;
let problems;
const snapshots = [];  // {name, pass, pixels}
let recorded;  // what the page recorded once the game ended
const audioStates = [];  // the page's AudioContext before and after the first key press

async function passNow() {
  return page.evaluate(() => window.drumashTest.pass());
}

async function waitForPass(pass) {
  await page.waitForFunction((target) => window.drumashTest.pass() >= target, { polling: 5 }, pass);
}

async function waitPasses(count) {
  await waitForPass((await passNow()) + count);
}

async function press(...keys) {
  for (const key of keys) await page.keyboard.down(key);
  await waitPasses(HOLD_PASSES);
  for (const key of keys) await page.keyboard.up(key);
  await waitPasses(HOLD_PASSES);
}

async function snapshot(name) {
  const shot = await page.evaluate(() => window.drumashTest.snapshot());
  snapshots.push({ name, pass: shot.pass, pixels: canvasPixels(shot) });
}

before(async () => {
  server = await serveSite();
  chromium = await launchBrowser();
  page = await chromium.browser.newPage();
  problems = collectProblems(page);
  await page.setViewport({ width: 1024, height: 800 });
  await page.goto(`${server.url}index.html?test&seed=${SEED}`);
  await page.waitForFunction(() => window.drumashTest?.pass() >= 0, { timeout: 60000 });

  await waitPasses(30);
  await snapshot('title');
  audioStates.push(await page.evaluate(() => window.drumashTest.audioState()));
  await press('w');  // to the select
  audioStates.push(await page.evaluate(() => window.drumashTest.audioState()));
  await page.waitForFunction(() => window.drumashTest.musicPlaying(), { timeout: 60000 });
  await waitPasses(10);
  await press('d');
  await press('ArrowLeft');
  await snapshot('select, both cursors moved');
  await press('w');  // player 1 decides
  await press('ArrowUp');  // player 2 decides
  await waitPasses(10);
  await press('d');  // the next stage
  await snapshot('stage select');
  await press('w');  // the battle
  await waitPasses(20);
  await snapshot('round call');
  await waitPasses(160);
  for (let step = 0; step < 4; ++step) await press('d', 'ArrowLeft');  // both walk in
  for (const keys of [['w'], ['ArrowDown'], ['s'], ['ArrowUp'], ['w', 'ArrowUp']]) {
    await press(...keys);
    await waitPasses(20);
  }
  await snapshot('fight');
  await page.keyboard.down('Escape');
  await page.waitForFunction(() => window.drumashTest.ended, { polling: 5 });
  await page.keyboard.up('Escape');
  recorded = await page.evaluate(() => ({
    script: window.drumashTest.script(),
    trace: window.drumashTest.trace(),
    plays: window.drumashTest.plays,
    timings: window.drumash.timings(),
    ended: document.getElementById('ended').hidden ? '' : document.getElementById('ended').innerText,
  }));
});

after(async () => {
  await chromium?.close();
  await server?.stop();
});

test('the page loads and plays without a console error', () => {
  assert.deepEqual(problems, []);
});

test('the first key press starts the sound, and the menu music plays', () => {
  // waitForFunction in the set-up has seen the music play.
  assert.deepEqual(audioStates, ['none', 'running']);
});

test('Escape ends the game and the page says how to play again', () => {
  assert.match(recorded.ended, /game has ended/);
  assert.match(recorded.ended, /reload the page/i);
});

test('passes start at least 17 ms apart on the browser clock', () => {
  const { starts } = recorded.timings;
  assert.ok(starts.length >= 100, `only ${starts.length} passes timed`);
  const gaps = starts.slice(1).map((start, i) => start - starts[i]);
  const shortest = Math.min(...gaps);
  assert.ok(shortest >= FRAME_MS - 1e-6, `a gap of ${shortest} ms`);
});

test('the same keys natively: the same trace, frames and sounds', async (t) => {
  const folder = tempFolder();
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const scriptPath = path.join(folder, 'played.txt');
  fs.writeFileSync(scriptPath, recorded.script);
  const shots = snapshots.flatMap((shot) => ['--shot', String(shot.pass)]);
  const native = nativeReplay(scriptPath, ['--shot-dir', folder, ...shots]);
  assert.equal(native.status, 0, native.errors);

  const pageLines = recorded.trace.split('\n');
  const nativeLines = native.trace.split('\n');
  assert.equal(pageLines.length, nativeLines.length, 'as many trace lines');
  const firstDifferent = pageLines.findIndex((line, i) => line !== nativeLines[i]);
  assert.equal(firstDifferent, -1, `trace line ${firstDifferent} differs:\n${pageLines[firstDifferent]}\n` +
    `${nativeLines[firstDifferent]}`);
  assert.match(recorded.trace, /"scene":2,/, 'the play reached a battle');

  for (const shot of snapshots) {
    const name = `frame-${String(shot.pass).padStart(6, '0')}.png`;
    const frame = readPng(path.join(folder, name));
    let different = 0;
    let first = -1;
    shot.pixels.forEach((pixel, i) => {
      if (pixel !== frame.pixels[i]) {
        different += 1;
        if (first < 0) first = i;
      }
    });
    assert.equal(different, 0, `${shot.name} (pass ${shot.pass}): ${different} pixels differ, the first at ` +
      `(${first % 800}, ${Math.floor(first / 800)})`);
  }

  // Every sound the native run asked for reached the page's Web Audio output on the same pass.
  const nativePlays = nativeLines.filter((line) => line).flatMap((line) => {
    const pass = JSON.parse(line);
    return pass.audio.filter((call) => call.play).map((call) => ({ pass: pass.frame, path: call.play }));
  });
  assert.ok(nativePlays.some((play) => play.path.startsWith('sound/bgm/')), 'music was asked for');
  assert.ok(nativePlays.some((play) => play.path.startsWith('sound/se/voice/')), 'the announcer spoke');
  assert.deepEqual(recorded.plays.map(({ pass, path }) => ({ pass, path })), nativePlays);
});

// The kit's volume law (10*log10(v/255) dB, truncated to hundredths) as the
// linear gain the Web Audio output is handed: level/128, the level rounded.
function gainOfVolume(volume) {
  if (volume >= 255) return 1;
  const centiDb = Math.trunc(1000 * Math.log10(volume / 255));
  return Math.round(128 * 10 ** (centiDb / 100 / 20)) / 128;
}

test('sounds reach Web Audio at the volume law\'s gains, on three buffers in turn', () => {
  const volumes = [['sound/se/voice/', 255], ['sound/se/attack/step.wav', 12], ['sound/se/attack/', 64],
    ['sound/se/select/', 12], ['sound/bgm/', 12]];
  for (const play of recorded.plays) {
    const [, volume] = volumes.find(([prefix]) => play.path.startsWith(prefix));
    assert.equal(play.gain, gainOfVolume(volume), play.path);
  }
  const byPath = new Map();
  for (const play of recorded.plays.filter((effect) => effect.channel !== null)) {
    byPath.set(play.path, [...(byPath.get(play.path) ?? []), play]);
  }
  assert.ok([...byPath.values()].some((plays) => plays.length > 3), 'some sound played more than three times');
  for (const [path, plays] of byPath) {
    const channels = [...new Set(plays.map((play) => play.channel))];
    assert.ok(channels.length <= 3, `${path} on ${channels.length} channels`);
    plays.forEach((play, i) => assert.equal(play.channel, channels[i % channels.length], `${path}, play ${i}`));
  }
});
