#include "tools/artwork/logos.h"
bool WriteLogoMetafiles(const std::string&) { return true; }
