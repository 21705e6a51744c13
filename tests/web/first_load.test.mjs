// The first load of the page for each program (a new profile, so nothing cached):
// every byte it fetches until the program waits for its first key, the module's
// script, wasm and data among them, stays under 3 MB.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { launch, serve, site, waitForKeyWait } from "./harness.mjs";

const limit = 3_000_000;
const programs = JSON.parse(
  readFileSync(join(site, "programs.js"), "utf8").match(/suitePrograms = (\[[^\]]*\])/)[1],
);

for (const program of programs) {
  test(`${program}: the first load of the page stays under 3 MB`, async () => {
    const { server, url } = await serve();
    const { browser, close } = await launch();
    try {
      const page = await browser.newPage();
      const loads = [];
      page.on("response", (r) => {
        const name = new URL(r.url()).pathname.slice(1);
        loads.push(r.buffer().then((body) => ({ name, bytes: body.length }), () => ({ name, bytes: 0 })));
      });
      await page.goto(`${url}/?program=${program}`);
      await waitForKeyWait(page);
      const files = await Promise.all(loads);
      const bytes = files.reduce((sum, f) => sum + f.bytes, 0);
      console.log(`${program}: first load ${bytes} bytes in ${files.length} responses`);
      const names = files.map((f) => f.name);
      for (const part of [`${program}.js`, `${program}.wasm`, `${program}.data`])
        assert.ok(names.includes(part), `${part} is among the loads: ${names.join(", ")}`);
      assert.ok(bytes < limit, `${bytes} bytes loaded: ${JSON.stringify(files)}`);
    } finally {
      await close();
      server.close();
    }
  });
}
