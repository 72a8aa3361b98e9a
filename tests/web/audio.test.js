// The page's Web Audio output (web/page/audio.js) on the site's own music:
// each track, played looped as the game plays it, runs on across its seam
// without a gap, and a track asked for before there is a context starts as
// soon as there is one.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { collectProblems, launchBrowser, serveSite } from './harness.js';

let server;
let chromium;
let page;
let problems;

before(async () => {
  server = await serveSite();
  chromium = await launchBrowser();
  page = await chromium.browser.newPage();
  problems = collectProblems(page);
  await page.goto(`${server.url}index.html?test`);
  await page.waitForFunction(() => window.drumashTest?.pass() >= 0, { timeout: 60000 });
});

after(async () => {
  await chromium?.close();
  await server?.stop();
});

test('every track loops without a gap: after its last sample comes its first', async () => {
  const seams = await page.evaluate(async () => {
    const { PageAudio } = await import('./audio.js');
    const index = await (await fetch('data.json')).json();
    const pack = new Uint8Array(await (await fetch('data.pack')).arrayBuffer());
    const tracks = index.files.filter((file) => file.path.startsWith('sound/bgm/'))
      .map((file) => ({ path: file.path, bytes: pack.subarray(file.offset, file.offset + file.size) }));
    const audio = new PageAudio();
    await audio.decode(tracks);
    const NEAR = 64;  // samples looked at each side of the seam
    const results = [];
    for (const track of tracks) {
      const number = audio.find(track.path);
      const buffer = audio.sounds[number].buffer;
      // Rendered offline from a little before the end of the first pass to a little after the seam.
      audio.context = new OfflineAudioContext(buffer.numberOfChannels, buffer.length + NEAR, buffer.sampleRate);
      audio.playTrack(number, 1, true);
      const rendered = await audio.context.startRendering();
      audio.haltTrack();
      let worst = 0;
      for (let c = 0; c < buffer.numberOfChannels; ++c) {
        const played = rendered.getChannelData(c);
        const source = buffer.getChannelData(c);
        for (let i = 0; i < NEAR; ++i) {
          worst = Math.max(worst, Math.abs(played[buffer.length - NEAR + i] - source[buffer.length - NEAR + i]));
          worst = Math.max(worst, Math.abs(played[buffer.length + i] - source[i]));
        }
      }
      let silentAtSeam = 0;
      const first = buffer.getChannelData(0);
      while (silentAtSeam < NEAR && Math.abs(first[silentAtSeam]) < 1e-4) silentAtSeam += 1;
      results.push({ path: track.path, seconds: buffer.duration, worst, silentAtSeam });
    }
    return results;
  });
  assert.ok(seams.length >= 2, 'the site has its music');
  for (const seam of seams) {
    assert.ok(seam.worst < 1e-6, `${seam.path}: the loop strays ${seam.worst} from its samples at the seam`);
    assert.equal(seam.silentAtSeam, 0, `${seam.path} starts with silence`);
  }
});

test('a track asked for before the first key press starts with it', async () => {
  const state = await page.evaluate(async () => {
    const { PageAudio } = await import('./audio.js');
    const index = await (await fetch('data.json')).json();
    const pack = new Uint8Array(await (await fetch('data.pack')).arrayBuffer());
    const file = index.files.find((f) => f.path.startsWith('sound/bgm/'));
    const audio = new PageAudio();
    await audio.decode([{ path: file.path, bytes: pack.subarray(file.offset, file.offset + file.size) }]);
    audio.playTrack(audio.find(file.path), 0.25, true);
    const before = audio.trackSource !== null;
    audio.start();
    const after = audio.trackSource !== null && audio.context !== null;
    audio.haltTrack();
    return { before, after };
  });
  assert.deepEqual(state, { before: false, after: true });
  assert.deepEqual(problems, []);
});
