#pragma once
// Reading the one-field-per-line data files (parameters, insulation sizes): header lines are
// skipped by position, every value line is cut to a 10-character cell, and past the end of
// the file every read gives an empty text.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/engine_types.h"

class TFieldReader {
 public:
  explicit TFieldReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  void SkipHeader() { Next(); }
  TValueText Value() { return MakeValueText(Next()); }

 private:
  std::string Next() { return pos_ < lines_.size() ? lines_[pos_++] : std::string(); }
  std::vector<std::string> lines_;
  std::size_t pos_ = 0;
};
