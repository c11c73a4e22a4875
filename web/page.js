// Starts the game on the page: checks for WebGL, waits while another page plays from the same
// save, shows the first assets' download as a bar, passes the address's ?lang=, ?seed= and
// ?skip-boot to the game, and once the title shows registers the service worker that keeps the
// game playable offline. Its messages are in the game's language.
(function () {
  "use strict";
  var loading = document.getElementById("loading");
  var progress = document.getElementById("progress");
  var query = new URLSearchParams(location.search);

  // The page's own messages, in the language the game will speak: ?lang=, else the first
  // language set in the browser, Japanese or English.
  var first = query.get("lang") || (navigator.languages && navigator.languages[0]) || navigator.language || "";
  var japanese = /^ja\b/i.test(first);
  document.documentElement.lang = japanese ? "ja" : "en";
  var says = japanese ? {
    noWebGl: "このブラウザでは WebGL が使えないため、Whisker Drift であそべません（オフになっているのかもしれません）。" +
             "ほかのブラウザをためすか、設定でハードウェアアクセラレーションをオンにしてください。",
    elsewhere: "Whisker Drift はほかのタブかウィンドウでひらいています。そちらをとじると、ここで始まります。",
    graphicsReset: "ブラウザがゲームの画面をリセットしました。あそび場は保存されています。ページを読みこみなおすと、つづきからあそべます。",
    notLoaded: "Whisker Drift を読みこめませんでした。通信環境をご確認のうえ、読みこみなおしてください。",
    failed: "Whisker Drift を始められませんでした: ",
    stopped: "Whisker Drift が止まりました: ",
  } : {
    noWebGl: "Whisker Drift needs WebGL, which this browser does not offer (or has turned off). " +
             "Please try another browser, or turn on hardware acceleration in its settings.",
    elsewhere: "Whisker Drift is open in another tab or window. Close it, and the game starts here.",
    graphicsReset: "The browser reset the game's graphics. Your meadow is saved: reload the page to play on.",
    notLoaded: "Whisker Drift could not be loaded. Check the connection and reload.",
    failed: "Whisker Drift could not start: ",
    stopped: "Whisker Drift stopped: ",
  };

  function showProblem(text) {
    loading.hidden = true;
    document.getElementById("problem-text").textContent = text;
    document.getElementById("problem").hidden = false;
  }

  // One page at a time plays from the save: each page copies its whole save folder to
  // IndexedDB, so two would each overwrite the meadow the other saved. A second page waits
  // for the first to close, then starts on what it left. The lock is the browser's and lasts
  // as long as the page that holds it.
  function withTheSave(start) {
    if (!navigator.locks) { start(); return; }  // an old browser, or a page not served securely
    var hold = function () { start(); return new Promise(function () {}); };
    navigator.locks.request("whiskerdrift-save", {ifAvailable: true}, function (lock) {
      if (lock) return hold();
      showProblem(says.elsewhere);
      navigator.locks.request("whiskerdrift-save", function () {
        document.getElementById("problem").hidden = true;
        loading.hidden = false;
        return hold();
      });
    });
  }

  var probe = document.createElement("canvas");
  if (!window.WebGLRenderingContext || !(probe.getContext("webgl") || probe.getContext("experimental-webgl"))) {
    showProblem(says.noWebGl);
    return;
  }

  var args = [];
  if (query.get("lang")) args.push("--lang", query.get("lang"));
  if (query.get("seed")) args.push("--seed", query.get("seed"));
  if (query.has("skip-boot")) args.push("--skip-boot");

  window.Module = {
    arguments: args,
    canvas: document.getElementById("canvas"),
    // The packed assets' download reports "… (loaded/total)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (m && Number(m[2]) > 0) progress.style.width = (100 * Number(m[1]) / Number(m[2])) + "%";
    },
    onGameEvent: function (event, detail) {
      if (event === "frame") {
        window.wdFirstFrameAt = performance.now();
        progress.style.width = "100%";
        loading.hidden = true;
      }
      if (event === "title") {
        window.wdTitleShownAt = performance.now();
        keepOffline();
      }
      if (event === "failed") showProblem(says.failed + detail);
      if (event === "not-loaded") {
        console.warn("whiskerdrift: " + detail);
        showProblem(says.notLoaded);
      }
    },
    onAbort: function (what) { showProblem(says.stopped + what); },
    printErr: function (text) { console.warn(text); },
  };

  // Phones may take the graphics away from a page in the background; the meadow is saved,
  // so a reload carries on where the player was.
  document.getElementById("canvas").addEventListener("webglcontextlost", function (event) {
    event.preventDefault();
    showProblem(says.graphicsReset);
  });

  // This page may be an old build's, kept by the service worker; a new build's worker takes
  // over once it has copied the new files, and the old copy goes. A page that waited (for
  // another tab to close) until then would start the new game under its old page: it loads
  // again instead, to be one build whole.
  var keptBy = navigator.serviceWorker && navigator.serviceWorker.controller;
  function aNewBuildTookOver() {
    return keptBy && navigator.serviceWorker.controller !== keptBy;
  }

  withTheSave(function () {
    if (aNewBuildTookOver()) {
      location.reload();
      return;
    }
    var script = document.createElement("script");
    script.src = "whiskerdrift.js";
    script.onerror = function () { showProblem(says.notLoaded); };
    document.body.appendChild(script);
  });

  // The service worker copies every file of the game on its first visit: only once the title
  // shows, so that on a slow link the copy does not hold up the download the player waits for.
  function keepOffline() {
    if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.warn("whiskerdrift: no offline copy (" + error + ")");
    });
  }
})();
