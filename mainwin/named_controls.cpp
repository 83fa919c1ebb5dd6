#include "mainwin/named_controls.h"

#include <set>
#include <utility>

#include "mainwin/number_fields.h"
#include "mainwin/settings_keys.h"
#include "platform/application.h"

std::vector<TControlRef> NamedControls() {
  std::vector<TControlRef> refs;
  for (const TSettingKey& k : SettingKeys())
    for (const char* name : {k.Control, k.Second})
      if (k.Form && name) refs.push_back({k.Form, name});
  for (const TControlRef& r : LoaderControls()) refs.push_back(r);
  for (const TNumberField& f : NumberFields()) refs.push_back({f.Form, f.Control});
  return refs;
}

std::vector<std::string> MissingControls(const std::vector<TControlRef>& Refs) {
  std::vector<std::string> missing;
  std::set<std::pair<std::string, std::string>> seen;
  for (const TControlRef& r : Refs) {
    if (!seen.insert({r.Form, r.Control}).second) continue;
    const ui::Form* f = ui::Application::FindForm(r.Form);
    if (f && (!*r.Control || f->FindControl(r.Control))) continue;
    missing.push_back(std::string(r.Form) + (*r.Control ? "." + std::string(r.Control) : std::string()));
  }
  return missing;
}

void ReportMissingControls() {
  const std::vector<std::string> missing = MissingControls(NamedControls());
  if (missing.empty()) return;
  std::string text = "These controls are named in the program's tables but no form has them:";
  for (const std::string& name : missing) text += "\n" + name;
  ui::Application::ShowException(text);
}
