// The popup in which the player changes the name that the header and the spirits' certificates show.
#pragma once

#include "frame/popup_manager.h"

namespace pup {

class InputField;

class ChangeName : public PopupManager {
public:
    static constexpr size_t kLongestName = 8;  // in UTF-16 code units

    Ref<InputField> inputName;
    Ref<Node> warningText;

    void SaveName();

private:
    void Enabled() override;

    void Warn();
};

}  // namespace pup
