// The page's tools: listings and pictures the program writes are listed with
// download buttons (a picture also as PNG), the screen is saved as PNG, and a key
// script pasted into the box runs.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { join } from "node:path";
import { tmpdir } from "node:os";
import { download, launch, openProgram, serve, state, typeKeys, waitForText } from "./harness.mjs";

const menu = "Numeric / Graphic / Change / List / Quit";
const graph = "G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}G";

// Width and height from a PNG's header.
function pngSize(bytes) {
  assert.deepEqual([...bytes.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10], "a PNG file");
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

test("written files download, pictures also as PNG, and the screen saves as PNG", async () => {
  const dir = mkdtempSync(join(tmpdir(), "suite-downloads-"));
  const { server, url } = await serve();
  const { browser, close } = await launch();
  try {
    const page = await openProgram(browser, url);
    const cdp = await browser.target().createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: dir, eventsEnabled: true });
    await typeKeys(page, "DRCLOW{Enter}L");
    await waitForText(page, "Listing is in 'RCLOW.KW0'");
    await typeKeys(page, graph + "SPIC{Enter}Y");
    await waitForText(page, menu);
    const files = (await state(page)).files;
    assert.ok(files.includes("RCLOW.KW0") && files.includes("PIC.OBR"), files.join(" "));

    const picture = await page.evaluate(() => Array.from(suiteFiles.read("PIC.OBR")));
    const rows = picture.length / 81;
    const listing = await download(cdp, page, "#files li:nth-child(" + (files.indexOf("RCLOW.KW0") + 1) + ") button", dir);
    assert.deepEqual([...listing], await page.evaluate(() => Array.from(suiteFiles.read("RCLOW.KW0"))));
    const png = await download(cdp, page, "#files li:nth-child(" + (files.indexOf("PIC.OBR") + 1) + ") button:nth-of-type(2)", dir);
    assert.deepEqual(pngSize(png), { width: 640, height: rows });

    const screen = await download(cdp, page, "#save-png", dir);
    assert.deepEqual(pngSize(screen), { width: 640, height: 400 });
  } finally {
    await close();
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test("a key script pasted into the box runs when the program starts again", async () => {
  const { server, url } = await serve();
  const { browser, close } = await launch();
  try {
    const page = await openProgram(browser, url);
    await page.type("#script", "{# a demo}DRCLOW{Enter}");
    await Promise.all([page.waitForNavigation(), page.click("#run-script")]);
    await waitForText(page, menu);
    assert.equal((await state(page)).keysTaken, 0, "the script typed the keys");
    // The user's keys follow the script's.
    await page.focus("#monitor");
    await typeKeys(page, "Q");
    await page.waitForFunction(() => suitePage.state.ended !== null, { polling: "raf" });
    assert.equal((await state(page)).ended, 0);
  } finally {
    await close();
    server.close();
  }
});
