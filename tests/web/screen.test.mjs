// The screen on the page: its canvas and the cursor's canvas above it show at 4:3
// whatever the window's size, scaled with sharp pixels (every pixel on the page's
// picture of the screen is one of the screen's own colours, none a blend), and the
// text cursor blinks: its canvas is lit and dark in turn.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launch, openProgram, serve } from "./harness.mjs";

// How many pixels of the page's picture of the screen (a screenshot inside the
// canvas's edges) are of a colour the screen's own pixels and the cursor do not have.
async function blendedPixels(page) {
  const box = await page.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  const clip = {
    x: Math.ceil(box.x) + 1,
    y: Math.ceil(box.y) + 1,
    width: Math.floor(box.width) - 3,
    height: Math.floor(box.height) - 3,
  };
  const shot = await page.screenshot({ clip, encoding: "base64", captureBeyondViewport: false });
  return page.evaluate(async (png) => {
    const img = new Image();
    img.src = "data:image/png;base64," + png;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const ctx = c.getContext("2d");
    ctx.drawImage(img, 0, 0);
    const shown = ctx.getImageData(0, 0, c.width, c.height).data;
    const screen = document.getElementById("screen");
    const own = screen.getContext("2d").getImageData(0, 0, screen.width, screen.height).data;
    const rgb = (d, i) => (d[i] << 16) | (d[i + 1] << 8) | d[i + 2];
    const colours = new Set([suitePage.cursorAt.rgb]);
    for (let i = 0; i < own.length; i += 4) colours.add(rgb(own, i));
    let n = 0;
    for (let i = 0; i < shown.length; i += 4) if (!colours.has(rgb(shown, i))) ++n;
    return n;
  }, shot);
}

test("the screen shows at 4:3 with sharp pixels at two window sizes", async () => {
  const { server, url } = await serve();
  const { browser, close } = await launch();
  try {
    const page = await openProgram(browser, url);
    const widths = [];
    for (const viewport of [{ width: 1100, height: 1200 }, { width: 520, height: 700 }]) {
      await page.setViewport(viewport);
      const shown = await page.evaluate(() =>
        ["screen", "cursor"].map((id) => {
          const e = document.getElementById(id);
          const r = e.getBoundingClientRect();
          return { id, width: r.width, height: r.height, rendering: getComputedStyle(e).imageRendering };
        }),
      );
      const at = `in a ${viewport.width}x${viewport.height} window: ${JSON.stringify(shown)}`;
      for (const canvas of shown) {
        assert.ok(Math.abs(canvas.width * 3 - canvas.height * 4) < 2, `${canvas.id} at 4:3 ${at}`);
        assert.equal(canvas.rendering, "pixelated", `${canvas.id} scaled with sharp pixels ${at}`);
      }
      assert.equal(await blendedPixels(page), 0, `no blended colour on the screen ${at}`);
      widths.push(shown[0].width);
    }
    assert.notEqual(widths[0], widths[1], "the screen's size follows the window's");
  } finally {
    await close();
    server.close();
  }
});

test("the text cursor blinks", async () => {
  const { server, url } = await serve();
  const { browser, close } = await launch();
  try {
    // The banner waits for a key with the cursor in its text.
    const page = await openProgram(browser, url);
    // The lit pixels of the cursor's canvas, all inside the cursor's cell.
    const lit = `(() => {
      const c = document.getElementById("cursor");
      const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      const at = suitePage.cursorAt;
      let n = 0, outside = 0;
      for (let i = 3; i < d.length; i += 4) {
        if (!d[i]) continue;
        const x = ((i - 3) / 4) % c.width, y = Math.floor((i - 3) / 4 / c.width);
        ++n;
        if (Math.floor(x / 8) !== at.column - 1 || Math.floor(y / at.charHeight) !== at.row - 1) ++outside;
      }
      return { n, outside };
    })()`;
    for (const [state, check] of [
      ["lit", "n > 0"],
      ["dark", "n === 0"],
      ["lit again", "n > 0"],
    ]) {
      await page.waitForFunction(`(({ n }) => ${check})(${lit})`, { timeout: 10000, polling: "raf" }).catch((e) => {
        throw new Error(`the cursor never shown ${state}: ${e.message}`);
      });
      const { outside } = await page.evaluate(lit);
      assert.equal(outside, 0, `the cursor ${state} lights only its own cell`);
    }
  } finally {
    await close();
    server.close();
  }
});
