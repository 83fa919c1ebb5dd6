// The calculation engine: everything a screen, dialog or report calls.
#pragma once

#include "foundation/engine/numtext.h"
#include "engine_types.h"
#include "heat_transfer.h"
#include "line_temp.h"
#include "param_source.h"
#include "psychrometrics.h"
#include "surface_coef.h"
#include "tanks_economics.h"
#include "unit_convert.h"
