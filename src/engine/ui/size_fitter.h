// Sizes its node to just hold the layout group or the text on it. It leaves alone an axis along which the node is
// stretched between two anchors.
#pragma once

#include "engine/ui/layout.h"

namespace pup {

class SizeFitter : public Layout {
public:
    bool fitsWidth = true;
    bool fitsHeight = true;

    void Arrange() override;

protected:
    bool SizesOwnNode() const override { return true; }
};

}  // namespace pup
