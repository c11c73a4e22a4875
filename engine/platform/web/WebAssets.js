// The game's assets are packed at /assets (cmake/WebApp.cmake's --preload-file); the game
// finds them through WD_ASSETS, as on the desktop.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () { ENV.WD_ASSETS = "/assets"; });
