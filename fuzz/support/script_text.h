// Key script text for keys: what a fuzzed run typed written as a script a person can
// read and run with --keys (keys pressed while the program computed get {busy}), and
// the parsed items of a script written back as text.
#pragma once

#include <string>
#include <vector>

#include "fuzz/support/key_answerer.h"
#include "platform/machine/key_script.h"

namespace fuzz {

// The script text of one key; empty when no script can name it (an extended key
// without a name).
std::string KeyText(std::uint8_t code, std::uint8_t scan);
// The items as a script; false when one of them cannot be written.
bool ScriptText(const std::vector<platform::ScriptItem>& items, std::string& text);
// The start keys and the typed keys as one script, broken into lines.
std::string TypedScript(const std::vector<platform::ScriptItem>& start, const std::vector<TypedKey>& typed);

}  // namespace fuzz
