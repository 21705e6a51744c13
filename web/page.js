// The page: the program chosen (?program=NAME, among those this build made; with
// &hints=off no hint shows under the screen), its module started with the page's
// side attached, the buttons, and key scripts run from the box (the page starts the
// program again with the script typed first).
"use strict";

window.suiteMain = {
  program: null,

  start() {
    const programs = window.suitePrograms || [];
    const asked = new URLSearchParams(location.search).get("program");
    this.program = programs.includes(asked) ? asked : programs[0];
    const chooser = document.getElementById("program");
    for (const p of programs) {
      const o = document.createElement("option");
      o.value = o.textContent = p;
      chooser.appendChild(o);
    }
    chooser.value = this.program;
    chooser.addEventListener("change", () => {
      location.search = "?program=" + encodeURIComponent(chooser.value);
    });
    document.title = this.program + " — in the browser";

    // A program's demos are the scripts in its own folder of examples/ or named
    // after it; a program with none is offered those that name no program.
    const demos = document.getElementById("demo");
    const owner = (d) => programs.find((p) => d.startsWith(p + "/") || d.startsWith(p + "_"));
    const own = (window.suiteDemos || []).filter((d) => owner(d) === this.program);
    for (const d of own.length ? own : (window.suiteDemos || []).filter((d) => !owner(d))) {
      const o = document.createElement("option");
      o.value = o.textContent = d;
      demos.appendChild(o);
    }
    demos.addEventListener("change", async () => {
      if (!demos.value) return;
      const response = await fetch("demos/" + demos.value.split("/").map(encodeURIComponent).join("/"));
      document.getElementById("script").value = await response.text();
    });
    document.getElementById("run-script").addEventListener("click", () => this.runScript());
    document.getElementById("save-png").addEventListener("click", () => {
      suitePage.savePng();
      suitePage.focusScreen();
    });
    document.getElementById("copy-text").addEventListener("click", () => {
      suitePage.copyText();
      suitePage.focusScreen();
    });
    document.getElementById("save-csv").addEventListener("click", () => {
      suitePage.saveCsv();
      suitePage.focusScreen();
    });
    document.getElementById("restart").addEventListener("click", () => location.reload());
    document.getElementById("upload").addEventListener("change", async (e) => {
      for (const f of e.target.files) await suiteFiles.upload(f);
      e.target.value = "";
      suitePage.focusScreen();
    });

    const script = sessionStorage.getItem("suite-script");
    sessionStorage.removeItem("suite-script");
    if (script !== null) document.getElementById("script").value = script;

    // ?hints=off: no hint under the screen, as --hints=off does.
    const args = new URLSearchParams(location.search).get("hints") === "off" ? ["--hints=off"] : [];
    const module = {
      arguments: script !== null ? [...args, "--keys=/run/script.keys"] : args,
      page: suitePage,
      preRun: [
        () => {
          if (script === null) return;
          module.FS.mkdir("/run");
          module.FS.writeFile("/run/script.keys", script);
        },
      ],
      print: (t) => console.log(t),
      printErr: (t) => console.warn(t),
      onAbort: (what) => suitePage.message("The program stopped: " + what),
    };
    window.Module = module;
    suitePage.attach(module);
    suiteFiles.attach(module);
    const tag = document.createElement("script");
    tag.src = this.program + ".js";
    tag.onerror = () => suitePage.message(`${this.program}.js could not be loaded.`);
    document.body.appendChild(tag);
    suitePage.focusScreen();
  },

  runScript() {
    sessionStorage.setItem("suite-script", document.getElementById("script").value);
    location.reload();
  },
};

window.addEventListener("DOMContentLoaded", () => suiteMain.start());
