#pragma once
// The unit-system switch: the unit button cycles UnitSystem (TVORNForm::UnitSpdBtnClick, in
// unit_switch.cpp), and ApplyUnitSystem brings the captions, unit labels and converted edits
// of every form to it and recomputes the visible screens.
#include <cstdint>

// Captions and unit labels of the unit system U.
void ApplyUnitSystem(std::uint8_t U);
