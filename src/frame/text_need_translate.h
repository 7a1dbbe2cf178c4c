// A text together with what keeps it on a term. Users either set the term or write the text.
#pragma once

#include "engine/scene/component.h"
#include "engine/text/localize.h"
#include "engine/text/text.h"

namespace pup {

class TextNeedTranslate : public Component {
public:
    Ref<Text> text;
    Ref<Localize> localize;
};

}  // namespace pup
