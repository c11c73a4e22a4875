// The save folder on IndexedDB (see WebSave.h): mounted and read back before the game's main
// runs, copied back on request, when the page is hidden and when it is left.
Module.wdSave = {
  folder: "/save",
  problem: "",
  copying: false,
  again: false,
  // One copy at a time: a request while one runs is carried by a second copy after it.
  flush: function () {
    var save = Module.wdSave;
    if (save.copying) { save.again = true; return; }
    save.copying = true;
    FS.syncfs(false, function (error) {
      save.copying = false;
      if (error) console.error("whiskerdrift: the save could not be stored in IndexedDB: " + error);
      if (save.again) { save.again = false; save.flush(); }
    });
  },
  idle: function () { return !Module.wdSave.copying && !Module.wdSave.again; },
  emptyFolder: function () {
    var folder = Module.wdSave.folder;
    FS.readdir(folder).forEach(function (name) {
      if (name !== "." && name !== "..") FS.unlink(folder + "/" + name);
    });
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var save = Module.wdSave;
  FS.mkdir(save.folder);
  try {
    FS.mount(IDBFS, {}, save.folder);
  } catch (error) {
    save.problem = "no IndexedDB in this browser (" + error + "), the meadow is kept only until the page closes";
    return;
  }
  addRunDependency("wd-save");
  FS.syncfs(true, function (error) {
    if (error) {
      // Half a folder is worse than none: start afresh, as the desktop does with a bad store.
      save.problem = "the saved meadow could not be read from IndexedDB (" + error + "), starting afresh";
      try { save.emptyFolder(); } catch (ignored) {}
    }
    removeRunDependency("wd-save");
  });
  addEventListener("pagehide", function () { save.flush(); });
});
