// Common set-up of the engine tests: default user choices and a parameter
// source whose texts each test fills.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UnitSystem = 1;
    PipeType = 1;
    CoefMethod = 1;
    SurfaceShape = 0;
    EmittanceChoice = 1;
    EnergySource = 1;
    SetParamSource(&Params);
  }
  void TearDown() override {
    SetParamSource(nullptr);
    UnitSystem = 1;
    CoefMethod = 1;
    SurfaceShape = 0;
    EmittanceChoice = 1;
    EnergySource = 1;
  }
  TParamTexts Params;
};

// Relative difference, for reference checks with a stated tolerance.
inline long double RelDiff(long double Got, long double Want) {
  return (Got - Want) / Want;
}
