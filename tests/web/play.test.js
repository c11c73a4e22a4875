// Plays the browser build in Debian's headless Chromium the way a phone would: real touch
// events through the DevTools protocol, two fingers at once, a reload that must bring the
// meadow back, a reload with the network gone and a second tab on the same save; then a
// desktop browser's mouse let go outside the page, the sound before a phone's first touch, a
// phone's storage full for a while, a new build put up while the phone keeps the old one, and
// the logo that plays while the play field's files are on their way.
// Fails at the first step that does not happen.
//   node tests/web/play.test.js build-web/site
"use strict";
const path = require("path");
const os = require("os");
const fs = require("fs");
const {chromium} = require("playwright-core");
const {serveSite} = require("./site-server");

const SITE = path.resolve(process.argv[2] || "build-web/site");
const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
// Software WebGL: headless Chromium has no GPU here.
const CHROMIUM_ARGS = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox"];
// A phone-sized page at twice as many pixels as CSS pixels, as phones draw.
const VIEWPORT = {width: 540, height: 960};
// A held balloon stays under its finger; a free one drifts much farther in the hold.
const HOLD_MS = 1000;
const UNDER_FINGER_PX = 12;

let step = 0;
function ok(what) { console.log(`ok ${++step} - ${what}`); }

async function waitFor(what, seconds, poll) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await poll();
    if (value) return value;
    if (Date.now() > end) throw new Error(`${what}: did not happen within ${seconds} s`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

/// The game's answers (see app/web_main.cpp's wd_query), with screen points turned into the
/// page's CSS pixels from the top-left, where touches land.
async function ask(page, commands) {
  return page.evaluate((list) => {
    const canvas = document.getElementById("canvas");
    const ratio = canvas.width / canvas.clientWidth;
    const query = (c) => (window.Module && Module.calledRun ? ccall("wd_query", "string", ["string"], [c]) : "");
    const toCss = (x, y) => ({x: x / ratio, y: (canvas.height - y) / ratio});
    return list.map((c) => {
      const answer = query(c);
      if (c.startsWith("button ")) {
        const [x, y] = answer.split(" ").map(Number);
        return answer ? toCss(x, y) : null;
      }
      if (c.startsWith("children ")) {
        return answer.split("\n").filter(Boolean).map((line) => {
          const [name, x, y] = line.split(" ");
          return {name, ...toCss(Number(x), Number(y))};
        });
      }
      return answer;
    });
  }, commands);
}
const askOne = async (page, command) => (await ask(page, [command]))[0];

/// The print-scene dump as a tree: {name, children}.
function parseScene(text) {
  const root = {name: "", children: []};
  const stack = [{depth: -1, node: root}];
  for (const line of text.split("\n")) {
    const m = /^( *)(\S+) pos=/.exec(line);
    if (!m) continue;
    const depth = m[1].length / 2;
    while (stack[stack.length - 1].depth >= depth) stack.pop();
    const node = {name: m[2], children: []};
    stack[stack.length - 1].node.children.push(node);
    stack.push({depth, node});
  }
  return root;
}
function child(node, name) { return node && node.children.find((c) => c.name === name); }
function folder(scene, name) { return child(child(scene, "Folders"), name) || {children: []}; }

/// The balloons in flight, each with its screen point, the cats it carries and whether it
/// bears the video mark (such a balloon waits for a video instead of bursting), read in one
/// go so that no frame runs between the two answers.
async function balloons(page) {
  const [points, dump] = await ask(page, ["children Folders/Balloon", "scene"]);
  const nodes = folder(parseScene(dump), "Balloon").children;
  return points.map((p, i) => ({
    ...p,
    cats: nodes[i].children.filter((c) => c.name === "Neko").length,
    video: nodes[i].children.some((c) => c.name === "MarkVideo"),
  }));
}
async function meadowCats(page) {
  return folder(parseScene(await askOne(page, "scene")), "Neko").children.length;
}

const onScreen = (p) => p.x > 80 && p.x < VIEWPORT.width - 80 && p.y > 60 && p.y < VIEWPORT.height - 60;
const near = (a, b, px) => Math.hypot(a.x - b.x, a.y - b.y) <= px;

class Fingers {
  constructor(cdp) { this.cdp = cdp; }
  send(type, points) {
    return this.cdp.send("Input.dispatchTouchEvent",
                         {type, touchPoints: points.map((p, id) => ({x: p.x, y: p.y, id}))});
  }
  down(points) { return this.send("touchStart", points); }
  up() { return this.send("touchEnd", []); }
  async tap(point) {
    await this.down([point]);
    await new Promise((r) => setTimeout(r, 100));
    await this.up();
  }
}

/// A phone's browser with a profile of its own, which keeps its caches, IndexedDB and service
/// workers across its pages: its first page with fingers on it, and `close` to end it all.
async function openPhone(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "whiskerdrift-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, args: CHROMIUM_ARGS, viewport: VIEWPORT, hasTouch: true, isMobile: true, deviceScaleFactor: 2,
    ...options,
  });
  const page = context.pages()[0] || (await context.newPage());
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 5});
  const close = async () => {
    await context.close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return {context, page, fingers: new Fingers(cdp), cdp, close};
}

async function tapButton(page, fingers, name) {
  const center = await waitFor(`the ${name}`, 10, () => askOne(page, `button ${name}`));
  await fingers.tap(center);
  ok(`tapped ${name}`);
}

/// Puts one finger on each balloon (the fingers already down stay) and checks that every
/// balloon stays under its finger for the hold.
async function hold(page, fingers, held) {
  await fingers.down(held);
  await new Promise((r) => setTimeout(r, HOLD_MS));
  const during = await balloons(page);
  for (const b of held)
    if (!during.some((d) => near(d, b, UNDER_FINGER_PX)))
      throw new Error(`the balloon at (${b.x.toFixed(0)}, ${b.y.toFixed(0)}) did not stay under its finger`);
  ok(`${held.length} balloon(s) held under ${held.length} finger(s) at once for ${HOLD_MS} ms`);
}

/// Lifts every finger and waits for each held balloon to burst: its cats land in the meadow.
async function releaseAndBurst(page, fingers, held, catsBefore) {
  await fingers.up();
  const riders = held.reduce((n, b) => n + b.cats, 0);
  let seen = "";
  await waitFor("the held balloons bursting", 10, async () => {
    const now = await balloons(page);
    const left = held.filter((b) => now.some((d) => near(d, b, UNDER_FINGER_PX))).length;
    const cats = await meadowCats(page);
    seen = `${left} balloon(s) still there, ${cats} cat(s) in the meadow, ${catsBefore + riders} expected`;
    return left === 0 && cats === catsBefore + riders;
  }).catch((error) => { throw new Error(`${error.message} (${seen})`); });
  ok(`released: ${held.length} balloon(s) burst and ${riders} cat(s) landed in the meadow`);
  return catsBefore + riders;
}

/// A balloon on the screen with cats aboard and no video mark, away from those in `taken`.
async function nextBalloon(page, taken) {
  // One comes every ten seconds, and not every one carries cats or bursts when let go.
  const seen = new Set();
  return waitFor("a balloon with cats on the screen", 90, async () => {
    const all = await balloons(page);
    all.forEach((b) => seen.add(`${b.name}(${b.cats} cats${b.video ? ", video" : ""})`));
    const free = all.filter((b) => onScreen(b) && b.cats > 0 && !b.video);
    return free.find((b) => taken.every((t) => !near(t, b, 120)));
  }).catch((error) => { throw new Error(`${error.message} (balloons seen: ${[...seen].join(" ") || "none"})`); });
}

async function openGame(page, url) {
  await page.goto(url);
  await waitFor("the title", 60, async () => (await askOne(page, "state")) === "Title");
  ok("the title shows");
}

/// On a desktop browser the mouse holds the meadow's first item; the button is let go over
/// another window, so no mouseup reaches the page: back on it, a move with the button up must
/// not drag the item along.
async function checkAMouseLetGoOutsideThePage(site) {
  const browser = await chromium.launch({executablePath: CHROMIUM, args: CHROMIUM_ARGS});
  try {
    const page = await browser.newPage({viewport: VIEWPORT});
    const cdp = await page.context().newCDPSession(page);
    const mouse = (type, x, y, buttons) =>
      cdp.send("Input.dispatchMouseEvent", {type, x, y, button: buttons ? "left" : "none", buttons, clickCount: 1});
    const click = async (name) => {
      const at = await waitFor(name, 10, () => askOne(page, `button ${name}`));
      await page.mouse.click(at.x, at.y);
    };
    await openGame(page, site.url + "?lang=en&seed=3");
    await click("StartButton");
    await click("OkButton");
    await waitFor("the play field", 10, async () => (await askOne(page, "state")) === "Game");
    const item = async () => (await askOne(page, "children Folders/Item"))[0];
    const first = await waitFor("an item in the meadow", 10, item);
    await mouse("mousePressed", first.x, first.y, 1);
    await new Promise((r) => setTimeout(r, 200));  // the press in a frame of its own
    await mouse("mouseMoved", 270, 300, 1);
    await new Promise((r) => setTimeout(r, 500));
    const dragged = await item();
    if (Math.hypot(dragged.x - 270, dragged.y - 300) > 60) throw new Error(`the mouse did not drag ${first.name}`);
    await mouse("mouseMoved", 400, 800, 0);
    await new Promise((r) => setTimeout(r, 500));
    // Let go, the item does what it does when let go (and may leave the meadow); it must not
    // be at the pointer.
    const after = await item();
    if (after && after.name === first.name && Math.hypot(after.x - 400, after.y - 800) < 100)
      throw new Error(`${first.name} followed the pointer with the button up (${after.x}, ${after.y})`);
    ok("a mouse button let go outside the page lets go of what it held");
  } finally {
    await browser.close();
  }
}

/// A phone's browser keeps the page's sound suspended until the first touch. The title's
/// ambient sounds meanwhile must not wait to sound all at once at that touch; after it, they
/// come one at a time again.
async function checkSoundBeforeTheFirstTouch(site) {
  const browser = await chromium.launch({executablePath: CHROMIUM, args: CHROMIUM_ARGS});
  try {
    const page = await browser.newPage({viewport: VIEWPORT});
    await page.addInitScript(() => {
      const Context = window.AudioContext;
      window.AudioContext = function (...options) {
        const context = new Context(...options);
        context.suspend();
        return context;
      };
    });
    await openGame(page, site.url + "?lang=en&seed=3");
    const waiting = () => page.evaluate(() =>
      Object.values(Module.wdAudio.voices).filter((voice) => !voice.source.loop).length);
    await new Promise((r) => setTimeout(r, 8000));  // the ambient sounds come every 2 to 3 s
    const before = await page.evaluate(() => ({state: Module.wdAudio.context.state, started: Module.wdAudio.started}));
    if (before.state !== "suspended") throw new Error(`the page's sound was ${before.state} before any touch`);
    const heldBack = await waiting();
    if (heldBack > 0) throw new Error(`${heldBack} sound(s) wait to sound at the first touch`);
    await page.mouse.click(20, 20);
    await waitFor("the sound woken by the touch", 5, () => page.evaluate(() => Module.wdAudio.context.state === "running"));
    await waitFor("an ambient sound after the touch", 10, () => page.evaluate((n) => Module.wdAudio.started > n, before.started));
    ok("before the first touch no sound waits to burst out at it; after it the ambient sounds play");
  } finally {
    await browser.close();
  }
}

/// The page starts the game on the files the boot logo shows and fetches the rest while it
/// plays: the logo shows and plays on while they are held back, and the title comes once they
/// are in. Started without the logo, the game waits for them. Without them, the page says the
/// game could not be loaded.
async function checkTheLogoBeforeThePlayFiles(site) {
  const PLAY_FILES = "/whiskerdrift-play.data";
  const browser = await chromium.launch({executablePath: CHROMIUM, args: CHROMIUM_ARGS});
  try {
    site.state.held.add(PLAY_FILES);
    const page = await browser.newPage({viewport: VIEWPORT});
    await page.goto(site.url + "?lang=en");
    await waitFor("the logo's first frame", 60, () => page.evaluate(() => window.wdFirstFrameAt));
    await new Promise((r) => setTimeout(r, 6000));  // longer than the logo's 4 s
    const [state, dump] = await ask(page, ["state", "scene"]);
    if (state !== "-" || !/^Logo pos=/m.test(dump))
      throw new Error(`with the play field's files held back the page shows "${state}", not the logo`);
    site.state.release(PLAY_FILES);
    await waitFor("the title once the files are in", 30, async () => (await askOne(page, "state")) === "Title");
    ok("the logo plays before the play field's files are in, and the title comes once they are");

    site.state.held.add(PLAY_FILES);
    const skipping = await browser.newPage({viewport: VIEWPORT});
    await skipping.goto(site.url + "?lang=en&skip-boot");
    await new Promise((r) => setTimeout(r, 3000));
    if (await skipping.evaluate(() => !!(window.Module && Module.calledRun)))
      throw new Error("started without the logo, the game ran before the play field's files were in");
    site.state.release(PLAY_FILES);
    await waitFor("the title without the logo", 30, async () => (await askOne(skipping, "state")) === "Title");
    ok("started without the logo, the game waits for the play field's files");

    site.state.missing.add(PLAY_FILES);
    const without = await browser.newPage({viewport: VIEWPORT});
    await without.goto(site.url + "?lang=en");
    await without.locator("#problem").waitFor({state: "visible", timeout: 60000});
    const message = await without.locator("#problem-text").textContent();
    if (!/could not be loaded/.test(message))
      throw new Error(`without the play field's files the page says "${message}"`);
    ok("without the play field's files the page says the game could not be loaded");
  } finally {
    site.state.held.clear();
    site.state.missing.clear();
    await browser.close();
  }
}

/// A touch laptop's browser reports a touch screen, so the game reads touches; its touch pad
/// or mouse must play all the same.
async function checkTheMouseBesideATouchScreen(site) {
  const phone = await openPhone();
  try {
    const {page} = phone;
    await openGame(page, site.url + "?lang=en&seed=3");
    if (!(await page.evaluate(() => navigator.maxTouchPoints > 0))) throw new Error("the browser reports no touch screen");
    const start = await waitFor("the start button", 10, () => askOne(page, "button StartButton"));
    await page.mouse.click(start.x, start.y);
    await waitFor("the how-to after a click on Start", 10, async () => (await askOne(page, "state")) !== "Title");
    ok("beside a touch screen the mouse plays too");
  } finally {
    await phone.close();
  }
}

/// A phone whose storage is full: IndexedDB refuses the save's copies (the browser aborts
/// them). The game plays on, and once there is room again the meadow is stored as it was
/// last seen, not as it was before the disk filled.
async function checkAFullStorage(site) {
  const phone = await openPhone();
  try {
    const {page, fingers, cdp} = phone;
    const origin = new URL(site.url).origin;
    await page.goto(site.url + "manifest.webmanifest");  // the quota is set for a page of the site
    await cdp.send("Storage.overrideQuotaForOrigin", {origin, quotaSize: 1000});
    await openGame(page, site.url + "?lang=en&seed=3");
    await tapButton(page, fingers, "StartButton");
    await tapButton(page, fingers, "OkButton");
    await waitFor("the play field", 10, async () => (await askOne(page, "state")) === "Game");
    await new Promise((r) => setTimeout(r, 1000));  // the first copies, refused
    await cdp.send("Storage.overrideQuotaForOrigin", {origin});
    let cats = await meadowCats(page);
    const one = [await nextBalloon(page, [])];
    await hold(page, fingers, one);
    cats = await releaseAndBurst(page, fingers, one, cats);
    await waitFor("the save stored in IndexedDB once there is room", 10, () => page.evaluate(() => Module.wdSave.idle()));
    await openGame(page, site.url + "?lang=en");
    await tapButton(page, fingers, "StartButton");
    await waitFor(`the ${cats} cats back in the meadow`, 10, async () => (await meadowCats(page)) === cats);
    ok(`with the storage full for a while the game plays on and then stores its ${cats} cats`);
  } finally {
    await phone.close();
  }
}

/// A copy of the built site as the next build: its page and game mark themselves `build`, and
/// its service worker carries a version of its own, as tools/web_site.py stamps it.
function nextBuild(build) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "whiskerdrift-site-"));
  fs.cpSync(SITE, folder, {recursive: true});
  fs.appendFileSync(path.join(folder, "page.js"), `\nwindow.wdPageBuild = "${build}";\n`);
  fs.appendFileSync(path.join(folder, "whiskerdrift.js"), `\nwindow.wdGameBuild = "${build}";\n`);
  const worker = path.join(folder, "sw.js");
  const stamped = fs.readFileSync(worker, "utf8").replace(/"whiskerdrift-[0-9a-f]+"/, `"whiskerdrift-${build}"`);
  fs.writeFileSync(worker, stamped);
  return folder;
}

/// The player has played the site once, from a host that lets browsers keep its files for an
/// hour; a new build goes up. The next visit still plays the copy on the phone (a new build
/// reaches it in the background); the one after plays the new build, page and game, from
/// its copy alone, the old copy gone and the meadow kept.
async function checkANewBuildReachesThePlayer() {
  const site = await serveSite(SITE);
  site.state.maxAgeSeconds = 3600;
  const next = nextBuild("next");
  const phone = await openPhone();
  try {
    const {page, fingers} = phone;
    await openGame(page, site.url + "?lang=en&seed=3");
    await tapButton(page, fingers, "StartButton");
    await tapButton(page, fingers, "OkButton");
    await waitFor("the play field", 10, async () => (await askOne(page, "state")) === "Game");
    const cats = await meadowCats(page);
    await waitFor("the save stored in IndexedDB", 10, () => page.evaluate(() => Module.wdSave.idle()));
    await waitFor("the service worker in charge", 20, () => page.evaluate(() => !!navigator.serviceWorker.controller));
    const copies = () => page.evaluate(() => caches.keys());
    const [first] = await copies();

    site.state.root = next;
    await openGame(page, site.url + "?lang=en");
    await waitFor("the new build kept on the phone", 30, async () => (await copies()).includes("whiskerdrift-next"));
    site.state.offline = true;  // what the phone keeps must be the new build whole
    await openGame(page, site.url + "?lang=en");
    const builds = await page.evaluate(() => [window.wdPageBuild, window.wdGameBuild]);
    if (builds.join() !== "next,next") throw new Error(`the visit after a new build played page ${builds[0]}, game ${builds[1]}`);
    const kept = await copies();
    if (kept.join() !== "whiskerdrift-next") throw new Error(`the copies on the phone: ${kept.join(", ")} (was ${first})`);
    await tapButton(page, fingers, "StartButton");
    await waitFor(`the ${cats} cats back in the meadow`, 10, async () => (await meadowCats(page)) === cats);
    ok("a new build reaches a player whose browser kept the old one, whole, with the meadow kept");
  } finally {
    await phone.close();
    site.close();
    fs.rmSync(next, {recursive: true, force: true});
  }
}

/// A second tab opened on the old build waits for the first; meanwhile a new build's service
/// worker takes over and drops the old copy. Once the first tab closes, the second plays the
/// new build whole, not the new game under the old page.
async function checkAWaitingTabStartsOneBuild() {
  const site = await serveSite(SITE);
  const next = nextBuild("next");
  const phone = await openPhone();
  try {
    const first = phone.page;
    await openGame(first, site.url + "?lang=en");
    await waitFor("the service worker in charge", 20, () => first.evaluate(() => !!navigator.serviceWorker.controller));
    site.state.root = next;
    const second = await phone.context.newPage();
    await second.goto(site.url + "?lang=en");
    await waitFor("the new build's copy alone on the phone", 60,
                  async () => (await second.evaluate(() => caches.keys())).join() === "whiskerdrift-next");
    await first.close();
    // It may load again on the way: a question asked meanwhile finds no page to answer.
    const title = async () => (await askOne(second, "state").catch(() => "")) === "Title";
    await waitFor("the waiting tab's title", 60, title);
    const builds = await second.evaluate(() => [window.wdPageBuild, window.wdGameBuild]);
    if (builds.join() !== "next,next") throw new Error(`the waiting tab played page ${builds[0]}, game ${builds[1]}`);
    ok("a tab that waited while a new build took over plays that build whole");
  } finally {
    await phone.close();
    site.close();
    fs.rmSync(next, {recursive: true, force: true});
  }
}

/// A browser with WebGL turned off gets a clear message instead of a blank page.
async function checkWithoutWebGl(site) {
  const browser = await chromium.launch({executablePath: CHROMIUM, args: ["--disable-3d-apis", "--no-sandbox"]});
  try {
    const page = await browser.newPage();
    await page.goto(site.url);
    const message = await page.locator("#problem-text").textContent({timeout: 10000});
    if (!(await page.locator("#problem").isVisible()) || !/needs WebGL/.test(message))
      throw new Error(`without WebGL the page shows no message about it (${message})`);
    ok("without WebGL the page says the game needs it");
  } finally {
    await browser.close();
  }
}

async function main() {
  if (!fs.existsSync(path.join(SITE, "index.html"))) throw new Error(`no built page in ${SITE}: run tools/web.sh`);
  const site = await serveSite(SITE);
  const phone = await openPhone({locale: "ja-JP"});
  try {
    const {page, fingers} = phone;
    page.on("pageerror", (e) => console.log(`# page error: ${e.message}`));

    // The first visit plays in the browser's language; ?lang= then overrides it.
    await openGame(page, site.url + "?seed=3");
    const language = await askOne(page, "language");
    if (language !== "ja") throw new Error(`a browser set to Japanese gave the game "${language}"`);
    ok("the game plays in the browser's language (ja)");
    await tapButton(page, fingers, "StartButton");
    await tapButton(page, fingers, "OkButton");
    await waitFor("the play field", 10, async () => (await askOne(page, "state")) === "Game");
    ok("the play field shows");

    let cats = await meadowCats(page);
    const one = [await nextBalloon(page, [])];
    await hold(page, fingers, one);
    const soundsBefore = await page.evaluate(() => Module.wdAudio.started);
    cats = await releaseAndBurst(page, fingers, one, cats);
    const audio = await page.evaluate(() => ({state: Module.wdAudio.context.state, started: Module.wdAudio.started}));
    if (audio.started <= soundsBefore) throw new Error("the burst played no sound through Web Audio");
    ok(`the burst played ${audio.started - soundsBefore} sound(s) through Web Audio (its output ${audio.state})`);

    // The page hidden (another tab, the home screen): the sound sleeps and the save is copied
    // at once; shown again, the sound wakes.
    const hiding = await page.evaluate(async () => {
      const visibility = (hidden) => {
        Object.defineProperty(document, "hidden", {configurable: true, get: () => hidden});
        Object.defineProperty(document, "visibilityState", {configurable: true, get: () => (hidden ? "hidden" : "visible")});
        document.dispatchEvent(new Event("visibilitychange"));
      };
      const settle = () => new Promise((r) => setTimeout(r, 500));
      visibility(true);
      const copying = !Module.wdSave.idle();
      await settle();
      const hiddenSound = Module.wdAudio.context.state;
      visibility(false);
      await settle();
      return {copying, hiddenSound, shownSound: Module.wdAudio.context.state};
    });
    if (!hiding.copying || hiding.hiddenSound !== "suspended" || hiding.shownSound !== "running")
      throw new Error(`hiding the page: ${JSON.stringify(hiding)}`);
    ok("hidden, the page copies the save at once and its sound sleeps; shown, the sound wakes");

    // Balloons come one at a time: the first finger keeps its balloon until the next one comes.
    const two = [await nextBalloon(page, [])];
    await hold(page, fingers, two);
    two.push(await nextBalloon(page, two));
    await hold(page, fingers, two);
    cats = await releaseAndBurst(page, fingers, two, cats);

    await waitFor("the save stored in IndexedDB", 10, () => page.evaluate(() => Module.wdSave.idle()));
    await openGame(page, site.url + "?lang=en");
    if ((await askOne(page, "language")) !== "en") throw new Error("?lang=en did not set the game's language");
    await tapButton(page, fingers, "StartButton");
    await waitFor(`the ${cats} cats back in the meadow`, 10, async () => (await meadowCats(page)) === cats);
    ok(`after a reload the meadow has its ${cats} cats again`);

    await waitFor("the service worker in charge", 20, () => page.evaluate(() => !!navigator.serviceWorker.controller));
    site.state.offline = true;
    const served = site.state.requests;
    await openGame(page, site.url + "?lang=en");
    await tapButton(page, fingers, "StartButton");
    await waitFor("the play field offline", 10, async () => (await askOne(page, "state")) === "Game");
    ok(`with the network gone the game reloads and plays (${site.state.requests - served} request(s) refused)`);

    // Damage the saved store's record in IndexedDB from a page of the site without the game.
    await page.goto(site.url + "manifest.webmanifest");
    await page.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open("/save");
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const writing = open.result.transaction("FILE_DATA", "readwrite");
        writing.objectStore("FILE_DATA").put({timestamp: new Date(), damaged: true}, "/save/prefs.sqlite3");
        writing.oncomplete = () => { open.result.close(); resolve(); };
        writing.onerror = () => reject(writing.error);
      };
    }));
    await openGame(page, site.url + "?lang=en");
    const log = await page.evaluate(() => FS.readFile("/save/debug.log", {encoding: "utf8"}));
    if (!/could not be read from IndexedDB.*starting afresh/.test(log))
      throw new Error(`no line about the damaged save in the log:\n${log}`);
    await tapButton(page, fingers, "StartButton");
    await tapButton(page, fingers, "OkButton");
    await waitFor("a fresh meadow of 3 cats", 10, async () => (await meadowCats(page)) === 3);
    ok("with its IndexedDB save damaged the game starts afresh and logs why");

    // A second tab on the same save waits for the first, saying so in the browser's language
    // (Japanese here): two would overwrite each other's meadow.
    const second = await phone.context.newPage();
    await second.goto(site.url);
    const waiting = await second.locator("#problem-text").textContent({timeout: 10000});
    if (!(await second.locator("#problem").isVisible()) || !/ほかのタブ/.test(waiting))
      throw new Error(`a second tab on the same save shows no wait (${waiting})`);
    await new Promise((r) => setTimeout(r, 2000));
    if (await second.evaluate(() => !!(window.Module && Module.calledRun)))
      throw new Error("a second tab started the game beside the first");
    await page.close();
    await waitFor("the second tab's title once the first closed", 60, async () => (await askOne(second, "state")) === "Title");
    ok("a second tab waits while the game plays in another and starts once that one closes");
  } finally {
    await phone.close();
  }
  site.state.offline = false;
  try {
    await checkAMouseLetGoOutsideThePage(site);
    await checkSoundBeforeTheFirstTouch(site);
    await checkTheLogoBeforeThePlayFiles(site);
    await checkTheMouseBesideATouchScreen(site);
    await checkWithoutWebGl(site);
    await checkAFullStorage(site);
    await checkANewBuildReachesThePlayer();
    await checkAWaitingTabStartsOneBuild();
  } finally {
    site.close();
  }
}

main().then(() => console.log(`all ${step} steps passed`), (error) => {
  console.log(`not ok ${step + 1} - ${error.message}`);
  process.exit(1);
});
