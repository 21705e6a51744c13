// Copy text: the button puts the text screen on the clipboard as the headless text
// snapshot of the same keys writes it (the page's clipboard is stood in for, so
// that the test reads what the page wrote).
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { headlessSnapshot, launch, openProgram, serve, site, state, typeKeys, waitForText } from "./harness.mjs";

test("Copy text copies the text screen as the headless text snapshot writes it", async () => {
  const keys = "DRCLOW{Enter}";
  const snap = headlessSnapshot("kwel", keys);
  const { server, url } = await serve(site);
  const { browser, close } = await launch();
  try {
    const page = await openProgram(browser, url, "kwel");
    await typeKeys(page, keys);
    await waitForText(page, "Numeric / Graphic / Change / List / Quit");
    await page.evaluate(() => {
      window.copiedTexts = [];
      navigator.clipboard.writeText = (t) => {
        window.copiedTexts.push(t);
        return Promise.resolve();
      };
    });
    const before = await state(page);
    await page.click("#copy-text");
    await page.waitForFunction(() => window.copiedTexts.length === 1, { polling: 50 });
    const copied = await page.evaluate(() => window.copiedTexts[0]);
    assert.equal(copied, readFileSync(join(snap.dir, "expected.txt"), "utf8"));
    // The program got no key, and the screen is the same.
    const after = await state(page);
    assert.equal(after.keysTaken, before.keysTaken);
    assert.equal(after.text, before.text);
  } finally {
    await close();
    server.close();
    rmSync(snap.dir, { recursive: true, force: true });
  }
});
