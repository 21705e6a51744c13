// What the browser tests share: a static server of the built page on 127.0.0.1,
// headless Chromium (found on PATH or in $CHROMIUM) driven by puppeteer-core with a
// new empty profile, and waits for the page's states (never for fixed times).
import { spawnSync } from "node:child_process";
import { createServer } from "node:http";
import assert from "node:assert/strict";
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import puppeteer from "puppeteer-core";

export const site = process.env.SUITE_SITE;
if (!site) throw new Error("SUITE_SITE must name the built page's folder");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".keys": "text/plain; charset=utf-8",
  ".png": "image/png",
};

// Serves `folder` (the page, and with `extra` more files by path) on 127.0.0.1.
export function serve(folder = site, extra = {}) {
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    let file = extra[path];
    if (!file) {
      const rel = normalize(path === "/" ? "/index.html" : path);
      if (rel.includes("..")) {
        res.writeHead(403).end();
        return;
      }
      file = join(folder, rel);
    }
    try {
      if (!statSync(file).isFile()) throw new Error("not a file");
      res.writeHead(200, { "content-type": types[extname(file)] || "application/octet-stream" });
      res.end(readFileSync(file));
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () => resolve({ server, url: `http://127.0.0.1:${server.address().port}` })),
  );
}

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  const found = spawnSync("sh", ["-c", "command -v chromium || command -v chromium-browser"], { encoding: "utf8" });
  const path = found.stdout.trim();
  if (!path) throw new Error("chromium not found on PATH");
  return path;
}

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), "suite-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--autoplay-policy=no-user-gesture-required",
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: false, // --headless is among the arguments
    args,
    defaultViewport: { width: 1100, height: 1200 },
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// Opens the page for a program and waits until the program waits for its first key.
export async function openProgram(browser, url, program = "kwel") {
  const page = await browser.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  await page.goto(`${url}/?program=${program}`);
  await waitForKeyWait(page);
  await page.focus("#monitor");
  return page;
}

// Waits until the program waits for a key with every key pressed taken and the
// screen satisfying `check` (a function of the page's state, run in the page).
export async function waitForKeyWait(page, check = "true", timeout = 30000) {
  try {
    await page.waitForFunction(
      `(() => { const s = window.suitePage && suitePage.state; return s && s.waiting && (${check}); })()`,
      { timeout, polling: "raf" },
    );
  } catch (e) {
    // What the page showed instead, for the report.
    const s = await page.evaluate(() => window.suitePage && suitePage.state).catch(() => null);
    throw new Error(`${e.message} waiting for ${check}; the page: ${JSON.stringify(s)}`);
  }
}

export async function waitForText(page, text, timeout = 30000) {
  await waitForKeyWait(page, `s.text.includes(${JSON.stringify(text)})`, timeout);
}

export const state = (page) => page.evaluate(() => suitePage.state);

// Types a key script's plain characters, {Enter}-style names and {Alt-X} as real
// key presses.
export async function typeKeys(page, keys) {
  for (const part of keys.split(/(\{[^}]+\})/)) {
    if (!part) continue;
    const alt = part.match(/^\{Alt-([A-Z])\}$/);
    if (alt) {
      await page.keyboard.down("Alt");
      await page.keyboard.press("Key" + alt[1]);
      await page.keyboard.up("Alt");
    } else if (part.startsWith("{")) {
      const name = part.slice(1, -1);
      const named = { Enter: "Enter", Esc: "Escape", Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight", Bksp: "Backspace", Tab: "Tab" };
      await page.keyboard.press(named[name] || name);
    } else {
      for (const ch of part) await page.keyboard.type(ch);
    }
  }
}

export const examples = process.env.SUITE_EXAMPLES || new URL("../../examples/", import.meta.url).pathname;

// The screen the native program shows headless after the same keys, as a PNG.
export function headlessSnapshot(program, keys) {
  const binary = process.env[`SUITE_${program.toUpperCase()}`];
  assert.ok(binary, `SUITE_${program.toUpperCase()} names the native ${program}`);
  const dir = mkdtempSync(join(tmpdir(), "suite-snap-"));
  for (const f of readdirSync(examples)) if (/\.(KWE|PUX)$/i.test(f)) copyFileSync(join(examples, f), join(dir, f));
  const run = spawnSync(binary, ["--display=headless", "--keys=-", `--snap-dir=${dir}`], {
    cwd: dir,
    input: keys + "{snap expected}",
  });
  assert.equal(run.status, 3, `headless run ends waiting for a key: ${run.stderr}`);
  return { dir, png: join(dir, "expected.png") };
}

// How many bytes of the canvas's RGBA pixels differ from a PNG the page can load
// (a count, or a text when the sizes differ).
export function pixelsDiffering(page, pngUrl) {
  return page.evaluate(async (src) => {
    const img = new Image();
    img.src = src;
    await img.decode();
    const screen = document.getElementById("screen");
    if (img.width !== screen.width || img.height !== screen.height)
      return `size ${screen.width}x${screen.height}, snapshot ${img.width}x${img.height}`;
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const ctx = c.getContext("2d");
    ctx.drawImage(img, 0, 0);
    const want = ctx.getImageData(0, 0, c.width, c.height).data;
    const have = screen.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < want.length; ++i) if (want[i] !== have[i]) ++n;
    return n;
  }, pngUrl);
}

// Clicks a button and waits until the browser has saved the download it starts.
export async function download(cdp, page, selector, dir) {
  const done = new Promise((resolve, reject) => {
    const seen = new Map();
    cdp.on("Browser.downloadWillBegin", (e) => seen.set(e.guid, e.suggestedFilename));
    cdp.on("Browser.downloadProgress", (e) => {
      if (e.state === "completed") resolve(readFileSync(join(dir, e.guid)));
      if (e.state === "canceled") reject(new Error("download canceled"));
    });
  });
  await page.click(selector);
  return done;
}
