// The delivery box, which bursts open at a tap and lets the dishes out.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pup {

class Skeleton;

class BoxDelivery : public Component {
public:
    Ref<Skeleton> sa;
    std::string nameOpenBox;  // raises one event, as the dishes leave
    Ref<Collider> box;
    Ref<Node> pointBegin;  // where they fly from

    // Shows the box and arms it. Once only.
    void OpenMe();

private:
    void Pressed();
};

}  // namespace pup
