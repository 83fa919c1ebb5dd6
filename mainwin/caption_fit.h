#pragma once
// Room for the captions of an edition whose face is taller or wider than a layout was drawn
// for: a caption, a row or a column of them moves, or a button grows, only where its text
// does not fit, and only as far as the text needs; in every other edition the layout stays.
#include <vector>

#include "platform/controls.h"

// The labels of the lower rows of a panel Height high (its height once laid out) move up
// together as far as the deepest one's ink needs to stay above the panel's lower bevel, with a
// row of ground between.
void KeepLowerRowAboveEdge(ui::Panel& P, int Height);
// The labels of an upper row of a panel stand at DesignTop, or higher together (never above
// the panel's top) as far as the deepest one's ink needs to stay above each input of the row
// below that lies under one of them, with a row of ground between.
void KeepRowAboveInputs(const std::vector<ui::Label*>& Row, int DesignTop, const std::vector<const ui::Control*>& Inputs);
// A column of captions before their inputs starts at DesignLeft, or further left where the
// widest one would otherwise come nearer than Gap to InputLeft.
void FitCaptionColumn(const std::vector<ui::Label*>& Captions, int DesignLeft, int InputLeft, int Gap);
// A button of the design width whose caption would come nearer than Room to its frame of
// Frame pixels grows about its centre, up to MaxWidth.
void FitButtonCaption(ui::Control& Button, int DesignWidth, int Frame, int Room, int MaxWidth);
// A word-wrapped caption at the top of its own coloured box whose first line's ink would
// start less than Room below the top: the box moves down by the difference, its bottom kept.
void KeepCaptionBelowTop(ui::Label& L, int DesignTop, int DesignHeight, int Room);
