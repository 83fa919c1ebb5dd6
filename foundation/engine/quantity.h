// The physical quantities: each indexes QuantityNames, the second index of UnitLabels and the
// factor tables of ConvertUnit. The codes are those of the message file's unit lines and of
// the settings file, so they stay 1..12 in this order.
#pragma once

#include <cstdint>

namespace Qty {
enum TQuantity : std::uint8_t {
  Temperature = 1,  // °F, °C
  Conductivity,     // thermal conductivity k
  SurfaceCoef,      // surface (convection) coefficient h
  Thickness,        // insulation thickness and pipe diameter
  RelHumidity,      // %RH
  WindSpeed,
  PipeLength,
  FlowRate,
  HeatPerLength,    // heat flow per pipe length
  Time,
  HeatPerArea,      // heat flow per surface area
  Resistance,       // thermal resistance R
};
}  // namespace Qty

// Unscoped inside its namespace: a quantity still indexes the 1-based tables directly, while a
// bare number no longer passes where a quantity is asked for.
using Qty::TQuantity;
