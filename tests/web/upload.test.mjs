// Uploads: a circuit file of the right kind and size is stored and loads; a file
// of the wrong size or kind is refused with a clear message, and nothing stored is
// lost (a refused file of a stored file's name leaves that file as it was).
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { examples, launch, openProgram, serve, state, typeKeys, waitForText } from "./harness.mjs";

const menu = "Numeric / Graphic / Change / List / Quit";

async function upload(page, file) {
  const before = (await state(page)).messages.length;
  const input = await page.$("#upload");
  await input.uploadFile(file);
  await page.waitForFunction((n) => suitePage.state.messages.length > n, { polling: "raf" }, before);
  const s = await state(page);
  return s.messages[s.messages.length - 1];
}

test("uploads: a circuit loads, a file of the wrong size or kind is refused", async () => {
  const dir = mkdtempSync(join(tmpdir(), "suite-upload-"));
  const rc = readFileSync(join(examples, "RCLOW.KWE"));
  writeFileSync(join(dir, "uploaded.kwe"), rc);
  writeFileSync(join(dir, "RCLOW.KWE"), rc.subarray(0, 1000));
  writeFileSync(join(dir, "NOTES.TXT"), "not a circuit");
  writeFileSync(join(dir, "RECTIFY.PUX"), rc);
  const { server, url } = await serve();
  const { browser, close } = await launch();
  try {
    const page = await openProgram(browser, url);
    const stored = await page.evaluate(() => suiteFiles.read("RCLOW.KWE").length);

    assert.match(await upload(page, join(dir, "RCLOW.KWE")), /RCLOW\.KWE was refused: it has 1000 bytes, but a kwel circuit file has 10752 bytes/);
    assert.match(await upload(page, join(dir, "NOTES.TXT")), /NOTES\.TXT was refused: only circuit files \(\.KWE or \.PUX\)/);
    assert.match(await upload(page, join(dir, "RECTIFY.PUX")), /RECTIFY\.PUX was refused: it has 10752 bytes, but a puxan or zepin circuit file has 8704/);
    const after = await state(page);
    assert.ok(!after.files.includes("NOTES.TXT") && !after.files.includes("RECTIFY.PUX"));
    assert.equal(await page.evaluate(() => suiteFiles.read("RCLOW.KWE").length), stored, "the stored file is untouched");

    assert.match(await upload(page, join(dir, "uploaded.kwe")), /UPLOADED\.KWE stored/);
    await page.focus("#monitor");
    await typeKeys(page, "DUPLOADED{Enter}");
    await waitForText(page, menu);
    assert.match((await state(page)).text, /Time unit: µs/);

    // After a reload the refused upload has changed nothing: RCLOW still loads.
    await page.reload();
    await page.waitForFunction(() => suitePage.state.waiting, { polling: "raf" });
    await page.focus("#monitor");
    await typeKeys(page, "DRCLOW{Enter}");
    await waitForText(page, menu);
  } finally {
    await close();
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
});
