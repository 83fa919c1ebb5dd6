#include "mainwin/dialogs/field_reader.h"

#include <algorithm>

namespace {

// Whether Cell holds what a line of Text gives its cell (cut to the cell's characters).
bool GivesCell(const std::string& Text, const TValueText& Cell) {
  return Text.size() <= ValueTextCapacity ? Text == Cell : MakeValueText(Text) == Cell;
}

}  // namespace

void TFieldReader::ValueInto(TValueText& Cell) {
  if (pos_ >= lines_.size()) {
    Cell.clear();
    return;
  }
  const std::string& text = lines_[pos_++].Text;
  if (text.size() <= ValueTextCapacity) Cell.assign(text);
  else Cell = MakeValueText(text);
}

TFieldWriter::TFieldWriter(const std::vector<ui::TKeptLine>& Read, ui::CodePage Cp, std::size_t Lines)
    : read_(Read), cp_(Cp) {
  std::size_t bytes = 0;
  for (const ui::TKeptLine& line : Read) bytes += line.Bytes.size() + 2;
  this->Lines.Reserve(std::max(bytes, Lines * 8));
}

void TFieldWriter::Cell(const TValueText& Text) {
  const std::size_t i = Lines.Count();
  if (i < read_.size() && GivesCell(read_[i].Text, Text)) {
    Lines.Add(read_[i].Bytes);
    return;
  }
  // An empty cell's only bytes are none (as every cell past the end of a file cut short).
  if (Text.empty()) {
    Lines.Add({});
    return;
  }
  for (const ui::TKeptLine& line : read_)
    if (line.Text == Text) {
      Lines.Add(line.Bytes);
      return;
    }
  Lines.Add(ui::EncodeText(Text, cp_));
  if (!ui::HoldsText(Text, cp_)) Unheld.push_back(Text);
}

bool CutInFile(const std::vector<ui::TKeptLine>& Read, std::size_t I, const TValueText& Cell) {
  return I < Read.size() && Read[I].Text != Cell && MakeValueText(Read[I].Text) == Cell;
}
