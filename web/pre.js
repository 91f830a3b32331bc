// Runs inside the game's module before main: the picture store's folder (SDL's preferences
// folder, /libsdl) lives in the browser's IndexedDB, so pictures rasterised on one visit are
// read on the next. The game starts only once what an earlier visit kept is in place.
// First of the steps before main: IndexedDB opens and answers while the packed content is
// copied into the page's file system, instead of after it.
Module.preRun = Module.preRun || [];
Module.preRun.unshift(() => {
  const kept = '/libsdl';
  FS.mkdir(kept);
  FS.mount(IDBFS, {}, kept);
  addRunDependency('kept-pictures');
  FS.syncfs(true, (error) => {
    if (error) console.warn('toyroom: the kept pictures cannot be read', error);
    watchWrites(kept);
    removeRunDependency('kept-pictures');
  });
});

// After a file under `folder` is written, the folder is saved back once writing has settled:
// a first visit rasterises many pictures in a row, and one save covers them all. Watched only
// once what was kept is in place, so that reading it back is no write.
function watchWrites(folder) {
  let saving = null;
  const save = () => {
    saving = null;
    FS.syncfs(false, (error) => {
      if (error) console.warn('toyroom: the pictures cannot be kept', error);
      if (Module.onGame) Module.onGame('kept', 0);
    });
  };
  const close = FS.close;
  FS.close = (stream) => {
    const path = stream.path;
    const written = path && path.startsWith(folder + '/') && (stream.flags & 3) !== 0;
    const result = close(stream);
    if (written && Module.onGame) Module.onGame('written', 0);
    if (written && saving === null) saving = setTimeout(save, 500);
    return result;
  };
}
