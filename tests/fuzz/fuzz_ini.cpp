// Profile files in an edition's code page (each in turn, for a seed; see EditionsFor): reads,
// every key read written back as it reads, and one key written anew (through a buffered object
// or in place) where the file may already hold its section, or a removal. In a libFuzzer run
// the one edition the input's bytes choose takes two rounds, so that both ways of writing and
// the removal meet every input. Every key written back must keep its line byte for
// byte: the file written holds every line of the one read, in its order, and only the lines of
// the new keys besides.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/inifile.h"
#include "platform/textfile.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::string Trim(std::string_view s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return std::string(s.substr(a, s.find_last_not_of(" \t") - a + 1));
}

// Section and key names as the file spells them, the first 32: what a reader of the
// settings would ask for.
std::vector<std::pair<std::string, std::string>> KeysOf(const std::vector<std::string_view>& lines) {
  std::vector<std::pair<std::string, std::string>> keys;
  std::string section;
  for (const std::string_view raw : lines) {
    const std::string t = Trim(raw);
    if (t.empty() || t[0] == ';') continue;
    if (t[0] == '[') {
      section = t.substr(1, t.find(']') == std::string::npos ? 0 : t.find(']') - 1);
    } else if (const auto eq = t.find('='); eq != std::string::npos && keys.size() < 32) {
      keys.emplace_back(section, Trim(t.substr(0, eq)));
    }
  }
  return keys;
}

// Whether every line of Given stands in Saved in its order, with Extra lines more.
bool KeepsEveryLine(const std::vector<std::string_view>& Given, const std::vector<std::string_view>& Saved,
                    std::size_t Extra) {
  if (Saved.size() != Given.size() + Extra) return false;
  std::size_t g = 0;
  for (const std::string_view line : Saved)
    if (g < Given.size() && line == Given[g]) ++g;
  return g == Given.size();
}

const std::string kBom = "\xEF\xBB\xBF";
const std::string kNone = "\x01none";
// Where the checks' new keys go, one section for each round.
const std::string kCheckSection = "VORN fuzz check ";

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

bool HasSection(const std::vector<std::string_view>& Lines, const std::string& Name) {
  const std::string name = Lower(Name);
  for (const std::string_view raw : Lines)
    if (Lower(std::string(raw)).find(name) != std::string::npos) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const bool bom = bytes.compare(0, kBom.size(), kBom) == 0;
  const std::vector<std::string_view> given =
      fuzz::SplitLines(std::string_view(bytes).substr(bom ? kBom.size() : 0), false);
  const auto keys = KeysOf(given);
  // A file that has a section of the checks' name (the fuzzer may find it) takes their keys in
  // its own place: not compared.
  const bool compared = !HasSection(given, kCheckSection);
  const std::string path = fuzz::WriteInput("fuzz.ini", data, size);
  // In each edition's code page in turn, the file as the one before left it.
  std::vector<int> editions = fuzz::EditionsFor(data, size);
  if (editions.size() == 1) editions.push_back(editions.front());
  std::size_t added = 0;
  for (std::size_t round = 0; round < editions.size(); ++round) {
    const int edition = editions[round];
    const ui::CodePage cp = ui::CodePageOfLanguage(edition);
    ui::IniFile held = ui::IniFile::Buffered(path, cp);
    if (IsUnread(held.ReadStatus())) return 0;
    held.ReadInteger("PARAMETERS", "Emission", 2);
    held.ReadBool("VORN2000", "Language", false);
    held.Holds("PARAMETERS", "currency", "\xC2\xA5");
    // Every key back as it reads.
    for (const auto& [section, key] : keys) {
      const std::string s = ui::DecodeText(section, cp), k = ui::DecodeText(key, cp);
      const std::string value = held.ReadString(s, k, kNone);
      if (value != kNone) held.WriteString(s, k, value);
    }
    // One key of a section of its own written anew: through the buffered object, or as a write
    // in place after the buffered one wrote nothing; the last removes the first one's key.
    const std::string check = kCheckSection + std::to_string(round);
    const bool last = round + 1 == editions.size();
    bool written = false;
    if (round % 2 == 0) written = held.WriteString(check, "Written", "1");
    if (last) held.DeleteKey(kCheckSection + "0", "Written");
    if (!held.UpdateFile()) fuzz::Fail("a profile file read could not be written");
    if (round % 2 == 1) written = ui::IniFile(path, cp).WriteString(check, "Written", "1");
    if (!written) fuzz::Fail("the check's key was not written");
    added += last ? 1 : 2;
    const std::string saved = fuzz::ReadFile(path);
    if (bom && saved.compare(0, kBom.size(), kBom) != 0) fuzz::Fail("the byte-order mark was lost");
    if (compared &&
        !KeepsEveryLine(given, fuzz::SplitLines(std::string_view(saved).substr(bom ? kBom.size() : 0), false), added))
      fuzz::Fail("a key written back as it read changed a line, edition " + std::to_string(edition));
  }
  return 0;
}
