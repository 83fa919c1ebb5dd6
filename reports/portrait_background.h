#pragma once
// The background of every printed portrait page (result tables, duct and tank sheets): the
// watermark tile in a brick pattern and the corner logo. Called inside an open print job after
// SetPagePortrait; leaves the pen black, solid, 0.4 mm and the brush white, clear.
void PrintPortraitBackground();
