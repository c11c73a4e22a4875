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
  // IndexedDB tells of a full disk or quota by aborting the copy's transaction, which
  // emscripten's copy does not listen for: its callback would never come, and with it no
  // later copy, so nothing played after would be stored even once there is room again.
  // The copy hears the abort (and a database it can no longer write to) as its error.
  hearAborts: function () {
    var reconcile = IDBFS.reconcile;
    IDBFS.reconcile = function (src, dst, callback) {
      var db = src.type === "remote" ? src.db : dst.db;
      var answered = false;
      var answer = function (error) {
        if (answered) return;
        answered = true;
        callback(error);
      };
      db.transaction = function () {
        var transaction = IDBDatabase.prototype.transaction.apply(db, arguments);
        transaction.addEventListener("abort", function () {
          answer(transaction.error || new Error("the copy was aborted"));
        });
        return transaction;
      };
      try {
        reconcile.call(IDBFS, src, dst, answer);
      } catch (error) {
        answer(error);
      } finally {
        delete db.transaction;
      }
    };
  },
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
  save.hearAborts();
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
