#include "param_source.h"

#include <algorithm>

#include "base/state_registry.h"
#include "foundation/engine/engine_types.h"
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

bool TParamSource::Refuses(std::string (TParamSource::*Edit)() const) const {
  const std::string text = (this->*Edit)();
  return !NumTextGiven(text) || std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long double ParamValue(std::string (TParamSource::*Edit)() const) {
  if (CurrentSource == nullptr) return 0.0L;
  if (CurrentSource->Refuses(Edit)) return InvalidResult;
  return StrToNum((CurrentSource->*Edit)());
}
