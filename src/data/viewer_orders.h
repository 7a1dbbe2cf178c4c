// What viewers may order at the levels reached, and the draw of the next order. Normal orders (a tea) and advance
// orders (a tea and a second food) take turns.
#pragma once

#include <vector>

#include "data/content.h"
#include "data/save_data.h"

namespace pup {

class DataParam;

class ViewerOrders {
public:
    void FillPools(const content::ScriptObject& table, int dayCount);
    void Draw(const content::ScriptObject& table, SaveData& save, DataParam& order) const;

    std::vector<content::LevelElement> nameTea;     // the tea candidates
    std::vector<content::LevelElement> nameBurger;  // the second-food candidates
};

}  // namespace pup
