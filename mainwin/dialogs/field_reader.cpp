#include "mainwin/dialogs/field_reader.h"

namespace {

// Whether Cell holds what a line of Text gives its cell (cut to the cell's characters).
bool GivesCell(std::string_view Text, const TValueText& Cell) {
  return Text.size() <= ValueTextCapacity ? Text == Cell : MakeValueText(Text) == Cell;
}

}  // namespace

void TFieldReader::ValueInto(TValueText& Cell) {
  if (pos_ >= lines_.size()) {
    Cell.clear();
    return;
  }
  const std::string_view text = lines_.Text(pos_++);
  if (text.size() <= ValueTextCapacity) Cell.assign(text);
  else Cell = MakeValueText(text);
}

TFieldWriter::TFieldWriter(const ui::TKeptLines& Read, ui::CodePage Cp, std::size_t Lines) : read_(Read), cp_(Cp) {
  this->Lines.ReserveFor(Read, Lines);
}

void TFieldWriter::Cell(const TValueText& Text) {
  const std::size_t i = Lines.Count();
  if (i < read_.size() && GivesCell(read_.Text(i), Text)) {
    Lines.Add(read_.Bytes(i));
    return;
  }
  // An empty cell's only bytes are none (as every cell past the end of a file cut short).
  if (Text.empty()) {
    Lines.Add({});
    return;
  }
  for (std::size_t line = 0; line < read_.size(); ++line)
    if (read_.Text(line) == Text) {
      Lines.Add(read_.Bytes(line));
      return;
    }
  Lines.Add(ui::EncodeText(Text, cp_));
  if (!ui::HoldsText(Text, cp_)) Unheld.push_back(Text);
}

bool CutInFile(const ui::TKeptLines& Read, std::size_t I, const TValueText& Cell) {
  return I < Read.size() && Read.Text(I) != Cell && MakeValueText(Read.Text(I)) == Cell;
}

bool MovedLineCut(const ui::TKeptLines& Read, std::size_t I, const TValueText& Cell) {
  if (Cell.empty() || (I < Read.size() && GivesCell(Read.Text(I), Cell))) return false;
  bool cut = false;
  for (std::size_t line = 0; line < Read.size(); ++line) {
    if (Read.Text(line) == Cell) return false;
    cut = cut || CutInFile(Read, line, Cell);
  }
  return cut;
}
