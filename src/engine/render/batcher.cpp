/*
 * Gathers a tree's drawables and masks along with the settings they inherit, sorts the drawables
 * by order, and paints them one by one into a draw list. Collecting has to end before painting
 * begins, since a mask may come later in the tree than a drawable it covers. Drawables under the
 * same masks share one stencil, drawn when a frame first needs it. Items and masks hold bare
 * pointers into the tree, so they are valid only while its nodes live.
 */
#include "engine/render/batcher.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/render/draw_group.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/node.h"

namespace pup {

void Batcher::Build(Node& root, const View& view) {
    const Vec2 screenSize = Screen::Get().Size();
    items.clear();
    sequence.clear();
    masks.clear();
    maskSets.clear();
    list.Reset(screenSize);

    const Affine toScreen = Affine::Of(view.WorldToScreen({0, 0}), 0, Vec2(view.ScreenPixelsPerUnit()));
    Collect(root, {.setting = {.toScreen = toScreen, .clip = {{0, 0}, screenSize}}});
    // Equal orders fall back on the index, so such drawables keep their tree order: orders 0, 0
    // and -1 paint as items 2, 0, 1.
    if (!std::ranges::is_sorted(sequence)) std::ranges::sort(sequence);
    for (const auto& [order, index] : sequence) Paint(items[index]);
}

std::vector<Texture*> Batcher::TexturesOf(Node& root) {
    std::vector<Drawable*> drawables = root.GetAllBelow<Drawable>();
    std::ranges::stable_partition(drawables, &Drawable::IsRunning);

    constexpr Vec2 kFar(1e6f, 1e6f);
    // Always in a canvas's unit: a panel that is parked off its canvas would else be tiled a hundred times too large.
    const Painter::Setting everywhere{.clip = {-kFar, kFar}, .pixelsPerUnit = 1};
    DrawList scratch;
    std::vector<Texture*> textures;
    for (Drawable* drawable : drawables) {
        // Emptied for each drawable, so that the batches read below are its alone.
        scratch.Reset(Screen::Get().Size());
        Painter painter(scratch, drawable->node, everywhere);
        drawable->Paint(painter);
        for (const DrawList::Batch& batch : scratch.Batches()) {
            Texture* texture = batch.state.texture;
            if (texture && std::ranges::find(textures, texture) == textures.end()) textures.push_back(texture);
        }
    }
    return textures;
}

// Casting every component in every frame would cost more than all the rest, so each class is asked once.
Batcher::Role Batcher::RoleOf(Component& component) {
    const std::type_info* type = &typeid(component);
    const auto known = std::ranges::lower_bound(roles, type, {}, [](const auto& entry) { return entry.first; });
    if (known != roles.end() && known->first == type) return known->second;

    Role role = Role::None;
    if (dynamic_cast<DrawGroup*>(&component)) role = Role::Group;
    if (dynamic_cast<Drawable*>(&component)) role = Role::Drawable;
    if (dynamic_cast<SpriteMask*>(&component)) role = Role::Mask;
    // Inserted where the search ended, which keeps the list sorted for the next search.
    roles.emplace(known, type, role);
    return role;
}

// Takes the heritage by value: what a node changes reaches its own subtree and not its siblings.
void Batcher::Collect(Node& node, Heritage heritage) {
    ApplyGroups(node, heritage);
    const Vec2 clipSize = heritage.setting.clip.Size();
    // A clip without area cannot regain one further down, so the whole subtree is left out, with
    // its masks.
    if (heritage.setting.alpha <= 0 || clipSize.x <= 0 || clipSize.y <= 0) return;

    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        const Role role = RoleOf(*component);
        // A mask shrunk to nothing is no mask, which lets a closed cover hide the scene at no cost.
        if (role == Role::Mask && heritage.setting.toScreen.Determinant() != 0)
            masks.push_back({static_cast<SpriteMask*>(component.get()), heritage});
        if (role != Role::Drawable) continue;
        auto& item = items.emplace_back(Item<Drawable>{static_cast<Drawable*>(component.get()), heritage});
        // Added to the item's copy only. Under a group of order 10 a drawable of 3 is painted at
        // 13, while the children still start from 10.
        item.heritage.order += item.drawable->sortingOrder;
        sequence.emplace_back(item.heritage.order, items.size() - 1);
    }
    for (const auto& child : node.Children()) {
        if (child->IsActive()) Collect(*child, heritage);
    }
}

void Batcher::ApplyGroups(Node& node, Heritage& heritage) {
    Painter::Setting& setting = heritage.setting;
    bool clips = false;
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled() || RoleOf(*component) != Role::Group) continue;
        auto& group = static_cast<DrawGroup&>(*component);
        group.Fit();
        heritage.order = group.sortingOrder.value_or(heritage.order);
        setting.pixelsPerUnit = group.pixelsPerUnit.value_or(setting.pixelsPerUnit);
        setting.alpha *= group.alpha;
        if (group.scopesMasks) heritage.maskScope = &group;
        clips = clips || group.clips;
    }
    // The groups come first because `Fit` may move the node, and the clip comes after because it
    // needs the node's final place on the screen.
    setting.toScreen = setting.toScreen * node.LocalTransform();
    if (clips) {
        const Rect bounds = BoundsOf(setting.toScreen, node.LocalRect());
        // Clips that do not meet give a negative size, which `Collect` takes for nothing to draw:
        // 0 to 100 with 150 to 200 leaves 150 to 100.
        setting.clip = {glm::max(setting.clip.min, bounds.min), glm::min(setting.clip.max, bounds.max)};
    }
}

void Batcher::Paint(const Item<Drawable>& item) {
    Drawable& drawable = *item.drawable;
    std::vector<size_t> maskSet;
    for (size_t index = 0; drawable.masking != Masking::None && index < masks.size(); ++index) {
        const auto& [mask, heritage] = masks[index];
        const bool inScope = heritage.maskScope == item.heritage.maskScope;
        // Indices are added in ascending order, so equal sets compare equal in `StencilFor`.
        if (inScope && mask->Covers(item.heritage.order - heritage.order)) maskSet.push_back(index);
    }
    // With no mask in reach, an inside drawable has nowhere to show, while any other is painted
    // whole.
    if (maskSet.empty() && drawable.masking == Masking::Inside) return;

    if (maskSet.empty()) {
        Painter painter(list, drawable.node, item.heritage.setting);
        return drawable.Paint(painter);
    }
    const int stencil = StencilFor(maskSet);
    Painter painter(list, drawable.node, item.heritage.setting, drawable.masking, stencil,
                    {.bounds = stencils[stencil].Bounds(), .solid = solids[stencil]});
    drawable.Paint(painter);
}

// The largest square within the solid circle of any of the masks, on the screen.
Rect Batcher::SolidPartOf(const std::vector<size_t>& maskSet) const {
    Rect largest;
    for (const size_t member : maskSet) {
        const auto& [mask, heritage] = masks[member];
        if (mask->solidRadius <= 0 || mask->size || !mask->sprite) continue;
        const Affine& toScreen = heritage.setting.toScreen;
        const Vec2 mirror(mask->flipX ? -1 : 1, mask->flipY ? -1 : 1);
        const Vec2 centre = toScreen * (mask->solidCentre * mirror / heritage.setting.pixelsPerUnit);
        const float shortestAxis = std::min(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis));
        // The shorter axis keeps the square inside when the scale is uneven. A radius of 100 at 50
        // pixels per unit, with axes 30 and 40 long, is 60 on the screen and gives a half side of
        // about 42.4.
        const float halfSide =
            mask->solidRadius / heritage.setting.pixelsPerUnit * shortestAxis / std::numbers::sqrt2_v<float>;
        if (halfSide > largest.Size().x / 2) largest = Rect::Around(centre, Vec2(2 * halfSide));
    }
    return largest;
}

int Batcher::StencilFor(const std::vector<size_t>& maskSet) {
    const size_t index = std::ranges::find(maskSets, maskSet) - maskSets.begin();
    if (index == maskSets.size()) {
        maskSets.push_back(maskSet);
        // The lists outlive the frame while `maskSets` does not, so one is added only when a frame
        // needs more than any before it, and a kept one has to be reset.
        if (index == stencils.size()) stencils.emplace_back();
        if (index == solids.size()) solids.emplace_back();
        solids[index] = SolidPartOf(maskSet);
        stencils[index].Reset(list.ScreenSize());
        for (const size_t member : maskSet) {
            Painter painter(stencils[index], masks[member].drawable->node, masks[member].heritage.setting);
            masks[member].drawable->Paint(painter);
        }
    }
    return static_cast<int>(index);
}

}  // namespace pup
