/*
 * Turns an input into one run of a program, in a scratch folder kept per target.
 */
#include "fuzz/support/program_keys.h"

#include <map>
#include <memory>

#include "fuzz/support/program_run.h"

namespace fuzz {

int FuzzProgramKeys(const ProgramUnderTest& program, const char* target, const std::uint8_t* data, std::size_t size) {
  static std::map<std::string, std::unique_ptr<ScratchFolder>> folders;
  auto& folder = folders[target];
  if (!folder) folder = std::make_unique<ScratchFolder>(target);
  ByteChoices choices(data, size);
  // Drawn before the run from the same choices, so the bytes left over answer the prompts.
  const RunStart start = ChooseStart(program, choices);
  RunFuzzed(program, *folder, start, choices, AnswerStyle{}, std::string(target) + " input");
  return 0;
}

}  // namespace fuzz
