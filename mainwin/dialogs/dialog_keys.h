#pragma once
// The key filter of the number edits and cells.
#include "foundation/vorn_var.h"

// The German edition writes a decimal comma: there a typed "," enters the point that every
// number is read and stored with.
inline bool TypesDecimalComma() { return Edition().DecimalComma; }
inline void DecimalCommaToPoint(char32_t& Key) {
  if (Key == U',' && TypesDecimalComma()) Key = U'.';
}

// Backspace, "-", ".", "," and the digits pass; every other key, Enter included, is swallowed.
// A comma is kept (it may group thousands; the reading refuses any other), so no typed
// character changes a value in silence.
inline bool IsNumberKey(char32_t Key) {
  return Key == 8 || Key == U'-' || Key == U'.' || Key == U',' || (Key >= U'0' && Key <= U'9');
}
inline void PassNumberKeysOnly(char32_t& Key) {
  if (!IsNumberKey(Key)) Key = 0;
  DecimalCommaToPoint(Key);
}
