#include "param_source.h"

#include "foundation/engine/numtext.h"

namespace {
const TParamSource* CurrentSource = nullptr;
}

void SetParamSource(const TParamSource* Source) { CurrentSource = Source; }

const TParamSource* GetParamSource() { return CurrentSource; }

long double ParamValue(std::string (TParamSource::*Edit)() const) {
  if (CurrentSource == nullptr) return 0.0L;
  return StrToNum((CurrentSource->*Edit)());
}
