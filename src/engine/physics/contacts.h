// Keeps track of which running colliders touch, and tells the components on their nodes.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace pup {

class Contacts {
public:
    void Add(Collider& collider);
    // Ends the collider's contacts in this call.
    void Remove(Collider& collider);

    // Remembers a collision that began inside a step, where no handler may run.
    void NoteCollision(Collider& one, Collider& other);
    // Reports the collisions noted, and the trigger overlaps that ended or began since the last call.
    void Deliver();

    Collider* Nearest(Vec2 centre, float radius, LayerMask layers) const;

private:
    struct Tracked {
        Collider* collider;
        std::vector<Figure> figures;
        Rect bounds;
    };
    // The collider that was enabled first comes first.
    struct Pair {
        Collider* first;
        Collider* second;

        bool Has(const Collider& collider) const { return first == &collider || second == &collider; }
        bool operator==(const Pair&) const = default;
    };

    static void Tell(Pair pair, void (Component::*hook)(Collider&));
    std::vector<Pair> FindOverlaps();
    void End(Pair pair);

    std::vector<Tracked> tracked;
    std::vector<Pair> collisions;
    std::vector<Pair> overlaps;
    // Found but not yet reported: a handler may take one of the two away meanwhile.
    std::vector<Pair> beginning;
};

}  // namespace pup
