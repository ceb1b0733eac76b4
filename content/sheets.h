#pragma once
// The match sheets as the windows and tools use them: the catalogue of
// records (sheetcatalogue.h) and the texts composed from them
// (sheetcomposer.h).
#include "content/sheetcatalogue.h"
#include "content/sheetcomposer.h"
