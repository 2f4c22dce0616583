// The browser build in headless Chromium on a phone-sized touch screen: home screen, a run by taps, the
// pause panel, the tutorial's Chinese text, the best score across a reload, and no request to another host.
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { after, before, test } = require("node:test");
const site = require("./site");

const shots = path.join(site.root, "build/web/screenshots");
let served, browser, context, page;
const requests = [];
const consoleErrors = [];

async function shoot(name) {
  const png = await page.screenshot();
  fs.mkdirSync(shots, { recursive: true });
  fs.writeFileSync(path.join(shots, name), png);
  return png;
}

async function waitFor(description, probe, timeoutMs = 20000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${description}`);
    await page.waitForTimeout(50);
  }
}

const distance = async () => Number((await site.ask(page, "catpack_label_text", "string", ["DistanceText"])).replace(/[^0-9.]/g, "")) || 0;
const active = async (name) => (await site.ask(page, "catpack_object_active", "number", [name])) === 1;
// The distance grows past `from`; a tap now and then ends a tutorial freeze that may come meanwhile.
const goesOn = (from) =>
  waitFor("the run to go on", async () => {
    if ((await distance()) > from) return true;
    await site.tapScreen(page, 200, 540);
    await page.waitForTimeout(300);
    return (await distance()) > from;
  });
const scene = () => site.ask(page, "catpack_scene", "number", []);

before(async () => {
  served = await site.serveSite();
  browser = await site.launch();
  context = await site.phoneContext(browser);
  page = await context.newPage();
  page.on("request", (request) => requests.push(request.url()));
  // The page's own errors (a failed load, an exception); the game's log lines ("[error] ...") are its own
  // business and go to the console as they are.
  page.on("console", (message) => {
    if (message.type() === "error" && !message.text().startsWith("[error]")) consoleErrors.push(message.text());
  });
  page.on("pageerror", (error) => consoleErrors.push(String(error)));
  await page.goto(served.origin + "/");
});

after(async () => {
  if (browser) await browser.close();
  if (served) served.server.close();
});

test("the page loads and shows the home screen, sharp at the device's pixel ratio", async () => {
  await page.waitForFunction(() => catpack.frames > 10, null, { timeout: 60000 });
  assert.equal(await scene(), 0);
  assert.ok(await active("PlayButton"));
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { width: c.width, height: c.height, css: c.getBoundingClientRect().width, ratio: devicePixelRatio };
  });
  assert.equal(canvas.ratio, 2);
  assert.equal(canvas.width, Math.round(canvas.css * 2), "the canvas has a pixel per device pixel");
  await shoot("web-home.png");
});

test("a tap on Play starts the tutorial run, whose Chinese popup text renders", async () => {
  await site.tapUi(page, "PlayButton");
  await waitFor("the run scene", async () => (await scene()) === 1);
  const text = await waitFor("a popup text", async () => {
    const t = await site.ask(page, "catpack_label_text", "string", ["PopupText"]);
    return /[\u4e00-\u9fff]/.test(t) && t;
  });
  // The popup's glyphs are drawn in its text colour (#5a3b1f) on its box (#fff4d6); a font without them
  // would draw nothing there. Screenshots until the box has slid in and shows them.
  const measure = `(p, w, h) => (${site.inkOnPaper.toString()})(p, w, h, [90, 59, 31], [255, 244, 214])`;
  let glyphPixels = 0;
  for (let tries = 0; tries < 60 && glyphPixels <= 300; tries++) {
    const png = await shoot("web-tutorial.png");
    glyphPixels = await site.measurePixels(page, png, measure);
  }
  assert.ok(glyphPixels > 300, `the popup "${text}" shows ${glyphPixels} glyph pixels`);
});

test("taps make the cats jump and the distance grows", async () => {
  const lead = () => site.ask(page, "catpack_world_y", "number", ["Player"]);
  const start = await distance();
  let rose = false;
  for (let i = 0; i < 12 && !rose; i++) {
    const ground = await lead();
    await site.tapScreen(page);
    for (let k = 0; k < 20 && !rose; k++) {
      await page.waitForTimeout(30);
      rose = (await lead()) > ground + 0.5;
    }
  }
  assert.ok(rose, "the lead cat rose after a tap");
  await waitFor("the distance to grow", async () => (await distance()) > start + 5);
  await shoot("web-run.png");
});

test("the pause button opens the pause panel", async () => {
  await site.tapUi(page, "SettingButton");
  await waitFor("the pause panel", () => active("PauseHomeButton"));
  await site.waitFrames(page, 30);
  await shoot("web-pause.png");
  const paused = await distance();
  await page.waitForTimeout(500);
  assert.equal(await distance(), paused, "the run stands still while paused");
  await site.tapUi(page, "BackButton");
  await goesOn(paused);
});

test("a hidden tab pauses the run like an app pause and goes on when shown again", async () => {
  const setHidden = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { value: h, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  await setHidden(true);
  await site.waitFrames(page, 5);
  const hidden = await distance();
  await site.waitFrames(page, 30);
  assert.equal(await distance(), hidden, "no game frame runs while the tab is hidden");
  await setHidden(false);
  await goesOn(hidden);
});

test("the best score survives a reload", async () => {
  // The run is played to its end by taps now and then, left of the panels' buttons: the tutorial waits
  // for them, and the cats meet the hazards on their own.
  const best = () => site.ask(page, "catpack_stored_float", "number", ["HighestScore"]);
  await waitFor("the run to end", async () => {
    await site.tapScreen(page, 200, 540);
    await page.waitForTimeout(600);
    return (await best()) > 0;
  }, 150000);
  const score = await best();
  await page.waitForFunction(() => catpack.saved > 0 && !catpack.syncing, null, { timeout: 10000 }).catch(() => {});
  await page.reload();
  await page.waitForFunction(() => catpack.frames > 10, null, { timeout: 60000 });
  assert.equal(await best(), score);
  await site.waitFrames(page, 5);
  const label = await site.ask(page, "catpack_label_text", "string", ["HighestScoreText"]);
  assert.match(label, new RegExp(`${Math.floor(score)}m$`));
});

test("the stored analytics can be viewed at ?analytics", async () => {
  const viewer = await context.newPage();
  viewer.on("request", (request) => requests.push(request.url()));
  await viewer.goto(served.origin + "/?analytics");
  await viewer.waitForFunction(() => document.getElementById("listing").textContent.length > 0, null, { timeout: 30000 });
  const listing = await viewer.evaluate(() => document.getElementById("listing").textContent);
  assert.match(listing, /game_start/);
  await viewer.close();
});

test("no request goes to any other host, and the page logged no error", () => {
  const foreign = requests.filter((url) => !url.startsWith(served.origin + "/") && !url.startsWith("data:"));
  assert.deepEqual(foreign, [], "requests to other hosts:\n" + foreign.join("\n"));
  assert.deepEqual(consoleErrors, [], "console errors:\n" + consoleErrors.join("\n"));
});
