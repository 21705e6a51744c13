// The long Numeric run in the web page against the native program, wall time:
// kwel on the page (headless Chromium, the page served from this machine) loads
// an example circuit, then the time from the Enter that starts a Numeric run to
// the menu that comes back after it; the native program runs the same keys
// headless.  Run from the browser tests' folder (where puppeteer-core is):
//   SUITE_SITE=BUILD/web-page/site SUITE_KWEL=BUILD/kwel/kwel SUITE_EXAMPLES=examples \
//     node bench/web/page_long_run.mjs [CIRCUIT] [END] [ROUNDS]
// CIRCUIT is an example's name (RECTIFY) or the path of a .KWE file, which is
// uploaded to the page first (bench/peers/make_ladder writes LADDER50.KWE).
// Prints each round's times and the median ratio.
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";
import { performance } from "node:perf_hooks";

const harness = await import(join(process.cwd(), "harness.mjs"));
const { launch, openProgram, serve, typeKeys, waitForText } = harness;

const given = process.argv[2] || "RECTIFY";
const uploaded = given.toUpperCase().endsWith(".KWE");
const circuit = uploaded ? basename(given).slice(0, -4) : given;
const circuitFile = uploaded ? given : join(process.env.SUITE_EXAMPLES || "", `${circuit}.KWE`);
const end = process.argv[3] || "200000";
const rounds = Number(process.argv[4] || 5);
const menu = "Numeric / Graphic / Change / List / Quit";

function nativeSeconds() {
  const dir = mkdtempSync(join(tmpdir(), "page-long-run-"));
  copyFileSync(circuitFile, join(dir, `${circuit}.KWE`));
  writeFileSync(join(dir, "load.keys"), `D${circuit}{Enter}Q`);
  writeFileSync(join(dir, "run.keys"), `D${circuit}{Enter}N${end}{Enter}Q`);
  const run = (keys) => {
    const t0 = performance.now();
    execFileSync(process.env.SUITE_KWEL, ["--display=headless", `--keys=${keys}`], { cwd: dir });
    return (performance.now() - t0) / 1000;
  };
  // The run's own time: the whole process less the same process that only loads.
  return run("run.keys") - run("load.keys");
}

const { server, url } = await serve();
const { browser, close } = await launch();
const ratios = [];
try {
  for (let round = 0; round < rounds; ++round) {
    const page = await openProgram(browser, url);
    if (uploaded) {
      const before = await page.evaluate(() => suitePage.state.messages.length);
      await (await page.$("#upload")).uploadFile(circuitFile);
      await page.waitForFunction((n) => suitePage.state.messages.length > n, { polling: "raf" }, before);
    }
    await typeKeys(page, `D${circuit}{Enter}`);
    await waitForText(page, menu);
    await typeKeys(page, `N${end}`);
    const counts = await page.evaluate(() => [suitePage.state.frames, suitePage.state.yields]);
    const t0 = performance.now();
    await typeKeys(page, "{Enter}");
    await page.waitForFunction(() => !suitePage.state.waiting, { polling: 1 });
    await waitForText(page, menu, 600000);
    const pageSeconds = (performance.now() - t0) / 1000;
    const after = await page.evaluate(() => [suitePage.state.frames, suitePage.state.yields]);
    await page.close();
    const native = nativeSeconds();
    ratios.push(pageSeconds / native);
    console.log(`round ${round + 1}: page ${pageSeconds.toFixed(3)} s, native ${native.toFixed(3)} s, ratio ${(pageSeconds / native).toFixed(2)}; ` +
      `${after[0] - counts[0]} frames, ${after[1] - counts[1]} turns given to the browser`);
  }
} finally {
  await close();
  server.close();
}
ratios.sort((a, b) => a - b);
console.log(`${circuit} N${end}: median ratio ${ratios[Math.floor(ratios.length / 2)].toFixed(2)} (page / native, wall time)`);
