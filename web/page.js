// The page around the game: loading bar, tap to start (which unlocks sound and asks for the full
// screen), saves kept in the browser's IndexedDB, pause while hidden, and the end of the game.
// window.vornikPage tells a test (or a curious player) where the page is.
'use strict';

(function () {
  const SAVE_DIR = '/saves';
  const params = new URLSearchParams(location.search);
  const el = (id) => document.getElementById(id);
  const page = (window.vornikPage = {
    state: 'loading',       // loading, ready, playing, ended, failed
    readyAt: 0,             // ms after navigation: data and code loaded
    firstFrameAt: 0,        // ms after navigation: the first frame of the first scene
    syncsDone: 0,           // saves copied to IndexedDB
    syncing: false,
    errors: [],
  });

  function show(id, on) { el(id).hidden = !on; }

  function setProgress(done, total) {
    el('progress').style.width = total ? `${Math.round((100 * done) / total)}%` : '0';
    if (total) el('status').textContent = `Loading… ${(done / 1e6).toFixed(1)} of ${(total / 1e6).toFixed(1)} MB`;
  }

  function fail(text) {
    page.state = 'failed';
    page.errors.push(text);
    show('loading', true);
    el('status').textContent = `The game could not start: ${text}`;
    show('start', false);
    el('cover').hidden = false;
  }

  // Saves live in IndexedDB: read before the game starts, written back after every save. A
  // write that comes while one is running is done right after it.
  let syncAgain = false;
  function syncSaves() {
    if (page.syncing) { syncAgain = true; return; }
    page.syncing = true;
    Module.FS.syncfs(false, (err) => {
      page.syncing = false;
      if (err) page.errors.push(`saving: ${err}`);
      else page.syncsDone++;
      if (syncAgain) { syncAgain = false; syncSaves(); }
    });
  }

  function mountSaves() {
    const FS = Module.FS;
    FS.mkdir(SAVE_DIR);
    FS.mount(FS.filesystems.IDBFS, {}, SAVE_DIR);
    Module.addRunDependency('saves');
    FS.syncfs(true, (err) => {
      if (err) page.errors.push(`reading saves: ${err}`);
      Module.removeRunDependency('saves');
    });
  }

  function start() {
    if (page.state !== 'ready') return;
    page.state = 'playing';
    // Both need the tap itself: browsers allow sound and the full screen only after a gesture.
    const root = document.documentElement;
    if (root.requestFullscreen && !params.has('windowed')) root.requestFullscreen().catch(() => {});
    el('cover').hidden = true;
    el('canvas').focus();
    Module.callMain(Module.arguments);
    requestAnimationFrame(() => { page.firstFrameAt = performance.now(); });
  }

  function ended() {
    page.state = 'ended';
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    show('loading', false);
    show('start', false);
    show('ended', true);
    show('again', true);
    el('cover').hidden = false;
  }

  // The game's audio context is SDL's: held while the page is hidden, resumed on its return
  // (the game itself opens its pause menu then).
  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }
  document.addEventListener('visibilitychange', () => {
    const audio = audioContext();
    if (!audio || page.state !== 'playing') return;
    if (document.hidden) audio.suspend();
    else audio.resume();
  });

  window.Module = {
    canvas: el('canvas'),
    arguments: ['--save-dir', SAVE_DIR],
    noInitialRun: true,
    preRun: [mountSaves],
    vornikSync: syncSaves,
    vornikEnded: ended,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) setProgress(Number(m[1]), Number(m[2]));
    },
    onRuntimeInitialized: () => {
      page.state = 'ready';
      page.readyAt = performance.now();
      setProgress(1, 1);
      show('loading', false);
      show('start', true);
      if (params.has('autostart')) start();
    },
    onAbort: (what) => fail(String(what)),
  };

  el('start').addEventListener('click', start);
  el('again').addEventListener('click', () => location.reload());
  window.addEventListener('error', (e) => { if (page.state === 'loading') fail(e.message); });
})();
