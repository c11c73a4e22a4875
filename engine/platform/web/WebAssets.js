// The game finds its assets at /assets through WD_ASSETS, as on the desktop. They come in two
// packs: whiskerdrift.data holds what the boot logo shows (content/boot-files.txt) and is in
// before the game starts (cmake/WebApp.cmake's --preload-file); whiskerdrift-play.data holds
// the rest (tools/web_pack.py) and is fetched here once the game runs, while the logo plays,
// so that a player on a slow link sees the logo long before the whole download is done. The
// game reads none of those files before wdPlayFiles.arrived (app/web_main.cpp asks).
// Started without the logo (?skip-boot), the game waits for both packs.
Module.wdPlayFiles = {arrived: false};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.WD_ASSETS = "/assets";
  var skipBoot = (Module.arguments || []).indexOf("--skip-boot") >= 0;

  // The pack: a 4-byte little-endian length, a JSON list of {path, size} of that length,
  // then the files' bytes in its order.
  function unpack(buffer) {
    var indexLength = new DataView(buffer).getUint32(0, true);
    var index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, indexLength)));
    var at = 4 + indexLength;
    index.forEach(function (file) {
      var path = "/assets/" + file.path;
      var folder = path.substring(0, path.lastIndexOf("/"));
      FS.mkdirTree(folder);
      // The file keeps its slice of the download rather than a copy of it.
      FS.createDataFile(folder, path.substring(folder.length + 1), new Uint8Array(buffer, at, file.size),
                        true, false, true);
      at += file.size;
    });
    if (at !== buffer.byteLength) throw new Error("the pack holds " + buffer.byteLength + " bytes, its list " + at);
  }

  function fetchPlayFiles() {
    fetch("whiskerdrift-play.data")
      .then(function (response) {
        if (!response.ok) throw new Error(response.status + " " + response.statusText);
        return response.arrayBuffer();
      })
      .then(function (buffer) {
        unpack(buffer);
        Module.wdPlayFiles.arrived = true;
        if (skipBoot) removeRunDependency("wd-play-files");
      })
      .catch(function (error) {
        if (Module.onGameEvent) Module.onGameEvent("not-loaded", "whiskerdrift-play.data: " + error);
      });
  }

  if (skipBoot) {
    addRunDependency("wd-play-files");
    fetchPlayFiles();
  } else {
    // After the first pack and the game's code, so that they have the link to themselves.
    addOnPostRun(fetchPlayFiles);
  }
});
