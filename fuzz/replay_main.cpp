// fuzz_replay TARGET PATH...: runs one fuzz target on every file below the paths,
// as libFuzzer runs it on a corpus, but without libFuzzer, so that the plain build
// replays the seeds and every regression file kept in fuzz/corpus/.  A finding
// aborts (as in the fuzzer); otherwise it prints how many files ran.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/replay_targets.h"
#include "fuzz/support/scratch_folder.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fuzz_replay TARGET PATH...\n");
    return 2;
  }
  const fuzz::ReplayTarget* target = nullptr;
  for (const auto& t : fuzz::ReplayTargets())
    if (t.name == std::string(argv[1])) target = &t;
  if (target == nullptr) {
    std::fprintf(stderr, "fuzz_replay: no target '%s'\n", argv[1]);
    return 2;
  }
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (int i = 2; i < argc; ++i) {
    std::error_code ec;
    if (fs::is_regular_file(argv[i], ec)) files.emplace_back(argv[i]);
    else
      for (const auto& e : fs::recursive_directory_iterator(argv[i], ec))
        if (e.is_regular_file() && e.path().filename().string()[0] != '.') files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    const fuzz::FileBytes bytes = fuzz::ReadBytes(path);
    std::fprintf(stderr, "%s: %s (%zu bytes)\n", target->name, path.string().c_str(), bytes.size());
    target->run(bytes.data(), bytes.size());
  }
  std::printf("fuzz_replay %s: %zu files, no finding\n", target->name, files.size());
  return files.empty() ? 1 : 0;
}
