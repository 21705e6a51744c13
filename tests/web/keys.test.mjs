// The page's keyboard through real key events: Alt-M, Alt-O and Backspace in kwel's
// graph text give the pixels the same keys give headless.
import { test } from "node:test";
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import {
  headlessSnapshot,
  launch,
  openProgram,
  pixelsDiffering,
  serve,
  site,
  typeKeys,
  waitForKeyWait,
  waitForText,
} from "./harness.mjs";
import { graphText, sessions } from "./sessions.mjs";

test("Alt-M, Alt-O and Backspace type into kwel's graph as headless", async () => {
  const s = sessions.kwel;
  const expected = headlessSnapshot("kwel", s.toMenu + s.toGraph + graphText);
  const { server, url } = await serve(site, { "/expected.png": expected.png });
  const { browser, close } = await launch();
  try {
    const page = await openProgram(browser, url, "kwel");
    await typeKeys(page, s.toMenu);
    await waitForText(page, s.menu);
    // A key pressed while the curve is drawn ends it early: the text waits for the
    // finished graph.
    await typeKeys(page, s.toGraph);
    await waitForKeyWait(page, "s.graphics");
    const before = await page.evaluate(() => suitePage.state.keysTaken);
    await typeKeys(page, graphText);
    const count = [...graphText.replace(/\{[^}]+\}/g, "#")].length;
    await waitForKeyWait(page, `s.keysTaken === ${before + count}`);
    assert.equal(await pixelsDiffering(page, "/expected.png"), 0);
  } finally {
    await close();
    server.close();
    rmSync(expected.dir, { recursive: true, force: true });
  }
});
