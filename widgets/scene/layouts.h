#pragma once

// The five layouts, for screens that use several.
#include "widgets/scene/anchor_layout.h"
#include "widgets/scene/box_layout.h"
#include "widgets/scene/float_layout.h"
#include "widgets/scene/grid_layout.h"
