/*
 * Looks a front-end up by its exact name, case included, in registry order.
 */
#include "platform/run/frontend_registry.h"

namespace platform {

const FrontendEntry* FindFrontend(const std::string& name) {
  for (const FrontendEntry* entry : Frontends())
    if (name == entry->name) return entry;
  return nullptr;
}

}  // namespace platform
