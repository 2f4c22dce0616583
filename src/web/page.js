// The page around the game: WebAssembly check, loading bar, the browser's storage for /data (IndexedDB,
// written back after every change), and what the game tells the page (catpack.*).
"use strict";

const catpack = {
  frames: 0,
  firstFrameAt: null,  // ms after navigation when the first game frame was drawn
  frameMs: [],         // the C++ cost of recent frames: all of it
  stepMs: [],          // and the game frame's own part (no drawing)
  syncing: false,
  syncAgain: false,
  saved: 0,            // completed writes of /data to IndexedDB

  show(id, text) {
    document.getElementById("loading").style.display = "none";
    const element = document.getElementById(id);
    element.textContent = text;
    element.style.display = "block";
  },
  showError(text) { catpack.show("message", text); },
  showText(text) {
    document.getElementById("canvas").style.display = "none";
    catpack.show("listing", text);
  },
  frameDone(frames, ms, stepMs) {
    catpack.frames = frames;
    if (catpack.firstFrameAt === null) {
      catpack.firstFrameAt = performance.now();
      document.getElementById("loading").style.display = "none";
    }
    catpack.frameMs.push(ms);
    catpack.stepMs.push(stepMs);
    if (catpack.frameMs.length > 600) catpack.frameMs.shift(), catpack.stepMs.shift();
  },
  progress(done, total) {
    document.getElementById("fill").style.width = (total ? 100 * done / total : 0) + "%";
  },

  // Writes /data back to IndexedDB; a change made while a write is on its way gets a write of its own.
  persist() {
    if (catpack.syncing) {
      catpack.syncAgain = true;
      return;
    }
    catpack.syncing = true;
    FS.syncfs(false, (error) => {
      catpack.syncing = false;
      if (error) console.error("catpack: saving to the browser's storage failed", error);
      else catpack.saved++;
      if (catpack.syncAgain) {
        catpack.syncAgain = false;
        catpack.persist();
      }
    });
  },

  // Every write, rename or removal under /data schedules a write-back right after the current frame.
  watchData() {
    const inData = (path) => typeof path === "string" && path.startsWith("/data");
    let scheduled = false;
    const changed = () => {
      if (scheduled) return;
      scheduled = true;
      setTimeout(() => { scheduled = false; catpack.persist(); }, 0);
    };
    for (const name of ["write", "rename", "unlink", "truncate", "ftruncate"]) {
      const original = FS[name];
      FS[name] = function (target, ...rest) {
        const result = original.call(FS, target, ...rest);
        const path = typeof target === "object" && target ? target.path : target;
        if (name === "ftruncate" || inData(path)) changed();
        return result;
      };
    }
  },

  mountData() {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    Module.addRunDependency("catpack-data");
    FS.syncfs(true, (error) => {
      if (error) console.error("catpack: reading the browser's storage failed", error);
      catpack.watchData();
      Module.removeRunDependency("catpack-data");
    });
  },
};

var Module = {
  canvas: document.getElementById("canvas"),
  preRun: [() => catpack.mountData()],
  setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
    if (m) catpack.progress(Number(m[1]), Number(m[2]));
  },
  // The game's log goes to stderr; only its error lines are errors for the browser's console.
  printErr(text) { (/^\[error\]/.test(text) ? console.error : console.log)(text); },
  print(text) { console.log(text); },
  onAbort(what) { catpack.showError("The game stopped: " + what); },
};

if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
  catpack.showError("Catpack needs WebAssembly, which this browser does not have. " +
                    "Please open the page in a current browser (Chrome, Firefox, Safari or Edge).");
} else {
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden" && typeof FS !== "undefined" && FS.syncfs) catpack.persist();
  });
  const script = document.createElement("script");
  script.src = "catpack.js";
  script.onerror = () => catpack.showError("The game's files could not be loaded. Check the connection and reload.");
  document.body.appendChild(script);
}
