// The page's side of the web front-end (platform/frontends/web/web_frontend.h): the screen
// on a canvas at its own resolution, shown at 4:3 with sharp pixels; the text
// cursor blinking on a canvas above it, so the screen's pixels stay those of the
// snapshots; the keys; the speaker; and the state the tests wait for.
"use strict";

window.suitePage = {
  module: null,
  state: {
    frames: 0,
    width: 0,
    height: 0,
    text: "",
    hint: "",
    readout: "",
    markers: "",
    graphics: false,
    waiting: false,
    waits: 0,
    yields: 0,
    keysTaken: 0,
    firstWaitMs: null,
    ended: null,
    messages: [],
    files: [],
    tones: 0,
    storageErrors: 0,
  },
  cursorAt: { column: 0, row: 0, charHeight: 16, rgb: 0 },
  blinkOn: true,
  image: null,
  audio: null,
  oscillator: null,
  keyBuffer: 0,
  pointer: null,
  markers: [],
  markerGeneration: -1,
  codeBuffer: 0,

  attach(module) {
    this.module = module;
    this.screen = document.getElementById("screen");
    this.overlay = document.getElementById("cursor");
    const monitor = document.getElementById("monitor");
    monitor.addEventListener("keydown", (e) => this.keyDown(e));
    monitor.addEventListener("mousedown", (e) => {
      this.focusScreen();
      if (e.button === 0) this.pin(e.clientX, e.clientY);
    });
    monitor.addEventListener("mousemove", (e) => {
      this.pointer = { x: e.clientX, y: e.clientY };
      this.updateReadout();
    });
    monitor.addEventListener("mouseleave", () => {
      this.pointer = null;
      this.updateReadout();
    });
    window.addEventListener("resize", () => this.updateReadout());
    // The PC's cursor blinks on and off for 266 ms each.
    setInterval(() => {
      this.blinkOn = !this.blinkOn;
      this.drawCursor();
    }, 266);
  },

  focusScreen() {
    document.getElementById("monitor").focus();
  },

  // --- called by the program ---
  frame(rgba, width, height) {
    if (this.screen.width !== width || this.screen.height !== height) {
      this.screen.width = this.overlay.width = width;
      this.screen.height = this.overlay.height = height;
      this.image = null;
    }
    if (!this.image) this.image = new ImageData(width, height);
    this.image.data.set(rgba);
    this.screen.getContext("2d").putImageData(this.image, 0, 0);
    this.state.width = width;
    this.state.height = height;
    this.state.frames += 1;
    this.drawCursor();
    this.updateReadout();
  },

  // The canvas's own pixel under a place of the page, wherever the page placed the
  // canvas; null off it.
  pixelAt(clientX, clientY) {
    const r = this.screen.getBoundingClientRect();
    const x = Math.floor(((clientX - r.left) * this.screen.width) / r.width);
    const y = Math.floor(((clientY - r.top) * this.screen.height) / r.height);
    return x >= 0 && y >= 0 && x < this.screen.width && y < this.screen.height ? { x, y } : null;
  },

  readoutAt(p) {
    const m = this.module;
    return m && m._web_readout && this.state.ended === null ? m.UTF8ToString(m._web_readout(p.x, p.y)) : "";
  },

  // The graph's values under the pointer, in a line under the screen (never on it).
  updateReadout() {
    const p = this.pointer && this.pixelAt(this.pointer.x, this.pointer.y);
    const text = p ? this.readoutAt(p) : "";
    this.updateMarkers();
    if (text === this.state.readout) return;
    this.state.readout = text;
    const line = document.getElementById("readout");
    if (line) line.textContent = text;
  },

  // A click on the graph pins a marker, a second one a second with the difference of
  // the two, a third starts again; shown in a line of their own under the readout.
  pin(clientX, clientY) {
    const m = this.module;
    const p = this.pixelAt(clientX, clientY);
    if (!m || !m._web_readout_generation || !p || this.readoutAt(p) === "") return;
    const generation = m._web_readout_generation();
    if (generation !== this.markerGeneration || this.markers.length === 2) this.markers = [];
    this.markerGeneration = generation;
    this.markers.push(p);
    this.updateMarkers();
  },

  updateMarkers() {
    const m = this.module;
    let text = "";
    // Markers go with the graph they were pinned on.
    if (m && m._web_readout_generation && this.markers.length && m._web_readout_generation() === this.markerGeneration) {
      const [a, b] = this.markers;
      text = "marker " + this.readoutAt(a);
      if (b) text += ` | marker ${this.readoutAt(b)} | ${m.UTF8ToString(m._web_difference(a.x, a.y, b.x, b.y))}`;
      if (this.readoutAt(a) === "") text = "";
    }
    if (text === this.state.markers) return;
    this.state.markers = text;
    const line = document.getElementById("markers");
    if (line) line.textContent = text;
  },

  text(text) {
    this.state.text = text;
    this.state.graphics = text === "";
    this.updateReadout();
  },

  // What the refused value's field takes, in the strip under the screen (never on it).
  hint(text) {
    this.state.hint = text;
    const strip = document.getElementById("hint");
    if (strip) strip.textContent = text;
  },

  cursor(column, row, charHeight, rgb) {
    this.cursorAt = { column, row, charHeight, rgb };
    this.blinkOn = true;
    this.drawCursor();
  },

  drawCursor() {
    const ctx = this.overlay.getContext("2d");
    ctx.clearRect(0, 0, this.overlay.width, this.overlay.height);
    const c = this.cursorAt;
    if (!this.blinkOn || c.column < 1 || c.charHeight < 1) return;
    ctx.fillStyle = "#" + c.rgb.toString(16).padStart(6, "0");
    ctx.fillRect((c.column - 1) * 8, (c.row - 1) * c.charHeight + c.charHeight - 3, 8, 2);
  },

  waiting(on) {
    this.state.waiting = on;
    if (on) {
      this.state.waits += 1;
      if (suiteFiles.stale) {
        suiteFiles.stale = false;
        suiteFiles.refresh();
      }
      if (this.state.firstWaitMs === null) this.state.firstWaitMs = performance.now();
    }
  },

  // Lets the browser run (events, drawing) and comes back at once.
  yield() {
    this.state.yields += 1;
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve();
      channel.port2.postMessage(0);
    });
  },

  // The speaker: the timer divides 1193182 Hz by a whole 16-bit number.
  tone(hz) {
    if (this.oscillator) {
      this.oscillator.stop();
      this.oscillator = null;
    }
    if (hz <= 0 || !this.audio) return;
    this.state.tones += 1;
    const divisor = Math.min(65535, Math.max(1, Math.round(1193182 / hz)));
    const gain = this.audio.createGain();
    gain.gain.value = 0.06;
    gain.connect(this.audio.destination);
    this.oscillator = this.audio.createOscillator();
    this.oscillator.type = "square";
    this.oscillator.frequency.value = 1193182 / divisor;
    this.oscillator.connect(gain);
    this.oscillator.start();
  },

  openStorage(folder) {
    return suiteFiles.openStorage(folder);
  },
  sync() {
    return suiteFiles.sync();
  },

  message(text) {
    this.state.messages.push(text);
    const box = document.getElementById("message");
    if (box) box.textContent = text;
  },

  ended(status) {
    this.state.ended = status;
    document.getElementById("ended").hidden = false;
  },

  // --- the page's keys ---
  keyDown(e) {
    const m = this.module;
    if (!m || !m._web_key || this.state.ended !== null) return;
    // Audio may start only after a user's gesture: the first key is one.
    if (!this.audio && window.AudioContext) this.audio = new AudioContext();
    if (!this.keyBuffer) {
      this.keyBuffer = m._malloc(64);
      this.codeBuffer = m._malloc(64);
    }
    m.stringToUTF8(e.key || "", this.keyBuffer, 64);
    m.stringToUTF8(e.code || "", this.codeBuffer, 64);
    const mods =
      (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.getModifierState("AltGraph") ? 8 : 0);
    if (m._web_key(this.keyBuffer, this.codeBuffer, mods)) {
      this.state.keysTaken += 1;
      // The program has a key to read: it waits again only after it took it.
      this.state.waiting = false;
      e.preventDefault();
    }
  },

  // The text screen to the clipboard, as the headless text snapshot writes it (the
  // program hands the page that text with each frame); a graphics screen has none.
  copyText() {
    if (this.state.graphics || !navigator.clipboard) return;
    navigator.clipboard.writeText(this.state.text).catch((e) => this.message(`The text could not be copied: ${e.message}`));
  },

  // The values of the graph shown as CSV, the export tool's columns for that graph.
  saveCsv() {
    const m = this.module;
    const csv = m && m._web_csv && this.state.ended === null ? m.UTF8ToString(m._web_csv()) : "";
    if (csv === "") {
      this.message("No graph is shown: there are no values to save.");
      return;
    }
    suiteFiles.save(new Blob([csv], { type: "text/csv" }), `${suiteMain.program}-graph.csv`);
  },

  savePng() {
    this.screen.toBlob((png) => suiteFiles.save(png, `${suiteMain.program}-screen.png`), "image/png");
  },
};
