#include "tests/support/program_state.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "base/state_registry.h"

namespace testsupport {

namespace {

struct TSavedVar {
  const TStateVar* Var;
  std::any Value;
};

// Every piece of state the program registers, as it stood before the first test ran.
const std::vector<TSavedVar>& InitialState() {
  static const std::vector<TSavedVar> saved = [] {
    std::vector<TSavedVar> all;
    ForEachStateVar([&](std::string_view, const TStateVar& Var) { all.push_back({&Var, Var.Save()}); });
    return all;
  }();
  return saved;
}

// Taken before the first test runs: what every later restore goes back to.
class TakeInitialState : public ::testing::Environment {
 public:
  void SetUp() override { InitialState(); }
};
[[maybe_unused]] ::testing::Environment* const Registered = ::testing::AddGlobalTestEnvironment(new TakeInitialState);

}  // namespace

void RestoreProgramState() {
  for (const TSavedVar& s : InitialState()) s.Var->Restore(s.Value);
}

}  // namespace testsupport
