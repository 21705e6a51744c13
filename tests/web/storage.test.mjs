// The programs' files stay in the browser's storage between visits, and a full
// storage gives the program's own file error, with nothing lost.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launch, openProgram, serve, state, typeKeys, waitForKeyWait, waitForText } from "./harness.mjs";

const menu = "Numeric / Graphic / Change / List / Quit";

// Starts the page again and opens kwel's file picker (the banner's D).
async function pickerAfterReload(page) {
  await page.reload();
  await waitForKeyWait(page);
  await page.focus("#monitor");
  await typeKeys(page, "D");
  await waitForText(page, "RCLOW.KWE");
  return (await state(page)).text;
}

test("a circuit saved in one visit is listed by the picker after a reload", async () => {
  const { server, url } = await serve();
  const { browser, close } = await launch();
  try {
    const page = await openProgram(browser, url);
    await typeKeys(page, "DRCLOW{Enter}");
    await waitForText(page, menu);
    await typeKeys(page, "CKYNMYNET{Enter}");
    await waitForText(page, menu);
    assert.ok((await state(page)).files.includes("MYNET.KWE"));
    const picker = await pickerAfterReload(page);
    assert.match(picker, /MYNET\.KWE\s+10752 B/);
    // and it loads
    await typeKeys(page, "MYNET{Enter}");
    await waitForText(page, menu);
  } finally {
    await close();
    server.close();
  }
});

// The storage refuses every write from the moment the test says so, as a full one
// does: the transaction that would store the change is aborted.
const fullStorage = () => {
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    const request = put.apply(this, args);
    if (window.suiteTestStorageFull) this.transaction.abort();
    return request;
  };
};

test("a full browser storage gives the program's file error and loses nothing", async () => {
  const { server, url } = await serve();
  const { browser, close } = await launch();
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(fullStorage);
    await page.goto(`${url}/?program=kwel`);
    await waitForKeyWait(page);
    await page.focus("#monitor");
    const original = await page.evaluate(() => Array.from(suiteFiles.read("RCLOW.KWE")));
    await typeKeys(page, "DRCLOW{Enter}");
    await waitForText(page, menu);
    await page.evaluate(() => (window.suiteTestStorageFull = true));

    await typeKeys(page, "CKYNFULL{Enter}");
    await waitForText(page, "Error 101 (Disk write error)");
    const s = await state(page);
    assert.ok(s.storageErrors > 0, "the storage refused the write");
    assert.ok(!(await page.evaluate(() => suiteFiles.names())).includes("FULL.KWE"),
      "the folder shows no file the storage does not hold");
    assert.ok(s.messages.some((m) => /storage refused/.test(m)), "the page says why");
    assert.ok(s.tones > 0, "the program's error tone sounded through the page's audio");
    await typeKeys(page, " ");
    await waitForText(page, menu);

    // Another visit finds every stored file as it was, and none of the refused one.
    await page.evaluate(() => (window.suiteTestStorageFull = false));
    const picker = await pickerAfterReload(page);
    assert.doesNotMatch(picker, /FULL\.KWE/);
    assert.match(picker, /RCLOW\.KWE\s+10752 B/);
    assert.deepEqual(await page.evaluate(() => Array.from(suiteFiles.read("RCLOW.KWE"))), original);
  } finally {
    await close();
    server.close();
  }
});
