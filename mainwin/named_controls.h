#pragma once
// The controls that the program's data tables find by form and name: the settings keys and
// the language loader's tables. A name that no form has would leave its key or caption
// unused without a word, so the start reports every such name.
#include <string>
#include <vector>

#include "foundation/lang_captions.h"

// Every (form, control) the settings keys and the language loader name; an empty control
// names the form itself.
std::vector<TControlRef> NamedControls();
// "Form.Control" of each reference that names no control of a form now made, in table order.
std::vector<std::string> MissingControls(const std::vector<TControlRef>& Refs);
// Shows the standard error box listing the names of NamedControls that no form has; nothing
// when every one is there. Called once every form is made.
void ReportMissingControls();
