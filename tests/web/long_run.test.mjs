// A long run keeps the page responsive and shows its progress, and a key ends it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launch, openProgram, serve, state, typeKeys, waitForKeyWait, waitForText } from "./harness.mjs";

const menu = "Numeric / Graphic / Change / List / Quit";

test("a long numeric run shows its progress and is ended by a key", async () => {
  const { server, url } = await serve();
  const { browser, close } = await launch();
  try {
    const page = await openProgram(browser, url);
    await typeKeys(page, "DRECTIFY{Enter}");
    await waitForText(page, menu);
    // Ten thousand seconds of the rectifier: far longer than any test waits.
    await typeKeys(page, "N9999999{Enter}");
    await page.waitForFunction(() => suitePage.state.text.includes("please wait"), { polling: "raf" });
    const running = await state(page);
    assert.equal(running.waiting, false, "the program computes");
    // The program hands the browser its turn again and again while it computes, and
    // the page answers meanwhile.
    await page.waitForFunction((n) => suitePage.state.yields > n + 10, { polling: "raf" }, running.yields);
    assert.equal(await page.evaluate(() => 6 * 7), 42);

    // The key: the stop dialogue takes it as its own first key, and Enter there
    // accepts the present values and ends the run, back at the menu.
    await typeKeys(page, "{Enter}");
    await waitForText(page, menu);
    assert.doesNotMatch((await state(page)).text, /Voltage refer to node/, "the run ended before its end time");
  } finally {
    await close();
    server.close();
  }
});
