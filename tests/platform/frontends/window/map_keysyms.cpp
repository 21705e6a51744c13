// Binds keysyms to spare keycodes of the X server's keyboard map, so that a key
// typer finds them there instead of remapping a keycode around each key it sends
// (a remap can race with the client reading the key).
//
//   map_keysyms KEYSYM-NAME...
#include <X11/Xlib.h>

#include <cstdio>

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "map_keysyms: cannot open the display\n");
    return 2;
  }
  int minCode = 0;
  int maxCode = 0;
  XDisplayKeycodes(display, &minCode, &maxCode);
  int perCode = 0;
  KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
  int status = 0;
  int code = maxCode;
  for (int i = 1; i < argc; ++i) {
    const KeySym sym = XStringToKeysym(argv[i]);
    if (sym == NoSymbol) {
      std::fprintf(stderr, "map_keysyms: unknown keysym %s\n", argv[i]);
      status = 2;
      continue;
    }
    if (XKeysymToKeycode(display, sym) != 0) continue;  // already on the keyboard
    // The highest keycode without any keysym.
    while (code >= minCode) {
      bool empty = true;
      for (int j = 0; j < perCode; ++j) empty = empty && map[(code - minCode) * perCode + j] == NoSymbol;
      if (empty) break;
      --code;
    }
    if (code < minCode) {
      std::fprintf(stderr, "map_keysyms: no spare keycode for %s\n", argv[i]);
      status = 2;
      break;
    }
    KeySym syms[2] = {sym, sym};
    XChangeKeyboardMapping(display, code, 2, syms, 1);
    --code;
  }
  XFree(map);
  XSync(display, False);
  XCloseDisplay(display);
  return status;
}
