// A refused value's hint: the page shows what the field takes under the screen,
// never on it (the canvas stays the headless snapshot of the same keys), and takes
// it away when the field takes a value; with hints=off in the address it shows none.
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
  state,
  typeKeys,
  waitForKeyWait,
} from "./harness.mjs";

// kwel's RC low-pass typed up to its resistor, whose value 0 is refused.
const toResistor =
  "KRC{Enter}23{Enter}3{Enter}2{Enter}1{Enter}G" +
  "1{Enter}1{Enter}3{Enter}6{Enter}1{Enter}50{Enter}0{Enter}204.8{Enter}G" +
  "1{Enter}1{Enter}2{Enter}";
const refused = toResistor + "0{Enter}";
const hint = "R in kΩ: above 0, below 1E20";
const keyCount = (keys) => [...keys.replace(/\{[^}]+\}/g, "#")].length;

test("a refused value's hint shows under the screen and goes when a value is taken", async () => {
  const expected = headlessSnapshot("kwel", refused);
  const { server, url } = await serve(site, { "/expected.png": expected.png });
  const { browser, close } = await launch();
  try {
    const page = await openProgram(browser, url, "kwel");
    await typeKeys(page, refused);
    await waitForKeyWait(page, `s.hint === ${JSON.stringify(hint)}`);
    assert.equal(await page.$eval("#hint", (e) => e.textContent), hint);
    // The screen is the headless one: the hint is not on it.
    assert.equal(await pixelsDiffering(page, "/expected.png"), 0);
    const [monitorBottom, hintTop] = await page.evaluate(() => [
      document.getElementById("monitor").getBoundingClientRect().bottom,
      document.getElementById("hint").getBoundingClientRect().top,
    ]);
    assert.ok(hintTop >= monitorBottom, `the hint (top ${hintTop}) lies under the screen (bottom ${monitorBottom})`);

    const before = (await state(page)).keysTaken;
    await typeKeys(page, "10{Enter}");
    await waitForKeyWait(page, `s.keysTaken === ${before + keyCount("10{Enter}")} && s.hint === ""`);
    assert.equal(await page.$eval("#hint", (e) => e.textContent), "");
  } finally {
    await close();
    server.close();
    rmSync(expected.dir, { recursive: true, force: true });
  }
});

test("hints=off in the address shows no hint", async () => {
  const expected = headlessSnapshot("kwel", refused);
  const { server, url } = await serve(site, { "/expected.png": expected.png });
  const { browser, close } = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(`${url}/?program=kwel&hints=off`);
    await waitForKeyWait(page);
    await page.focus("#monitor");
    await typeKeys(page, refused);
    await waitForKeyWait(page, `s.keysTaken === ${keyCount(refused)}`);
    assert.equal(await pixelsDiffering(page, "/expected.png"), 0);
    assert.equal((await state(page)).hint, "");
    assert.equal(await page.$eval("#hint", (e) => e.textContent), "");
  } finally {
    await close();
    server.close();
    rmSync(expected.dir, { recursive: true, force: true });
  }
});
