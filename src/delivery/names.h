// The names by which delivery finds its rigs and terms.
#pragma once

#include <string>

namespace pup::delivery {

// Shows any dish, with a skin "<nameMenu>/<step>" for each stage of eating.
inline constexpr char kDishRig[] = "delivery_dish";
inline constexpr char kDishIdle[] = "Animation";
// A dish's touch box.
inline constexpr char kDishTag[] = "Cake";

// The term that shows a store's or a dish's name.
inline std::string TermOf(const std::string& name) {
    return "delivery_" + name;
}

// The term of the days on a store's row; empty for a row that keeps the label it was built with.
inline std::string OpenDaysTerm(int row) {
    constexpr const char* kTerms[] = {"mondaytosunday", "mondaytosunday", "mondaywednesdayfriday",
                                      "tuesdaythursdaysaturday"};
    return row < std::ssize(kTerms) ? kTerms[row] : "";
}

// What stands on the table of that name for a delivery. The first table has nothing.
inline std::string OrnamentOf(const std::string& table) {
    return "delivery/ornament/" + table.substr(table.rfind('/') + 1);
}

}  // namespace pup::delivery
