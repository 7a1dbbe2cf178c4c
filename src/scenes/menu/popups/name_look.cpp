/*
 * Builds the popup in which the player changes the name: a swaying collar, an input field, a
 * warning and a save button. ChangeName receives the field and the warning's node, and does the
 * checking itself. Submitting the field and pressing the button both lead to SaveName, so a name
 * passes the same code either way.
 */
#include "menu/popups/change_name.h"
#include "scenes/menu/popups/popup_looks.h"

namespace pup::menu {

// The field's limit is tied to the longest allowed name: were that 12, the field would take 24
// characters, and a name of 13 could still be typed and then refused.
Node& BuildNamePopup(Node& parent) {
    auto [popup, panel] = kit::Popup<ChangeName>(parent, {.name = "NamePopup",
                                                          .at = {0, 120},
                                                          .size = {580, 600},
                                                          .title = "name_title",
                                                          .tone = kit::Tone::Sky,
                                                          .closeButton = "CloseName"});
    kit::Sway(kit::WorldSprite(panel, {.at = {0, 128}, .sprite = "popup/collar"}).node, 3, 2.2f);
    // The field takes more than a name may have, so that the warning can say why it is refused.
    InputField& input = kit::Input(panel, {.name = "NameField",
                                           .at = {0, -24},
                                           .size = {440, 84},
                                           .placeholder = "name_placeholder",
                                           .characterLimit = 2 * ChangeName::kLongestName});
    input.submitted.Connect(Call(popup, &ChangeName::SaveName));
    popup.inputName = input;
    // The node is kept, not the label, because the wording is fixed by its term. It is not hidden
    // here.
    popup.warningText = kit::Label(panel, {.name = "NameWarning",
                                           .at = {0, -96},
                                           .size = {460, 0},
                                           .term = "name_too_long",
                                           .style = kit::kBody.In(kit::kTomato)})
                            .node;
    kit::Button(panel,
                {.name = "SaveName",
                 .at = {0, -186},
                 .size = {320, 104},
                 .term = "name_save",
                 .icon = "check",
                 .tone = kit::Tone::Mint},
                Call(popup, &ChangeName::SaveName));
    return popup.node;
}

}  // namespace pup::menu
