// What the readout shows, computed from circuit2csv's tables: C's %.6g, a table,
// and the "name value unit" text of a row.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";

// C's %.6g.
export function g6(v) {
  if (v === 0) return Object.is(v, -0) ? "-0" : "0";
  const [, exponentText] = v.toExponential(5).split("e");
  const exponent = Number(exponentText);
  const strip = (t) => (t.includes(".") ? t.replace(/0+$/, "").replace(/\.$/, "") : t);
  if (exponent < -4 || exponent >= 6) {
    const [mantissa] = v.toExponential(5).split("e");
    const digits = String(Math.abs(exponent)).padStart(2, "0");
    return `${strip(mantissa)}e${exponent < 0 ? "-" : "+"}${digits}`;
  }
  return strip(v.toFixed(5 - exponent));
}

// circuit2csv's table as it prints it.
export function tableText(args) {
  const tool = process.env.SUITE_CIRCUIT2CSV;
  assert.ok(tool, "SUITE_CIRCUIT2CSV names circuit2csv");
  const run = spawnSync(tool, args, { encoding: "utf8" });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

export function table(args) {
  const lines = tableText(args).trim().split("\n");
  return { header: lines[0].split(","), rows: lines.slice(1).map((l) => l.split(",").map(Number)) };
}

// "name value unit" for each of the first `count` fields of row `k`.
export function expected(t, k, count) {
  return t.header
    .slice(0, count)
    .map((h, i) => {
      const m = /^(.*) \[(.*)\]$/.exec(h);
      return m ? `${m[1]} ${g6(t.rows[k][i])} ${m[2]}` : `${h} ${g6(t.rows[k][i])}`;
    })
    .join("  ");
}
