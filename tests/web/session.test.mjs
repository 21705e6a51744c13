// A session typed through real key events reaches the main menu and draws a graph,
// and the canvas then holds exactly the pixels of the headless snapshot of the
// same keys.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, openProgram, serve, site, state, typeKeys, waitForKeyWait, waitForText } from "./harness.mjs";
import { sessions } from "./sessions.mjs";

const programs = JSON.parse(
  readFileSync(join(site, "programs.js"), "utf8").match(/suitePrograms = (\[[^\]]*\])/)[1],
);
const examples = process.env.SUITE_EXAMPLES || new URL("../../examples/", import.meta.url).pathname;

// The screen the native program shows headless after the same keys, as a PNG.
function headlessSnapshot(program, keys) {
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

for (const program of programs) {
  const session = sessions[program];
  test(`${program}: typed session reaches the menu and draws a graph`, { skip: !session && "no session keys" }, async () => {
    const keys = session.toMenu + session.toGraph;
    const expected = headlessSnapshot(program, keys);
    const { server, url } = await serve(site, { "/expected.png": expected.png });
    const { browser, close } = await launch();
    try {
      const page = await openProgram(browser, url, program);
      const started = await state(page);
      console.log(`${program}: start-up to the banner ${started.firstWaitMs.toFixed(0)} ms after navigation`);
      await typeKeys(page, session.toMenu);
      await waitForText(page, session.menu);
      await typeKeys(page, session.toGraph);
      await waitForKeyWait(page, "s.graphics");
      const s = await state(page);
      assert.equal(s.keysTaken, [...keys.replace(/\{[^}]+\}/g, "#")].length, "every key press reached the program");
      if (process.env.SUITE_SCREENSHOT_DIR) {
        mkdirSync(process.env.SUITE_SCREENSHOT_DIR, { recursive: true });
        await page.screenshot({
          path: join(process.env.SUITE_SCREENSHOT_DIR, `${program}-page.png`),
          clip: { x: 0, y: 0, width: 1100, height: 790 },
        });
      }

      const differing = await page.evaluate(async () => {
        const img = new Image();
        img.src = "/expected.png";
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
      });
      assert.equal(differing, 0, "canvas pixels equal the headless snapshot");
    } finally {
      await close();
      server.close();
      rmSync(expected.dir, { recursive: true, force: true });
    }
  });
}
