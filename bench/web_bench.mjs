// The browser build's figures in Debian's headless Chromium, the site served
// on 127.0.0.1 by web/serve.py (gzip, as a web host would): page load to the
// first title frame, the bytes transferred, the gaps between pass starts and
// the cost of a battle pass, and the music's loop seams. Run by bench/web.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { collectProblems, launchBrowser, serveSite } from '../tests/web/harness.js';

const LOADS = 10;
const BATTLE_PASSES = 1200;
const FRAME_MS = 17;
const HIDDEN_SETTLE_MS = 2000;
const HIDDEN_MS = 20000;

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
const ms = (value) => value.toFixed(2);

async function loadOnce(browser, url) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  let transferred = 0;
  client.on('Network.loadingFinished', (event) => { transferred += event.encodedDataLength; });
  await page.goto(url);
  await page.waitForFunction(() => window.drumash?.firstFrameMs !== null, { polling: 5, timeout: 60000 });
  const firstFrameMs = await page.evaluate(() => window.drumash.firstFrameMs);
  // The page's marks: the data and the game fetched, the sounds decoded, the game started.
  const marks = await page.evaluate(() => Object.fromEntries(
    performance.getEntriesByType('mark').map((mark) => [mark.name, mark.startTime])));
  await page.close();
  return { firstFrameMs, transferred, marks };
}

async function waitPasses(page, count) {
  const target = await page.evaluate((n) => window.drumash.passes + n, count);
  await page.waitForFunction((t) => window.drumash.passes >= t, { polling: 5, timeout: 120000 }, target);
}

async function press(page, ...keys) {
  for (const key of keys) await page.keyboard.down(key);
  await waitPasses(page, 4);
  for (const key of keys) await page.keyboard.up(key);
  await waitPasses(page, 4);
}

// Plays from the title into a fight, then keeps both players busy.
async function battlePasses(browser, url) {
  const page = await browser.newPage();
  const problems = collectProblems(page);
  await page.goto(`${url}?seed=1`);
  await page.waitForFunction(() => window.drumash?.passes > 20, { polling: 5, timeout: 60000 });
  for (const keys of [['w'], ['w'], ['ArrowUp'], ['w']]) {
    await press(page, ...keys);
    await waitPasses(page, 10);
  }
  await waitPasses(page, 200);  // the round call
  const first = await page.evaluate(() => window.drumash.passes);
  const attacks = [['d', 'ArrowLeft'], ['w'], ['ArrowDown'], ['s', 'ArrowUp'], ['a', 'ArrowRight']];
  for (let i = 0; (await page.evaluate(() => window.drumash.passes)) < first + BATTLE_PASSES; ++i) {
    await press(page, ...attacks[i % attacks.length]);
  }
  const timings = await page.evaluate(() => window.drumash.timings());
  const passes = await page.evaluate(() => window.drumash.passes);
  const rendererKiB = rendererMemoryKiB(browser);
  await page.close();
  const kept = passes - first;
  return { starts: timings.starts.slice(-kept), costs: timings.costs.slice(-kept), problems, rendererKiB };
}

// Resident memory of the browser's renderer processes (under its zygote):
// the page, its game and its decoded sounds.
function rendererMemoryKiB(browser) {
  const processes = execFileSync('ps', ['-e', '-o', 'pid=,ppid=,args='], { encoding: 'utf8' }).split('\n')
    .map((row) => row.trim().match(/^(\d+)\s+(\d+)\s+(.*)$/)).filter(Boolean)
    .map(([, pid, ppid, args]) => ({ pid: Number(pid), ppid: Number(ppid), args }));
  const ours = new Set([browser.process().pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const process of processes) {
      if (ours.has(process.ppid) && !ours.has(process.pid)) {
        ours.add(process.pid);
        grown = true;
      }
    }
  }
  let total = 0;
  for (const process of processes.filter((p) => ours.has(p.pid) && p.args.includes('--type=renderer'))) {
    const status = fs.readFileSync(`/proc/${process.pid}/status`, 'utf8');
    total += Number(status.match(/VmRSS:\s+(\d+)/)[1]);
  }
  return total;
}

async function seams(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  const result = await page.evaluate(async () => {
    const { PageAudio } = await import('./audio.js');
    const index = await (await fetch('data.json')).json();
    const pack = new Uint8Array(await (await fetch('data.pack')).arrayBuffer());
    const tracks = index.files.filter((file) => file.path.startsWith('sound/bgm/'))
      .map((file) => ({ path: file.path, bytes: pack.subarray(file.offset, file.offset + file.size) }));
    const audio = new PageAudio();
    await audio.decode(tracks);
    return tracks.map((track) => {
      const buffer = audio.sounds[audio.find(track.path)].buffer;
      const data = buffer.getChannelData(0);
      const steps = [];
      for (let i = 1; i < data.length; ++i) steps.push(Math.abs(data[i] - data[i - 1]));
      steps.sort((a, b) => a - b);
      return {
        path: track.path,
        seconds: buffer.duration,
        seam: Math.abs(data[0] - data[data.length - 1]),
        median: steps[steps.length >> 1],
        p99: steps[Math.floor(steps.length * 0.99)],
      };
    });
  });
  await page.close();
  return result;
}

// Passes a second while the page's tab is hidden behind another, in a
// browser that slows hidden tabs down as players' browsers do.
async function hiddenPassRate(url) {
  const throttled = await launchBrowser({ throttleHiddenTabs: true });
  try {
    const page = await throttled.browser.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.drumash?.passes > 20, { polling: 5, timeout: 60000 });
    await (await throttled.browser.newPage()).bringToFront();
    await new Promise((resolve) => setTimeout(resolve, HIDDEN_SETTLE_MS));
    const count = () => page.evaluate(() => [window.drumash.passes, performance.now()]);
    const [passes, at] = await count();
    await new Promise((resolve) => setTimeout(resolve, HIDDEN_MS));
    const [later, then] = await count();
    return (later - passes) / ((then - at) / 1000);
  } finally {
    await throttled.close();
  }
}

const server = await serveSite();
const chromium = await launchBrowser();
try {
  const url = `${server.url}index.html`;
  const loads = [];
  for (let i = 0; i < LOADS; ++i) loads.push(await loadOnce(chromium.browser, url));
  const firstFrames = loads.map((load) => load.firstFrameMs).sort((a, b) => a - b);
  const battle = await battlePasses(chromium.browser, url);
  const gaps = battle.starts.slice(1).map((start, i) => start - battle.starts[i]).sort((a, b) => a - b);
  const costs = [...battle.costs].sort((a, b) => a - b);
  const late = gaps.filter((gap) => gap > FRAME_MS + 0.5).length;

  console.log('| Measure | Figure |');
  console.log('|---|---|');
  console.log(`| Page load to the first title frame, ${LOADS} fresh loads | median ${ms(quantile(firstFrames, 0.5))} ms, ` +
    `min ${ms(firstFrames[0])}, max ${ms(firstFrames[firstFrames.length - 1])} |`);
  for (const mark of Object.keys(loads[0].marks)) {
    const times = loads.map((load) => load.marks[mark]).sort((a, b) => a - b);
    console.log(`|   of which: ${mark} | median ${ms(quantile(times, 0.5))} ms |`);
  }
  console.log(`| Bytes transferred for one load (gzip where the browser asks) | ${loads[0].transferred} |`);
  console.log(`| Battle pass in the page (update, drawing, present), ${costs.length} passes | ` +
    `median ${ms(quantile(costs, 0.5))} ms, p99 ${ms(quantile(costs, 0.99))}, max ${ms(costs[costs.length - 1])} |`);
  console.log(`| Gap between pass starts, same passes | min ${ms(gaps[0])}, median ${ms(quantile(gaps, 0.5))}, ` +
    `p99 ${ms(quantile(gaps, 0.99))}, max ${ms(gaps[gaps.length - 1])} ms |`);
  console.log(`| Gaps more than 0.5 ms over ${FRAME_MS} ms | ${late} of ${gaps.length} |`);
  console.log(`| Renderer memory in the battle, every sound decoded | ${(battle.rendererKiB / 1024).toFixed(1)} MiB |`);
  for (const seam of await seams(chromium.browser, url)) {
    console.log(`| Loop seam of ${seam.path} (${seam.seconds.toFixed(2)} s) | step across the seam ${seam.seam.toFixed(4)}; ` +
      `steps within the track: median ${seam.median.toFixed(4)}, p99 ${seam.p99.toFixed(4)} |`);
  }
  console.log(`| Passes a second in a hidden tab (Chromium's own throttling) | ${(await hiddenPassRate(url)).toFixed(2)} |`);
  if (battle.problems.length) console.log(`problems: ${battle.problems.join('; ')}`);
} finally {
  await chromium.close();
  await server.stop();
}
