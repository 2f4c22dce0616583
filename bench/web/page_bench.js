// The browser build's figures (a benchmark, not a test): the download's gzip size, the time from
// navigation to the first game frame on loopback, and the C++ cost of run frames in headless Chromium.
// Budgets: download <= 1.5 MB compressed, first frame <= 1 s, a run frame's own cost <= 4 ms.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const site = require("../../tests/web/site");

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";

function downloadSize() {
  let total = 0;
  for (const name of fs.readdirSync(site.siteDir)) {
    const bytes = zlib.gzipSync(fs.readFileSync(path.join(site.siteDir, name)), { level: 9 }).length;
    console.log(`  ${name.padEnd(14)} ${mb(bytes)} gzip`);
    total += bytes;
  }
  return total;
}

async function firstFrame(browser, origin) {
  const context = await site.phoneContext(browser);
  const page = await context.newPage();
  await page.goto(origin + "/");
  await page.waitForFunction(() => catpack.firstFrameAt !== null, null, { timeout: 60000 });
  const ms = await page.evaluate(() => catpack.firstFrameAt);
  await context.close();
  return ms;
}

async function runFrames(browser, origin) {
  const context = await site.phoneContext(browser);
  const page = await context.newPage();
  await page.goto(origin + "/");
  await page.waitForFunction(() => catpack.frames > 30, null, { timeout: 60000 });
  await site.tapUi(page, "PlayButton");
  await page.waitForFunction(() => Module.ccall("catpack_scene", "number", [], []) === 1, null, { timeout: 20000 });
  await page.waitForTimeout(1000);  // past the scene's first frames
  await page.evaluate(() => { catpack.frameMs.length = 0; catpack.stepMs.length = 0; });
  for (let i = 0; i < 8; i++) {
    await site.tapScreen(page);
    await page.waitForTimeout(400);
  }
  const figures = await page.evaluate(() => ({ frame: catpack.frameMs.slice(), step: catpack.stepMs.slice() }));
  await context.close();
  return figures;
}

(async () => {
  console.log("download:");
  const total = downloadSize();
  console.log(`download total: ${mb(total)} gzip -9 (budget 1.50 MB)`);
  const served = await site.serveSite();
  const browser = await site.launch();
  try {
    const firsts = [];
    for (let i = 0; i < 3; i++) firsts.push(await firstFrame(browser, served.origin));
    console.log(`first game frame: ${median(firsts).toFixed(0)} ms after navigation, median of ${firsts.map((v) => v.toFixed(0)).join(", ")} (budget 1000 ms)`);
    const run = await runFrames(browser, served.origin);
    console.log(`run frames measured: ${run.frame.length}`);
    console.log(`run frame, game frame alone (logic, physics, animation): median ${median(run.step).toFixed(2)} ms, p95 ${percentile(run.step, 0.95).toFixed(2)} ms (budget 4 ms)`);
    console.log(`run frame, all C++ (events, game frame, drawing calls): median ${median(run.frame).toFixed(2)} ms, p95 ${percentile(run.frame, 0.95).toFixed(2)} ms`);
  } finally {
    await browser.close();
    served.server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
