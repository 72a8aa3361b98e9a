// The game's sound output on Web Audio (the page's side of
// platform/web_audio.cpp). Every file under sound/ is decoded before the game
// starts; the game then plays them by number on channels, and one track at a
// time. Levels arrive as linear gains, the game's volume law already applied.
//
// Browsers start audio only after a user gesture, so the AudioContext is
// made at the first key press (start). Sounds asked for before it are not
// heard; the track asked for before it starts then, from its top.

// The rate the files are decoded at: the rate the game's files are made at.
const DECODE_RATE = 44100;
const SAMPLE_FULL_SCALE = 32767;

export class PageAudio {
  constructor() {
    this.sounds = [];  // by number: {path, buffer}
    this.numbers = new Map();  // path -> number
    this.context = null;
    this.channels = new Map();  // channel -> playing source
    this.trackRequest = null;  // {sound, gain, looped} while the game wants a track playing
    this.trackSource = null;
    this.music = [];  // tracks still to decode: {path, buffer: null, file}
    this.decoder = null;
    this.onPlay = null;  // test mode: told of every sound ({path, gain, channel}) and track (channel null) asked to play
  }

  // Decodes the files ({path, bytes}, path absolute); one that does not
  // decode is not found, so the game's load of it fails as on the desktop.
  // Files under `musicFolder` (a path prefix, or null) are only found by now
  // and decode once decodeMusic is called: the game starts sooner, and a
  // track asked for early starts when it is ready. A track that then fails
  // to decode is silent.
  async decode(files, musicFolder = null) {
    this.decoder = new OfflineAudioContext(1, 1, DECODE_RATE);
    const isMusic = (file) => musicFolder !== null && file.path.startsWith(musicFolder);
    this.music = files.filter(isMusic).map((file) => ({ path: file.path, buffer: null, file }));
    this.music.forEach((sound) => this.add(sound));
    const now = files.filter((file) => !isMusic(file));
    const buffers = await Promise.all(now.map((file) => this.decodeOne(file)));
    now.forEach((file, i) => {
      if (buffers[i]) this.add({ path: file.path, buffer: buffers[i] });
    });
  }

  decodeMusic() {
    for (const sound of this.music) {
      this.decodeOne(sound.file).then((buffer) => {
        sound.buffer = buffer;
        if (buffer && this.trackRequest && this.sounds[this.trackRequest.sound] === sound) this.startTrack();
      });
      delete sound.file;
    }
    this.music = [];
  }

  async decodeOne(file) {
    try {
      return await this.decoder.decodeAudioData(file.bytes.slice().buffer);  // it takes the buffer over
    } catch {
      return null;
    }
  }

  add(sound) {
    this.numbers.set(sound.path, this.sounds.length);
    this.sounds.push(sound);
  }

  // Called at the first key press: a gesture, so the context may start.
  start() {
    if (this.context) return;
    this.context = new AudioContext();
    if (this.trackRequest) this.startTrack();
  }

  find(path) {
    return this.numbers.has(path) ? this.numbers.get(path) : -1;
  }

  sampleCount(sound) {
    const buffer = this.sounds[sound].buffer;
    return buffer.length * buffer.numberOfChannels;
  }

  // The samples rounded to 16 bits, channels interleaved, into `out`.
  copySamples(sound, out) {
    const buffer = this.sounds[sound].buffer;
    const channels = buffer.numberOfChannels;
    for (let c = 0; c < channels; ++c) {
      const data = buffer.getChannelData(c);
      for (let i = 0; i < data.length; ++i) {
        const sample = Math.max(-1, Math.min(1, data[i]));
        out[i * channels + c] = Math.round(sample * SAMPLE_FULL_SCALE);
      }
    }
  }

  source(sound, gain, looped) {
    const source = this.context.createBufferSource();
    source.buffer = this.sounds[sound].buffer;
    source.loop = looped;
    const level = this.context.createGain();
    level.gain.value = gain;
    source.connect(level).connect(this.context.destination);
    source.start();
    return source;
  }

  play(channel, sound, gain, looped) {
    this.onPlay?.({ path: this.sounds[sound].path, gain, channel });
    if (!this.context) return;
    this.channels.set(channel, this.source(sound, gain, looped));
  }

  halt(channel) {
    this.channels.get(channel)?.stop();
    this.channels.delete(channel);
  }

  playTrack(sound, gain, looped) {
    this.onPlay?.({ path: this.sounds[sound].path, gain, channel: null });
    this.haltTrack();
    this.trackRequest = { sound, gain, looped };
    this.startTrack();
  }

  // Once there is a context and the track has decoded.
  startTrack() {
    const { sound, gain, looped } = this.trackRequest;
    if (!this.context || !this.sounds[sound].buffer || this.trackSource) return;
    this.trackSource = this.source(sound, gain, looped);
  }

  haltTrack() {
    this.trackSource?.stop();
    this.trackSource = null;
    this.trackRequest = null;
  }
}
