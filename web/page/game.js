// The page: loads the game and its data, then plays, or with
// ?replay=URL[&seed=N] replays a drumash-replay script at full speed.
//
//   index.html                     play; the seed comes from the clock
//   index.html?seed=N              play with that seed
//   index.html?test&seed=N         play, recording what tests compare with a
//                                  native run (window.drumashTest)
//   index.html?replay=URL&seed=N   replay: window.replayTrace and the title
//                                  "replay done", or window.replayError
//                                  ("line N: ...") and "replay error"
import { fetchData, writeData, DATA_FOLDER } from './loader.js';
import { PageAudio } from './audio.js';
import { listenToKeys } from './keys.js';
import { PassClock } from './pacing.js';

const WIDTH = 800;
const HEIGHT = 600;
const RGBA_BYTES = 4;
const MUSIC_FOLDER = 'sound/bgm';  // the tracks: the game starts before they have decoded
const REPLAY_BATCH = 250;  // passes between two turns given back to the browser
const TIMING_PASSES = 4096;  // pass starts and costs kept for window.drumash

const params = new URLSearchParams(location.search);
const replaying = params.has('replay');
const canvas = document.getElementById('screen');
const screen2d = canvas.getContext('2d', { alpha: false });
const show = (id, shown) => { document.getElementById(id).hidden = !shown; };

// The game's exported functions (web/main.cpp, platform/web_backend.cpp),
// with strings passed through its memory.
class Game {
  constructor(module) {
    this.module = module;
  }

  withString(text, call) {
    const size = this.module.lengthBytesUTF8(text) + 1;
    const at = this.module._malloc(size);
    this.module.stringToUTF8(text, at, size);
    try {
      return call(at);
    } finally {
      this.module._free(at);
    }
  }

  text(at) {
    return this.module.UTF8ToString(at);
  }

  frameMs() { return this.module._WebFrameMs(); }
  message() { return this.text(this.module._WebMessage()); }
  trace() { return this.text(this.module._WebTrace()); }
  recordedScript() { return this.text(this.module._WebRecordedScript()); }
  keyEvent(code, down) { this.withString(code, (at) => this.module._WebKeyEvent(at, down ? 1 : 0)); }
  keysReleased() { this.module._WebKeysReleased(); }
  playPass() { return this.module._WebPlayPass() === 1; }
  replayRun(passes) { return this.module._WebReplayRun(passes) === 1; }

  playStart(seed, recording) {
    return this.withString(seed, (at) => this.module._WebPlayStart(at, recording ? 1 : 0));
  }

  replayStart(script, seed) {
    return this.withString(script, (scriptAt) => this.withString(seed, (seedAt) =>
      this.module._WebReplayStart(scriptAt, seedAt)));
  }
}

// What the page keeps of its passes, for anyone who looks (the benchmarks).
const stats = {
  passes: 0,
  firstFrameMs: null,  // on the page's clock, from the start of the navigation
  starts: new Float64Array(TIMING_PASSES),
  costs: new Float64Array(TIMING_PASSES),
  // The last passes' start times and costs (update, drawing, present), in milliseconds.
  timings() {
    const count = Math.min(this.passes, TIMING_PASSES);
    const first = this.passes - count;
    const pick = (ring) => Array.from({ length: count }, (_, i) => ring[(first + i) % TIMING_PASSES]);
    return { starts: pick(this.starts), costs: pick(this.costs) };
  },
};
window.drumash = stats;

const audio = new PageAudio();

function present(heap, at) {
  const pixels = new Uint8ClampedArray(heap.buffer, at, WIDTH * HEIGHT * RGBA_BYTES);
  screen2d.putImageData(new ImageData(pixels, WIDTH, HEIGHT), 0, 0);
  if (stats.firstFrameMs === null) {
    stats.firstFrameMs = performance.now();
    audio.decodeMusic();  // not before: the first frame comes sooner
  }
}

// Test mode: the pass each sound was asked for on, the canvas on demand, and
// the game's own record of the passes and keys.
function testHooks(game) {
  const hooks = {
    plays: [],  // {pass, path, gain, channel}, path relative to the data folder
    ended: false,
    pass: () => stats.passes - 1,
    audioState: () => audio.context?.state ?? 'none',
    musicPlaying: () => audio.trackSource !== null,
    trace: () => game.trace(),
    script: () => game.recordedScript(),
    // The canvas as it is now, with the pass that drew it.
    snapshot() {
      const pixels = screen2d.getImageData(0, 0, WIDTH, HEIGHT).data;
      let binary = '';
      for (let i = 0; i < pixels.length; i += 0x8000) {
        binary += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
      }
      return { pass: stats.passes - 1, rgba: btoa(binary) };
    },
  };
  audio.onPlay = (play) => hooks.plays.push({ ...play, pass: stats.passes, path: play.path.slice(DATA_FOLDER.length + 1) });
  return hooks;
}

function play(game) {
  const testing = params.has('test');
  const status = game.playStart(params.get('seed') ?? '', testing);
  if (status !== 0) throw new Error(game.message());
  performance.mark('game started');
  const hooks = testing ? testHooks(game) : null;
  if (hooks) window.drumashTest = hooks;
  listenToKeys(game, () => audio.start());
  new PassClock(game.frameMs(), (start) => {
    const going = game.playPass();
    const at = stats.passes % TIMING_PASSES;
    stats.starts[at] = start;
    stats.costs[at] = performance.now() - start;
    stats.passes += 1;
    if (!going) {
      show('ended', true);
      if (hooks) hooks.ended = true;
    }
    return going;
  }).start();
}

async function replay(game, scriptText) {
  if (game.replayStart(scriptText, params.get('seed') ?? '') !== 0) throw new Error(game.message());
  const notice = document.getElementById('loading-text');
  show('loading', true);
  notice.textContent = 'Replaying the script…';
  while (game.replayRun(REPLAY_BATCH)) await new Promise((resolve) => setTimeout(resolve, 0));
  window.replayTrace = game.trace();
  notice.textContent = 'The replay is done.';
  document.title = 'replay done';
}

async function fetchScript(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return response.text();
}

async function main() {
  const progress = document.getElementById('progress');
  const loading = createDrumash({ page: { present, audio } });
  const script = replaying ? fetchScript(params.get('replay')) : null;
  const files = await fetchData((fraction) => { progress.value = fraction; });
  const module = await loading;
  performance.mark('data fetched');
  writeData(module.FS, files);
  document.getElementById('loading-text').textContent = 'Decoding the sounds…';
  // A replay waits for the music too, so that its loads go as natively.
  await audio.decode(files.filter((file) => file.path.startsWith('sound/'))
    .map((file) => ({ path: `${DATA_FOLDER}/${file.path}`, bytes: file.bytes })), replaying ? null : `${DATA_FOLDER}/${MUSIC_FOLDER}/`);
  performance.mark('sounds decoded');
  show('loading', false);
  const game = new Game(module);
  if (replaying) await replay(game, await script);
  else play(game);
}

document.getElementById('fullscreen').addEventListener('click', (event) => {
  event.currentTarget.blur();  // so that no key press goes to the button
  // Where the browser allows it, Escape then reaches the game instead of
  // only leaving full screen (held down, it still leaves). A browser that
  // refuses either leaves the page as it is.
  document.getElementById('stage').requestFullscreen()
    .then(() => navigator.keyboard?.lock?.(['Escape']))
    .catch(() => {});
});
document.getElementById('again').addEventListener('click', () => location.reload());

main().catch((error) => {
  show('loading', false);
  if (replaying) {
    window.replayError = error.message;
    document.title = 'replay error';
  }
  document.getElementById('failed-text').textContent = `The game could not start: ${error.message}`;
  show('failed', true);
});
