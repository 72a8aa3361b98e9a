// What the browser tests share: the site served on a free port of
// 127.0.0.1, Debian's headless Chromium driven by puppeteer-core, the
// native drumash-replay run on the same scripts, and PNG reading.
//
// The tests are started by run.sh, which passes the site folder, the data
// folder and drumash-replay in the environment.
import { spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const here = path.dirname(new URL(import.meta.url).pathname);
export const ROOT = path.resolve(here, '../..');
export const SITE = process.env.DRUMASH_SITE ?? path.join(ROOT, 'build-web/site');
export const DATA = path.join(ROOT, 'data');
export const REPLAY = process.env.DRUMASH_REPLAY ?? path.join(ROOT, 'build-test/drumash-replay');
const CHROMIUM = '/usr/bin/chromium';
// The flags known to work here: as root, no sandbox; no GPU; and nothing
// that reaches for the network on its own.
const CHROMIUM_FLAGS = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];

// Serves the site with web/serve.py; returns {url, stop}.
export async function serveSite() {
  const server = spawn('/usr/bin/python3', [path.join(ROOT, 'web/serve.py'), '--port', '0', '--quiet', SITE],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  let printed = '';
  for await (const piece of server.stdout) {
    printed += piece;
    if (printed.includes('\n')) break;
  }
  const url = printed.match(/http:\/\/127\.0\.0\.1:\d+\//)?.[0];
  if (!url) throw new Error(`web/serve.py said: ${printed}`);
  return {
    url,
    async stop() {
      server.kill();
      await once(server, 'exit');
    },
  };
}

// puppeteer keeps hidden tabs at full speed unless told otherwise; a
// browser as players have it slows them down.
const UNTHROTTLED_TABS = [
  '--disable-background-timer-throttling', '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows',
];

// A fresh browser with an empty profile of its own; close() removes both.
// throttleHiddenTabs: hidden tabs slowed down as in a player's browser.
export async function launchBrowser({ throttleHiddenTabs = false } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'drumash-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [...CHROMIUM_FLAGS, `--user-data-dir=${profile}`],
    ignoreDefaultArgs: throttleHiddenTabs ? UNTHROTTLED_TABS : [],
  });
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Every console message and uncaught error of a page, as text.
export function collectProblems(page) {
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  return problems;
}

export function tempFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'drumash-web-test-'));
}

// drumash-replay on a script file: {status, trace, errors}.
export function nativeReplay(scriptPath, extraArgs = []) {
  const run = spawnSync(REPLAY, ['--data', DATA, ...extraArgs, scriptPath],
    { encoding: 'utf8', maxBuffer: 1 << 30 });
  return { status: run.status, trace: run.stdout, errors: run.stderr };
}

// A long random key script from the tool the native comparisons use.
export function randomScript(seed, passes) {
  const run = spawnSync('/usr/bin/python3',
    [path.join(ROOT, 'tools/trace-compare/random_script.py'), String(seed), String(passes)], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(run.stderr);
  return run.stdout;
}

// The pixels of an 8-bit RGB or RGBA PNG without interlacing (what the
// replay tool writes), as 0xRRGGBB numbers row by row.
export function readPng(file) {
  const bytes = fs.readFileSync(file);
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0) throw new Error(`${file}: unexpected PNG kind`);
      channels = colour === 2 ? 3 : 4;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = new Uint8Array(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : new Uint8Array(stride);
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? out[i - channels] : 0;
      const upLeft = i >= channels ? up[i - channels] : 0;
      const p = left + up[i] - upLeft;
      const pa = Math.abs(p - left);
      const pb = Math.abs(p - up[i]);
      const pc = Math.abs(p - upLeft);
      const paeth = pa <= pb && pa <= pc ? left : pb <= pc ? up[i] : upLeft;
      const predictor = [0, left, up[i], (left + up[i]) >> 1, paeth][filter];
      out[i] = (line[i] + predictor) & 0xff;
    }
  }
  const pixels = new Uint32Array(width * height);
  for (let i = 0; i < pixels.length; ++i) {
    pixels[i] = (rows[i * channels] << 16) | (rows[i * channels + 1] << 8) | rows[i * channels + 2];
  }
  return { width, height, pixels };
}

// The canvas snapshot of the page's test hooks, as 0xRRGGBB numbers.
export function canvasPixels(snapshot) {
  const rgba = Buffer.from(snapshot.rgba, 'base64');
  const pixels = new Uint32Array(rgba.length / 4);
  for (let i = 0; i < pixels.length; ++i) pixels[i] = (rgba[i * 4] << 16) | (rgba[i * 4 + 1] << 8) | rgba[i * 4 + 2];
  return pixels;
}
