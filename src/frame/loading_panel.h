// The cover behind which every scene change happens, and the launch picture. While its node is active it is the
// game-wide input lock.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pup {

class Animator;
class Skeleton;
class SpriteRenderer;
struct Sprite;

class LoadingPanel : public Component {
public:
    Ref<SpriteRenderer> BGSP;       // the cover's background
    Ref<SpriteRenderer> BGLogoSP;   // the launch picture's background
    Ref<SpriteRenderer> chanchoSP;  // its foreground of paws
    Ref<SpriteRenderer> Logo;
    Ref<Node> Mask;
    Ref<Node> BG;
    Ref<Node> BGLogo;
    Ref<Animator> anim;  // "MaskIn" and "MaskOut", which end in the two events below
    std::vector<Ref<Skeleton>> animDog;
    Ref<Skeleton> animBGLogo;
    // Each holds the normal look, then the Christmas look.
    std::vector<const Sprite*> bgLogospLst;
    std::vector<const Sprite*> chanchospLst;
    std::vector<const Sprite*> logoLst;

    // Closes, changes to the scene and opens; with no name it only closes and opens. Ignored during a change.
    void OpenMe(std::string sceneName, Action afterOpening = {});
    // The first load of the menu, from behind the launch picture.
    void CreateMe();
    void ChangeUIAfterCheckXMas();

    void EventEndMaskIn();
    void EventEndMaskOut();

private:
    void FitBackgrounds();
    void RandomBGLogoAnim();
    Routine DelayMaskOut();

    std::string nameNextScene;
    Action actionAfterMaskOut;
    int randomLogo = 1;  // the skin that the launch background shows
};

LoadingPanel& Cover();
// Whether input handlers must refuse.
bool IsCoverShown();

}  // namespace pup
