/*
 * Collects contacts and tells components of them outside the physics step. Solid collisions are
 * noted during the step and wait for Deliver, which also finds trigger overlaps by testing the
 * tracked colliders in pairs and comparing the result with the overlaps already known. Handlers
 * may add or remove colliders while they are being told, so the lists are copied or emptied one
 * entry at a time, and Remove strikes a collider from all of them.
 */
#include "engine/physics/contacts.h"

#include <limits>

#include "engine/scene/node.h"

namespace pup {
namespace {

bool CanTrigger(const Collider& a, const Collider& b) {
    return (a.isTrigger || b.isTrigger) && &a.node != &b.node && (a.meets & LayerBit(b.node.layer)) &&
           (b.meets & LayerBit(a.node.layer));
}

void TellNode(Node& node, void (Component::*hook)(Collider&), Collider& other) {
    // By index, because a handler may add components.
    for (size_t index = 0; index < node.Components().size() && node.IsActiveInHierarchy(); ++index) {
        Component& component = *node.Components()[index];
        if (component.IsRunning()) (component.*hook)(other);
    }
}

template <class T>
bool Contains(const std::vector<T>& items, const T& item) {
    return std::ranges::find(items, item) != items.end();
}

template <class T>
T TakeFirst(std::vector<T>& items) {
    // Needs a list that is not empty. The entry is off the list before its handlers run, so they
    // may change the list freely.
    const T first = items.front();
    items.erase(items.begin());
    return first;
}

}  // namespace

void Contacts::Add(Collider& collider) {
    tracked.push_back({&collider});
}

void Contacts::Remove(Collider& collider) {
    const auto involved = [&](const Pair& pair) { return pair.Has(collider); };
    // The collider leaves these lists before any exit handler runs, so Nearest can no longer
    // return it to one.
    std::erase_if(tracked, [&](const Tracked& entry) { return entry.collider == &collider; });
    std::erase_if(collisions, involved);
    std::erase_if(beginning, involved);
    // A copy, because End erases from `overlaps` and its handlers may do so too.
    for (const Pair pair : std::vector(overlaps)) {
        if (involved(pair)) End(pair);
    }
}

void Contacts::NoteCollision(Collider& one, Collider& other) {
    // A collider with several fixtures can begin several contacts in one step; a pair already
    // noted in this order is not added again.
    if (!Contains(collisions, {&one, &other})) collisions.push_back({&one, &other});
}

void Contacts::Deliver() {
    while (!collisions.empty()) Tell(TakeFirst(collisions), &Component::CollisionEntered);

    const std::vector<Pair> found = FindOverlaps();
    // Compared before the exits below change `overlaps`. If A and B were known and only B and C
    // are found, A and B exit first, and then B and C enter.
    std::ranges::copy_if(found, std::back_inserter(beginning), [&](Pair pair) { return !Contains(overlaps, pair); });
    for (const Pair pair : std::vector(overlaps)) {
        if (!Contains(found, pair)) End(pair);
    }
    while (!beginning.empty()) {
        // Listed as an overlap before its handlers hear of it, so that removing a collider in one
        // of them still sends the exit.
        overlaps.push_back(TakeFirst(beginning));
        Tell(overlaps.back(), &Component::TriggerEntered);
    }
}

Collider* Contacts::Nearest(Vec2 centre, float radius, LayerMask layers) const {
    const Figure circle({centre}, radius);
    Collider* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Tracked& entry : tracked) {
        Collider& collider = *entry.collider;
        if (!(layers & LayerBit(collider.node.layer))) continue;
        const float distance = Distance(collider.node.WorldPosition(), centre);
        // Nearness goes by the node's position, not the shape's edge. On a tie the collider added
        // first stays, and the costlier overlap test runs only for a closer candidate.
        if (distance >= least || !AnyOverlap(collider.WorldFigures(), {&circle, 1})) continue;
        nearest = &collider;
        least = distance;
    }
    return nearest;
}

void Contacts::Tell(Pair pair, void (Component::*hook)(Collider&)) {
    TellNode(pair.first->node, hook, *pair.second);
    TellNode(pair.second->node, hook, *pair.first);
}

std::vector<Contacts::Pair> Contacts::FindOverlaps() {
    for (Tracked& entry : tracked) {
        entry.collider->GetFigures(entry.collider->node.WorldTransform(), entry.figures);
        entry.bounds = BoundsOf(entry.figures);
    }
    std::vector<Pair> found;
    for (auto a = tracked.begin(); a != tracked.end(); ++a) {
        // Starting after `a` gives a pair the same order in each search, which comparing it with
        // earlier pairs relies on.
        for (auto b = a + 1; b != tracked.end(); ++b) {
            if (a->bounds.Overlaps(b->bounds) && CanTrigger(*a->collider, *b->collider) &&
                AnyOverlap(a->figures, b->figures)) {
                found.push_back({a->collider, b->collider});
            }
        }
    }
    return found;
}

void Contacts::End(Pair pair) {
    // An earlier handler may have ended a copied pair already. Nothing is erased then, and the
    // exit is not told twice.
    if (std::erase(overlaps, pair) > 0) Tell(pair, &Component::TriggerExited);
}

}  // namespace pup
