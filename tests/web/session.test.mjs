// A session typed through real key events reaches the main menu and draws a graph,
// and the canvas then holds exactly the pixels of the headless snapshot of the
// same keys.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import {
  headlessSnapshot,
  launch,
  openProgram,
  pixelsDiffering,
  serve,
  site,
  state,
  typeKeys,
  waitForKeyWait,
  waitForText,
} from "./harness.mjs";
import { sessions } from "./sessions.mjs";

const programs = JSON.parse(
  readFileSync(join(site, "programs.js"), "utf8").match(/suitePrograms = (\[[^\]]*\])/)[1],
);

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

      const differing = await pixelsDiffering(page, "/expected.png");
      assert.equal(differing, 0, "canvas pixels equal the headless snapshot");
    } finally {
      await close();
      server.close();
      rmSync(expected.dir, { recursive: true, force: true });
    }
  });
}
