// The keyboard, by physical position (KeyboardEvent.code): every key going
// down or up is handed to the game, which maps it to its scan code
// (platform/dom_keys.cpp) and reads the keys down at each pass.

// The keys the game plays with: the page does not scroll on them or act on
// them otherwise, unless a modifier makes them a browser shortcut.
const GAME_KEYS = new Set([
  'Escape', 'KeyW', 'KeyA', 'KeyS', 'KeyD', 'KeyR', 'ArrowUp', 'ArrowLeft', 'ArrowRight', 'ArrowDown',
]);

function isShortcut(event) {
  return event.ctrlKey || event.altKey || event.metaKey;
}

// game.keyEvent(code, down), game.keysReleased(); onKey() on every key press.
export function listenToKeys(game, onKey) {
  window.addEventListener('keydown', (event) => {
    if (GAME_KEYS.has(event.code) && !isShortcut(event)) event.preventDefault();
    onKey();
    game.keyEvent(event.code, true);
  });
  window.addEventListener('keyup', (event) => {
    if (GAME_KEYS.has(event.code) && !isShortcut(event)) event.preventDefault();
    game.keyEvent(event.code, false);
  });
  // Keys let go while the page has no focus are never heard going up.
  window.addEventListener('blur', () => game.keysReleased());
}
