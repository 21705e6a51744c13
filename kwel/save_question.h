// "Save on the disk ? ": Y saves the circuit through the file chooser, N does not.
#pragma once

namespace kwel {

struct Session;

void AskSaveOnDisk(Session& s);

}  // namespace kwel
