// Test helpers: a static server for the built site on 127.0.0.1 that records every request, Debian's
// Chromium through playwright-core in a phone-sized touch context, and small page probes.
"use strict";
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const http = require("node:http");
const path = require("node:path");
const { chromium } = require("playwright-core");

const root = path.resolve(__dirname, "../..");
const siteDir = path.join(root, "build/web/site");
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

// Serves the site as any static host would: plain files, no special headers.
function serveSite() {
  return new Promise((resolve) => {
    const server = http.createServer((request, response) => {
      const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
      const file = path.join(siteDir, name === "/" ? "index.html" : name);
      if (!file.startsWith(siteDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
      fs.createReadStream(file).pipe(response);
    });
    server.listen(0, "127.0.0.1", () => resolve({ server, origin: `http://127.0.0.1:${server.address().port}` }));
  });
}

function chromiumPath() {
  return execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
}

async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // WebGL on the CPU: a CI machine has no GPU.
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--no-sandbox"],
  });
}

// A phone held sideways: 844x390 CSS pixels at 2x, touch.
async function phoneContext(browser) {
  return browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    // A Chinese phone: the tutorial's popups then show their Chinese texts.
    locale: 'zh-CN' });
}

// Calls one of the game's inspection functions (src/web/PageInspect.cpp).
function ask(page, name, returns, args) {
  return page.evaluate(([n, r, a]) => Module.ccall(n, r, a.map((v) => (typeof v === "number" ? "number" : "string")), a), [name, returns, args]);
}

// The page point of a 1920x1080 reference-screen point: the game's picture is letterboxed in the canvas.
async function pagePoint(page, x, y) {
  return page.evaluate(([rx, ry]) => {
    const box = document.getElementById("canvas").getBoundingClientRect();
    const scale = Math.min(box.width / 1920, box.height / 1080);
    return { x: box.left + (box.width - 1920 * scale) / 2 + rx * scale, y: box.top + (box.height - 1080 * scale) / 2 + ry * scale };
  }, [x, y]);
}

async function tapUi(page, name) {
  const x = await ask(page, "catpack_ui_centre", "number", [name, 0]);
  const y = await ask(page, "catpack_ui_centre", "number", [name, 1]);
  if (x < 0) throw new Error(`no active UI object ${name}`);
  const point = await pagePoint(page, x, y);
  await page.touchscreen.tap(point.x, point.y);
}

// A tap on the reference screen, by default at its centre.
async function tapScreen(page, x = 960, y = 540) {
  const point = await pagePoint(page, x, y);
  await page.touchscreen.tap(point.x, point.y);
}

// Frames the game has drawn so far.
function frames(page) {
  return page.evaluate(() => catpack.frames);
}

async function waitFrames(page, count) {
  const start = await frames(page);
  await page.waitForFunction((target) => catpack.frames >= target, start + count, { timeout: 30000 });
}

// Decodes a screenshot in the browser and runs `measure(pixels, width, height)` (a function's source) on its
// RGBA bytes.
async function measurePixels(page, png, measure) {
  return page.evaluate(async ([data, source]) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    return new Function("return " + source)()(pixels, image.width, image.height);
  }, [png.toString("base64"), measure.toString()]);
}

// The pixels of colour `ink` inside the bounding box of the pixels of colour `paper` (each within 24 per
// channel); 0 when fewer than 1000 paper pixels show.
function inkOnPaper(pixels, width, height, ink, paper) {
  const near = (i, c) => Math.abs(pixels[i] - c[0]) < 24 && Math.abs(pixels[i + 1] - c[1]) < 24 && Math.abs(pixels[i + 2] - c[2]) < 24;
  let left = width, right = -1, top = height, bottom = -1, papers = 0;
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++)
      if (near(4 * (y * width + x), paper)) {
        papers++;
        left = Math.min(left, x), right = Math.max(right, x), top = Math.min(top, y), bottom = Math.max(bottom, y);
      }
  if (papers < 1000) return 0;
  let inks = 0;
  for (let y = top; y <= bottom; y++)
    for (let x = left; x <= right; x++) if (near(4 * (y * width + x), ink)) inks++;
  return inks;
}

module.exports = { root, siteDir, serveSite, launch, phoneContext, ask, tapUi, tapScreen, waitFrames, frames, measurePixels, inkOnPaper };
