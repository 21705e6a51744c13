// The offer under a finished graph, the same in the three programs: the choices of
// the program's description on the status line, the annotation editor on T, the
// picture file on S with the kinds the circuit uses.
#pragma once

#include <functional>
#include <string>

#include "shell/shell.h"

namespace shell {

// Where a program keeps its picture file's name between pictures; empty: only in
// the file state.
struct KeptPictureName {
  std::function<std::string()> read;
  std::function<void(const std::string&)> write;
};

// `redrawLabels` draws the graph's labels again on the graph put back before the
// picture is taken (may be empty).
void OfferPicture(Shell& s, const std::string& usedKinds, const std::function<void()>& redrawLabels,
                  const KeptPictureName& kept = {});

}  // namespace shell
