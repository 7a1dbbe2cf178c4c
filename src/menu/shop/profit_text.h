// What a spirit pays, in words.
#pragma once

#include <string>
#include <string_view>

#include "data/content.h"
#include "engine/text/localisation.h"

namespace pup {

// The term's text, with the spirit's daily coins in place of its "@@".
inline std::string ProfitText(std::string_view term, const content::ElementDecorType& spirit) {
    constexpr std::string_view kBlank = "@@";
    std::string text = Translate(term);
    const size_t at = text.find(kBlank);
    return at == std::string::npos ? text : text.replace(at, kBlank.size(), std::to_string(spirit.elementReward));
}

}  // namespace pup
