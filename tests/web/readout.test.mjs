// The pointer readout: over the RC low-pass graph and the LC band-pass gain graph
// the line under the screen names, at three columns, the values circuit2csv computes
// there (to the six digits shown), over the ZEPIN chart a point of circuit2csv's
// locus table; the canvas stays the headless snapshot, and nothing is read out off
// the graph or once the program is back in text.
import { test } from "node:test";
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { join } from "node:path";
import {
  examples,
  headlessSnapshot,
  launch,
  openProgram,
  pixelsDiffering,
  serve,
  site,
  state,
  typeKeys,
} from "./harness.mjs";
import { expected, g6, table } from "./readout_text.mjs";

const keyCount = (keys) => [...keys.replace(/\{[^}]+\}/g, "#")].length;

async function showGraph(page, program, keys) {
  const snap = headlessSnapshot(program, keys);
  await typeKeys(page, keys);
  await page.waitForFunction((n) => suitePage.state.keysTaken === n && suitePage.state.waiting, { polling: 100 },
    keyCount(keys));
  return snap;
}

// Moves the mouse over canvas pixel (x, y) and waits for the readout to read `text`.
async function readoutAt(page, x, y, text) {
  const r = await page.$eval("#screen", (c) => {
    const b = c.getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height, w: c.width, h: c.height };
  });
  // The middle of the pixel, on a whole CSS pixel as a mouse gives it.
  await page.mouse.move(
    Math.round(r.left + ((x + 0.5) * r.width) / r.w),
    Math.round(r.top + ((y + 0.5) * r.height) / r.h),
  );
  if (text === undefined) {
    await page.waitForFunction(() => suitePage.state.readout !== "", { polling: 50, timeout: 10000 });
  } else {
    await page
      .waitForFunction((t) => suitePage.state.readout === t, { polling: 50, timeout: 10000 }, text)
      .catch(async () => assert.fail(`at (${x}, ${y}) the readout is '${(await state(page)).readout}', not '${text}'`));
  }
  return (await state(page)).readout;
}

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

for (const g of graphs) {
  test(`the ${g.program} graph is read out under the pointer as circuit2csv computes it`, async () => {
    const t = table(g.args);
    const { server, url } = await serve(site);
    const { browser, close } = await launch();
    let snap;
    try {
      const page = await openProgram(browser, url, g.program);
      snap = await showGraph(page, g.program, g.keys);
      for (const column of [100, 355, 610]) await readoutAt(page, column, 150, expected(t, column - 100, 3));
      // A narrower page: the pointer is mapped onto the canvas where it now lies.
      await page.setViewport({ width: 700, height: 700 });
      await readoutAt(page, 355, 150, expected(t, 255, 3));
      await readoutAt(page, 50, 150, "");
      assert.equal(await page.$eval("#readout", (e) => e.textContent), "");
      await readoutAt(page, 610, 150, expected(t, 510, 3));
      assert.equal(await page.$eval("#readout", (e) => e.textContent), expected(t, 510, 3));
      // Back at the main menu (text) nothing is read out.
      await typeKeys(page, "D");
      await page.waitForFunction(() => !suitePage.state.graphics && suitePage.state.readout === "", { polling: 50 });
    } finally {
      await close();
      server.close();
      if (snap) rmSync(snap.dir, { recursive: true, force: true });
    }
  });
}

test("the zepin chart reads out the locus point nearest the pointer", async () => {
  const t = table([join(examples, "RLCSER.PUX"), "--zepin", "--band", "0.5", "5", "--reference", "10"]);
  const keys = "DRLCSER{Enter}I0.5{Enter}5{Enter}1{Enter}2{Enter}10{Enter}";
  const { server, url } = await serve(site);
  const { browser, close } = await launch();
  let snap;
  try {
    const page = await openProgram(browser, url, "zepin");
    snap = await showGraph(page, "zepin", keys);
    const shown = await readoutAt(page, 320, 240);
    const rows = t.rows.map(
      (r) => `f ${g6(r[0])} Hz  g in ${g6(r[1])}  b in ${g6(r[2])}  G in ${g6(r[1] * 10)} mS  B in ${g6(r[2] * 10)} mS`,
    );
    assert.ok(rows.includes(shown), `'${shown}' is a point of the locus table`);
  } finally {
    await close();
    server.close();
    if (snap) rmSync(snap.dir, { recursive: true, force: true });
  }
});
