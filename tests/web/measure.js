// Figures for docs/performance.md, not a test: the page in headless Chromium at 540 x 960 on
// the play field beside the desktop build at the same size on the same machine, run after run
// in turn so that both see the same load. For the page: the CPU time of every Chromium process
// per frame shown, the frames shown per second, the frame on the page's thread, and the time
// from navigation to the first title frame; for the desktop, in a window on Xvfb: its CPU time
// per frame.
//   node tests/web/measure.js build-web/site [--runs N] [--rasteriser mesa|swiftshader]
//                             [--desktop build/app/whiskerdrift]
// The page draws with Mesa's llvmpipe, as the desktop does, unless --rasteriser swiftshader asks
// for Chromium's own; LP_NUM_THREADS and the like reach both builds from this script's
// environment.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const {execFileSync} = require("child_process");
const {chromium} = require("playwright-core");
const {serveSite} = require("./site-server");

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
}
const SITE = path.resolve(process.argv[2] && !process.argv[2].startsWith("--") ? process.argv[2] : "build-web/site");
const RUNS = Number(option("--runs", "5"));
const DESKTOP = path.resolve(option("--desktop", "build/app/whiskerdrift"));
const RASTERISER = option("--rasteriser", "mesa");

// Headless Chromium has no GPU here. Its blocklist refuses llvmpipe, so it must be told to
// use it; ANGLE on Mesa's OpenGL ES is the API the desktop build draws with too.
const RASTERISER_FLAGS = {
  mesa: ["--use-angle=gles-egl", "--ignore-gpu-blocklist"],
  swiftshader: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
};
if (!RASTERISER_FLAGS[RASTERISER]) throw new Error(`--rasteriser: mesa or swiftshader, not ${RASTERISER}`);
const CHROMIUM_ARGS = [...RASTERISER_FLAGS[RASTERISER], "--no-sandbox"];

const PLAY_SECONDS = 10;
// Room for the whole 540 x 960 window with its title bar's allowance.
const DESKTOP_SCREEN = "1080x2000";
const FRAMES_PER_SECOND = 60;  // the desktop's fixed step when it runs a script unpaced

/// CPU seconds used so far by the descendants of a process (Chromium's renderer, GPU
/// and utility processes), from /proc: WebGL rasterises in the GPU process, so the page's own
/// thread alone would leave the drawing out.
function treeCpuSeconds(root) {
  const parents = new Map();
  const ticks = new Map();
  for (const pid of fs.readdirSync("/proc").filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(pid), Number(fields[1]));
      ticks.set(Number(pid), Number(fields[11]) + Number(fields[12]));
    } catch (gone) { /* a process that ended while we looked */ }
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = parents.get(pid); p > 1; p = parents.get(p) || 0) if (p === root) { total += t; break; }
  }
  return total / 100;  // USER_HZ
}

/// What draws the page: WebGL's unmasked renderer, and chrome://gpu's word on the compositor.
async function pageRenderer(browser) {
  const page = await browser.newPage();
  try {
    const webgl = await page.evaluate(() => {
      const gl = document.createElement("canvas").getContext("webgl");
      const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
      return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : "no WebGL";
    });
    await page.goto("chrome://gpu");
    await page.waitForFunction(() => /Compositing:/.test(document.querySelector("info-view")?.shadowRoot?.textContent || ""));
    const report = await page.evaluate(() => document.querySelector("info-view").shadowRoot.textContent.replace(/\s+/g, " "));
    const compositing = (/Compositing: (.*?)\*/.exec(report) || [, "?"])[1].trim();
    return {webgl, compositing};
  } finally {
    await page.close();
  }
}

async function measureBrowser(site) {
  const browser = await chromium.launch({executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: CHROMIUM_ARGS});
  try {
    const renderer = await pageRenderer(browser);
    const page = await browser.newPage({viewport: {width: 540, height: 960}, deviceScaleFactor: 1});
    const query = (c) => page.evaluate((q) => (Module.calledRun ? ccall("wd_query", "string", ["string"], [q]) : ""), c);
    await page.goto(site.url + "?lang=en&seed=3");
    await page.waitForFunction(() => window.wdTitleShownAt, null, {timeout: 60000});
    const titleAt = await page.evaluate(() => window.wdTitleShownAt);
    const firstFrameAt = await page.evaluate(() => window.wdFirstFrameAt);
    // Into play as a player goes: the start button, then the how-to dialog's OK.
    for (const button of ["StartButton", "OkButton"]) {
      await page.waitForFunction((b) => Module.calledRun && ccall("wd_query", "string", ["string"], ["button " + b]), button);
      await page.evaluate((b) => {
        const [x, y] = ccall("wd_query", "string", ["string"], ["button " + b]).split(" ").map(Number);
        const canvas = document.getElementById("canvas");
        const at = {clientX: x, clientY: canvas.height - y, button: 0, bubbles: true};
        canvas.dispatchEvent(new MouseEvent("mousedown", at));
        document.dispatchEvent(new MouseEvent("mouseup", at));
      }, button);
      await page.waitForTimeout(1000);
    }
    await page.waitForTimeout((PLAY_SECONDS + 1) * 1000);  // the frame-time record fills with play
    const state = await query("state");
    if (state !== "Game") throw new Error(`the page is not on the play field but on ${state}`);
    const [mean, p95] = (await query("frame-time")).split(" ").map(Number);
    const cpuBefore = treeCpuSeconds(process.pid);  // Chromium runs as this script's child
    const shownFrames = await page.evaluate((seconds) => new Promise((resolve) => {
      let count = 0;
      const start = performance.now();
      const tick = () => (performance.now() - start < seconds * 1000 ? (count++, requestAnimationFrame(tick)) : resolve(count));
      requestAnimationFrame(tick);
    }), PLAY_SECONDS);
    return {
      renderer,
      cpuPerFrame: (treeCpuSeconds(process.pid) - cpuBefore) * 1000 / shownFrames,
      shownPerSecond: shownFrames / PLAY_SECONDS,
      threadMean: mean, threadP95: p95,
      firstFrame: firstFrameAt / 1000, title: titleAt / 1000,
    };
  } finally {
    await browser.close();
  }
}

/// The desktop build through the same steps in a window on an X server (Xvfb), drawing and
/// showing every frame without pacing (Xvfb has no vsync): the CPU time of a run with
/// PLAY_SECONDS more play, less that of the same run without them, over the frames between,
/// the X server's included as the browser's compositor is. Its wall time over those frames is
/// how long a frame takes it, drawing included, when nothing waits for the screen. SDL's
/// offscreen driver would not do: its display is 1024 x 768, so the window shrinks to fit.
function measureDesktop() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "wd-measure-"));
  const run = (seconds) => {
    const script = path.join(folder, `play${seconds}.script`);
    fs.writeFileSync(script, `wait-for StartButton 8\npress StartButton\nwait-for OkButton 2\npress OkButton\nwait ${seconds}\n`);
    const save = fs.mkdtempSync(path.join(folder, "save-"));
    const started = process.hrtime.bigint();
    // bash's `times` gives the finished child's user and system time to the millisecond.
    const times = execFileSync("bash", ["-c", '"$@" >/dev/null || exit 1; times', "measure",
      "xvfb-run", "--auto-servernum", `--server-args=-screen 0 ${DESKTOP_SCREEN}x24`,
      DESKTOP, "--mouse", "--skip-boot", "--script", script, "--screen", "540x960", "--seed", "3", "--save-dir", save],
      {env: {...process.env, SDL_VIDEODRIVER: "x11", SDL_AUDIODRIVER: "dummy"}, encoding: "utf8",
       stdio: ["ignore", "pipe", "pipe"]});
    const wall = Number(process.hrtime.bigint() - started) / 1e9;
    const [childUser, childSystem] = times.split(/\s+/).filter(Boolean).slice(2, 4)
      .map((t) => { const m = /(\d+)m([\d.]+)s/.exec(t); return Number(m[1]) * 60 + Number(m[2]); });
    return {cpu: childUser + childSystem, wall};
  };
  try {
    const short = run(1);
    const long = run(1 + PLAY_SECONDS);
    const frames = PLAY_SECONDS * FRAMES_PER_SECOND;
    return {cpuPerFrame: (long.cpu - short.cpu) * 1000 / frames, wallPerFrame: (long.wall - short.wall) * 1000 / frames};
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

async function main() {
  if (!fs.existsSync(DESKTOP)) throw new Error(`no desktop build at ${DESKTOP} (tools/test.sh makes it)`);
  const site = await serveSite(SITE);
  const rows = [];
  try {
    console.log(`Chromium ${CHROMIUM_ARGS.join(" ")}; LP_NUM_THREADS=${process.env.LP_NUM_THREADS ?? "(unset)"}; ${os.cpus().length} cores`);
    for (let r = 1; r <= RUNS; ++r) {
      const load = os.loadavg()[0];
      const b = await measureBrowser(site);
      const d = measureDesktop();
      rows.push({load, b, d});
      if (r === 1) console.log(`page drawn by: WebGL ${b.renderer.webgl}; compositing ${b.renderer.compositing}`);
      console.log(`run ${r} (load ${load.toFixed(1)}): browser ${b.cpuPerFrame.toFixed(2)} ms CPU/frame, ` +
        `${b.shownPerSecond.toFixed(1)} frames/s, thread ${b.threadMean.toFixed(2)}/${b.threadP95.toFixed(2)} ms, ` +
        `title at ${b.title.toFixed(2)} s; desktop ${d.cpuPerFrame.toFixed(2)} ms CPU/frame, ${d.wallPerFrame.toFixed(2)} ms wall/frame`);
    }
  } finally {
    site.close();
  }
  const m = (pick) => median(rows.map(pick));
  const browserCpu = m((x) => x.b.cpuPerFrame);
  const desktopCpu = m((x) => x.d.cpuPerFrame);
  const loads = rows.map((x) => x.load);
  console.log(`\nmedians of ${RUNS} runs, load average ${Math.min(...loads).toFixed(1)}–${Math.max(...loads).toFixed(1)}:`);
  console.log("| measurement | browser | desktop | ratio |\n|---|---|---|---|");
  console.log(`| CPU time per frame, every process, drawing included | ${browserCpu.toFixed(2)} ms | ${desktopCpu.toFixed(2)} ms | ${(browserCpu / desktopCpu).toFixed(2)} |`);
  console.log(`| a frame on the game's thread (mean / 95th percentile) | ${m((x) => x.b.threadMean).toFixed(2)} ms / ${m((x) => x.b.threadP95).toFixed(2)} ms | ${m((x) => x.d.wallPerFrame).toFixed(2)} ms (wall, unpaced, drawing included) | — |`);
  console.log(`| frames shown per second | ${m((x) => x.b.shownPerSecond).toFixed(1)} | unpaced | — |`);
  console.log(`| navigation to the first frame drawn | ${m((x) => x.b.firstFrame).toFixed(2)} s | — | — |`);
  console.log(`| navigation to the first title frame | ${m((x) => x.b.title).toFixed(2)} s | — | — |`);
}

main().catch((error) => { console.error(error); process.exit(1); });
