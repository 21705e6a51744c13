// The front-end of the web page: the machine's screen drawn on the page's canvas by
// the renderer of the snapshots, the page's key presses, its audio for the speaker
// and its storage for the files.  The program keeps its blocking structure: where
// it waits for a key or delays, the front-end sleeps and the browser runs on
// (Asyncify unwinds the program's stack and rewinds it when the sleep ends); where
// it tests for a key in a long run, the front-end shows the screen and yields to the
// browser every frame, so the page stays responsive and shows the progress.
//
// The page's side is the object Module.page (web/screen.js): frame(), cursor(),
// text(), hint(), tone(), waiting(), yield(), sync(), openStorage(), message() and ended(); the page
// calls the exported function web_key() for every key press.
#pragma once

#include <memory>
#include <string>

#include "platform/machine/frontend.h"
#include "platform/run/runner.h"

namespace platform {

std::unique_ptr<Frontend> MakeWebFrontend(const ProgramInfo& info);

// The folder of the programs' files on the page, kept in the browser's storage, and
// the examples copied into it at start where the user has no file of that name.
inline constexpr const char* kWebFilesFolder = "/files";
inline constexpr const char* kWebExamplesFolder = "/examples";

}  // namespace platform
