// The fixture of the content check: the real baked assets, and expectations that say which entry is wrong.
#pragma once

#include <gtest/gtest.h>

#include "data/content_loader.h"
#include "engine/anim/rigs.h"
#include "engine/render/sprites.h"
#include "engine/text/localisation.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace pup {

class ContentCheck : public testing::Test {
protected:
    using Text = const std::string&;

    void ExpectSprite(Text name, Text where) { Expect(sprites.Has(name), "sprite", name, where); }
    void ExpectTerm(Text name, Text where) { Expect(localisation.HasTerm(name), "term", name, where); }
    void ExpectSkin(Text rig, Text name, Text where) {
        Expect(rigs.Named(rig).skins.contains(name), "skin of " + rig, name, where);
    }
    void ExpectAnimation(Text rig, Text name, Text where) {
        Expect(rigs.Named(rig).animations.contains(name), "animation of " + rig, name, where);
    }
    void ExpectBone(Text rig, Text name, Text where) {
        Expect(rigs.Named(rig).HasBone(name), "bone of " + rig, name, where);
    }

    // Loading is itself a check: of fields, clips and dog rows, and that every term has every language.
    std::vector<content::Mention> mentions;
    const content::Tables tables = content::Load(AssetFolder(), &mentions);
    MemoryPreferences preferences;
    Localisation localisation{AssetFolder() / "text", preferences, {}};
    Sprites sprites{AssetFolder()};
    Rigs rigs{AssetFolder()};

private:
    static void Expect(bool exists, Text kind, Text name, Text where) {
        EXPECT_TRUE(exists) << where << ": \"" << name << "\" is no " << kind;
    }
};

}  // namespace pup
