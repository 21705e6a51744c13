// The graph's values: Save CSV downloads the columns circuit2csv writes for the
// graph shown, and clicks on the graph pin markers in a line under the screen, the
// second with the difference of the two; a third click starts again.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { download, examples, launch, openProgram, serve, site, state, typeKeys, waitForKeyWait } from "./harness.mjs";
import { expected, g6, table, tableText } from "./readout_text.mjs";

const graphs = [
  {
    program: "kwel",
    keys: "DRCLOW{Enter}G0{Enter}510{Enter}100{Enter}-0.5{Enter}1.5{Enter}0.5{Enter}G",
    args: [join(examples, "RCLOW.KWE"), "--window", "0", "510"],
  },
  {
    program: "puxan",
    keys: "DLCBAND{Enter}U0.1{Enter}10{Enter}0{Enter}-60{Enter}10{Enter}G",
    args: [join(examples, "LCBAND.PUX"), "--band", "0.1", "10"],
  },
];

// The first three columns of a table: those of the graph shown.
const firstColumns = (text) =>
  text
    .split("\n")
    .map((l) => l.split(",").slice(0, 3).join(","))
    .join("\n");

async function showGraph(page, keys) {
  await typeKeys(page, keys);
  await waitForKeyWait(page, "s.graphics && s.keysTaken > 0");
}

// The middle of canvas pixel (x, y) on the page.
async function pagePoint(page, x, y) {
  const r = await page.$eval("#screen", (c) => {
    const b = c.getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height, w: c.width, h: c.height };
  });
  return [Math.round(r.left + ((x + 0.5) * r.width) / r.w), Math.round(r.top + ((y + 0.5) * r.height) / r.h)];
}

async function markersAfterClick(page, x, y, text) {
  const [px, py] = await pagePoint(page, x, y);
  await page.mouse.click(px, py);
  await page
    .waitForFunction((t) => suitePage.state.markers === t, { polling: 50, timeout: 10000 }, text)
    .catch(async () => assert.fail(`after a click at ${x} the markers read '${(await state(page)).markers}', not '${text}'`));
  assert.equal(await page.$eval("#markers", (e) => e.textContent), text);
}

for (const g of graphs) {
  test(`Save CSV downloads the ${g.program} graph's values as circuit2csv writes them`, async () => {
    const dir = mkdtempSync(join(tmpdir(), "suite-downloads-"));
    const { server, url } = await serve(site);
    const { browser, close } = await launch();
    try {
      const page = await openProgram(browser, url, g.program);
      const cdp = await browser.target().createCDPSession();
      await cdp.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: dir, eventsEnabled: true });
      await showGraph(page, g.keys);
      const csv = await download(cdp, page, "#save-csv", dir);
      // The same header and rows; a number may differ from the native tool's in its
      // last bit (the page's maths library rounds a phase's arc tangent its own way).
      const got = csv.toString("utf8").split("\n");
      const want = firstColumns(tableText(g.args)).split("\n");
      assert.equal(got[0], want[0]);
      assert.equal(got.length, want.length);
      for (let k = 1; k < want.length; ++k) {
        const a = got[k].split(",").map(Number);
        const b = want[k].split(",").map(Number);
        assert.equal(a.length, b.length, `row ${k}`);
        for (let i = 0; i < b.length; ++i)
          assert.ok(Math.abs(a[i] - b[i]) <= 1e-12 * Math.abs(b[i]), `row ${k}: '${got[k]}', not '${want[k]}'`);
      }
    } finally {
      await close();
      server.close();
      rmSync(dir, { recursive: true, force: true });
    }
  });
}

test("clicks on the kwel graph pin markers beside it with their difference", async () => {
  const t = table(graphs[0].args);
  const { server, url } = await serve(site);
  const { browser, close } = await launch();
  try {
    const page = await openProgram(browser, url, "kwel");
    await showGraph(page, graphs[0].keys);
    const at = (column) => expected(t, column - 100, 3);
    const names = t.header.slice(0, 3).map((h) => h.replace(/ \[.*\]$/, ""));
    const difference = (a, b) =>
      [0, 1, 2]
        .map((i) => `Δ${names[i]} ${g6(t.rows[b - 100][i] - t.rows[a - 100][i])} ${i === 0 ? "s" : "V"}`)
        .join("  ");
    await markersAfterClick(page, 150, 150, `marker ${at(150)}`);
    await markersAfterClick(page, 400, 150, `marker ${at(150)} | marker ${at(400)} | ${difference(150, 400)}`);
    await markersAfterClick(page, 600, 150, `marker ${at(600)}`);
    // Beside the graph a click pins nothing; back in text the markers go.
    await markersAfterClick(page, 50, 150, `marker ${at(600)}`);
    await typeKeys(page, "D");
    await page.waitForFunction(() => !suitePage.state.graphics && suitePage.state.markers === "", { polling: 50 });
  } finally {
    await close();
    server.close();
  }
});
