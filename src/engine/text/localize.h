// Keeps the `Text` on its node showing a term, in whichever language is current.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pup {

class Localize : public Component {
public:
    // Add the text first.
    explicit Localize(std::string firstTerm = "");

    const std::string& Term() const { return term; }
    // Shows it at once, even while hidden. With an empty term the text is left to whoever else writes it.
    void SetTerm(std::string newTerm);

private:
    void Refresh();

    std::string term;
};

}  // namespace pup
