// The parameter file: read into the program-wide tables and written back from them.
#include "mainwin/dialogs/param_file.h"

#include "base/state_registry.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/field_reader.h"
#include "platform/textfile.h"

std::string ParaFileName() { return AppDir + "VORNpara.qul"; }

namespace {
// How the last load found the file: one there but not read is never written over.
ui::TReadStatus ParaFileRead = ui::TReadStatus::Missing;
}  // namespace
VORN_STATE(ParaFileRead)

bool ParaFileLeftUnread() { return ui::IsUnread(ParaFileRead); }

namespace {

template <class List>
void ReadList(TFieldReader& in, List& list) {
  for (int i = List::Low; i <= List::High; ++i) list[i] = in.Value();
}

template <class List>
void WriteList(std::vector<std::string>& out, const List& list) {
  for (int i = List::Low; i <= List::High; ++i) out.push_back(list[i]);
}

// ";Eng. Unit :t,Thickness:in." and the like: system name, quantity name, unit label.
std::string UnitHeader(int u, TQuantity quantity) {
  return UnitSystemNames[u] + ":" + QuantityNames[quantity] + ":" + UnitLabels[u][quantity];
}

ui::CodePage FileCodePage() { return ui::CodePageOfLanguage(LanguageNo); }

}  // namespace

void LoadParaFile() {
  for (auto& byUnit : PipeSizeTable)
    for (auto& table : byUnit) table.FillAll(TValueText());
  KChillTable.FillAll(TValueText());
  KHotTable.FillAll(TValueText());

  auto lines = ReadLanguageTextFile(ParaFileName(), ui::TLineEnds::Any, &ParaFileRead);
  if (!lines) return;
  TFieldReader in(std::move(*lines));

  for (int p = 1; p <= 2; ++p) {
    in.SkipHeader();
    for (int u = 1; u <= 3; ++u) {
      in.SkipHeader();
      for (int row = 1; row <= 40; ++row)
        for (int col = 1; col <= 3; ++col) PipeSizeTable[p][u][row][col] = in.Value();
    }
  }
  for (auto* table : {&KChillTable, &KHotTable})
    for (int u = 1; u <= 3; ++u) {
      in.SkipHeader();
      ReadList(in, (*table)[u]);
    }
  in.SkipHeader();
  ReadList(in, RHTable);
  for (int u = 1; u <= 3; ++u) {
    in.SkipHeader();
    for (int row = 1; row <= 10; ++row) {
      RValueTable[u][1][row] = in.Value();
      RValueTable[u][2][row] = in.Value();
    }
  }
  for (int u = 1; u <= 3; ++u) {
    in.SkipHeader();
    ReadList(in, TsufTable[u]);
  }
}

std::vector<std::string> ParaFileLines() {
  std::vector<std::string> out;
  out.reserve(901);
  for (int p = 1; p <= 2; ++p) {
    out.push_back(";" + PipeTypeNames[p]);
    for (int u = 1; u <= 3; ++u) {
      out.push_back(";" + UnitHeader(u, Qty::Thickness));
      for (int row = 1; row <= 40; ++row)
        for (int col = 1; col <= 3; ++col) out.push_back(PipeSizeTable[p][u][row][col]);
    }
  }
  for (int u = 1; u <= 3; ++u) {
    out.push_back(";k,Chilled Water " + UnitHeader(u, Qty::Conductivity));
    WriteList(out, KChillTable[u]);
  }
  for (int u = 1; u <= 3; ++u) {
    out.push_back(";k,Hot Water " + UnitHeader(u, Qty::Conductivity));
    WriteList(out, KHotTable[u]);
  }
  // The humidity and R headers carry no ";": the reader skips headers by position anyway.
  out.push_back(QuantityNames[Qty::RelHumidity] + "(%)");
  WriteList(out, RHTable);
  for (int u = 1; u <= 3; ++u) {
    out.push_back(QuantityNames[Qty::Resistance] + ":" + UnitLabels[u][Qty::Resistance]);
    for (int row = 1; row <= 10; ++row) {
      out.push_back(RValueTable[u][1][row]);
      out.push_back(RValueTable[u][2][row]);
    }
  }
  for (int u = 1; u <= 3; ++u) {
    out.push_back(";" + UnitHeader(u, Qty::Temperature));
    WriteList(out, TsufTable[u]);
  }
  return out;
}

bool SaveParaFile() {
  if (ParaFileLeftUnread()) return false;
  return ui::WriteTextLines(ui::ResolvePath(ParaFileName()), ParaFileLines(), FileCodePage());
}
