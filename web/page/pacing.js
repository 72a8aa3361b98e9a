// The pass rule in the page: one pass at a time, each starting at least
// frameMs after the one before on the browser's clock, and as soon after
// that as the browser lets us. requestAnimationFrame cannot do it: it ticks
// with the display (16.7 ms at 60 Hz), so the rule would skip every other
// tick. A timer wakes the page shortly before a pass is due; the last
// stretch is waited out by handing the turn to the browser through a message
// channel, which keeps the page responsive, until the clock says the pass is
// due. The browser shows the canvas as each pass leaves it.

// How long before a pass is due the timer wakes the page: timers fire up to
// a millisecond or two late.
const WAKE_EARLY_MS = 2;
// A timer set from a chain of timers five deep waits at least 4 ms (the HTML
// standard's clamp), so a shorter wait is left to the message channel: with
// a 1 ms timer, battle passes started 18.7 ms apart instead of 17.
const NESTED_TIMER_CLAMP_MS = 4;

export class PassClock {
  // runPass(startMs) runs one pass and returns whether to go on.
  constructor(frameMs, runPass) {
    this.frameMs = frameMs;
    this.runPass = runPass;
    this.lastStart = -Infinity;
    this.channel = new MessageChannel();
    this.channel.port1.onmessage = () => this.tick();
  }

  start() {
    this.tick();
  }

  tick() {
    const now = performance.now();
    const due = this.lastStart + this.frameMs;
    if (now < due) {
      if (due - now > WAKE_EARLY_MS + NESTED_TIMER_CLAMP_MS) setTimeout(() => this.tick(), due - now - WAKE_EARLY_MS);
      else this.channel.port2.postMessage(null);
      return;
    }
    this.lastStart = now;
    if (this.runPass(now)) this.tick();
  }
}
