#pragma once
// The key filter of the dialogs' number cells and edits.

// Backspace, "-", "." and the digits pass; every other key, Enter included, is swallowed.
inline bool IsNumberKey(char32_t Key) {
  return Key == 8 || Key == U'-' || Key == U'.' || (Key >= U'0' && Key <= U'9');
}
inline void PassNumberKeysOnly(char32_t& Key) {
  if (!IsNumberKey(Key)) Key = 0;
}
