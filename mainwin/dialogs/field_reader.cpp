#include "mainwin/dialogs/field_reader.h"

namespace {

// Whether Cell holds what a line of Text gives its cell (cut to the cell's characters).
bool GivesCell(const std::string& Text, const TValueText& Cell) {
  return Text.size() <= ValueTextCapacity ? Text == Cell : MakeValueText(Text) == Cell;
}

}  // namespace

void TFieldWriter::Cell(const TValueText& Text) {
  const std::size_t i = Lines.size();
  if (i < read_.size() && GivesCell(read_[i].Text, Text)) {
    Lines.push_back(read_[i].Bytes);
    return;
  }
  // An empty cell's only bytes are none (as every cell past the end of a file cut short).
  if (Text.empty()) {
    Lines.emplace_back();
    return;
  }
  for (const ui::TKeptLine& line : read_)
    if (line.Text == Text) {
      Lines.push_back(line.Bytes);
      return;
    }
  Lines.push_back(ui::EncodeText(Text, cp_));
  if (!ui::HoldsText(Text, cp_)) Unheld.push_back(Text);
}

bool CutInFile(const std::vector<ui::TKeptLine>& Read, std::size_t I, const TValueText& Cell) {
  return I < Read.size() && Read[I].Text != Cell && MakeValueText(Read[I].Text) == Cell;
}
