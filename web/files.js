// The programs' folder on the page: kept in the browser's storage (IndexedDB, one
// entry per file, written in one transaction per change so that a refusal is seen
// and nothing is half stored), listed with buttons to download each file (pictures also as
// PNG), and open to uploads of circuit files, which are checked before anything is
// stored.  Every copy to the storage goes through one queue, so the program's and
// the page's changes never overlap.
"use strict";

window.suiteFiles = {
  folder: "/files",
  queue: Promise.resolve(true),
  module: null,

  attach(module) {
    this.module = module;
  },

  fs() {
    return this.module.FS;
  },

  db: null,
  stored: new Map(), // what the storage holds: name -> bytes

  // Opens the storage and puts what it holds into the folder (before the program
  // starts).  Without a storage (the user forbade it) the page still runs, and every
  // write then gives the program its file error.
  openStorage(folder) {
    this.folder = folder;
    const FS = this.fs();
    try {
      FS.mkdir(folder);
    } catch (e) {
      /* already there */
    }
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open("circuit-suite-files", 1);
      } catch (e) {
        suitePage.message("The browser gives this page no storage: files cannot be kept (" + e + ").");
        resolve();
        return;
      }
      request.onupgradeneeded = () => request.result.createObjectStore("files");
      request.onerror = () => {
        suitePage.message("The browser's storage could not be opened: files cannot be kept.");
        resolve();
      };
      request.onsuccess = () => {
        this.db = request.result;
        const tx = this.db.transaction("files", "readonly");
        const cursor = tx.objectStore("files").openCursor();
        cursor.onsuccess = () => {
          const c = cursor.result;
          if (!c) return;
          const bytes = new Uint8Array(c.value);
          FS.writeFile(folder + "/" + c.key, bytes);
          this.stored.set(c.key, bytes);
          c.continue();
        };
        tx.oncomplete = () => {
          resolve();
          this.refresh();
        };
        tx.onabort = () => {
          suitePage.message("The browser's storage could not be read.");
          resolve();
        };
      };
    });
  },

  // Copies the folder's changes to the storage in one transaction, so the storage
  // takes all of them or none; resolves true when it took them.
  sync() {
    this.queue = this.queue.then(() => this.store()).then((ok) => {
      if (!ok) {
        suitePage.state.storageErrors += 1;
        suitePage.message("The browser's storage refused the change (it is full or not allowed): nothing was stored.");
      }
      // The program may still put the folder back after a refusal: the list is shown
      // again when it next waits for a key.
      this.stale = true;
      this.refresh();
      return ok;
    });
    return this.queue;
  },

  store() {
    const now = new Map();
    for (const name of this.names()) now.set(name, this.read(name));
    const same = (a, b) => a && b && a.length === b.length && a.every((v, i) => v === b[i]);
    const changed = [...now].filter(([name, bytes]) => !same(bytes, this.stored.get(name)));
    const removed = [...this.stored.keys()].filter((name) => !now.has(name));
    if (changed.length === 0 && removed.length === 0) return Promise.resolve(true);
    if (!this.db) return Promise.resolve(false);
    return new Promise((resolve) => {
      let tx;
      try {
        tx = this.db.transaction("files", "readwrite");
        const files = tx.objectStore("files");
        for (const [name, bytes] of changed) files.put(bytes.slice().buffer, name);
        for (const name of removed) files.delete(name);
      } catch (e) {
        if (tx) tx.abort();
        resolve(false);
        return;
      }
      tx.oncomplete = () => {
        for (const [name, bytes] of changed) this.stored.set(name, bytes.slice());
        for (const name of removed) this.stored.delete(name);
        resolve(true);
      };
      tx.onerror = (e) => e.preventDefault(); // the abort that follows answers
      tx.onabort = () => resolve(false);
    });
  },

  names() {
    const FS = this.fs();
    let names = [];
    try {
      names = FS.readdir(this.folder).filter((n) => n !== "." && n !== ".." && FS.isFile(FS.stat(this.folder + "/" + n).mode));
    } catch (e) {
      names = [];
    }
    return names.sort();
  },

  read(name) {
    return this.fs().readFile(this.folder + "/" + name);
  },

  // The list of files with their buttons.
  refresh() {
    const list = document.getElementById("files");
    if (!list || !this.module) return;
    list.textContent = "";
    for (const name of this.names()) {
      const row = document.createElement("li");
      const size = this.read(name).length;
      const label = document.createElement("span");
      label.textContent = `${name} (${size} bytes)`;
      row.appendChild(label);
      row.appendChild(this.button("download", () => this.download(name)));
      if (/\.OBR$/i.test(name)) row.appendChild(this.button("PNG", () => this.downloadPicture(name)));
      list.appendChild(row);
    }
    suitePage.state.files = this.names();
  },

  button(text, action) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = text;
    b.addEventListener("click", () => {
      action();
      suitePage.focusScreen();
    });
    return b;
  },

  save(blob, name) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  },

  download(name) {
    this.save(new Blob([this.read(name)], { type: "application/octet-stream" }), name);
  },

  downloadPicture(name) {
    suitePicture
      .toPng(this.read(name))
      .then((png) => this.save(png, name.replace(/\.[^.]*$/, "") + ".png"))
      .catch((e) => suitePage.message(`${name} is not a picture file: ${e.message}`));
  },

  // Checks an uploaded file; the reason it is refused, or "" when it may be stored.
  check(name, size) {
    const dot = name.lastIndexOf(".");
    const ext = dot >= 0 ? name.slice(dot + 1).toUpperCase() : "";
    const kind = suiteFileKinds[ext];
    const kinds = Object.keys(suiteFileKinds).map((k) => "." + k).join(" or ");
    if (!kind) return `${name} was refused: only circuit files (${kinds}) can be uploaded.`;
    if (size !== kind.bytes)
      return `${name} was refused: it has ${size} bytes, but ${kind.what} has ${kind.bytes} bytes.`;
    const base = name.slice(0, dot).toUpperCase();
    if (!/^[A-Z0-9_!#$%&'()@^`{}~-]{1,8}$/.test(base))
      return `${name} was refused: the name before .${ext} must be 1 to 8 letters or digits.`;
    return "";
  },

  // Stores an uploaded file under its name in capitals; a file of that name is
  // replaced only when the storage took the new one.
  async upload(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const why = this.check(file.name, bytes.length);
    if (why) {
      suitePage.message(why);
      return false;
    }
    const dot = file.name.lastIndexOf(".");
    const name = file.name.slice(0, dot).toUpperCase() + file.name.slice(dot).toUpperCase();
    const FS = this.fs();
    const path = this.folder + "/" + name;
    const existing = this.names().find((n) => n.toUpperCase() === name);
    const before = existing ? this.read(existing) : null;
    if (existing && existing !== name) FS.unlink(this.folder + "/" + existing);
    FS.writeFile(path, bytes);
    if (await this.sync()) {
      suitePage.message(`${name} stored.`);
      return true;
    }
    FS.unlink(path);
    if (before) FS.writeFile(this.folder + "/" + existing, before);
    this.refresh();
    suitePage.message(`${name} was not stored: the browser's storage is full or refused it.`);
    return false;
  },
};
