// Brings a save in line with the content, so that everyone may index the one with the other's numbers.
#pragma once

#include "data/content.h"
#include "data/save_data.h"

namespace pup {

// Every list that runs parallel to a table gets that table's length, by gaining or losing entries at its end.
void FitSaveToContent(SaveData& save, const content::Tables& tables);

}  // namespace pup
