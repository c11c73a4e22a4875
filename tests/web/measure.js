// Figures for docs/performance.md, not a test: the page in headless Chromium at 540 x 960 on
// the play field, its frame time on the page's thread, the frames the browser showed per
// second, and the time from navigation to the first title frame.
//   node tests/web/measure.js build-web/site
"use strict";
const fs = require("fs");
const path = require("path");
const {chromium} = require("playwright-core");
const {serveSite} = require("./site-server");

const SITE = path.resolve(process.argv[2] || "build-web/site");

/// CPU seconds used so far by the descendants of a process (Chromium's renderer, GPU
/// and utility processes), from /proc: the software WebGL rasterises in the GPU process, so
/// the page's own thread alone would leave the drawing out.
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

async function main() {
  const site = await serveSite(SITE);
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox"],
  });
  try {
    const page = await browser.newPage({viewport: {width: 540, height: 960}, deviceScaleFactor: 1});
    const query = (c) => page.evaluate((q) => (Module.calledRun ? ccall("wd_query", "string", ["string"], [q]) : ""), c);
    await page.goto(site.url + "?lang=en&seed=3");
    await page.waitForFunction(() => window.wdTitleShownAt, null, {timeout: 60000});
    const titleAt = await page.evaluate(() => window.wdTitleShownAt);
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
    await page.waitForTimeout(11000);  // ten seconds of play fill the frame-time record
    const [mean, p95, frames] = (await query("frame-time")).split(" ").map(Number);
    const browserPid = process.pid;  // Chromium runs as this script's child
    const cpuBefore = treeCpuSeconds(browserPid);
    const shownFrames = await page.evaluate(() => new Promise((resolve) => {
      let count = 0;
      const start = performance.now();
      const tick = () => (performance.now() - start < 10000 ? (count++, requestAnimationFrame(tick)) : resolve(count));
      requestAnimationFrame(tick);
    }));
    const cpuPerFrame = (treeCpuSeconds(browserPid) - cpuBefore) * 1000 / shownFrames;
    const shown = shownFrames / 10;
    console.log(`state ${await query("state")}`);
    console.log(`navigation to first title frame: ${(titleAt / 1000).toFixed(2)} s`);
    console.log(`frame on the page's thread over ${frames} frames: mean ${mean.toFixed(2)} ms, 95th percentile ${p95.toFixed(2)} ms`);
    console.log(`frames shown: ${shown.toFixed(1)} per second`);
    console.log(`CPU time of every Chromium process per frame shown: ${cpuPerFrame.toFixed(2)} ms`);
    console.log(`navigation to the first frame drawn: ${((await page.evaluate(() => window.wdFirstFrameAt)) / 1000).toFixed(2)} s`);
  } finally {
    await browser.close();
    site.close();
  }
}

main().catch((error) => { console.error(error); process.exit(1); });
