// The message toast. Its own animation shows it and closes it.
#pragma once

#include "frame/ui_properties.h"

namespace pup {

class TextNeedTranslate;

class PopUpMess : public UIProperties {
public:
    Ref<TextNeedTranslate> desText;

    using UIProperties::OpenMe;
    void OpenMe(const std::string& term);
};

}  // namespace pup
