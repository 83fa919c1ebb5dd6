#pragma once
// The six logo metafiles kept with the main window: for each brand a watermark tile (5 : 1),
// a corner logo (about 6.7 : 1) and an upright strip (1 : 8).
#include <string>

// Writes LogoBgdImage.wmf, LogopImage.wmf, LogoImage.wmf (TEVRALON) and Logo2BgdImage.wmf,
// Logop2Image.wmf, Logo2Image.wmf (SIMBREX) into the folder; false when one cannot be written.
bool WriteLogoMetafiles(const std::string& folder);
