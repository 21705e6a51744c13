// The front-end a module hands to the program, wrapped so that no exception leaves
// the module: a module runs on its own copy of the C++ runtime, and an exception
// thrown under one copy and caught under the other is not defined to work.  A
// failure inside the front-end (memory running out, say) is named on standard
// error and ends the run with status 1, as a failure inside the program does; a
// halt the front-end asks for is passed on as it is.  Compiled into each module.
#pragma once

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "platform/machine/frontend.h"
#include "platform/run/runner.h"

namespace platform {

class FrontendBoundary final : public Frontend {
 public:
  static constexpr int kFailedStatus = 1;

  explicit FrontendBoundary(std::unique_ptr<Frontend> inner) : inner_(std::move(inner)) {}

  std::string Name() const override {
    try {
      return inner_->Name();
    } catch (...) {
      return "front-end";
    }
  }
  void Start(Machine& m) override { Pass([&] { inner_->Start(m); }); }
  void Stop(Machine& m) override { Pass([&] { inner_->Stop(m); }); }
  void WaitForKey(Machine& m) override { Pass([&] { inner_->WaitForKey(m); }); }
  void Poll(Machine& m) override { Pass([&] { inner_->Poll(m); }); }
  void Delay(Machine& m, int ms) override { Pass([&] { inner_->Delay(m, ms); }); }
  void ToneOn(int hz) override { Pass([&] { inner_->ToneOn(hz); }); }
  void ToneOff() override { Pass([&] { inner_->ToneOff(); }); }
  void ErrorTone() override { Pass([&] { inner_->ErrorTone(); }); }

 private:
  template <class Call>
  void Pass(Call call) noexcept {
    try {
      call();
    } catch (const std::exception& e) {
      Failed(e.what());
    } catch (...) {
      Failed("an unknown failure");
    }
    int exitCode = 0;
    if (inner_->HaltRequested(exitCode)) RequestHalt(exitCode);
  }
  void Failed(const char* what) noexcept {
    if (!Halting()) std::fprintf(stderr, "the front-end failed: %s\n", what);
    RequestHalt(kFailedStatus);
  }

  std::unique_ptr<Frontend> inner_;
};

// A module's FrontendModule::make: the front-end `Make` gives, behind the boundary;
// nullptr with the reason where it cannot start or fails to.
template <std::unique_ptr<Frontend> (*Make)(const ProgramInfo&, std::string&)>
std::unique_ptr<Frontend> MakeAtBoundary(const ProgramInfo& info, std::string& why) noexcept {
  try {
    std::unique_ptr<Frontend> inner = Make(info, why);
    if (inner == nullptr) return nullptr;
    return std::make_unique<FrontendBoundary>(std::move(inner));
  } catch (const std::exception& e) {
    try {
      why = std::string("it failed to start: ") + e.what();
    } catch (...) {
    }
  } catch (...) {
  }
  return nullptr;
}

}  // namespace platform
