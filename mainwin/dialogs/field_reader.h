#pragma once
// Reading and writing the one-field-per-line data files (parameters, insulation sizes): header
// lines are skipped by position, every value line is cut to a 10-character cell, and past the
// end of the file every read gives an empty text. What is written back keeps the file's bytes
// wherever a cell still holds what the file gave it.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/engine_types.h"
#include "platform/textfile.h"

class TFieldReader {
 public:
  explicit TFieldReader(const ui::TKeptLines& lines) : lines_(lines) {}
  void SkipHeader() { Next(); }
  // The next line's value (cut to its cell) into Cell, which keeps its room for text; past the
  // end of the file an empty text.
  void ValueInto(TValueText& Cell);

 private:
  void Next() {
    if (pos_ < lines_.size()) ++pos_;
  }
  const ui::TKeptLines& lines_;
  std::size_t pos_ = 0;
};

// The lines of a data file in its code page, from its headers and cells in order, against the
// lines it was read from. A cell that holds what its own line gave (cut to its 10 characters)
// is written as that line's bytes; one that holds the whole text of another line (a row moved)
// as that line's; any other as its text in the code page (a moved row's cell cut short is
// refused before a save: MovedLineCut). A text that the code page cannot hold is collected in
// Unheld, and such lines must not be written.
class TFieldWriter {
 public:
  // Room for the lines read, or for as many short ones as the layout has (Lines).
  TFieldWriter(const ui::TKeptLines& Read, ui::CodePage Cp, std::size_t Lines);
  void Header(const std::string& Text) { Lines.Add(ui::EncodeText(Text, cp_)); }
  void Cell(const TValueText& Text);
  ui::TLineBytes Lines;
  std::vector<std::string> Unheld;

 private:
  const ui::TKeptLines& read_;
  ui::CodePage cp_;
};

// Whether the line I of a file read held a longer text than its cell takes, and Cell still
// holds it cut: a save keeps the line, which the cell does not show whole.
bool CutInFile(const ui::TKeptLines& Read, std::size_t I, const TValueText& Cell);

// Whether Cell, which its own line I does not give (a row moved there), holds another line of
// the file cut, and no line whole: the cell does not show that line whole, and a save would
// cut it short.
bool MovedLineCut(const ui::TKeptLines& Read, std::size_t I, const TValueText& Cell);

// Whether the file holds Cell's line longer than the cell shows it (CutInFile, or MovedLineCut
// for a row moved), the line found by walking the file's layout (Walk(Header, Cell), as the
// load walks it).
template <class TWalk>
bool CellCutInLayout(TWalk&& Walk, const ui::TKeptLines& Read, const TValueText& Cell) {
  std::size_t line = 0, found = std::string::npos;
  Walk([&](const std::string&) { ++line; }, [&](TValueText& cell) {
    if (&cell == &Cell) found = line;
    ++line;
  });
  return found != std::string::npos && (CutInFile(Read, found, Cell) || MovedLineCut(Read, found, Cell));
}

// Writes a data file's layout (Walk, as above) against the lines it was read from, to Path. A
// text the code page cannot hold writes nothing: it is named in Unheld (when given) and the
// answer is false.
template <class TWalk>
bool SaveLayout(TWalk&& Walk, const ui::TKeptLines& Read, ui::CodePage Cp, std::size_t Lines,
                const std::string& Path, std::vector<std::string>* Unheld) {
  TFieldWriter out(Read, Cp, Lines);
  Walk([&](const std::string& h) { out.Header(h); }, [&](TValueText& cell) { out.Cell(cell); });
  if (!out.Unheld.empty()) {
    if (Unheld) *Unheld = std::move(out.Unheld);
    return false;
  }
  return ui::WriteByteLines(Path, out.Lines);
}
