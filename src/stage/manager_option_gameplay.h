// One row of the option list.
#pragma once

#include <vector>

#include "stage/making_setup.h"

namespace pup {

class ManagerOptionGameplay : public Component {
public:
    std::vector<Ref<MakingSetup>> makingSetupOption;

    // Its cells show the options from `first` on, as far as there are any.
    void SetData(int count, int first) {
        int option = first;
        for (const auto& cell : makingSetupOption) {
            cell->SetData(option < count ? std::optional(option) : std::nullopt);
            ++option;
        }
    }
};

}  // namespace pup
