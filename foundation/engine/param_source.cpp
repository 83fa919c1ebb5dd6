#include "param_source.h"

#include "base/state_registry.h"
#include "foundation/engine/numtext.h"

namespace {
const TParamSource* CurrentSource = nullptr;
}
VORN_STATE(CurrentSource)

void SetParamSource(const TParamSource* Source) { CurrentSource = Source; }

const TParamSource* GetParamSource() { return CurrentSource; }

std::string ParamText(std::string (TParamSource::*Text)() const) {
  return CurrentSource ? (CurrentSource->*Text)() : std::string();
}

long double ParamValue(std::string (TParamSource::*Edit)() const) {
  if (CurrentSource == nullptr) return 0.0L;
  return StrToNum((CurrentSource->*Edit)());
}
