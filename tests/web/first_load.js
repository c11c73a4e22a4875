// Figures for docs/performance.md, not a test: a player's first visit on a phone's network.
// Headless Chromium opens the page with an empty cache from a server that answers as over a
// phone's connection (site-server's link), and times navigation to the first frame drawn (the
// loading bar gone) and to the first title frame.
// Given two sites, their runs alternate, so that both meet the same load; prints medians.
//   node tests/web/first_load.js SITE [BEFORE_SITE] [--runs N] [--mbps 10] [--latency-ms 40]
"use strict";
const path = require("path");
const {chromium} = require("playwright-core");
const {serveSite} = require("./site-server");

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
}
const SITES = process.argv.slice(2).filter((a, i, all) => !a.startsWith("--") && !(all[i - 1] || "").startsWith("--"));
const RUNS = Number(option("--runs", "5"));
const MBPS = Number(option("--mbps", "10"));
const LATENCY_MS = Number(option("--latency-ms", "40"));
const CHROMIUM_ARGS = ["--use-angle=gles-egl", "--ignore-gpu-blocklist", "--no-sandbox"];

async function firstVisit(browser, url) {
  const context = await browser.newContext({viewport: {width: 540, height: 960}});  // no cache
  try {
    const page = await context.newPage();
    await page.goto(url + "?lang=en&seed=3");
    await page.waitForFunction(() => window.wdTitleShownAt, null, {timeout: 120000});
    const [frame, title] = await page.evaluate(() => [window.wdFirstFrameAt, window.wdTitleShownAt]);
    return {frame: frame / 1000, title: title / 1000};
  } finally {
    await context.close();
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function main() {
  if (SITES.length < 1 || SITES.length > 2) throw new Error("usage: first_load.js SITE [BEFORE_SITE] [--runs N]");
  const link = {mbps: MBPS, latencyMs: LATENCY_MS};
  const servers = await Promise.all(SITES.map((s) => serveSite(path.resolve(s), link)));
  const browser = await chromium.launch({executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: CHROMIUM_ARGS});
  const runs = SITES.map(() => []);
  try {
    for (let r = 0; r < RUNS; r++)
      for (let s = 0; s < SITES.length; s++) {
        runs[s].push(await firstVisit(browser, servers[s].url));
        console.log(SITES[s], JSON.stringify(runs[s][runs[s].length - 1]));
      }
  } finally {
    await browser.close();
    servers.forEach((server) => server.close());
  }
  console.log(`${MBPS} Mbit/s, ${LATENCY_MS} ms latency, medians of ${RUNS}`);
  console.log("| site | navigation to the first frame drawn | to the first title frame |");
  console.log("|---|---|---|");
  SITES.forEach((site, s) => console.log(
    `| ${site} | ${median(runs[s].map((x) => x.frame)).toFixed(2)} s | ${median(runs[s].map((x) => x.title)).toFixed(2)} s |`));
}

main().catch((error) => { console.error(error); process.exit(1); });
