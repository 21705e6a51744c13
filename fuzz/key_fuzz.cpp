// key_fuzz PROGRAM [--runs=N] [--seed=S] [--findings=DIR] [--corpus=DIR]: the whole-program key
// fuzzer, deterministic by seed.  Run i uses the stream of seed S + i: it picks the
// start (typing, an example circuit, the first keys of an example script), a number
// of choices (the keys' length) and every answer.  A failure (a sanitizer report, an
// exception leaving the program, a saved circuit its load check refuses, a hang)
// names the seed and writes DIR/PROGRAM-SEED.bin, the choices as the PROGRAM_keys
// fuzz target reads them (a regression file for fuzz/corpus/PROGRAM_keys/regressions/),
// and DIR/PROGRAM-SEED.keys, the keys as a script to read or run with --keys.
// --corpus=DIR writes every run's choices there (seeds for the fuzz target);
// --random-keys types keys at random instead of answering the prompts (to compare).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/support/program_run.h"
#include "fuzz/support/script_text.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

struct Current {
  std::string program;
  std::uint64_t seed = 0;
  const fuzz::SeededChoices* choices = nullptr;
  std::string findings = ".";
} current;

void WriteFile(const std::string& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string Stem() { return current.findings + "/" + current.program + "-" + std::to_string(current.seed); }

// Also from a signal or the sanitizer's death: the choices so far replay the run.
void WriteChoices() {
  if (current.choices == nullptr) return;
  const auto& bytes = current.choices->Recorded();
  WriteFile(Stem() + ".bin", bytes.data(), bytes.size());
  std::fprintf(stderr, "==fuzz== seed %llu; its choices: %s.bin\n", static_cast<unsigned long long>(current.seed),
               Stem().c_str());
}

void OnSignal(int signal) {
  WriteChoices();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

bool Option(const std::string& arg, const char* name, std::string& value) {
  const std::string prefix = std::string("--") + name + "=";
  if (arg.rfind(prefix, 0) != 0) return false;
  value = arg.substr(prefix.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: key_fuzz kwel|puxan|zepin [--runs=N] [--seed=S] [--findings=DIR] [--corpus=DIR]\n"
                 "                [--random-keys]\n");
    return 2;
  }
  const fuzz::ProgramUnderTest* program = fuzz::ProgramNamed(argv[1]);
  if (program == nullptr) {
    std::fprintf(stderr, "key_fuzz: no program '%s' (kwel, puxan or zepin)\n", argv[1]);
    return 2;
  }
  unsigned long long runs = 1000;
  unsigned long long first = 1;
  std::string corpus;  // where every run's choices go (seeds for the PROGRAM_keys target)
  fuzz::AnswerStyle style;
  for (int i = 2; i < argc; ++i) {
    std::string value;
    if (Option(argv[i], "runs", value)) runs = std::strtoull(value.c_str(), nullptr, 10);
    else if (Option(argv[i], "seed", value)) first = std::strtoull(value.c_str(), nullptr, 10);
    else if (Option(argv[i], "findings", value)) current.findings = value;
    else if (Option(argv[i], "corpus", value)) corpus = value;
    else if (std::string(argv[i]) == "--random-keys") style.strayOneIn = 1;
    else {
      std::fprintf(stderr, "key_fuzz: unknown option '%s'\n", argv[i]);
      return 2;
    }
  }
  current.program = program->name;
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(WriteChoices);
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(s, OnSignal);

  fuzz::ScratchFolder folder("key_fuzz-" + program->name);
  unsigned long long ended = 0, quit = 0, keys = 0;
  for (unsigned long long i = 0; i < runs; ++i) {
    current.seed = first + i;
    // From 4 to 1000 choices, a short run as often as a long one.
    const std::uint64_t draw = Mix(current.seed * 0x9E3779B97F4A7C15ull + 1);
    const std::size_t budget = 4 + static_cast<std::size_t>(draw % (draw & 1 ? 60 : 1000));
    fuzz::SeededChoices choices(Mix(current.seed), budget);
    current.choices = &choices;
    const fuzz::RunStart start = fuzz::ChooseStart(*program, choices);
    const auto report = [&](const std::vector<fuzz::TypedKey>& typed) {
      WriteChoices();
      const std::string script = "{# " + program->name + ", seed " + std::to_string(current.seed) + ", " + start.what +
                                 "; {busy} marks keys pressed while the program computed (their moment is"
                                 " approximate: the .bin file replays the run exactly)}\n" +
                                 fuzz::TypedScript(start.keys, typed);
      WriteFile(Stem() + ".keys", script.data(), script.size());
    };
    const fuzz::RunOutcome outcome = fuzz::RunFuzzed(*program, folder, start, choices, style,
                                                     "seed " + std::to_string(current.seed), report);
    current.choices = nullptr;
    if (!corpus.empty()) {
      const std::string path = corpus + "/" + program->name + "-" + std::to_string(current.seed) + ".bin";
      WriteFile(path, choices.Recorded().data(), choices.Recorded().size());
    }
    if (outcome.keysEnded) ++ended;
    else if (outcome.status == 0) ++quit;
    keys += outcome.typed.size();
    if ((i + 1) % 1000 == 0 || i + 1 == runs)
      std::fprintf(stderr, "key_fuzz %s: %llu runs (seeds %llu-%llu): %llu ended with the keys, %llu quit, %llu keys\n",
                   program->name.c_str(), i + 1, first, static_cast<unsigned long long>(current.seed), ended, quit, keys);
  }
  std::printf("key_fuzz %s: %llu runs, no failure\n", program->name.c_str(), runs);
  return 0;
}
