// The certificate of the spirit that has just joined the player.
#pragma once

#include "frame/popup_manager.h"

namespace pup {

class Image;
class Skeleton;
class Text;

class Certificate : public PopupManager {
public:
    Ref<Text> certiSpiritNameTxt;
    Ref<Text> certiPlayerNameTXt;
    Ref<Text> certiProfitTXt;
    Ref<Image> certiSpiritImg;
    Ref<Skeleton> spiritGP;      // the confetti
    Ref<Skeleton> certificaeSG;  // the balloons, which rise and then float

private:
    void Enabled() override;
    Routine RaiseBalloons();
};

}  // namespace pup
