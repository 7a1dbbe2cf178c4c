// Components that place or size nodes by rule. They act before every drawing and a last time as they are disabled,
// after which the nodes stay where they are.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/sole.h"

namespace pup {

class Layout : public Component {
public:
    // Acts now, for code that needs the result before the frame ends.
    virtual void Arrange() = 0;

protected:
    friend class Layouts;

    // A node is sized before its children are placed in it.
    virtual bool SizesOwnNode() const { return false; }

    void Enabled() override;
    void Disabled() override;
};

// The running layouts.
class Layouts : public Sole<Layouts> {
public:
    // The innermost first, since a group needs the sizes of its children.
    void ArrangeAll();

private:
    friend class Layout;

    std::vector<Layout*> running;
};

}  // namespace pup
