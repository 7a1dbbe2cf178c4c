/*
 * Loads the saved name into the field and writes it back if it is short enough. A name that is too
 * long leaves the save and the popup as they are and shows a warning for three seconds.
 */
#include "menu/popups/change_name.h"

#include "data/data_controller.h"
#include "engine/anim/tween.h"
#include "engine/scene/pool.h"
#include "engine/text/markup.h"
#include "engine/ui/input_field.h"
#include "frame/music_controller.h"
#include "menu/menu_controller.h"

namespace pup {
namespace {

constexpr float kWarningSeconds = 3;

size_t Utf16Length(std::string_view text) {
    constexpr char32_t kLastSingleUnit = 0xFFFF;
    size_t units = 0;
    // A letter above 0xFFFF takes two units, so four such letters already fill the limit of 8.
    for (const Letter& letter : ReadLetters(text, false)) units += letter.code > kLastSingleUnit ? 2 : 1;
    return units;
}

}  // namespace

void ChangeName::Enabled() {
    PopupManager::Enabled();
    warningText->Hide();
    inputName->SetText(Save().name.playerName);
}

void ChangeName::SaveName() {
    Sounds().SoundClickButton(button::kClose);
    if (Utf16Length(inputName->GetText()) > kLongestName) return Warn();

    Save().name.playerName = inputName->GetText();
    Menu().DisplayProfile();
    ReturnToPool(node);
}

void ChangeName::Warn() {
    warningText->Show();
    // An earlier warning's tween would otherwise hide this one too soon.
    KillTweens(*warningText);
    Animate(*this, *warningText).ScaleTo(1, kWarningSeconds).OnComplete(Call(*warningText, &Node::Hide));
}

}  // namespace pup
