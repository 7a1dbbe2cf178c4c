#include "scenes/register.h"

#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace pup {
namespace {

// The dog, who is delighted to be petted.
void BuildWelcome(Node& root) {
    static constexpr const char* kIdle = "Idle_normal3.1";
    Node& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    Node& dog = canvas.AddChild("Dog", {0, -200});
    dog.size = {460, 450};
    dog.pivot = {0.5f, 0};
    auto& voice = dog.Add<AudioSource>();
    auto& skeleton = dog.Add<Skeleton>("dog");
    skeleton.SetSkin("biscuit/Full");
    skeleton.Loop(kIdle);
    skeleton.completed.Connect([&skeleton](const std::string& animation) {
        if (animation != kIdle) skeleton.Loop(kIdle);
    });
    dog.Add<Button>().clicked.Connect([&] {
        skeleton.Play("emoji_delighted");
        voice.PlayOneShot("dog_content");
    });
}

}  // namespace

void RegisterScenes() {
    Scenes::Get().Register("Welcome", BuildWelcome);
    Scenes::Get().Load("Welcome");
}

}  // namespace pup
