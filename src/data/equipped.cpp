/*
 * Reads the saved selection of a category and uses it as index into that category's content
 * entries, a negative one meaning nothing chosen.
 */
#include "data/equipped.h"

#include "data/data_controller.h"

namespace pup {

const content::ElementDecorType* Equipped(int category) {
    const int selected = Save().shopDataDecor.at(category).elementSelect;
    return selected < 0 ? nullptr : &Content().shopDecorData.at(category).decorTypes.at(selected);
}

std::string EquippedClothesSkin() {
    const auto* clothes = Equipped(decor::kClothes);
    return clothes ? clothes->nameElement : kNoClothes;
}

}  // namespace pup
