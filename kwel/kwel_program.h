// The transient program: one object holds the whole state of a run — the circuit
// record, the engine's node map, the console and graphics state and the names in use.
#pragma once

#include <cstdint>
#include <string>

#include "console/character_sets.h"
#include "console/console.h"
#include "graphics/display.h"
#include "kwel/circuit_record.h"
#include "platform/machine.h"

namespace kwel {

class KwelProgram {
 public:
  explicit KwelProgram(platform::Machine& machine);

  // The whole program, from the adapter check to Quit.
  void Run();

  // State a run works on (tests read it).
  KwelDataArea& Area() { return area_; }
  CircuitRecord& Record() { return area_.record; }
  network::NodeMap& Map() { return nodeMap_; }
  console::Console& Console() { return console_; }
  graphics::Display& Display() { return display_; }

 private:
  void StartUp();
  void Banner();
  void InputChoice();
  void MainMenu();
  void StartRun();

  platform::Machine& machine_;
  console::Console console_;
  console::CharacterSets sets_;
  KwelDataArea area_{};
  network::NodeMap nodeMap_{};
  graphics::Display display_;

  std::string circuitFileName_;
  std::string pictureFileName_;
  char graphUnit_ = 0;         // the time unit when the last Change command began
  bool stopRequested_ = false;
  int listingCounter_ = 0;
};

}  // namespace kwel
