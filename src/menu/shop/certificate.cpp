/*
 * Fills the certificate from the equipped spirit each time it is enabled, then starts a routine
 * that plays the balloons' rise once and loops their idle. The spirit has to be saved as equipped
 * before this popup is spawned.
 */
#include "menu/shop/certificate.h"

#include "data/data_controller.h"
#include "data/equipped.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprites.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "menu/shop/profit_text.h"

namespace pup {

void Certificate::Enabled() {
    PopupManager::Enabled();
    spiritGP->Play("animation");
    const content::ElementDecorType& spirit = *Equipped(decor::kSpirit);
    certiSpiritNameTxt->text = spirit.nameElement;
    // Escaped so that markup characters in a player's name show as plain text.
    certiPlayerNameTXt->text = EscapeMarkup(Save().name.playerName);
    certiProfitTXt->text = ProfitText("certi", spirit);
    certiSpiritImg->sprite = FindSprite(spirit.elementIconShop);
    certiSpiritImg->SetNativeSize();
    Start(RaiseBalloons());
}

Routine Certificate::RaiseBalloons() {
    certificaeSG->Play("animation");
    co_await certificaeSG->Completion();
    certificaeSG->Loop("Idle_Bloon");
}

}  // namespace pup
