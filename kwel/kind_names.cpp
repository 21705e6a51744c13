/*
 * Turns a kind letter into its plural wording with one switch. Only capitals match, and the views
 * point at literals, so they stay valid.
 */
#include "kwel/kind_names.h"

namespace kwel {

std::string_view KindPlural(char kind) {
  switch (kind) {
    case 'E': return "voltage sources";
    case 'R': return "resistors";
    case 'C': return "capacitors";
    case 'L': return "inductors";
    case 'M': return "mutual induct.";
    case 'O': return "op. amplifiers";
    case 'T': return "transistors";
    case 'I': return "current sources";
    case 'D': return "diodes";
    default: return {};
  }
}

}  // namespace kwel
