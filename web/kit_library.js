// What the browser backend (platform/web_backend.cpp, platform/web_audio.cpp)
// asks of the page: an Emscripten JS library, linked into drumash.js. Each
// function hands the call to the page object given to createDrumash as
// `page` (web/page/game.js).
mergeInto(LibraryManager.library, {
  drumash_present: function (rgba) {
    Module.page.present(HEAPU8, rgba);
  },
  drumash_now_ms: function () {
    return performance.now();
  },
  drumash_audio_find: function (path) {
    return Module.page.audio.find(UTF8ToString(path));
  },
  drumash_audio_sample_count: function (sound) {
    return Module.page.audio.sampleCount(sound);
  },
  drumash_audio_copy_samples: function (sound, out) {
    Module.page.audio.copySamples(sound, HEAP16.subarray(out >> 1));
  },
  drumash_audio_play: function (channel, sound, gain, looped) {
    Module.page.audio.play(channel, sound, gain, looped !== 0);
  },
  drumash_audio_halt: function (channel) {
    Module.page.audio.halt(channel);
  },
  drumash_audio_play_track: function (sound, gain, looped) {
    Module.page.audio.playTrack(sound, gain, looped !== 0);
  },
  drumash_audio_halt_track: function () {
    Module.page.audio.haltTrack();
  },
});
