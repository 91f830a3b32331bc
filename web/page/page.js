// The page around the game: it keeps the browser's own gestures off the canvas, goes full
// screen in landscape on the first tap, lets the sound start then, turns the back button into
// the game's, keeps the game for offline play, and tells a test what the game says.
(() => {
  'use strict';
  const canvas = document.getElementById('canvas');
  // Where the game keeps the pictures it rasterised (SDL's preferences folder), which the page
  // saves to IndexedDB.
  const pictures = '/libsdl/toyroom/pictures';

  // What the game told the page, for a person at the console and for the browser tests.
  const test = {
    firstFrame: null,
    // The kept pictures there were when the first frame was drawn.
    keptAtFirstFrame: null,
    ended: null,
    kept: 0,
    written: 0,
    links: [],
    state: () => JSON.parse(Module.ccall('toyroom_state', 'string', [], [])),
    object: (name) => JSON.parse(Module.ccall('toyroom_object', 'string', ['string'], [name])),
    // The files of a folder of the page's file system; none when it is not there.
    files: (folder) => {
      try {
        return Module.FS.readdir(folder).filter((name) => !name.startsWith('.'));
      } catch {
        return [];
      }
    },
    audio: () => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'),
    // A point of the game's 1280 x 720 screen in the page's CSS pixels: the game fits its
    // picture into the canvas with bars on two sides.
    toPage: (x, y) => {
      const box = canvas.getBoundingClientRect();
      const scale = Math.min(box.width / 1280, box.height / 720);
      return {
        x: box.left + (box.width - 1280 * scale) / 2 + x * scale,
        y: box.top + (box.height - 720 * scale) / 2 + y * scale,
      };
    },
  };
  window.toyroomTest = test;

  window.Module = {
    canvas,
    onGame(what, value) {
      if (what === 'first-frame') {
        test.firstFrame = performance.now();
        test.keptAtFirstFrame = test.files(pictures);
      }
      if (what === 'ended') test.ended = value;
      if (what === 'kept') test.kept += 1;
      if (what === 'written') test.written += 1;
    },
    onLinkOpened(url) {
      test.links.push(url);
    },
  };

  // The browser's gestures would scroll, zoom, refresh or open a menu under a child's hand.
  const block = (event) => event.preventDefault();
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
    canvas.addEventListener(type, block, { passive: false });
  }
  document.addEventListener('touchmove', block, { passive: false });
  document.addEventListener('contextmenu', block);
  document.addEventListener('dblclick', block);
  document.addEventListener('gesturestart', block);
  document.addEventListener('selectstart', block);

  // Full screen and landscape need a gesture; so does sound, whose context a browser starts
  // suspended. The first tap asks for all three, once: a grown-up who leaves full screen stays
  // out of it.
  let asked = false;
  const firstGesture = () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== 'running') audio.resume().catch(() => {});
    if (asked) return;
    asked = true;
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock &&
              screen.orientation.lock('landscape'))
        .catch(() => {});
    }
  };
  for (const type of ['pointerup', 'touchend', 'keydown']) {
    document.addEventListener(type, firstGesture, { capture: true });
  }

  // A phone's back button steps back in the page's history: the game takes it as its own back
  // key (home to the menu) and the page stays.
  history.pushState({ toyroom: true }, '');
  window.addEventListener('popstate', () => {
    if (Module._toyroom_back) Module._toyroom_back();
    history.pushState({ toyroom: true }, '');
  });

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    });
  }
})();
