/*
 * Checks how a language is chosen, how texts follow it and how faulty term files are reported. The
 * fixture writes a language list and one file of terms to a temporary folder, and Launch builds a
 * new Localisation over that folder. Launches within a test share one set of preferences, so a
 * choice saved by one is met by the next.
 */
#include "engine/text/localisation.h"

#include <gmock/gmock.h>

#include "engine/scene/asset_error.h"
#include "engine/scene/world.h"
#include "engine/text/localize.h"
#include "engine/text/text.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/temporary_folder.h"

namespace pup {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Terms : public testing::Test {
protected:
    Terms() {
        WriteFileSafely(folder.Path() / "languages.yaml", "en: English\nes: Español\n");
        WriteFileSafely(folder.Path() / "a.yaml", "dog: {en: Dog, es: Perro}\n");
    }

    Localisation Launch(const std::vector<std::string>& system = {}) { return {folder.Path(), preferences, system}; }

    TemporaryFolder folder;
    MemoryPreferences preferences;
};

TEST_F(Terms, ThePlayersChoiceComesBeforeTheSystemsLanguage) {
    EXPECT_EQ(Launch({"de"}).Current().code, "en");
    EXPECT_EQ(Launch({"de", "es", "en"}).Current().code, "es");
    EXPECT_FALSE(Launch().SetLanguage("de"));
    EXPECT_TRUE(Launch({"es"}).SetLanguage("English"));
    EXPECT_TRUE(Launch().UseLanguage("es"));
    // English was saved by SetLanguage above, so it beats the system's Spanish; UseLanguage
    // switched to Spanish without saving it.
    EXPECT_EQ(Launch({"es"}).Current().code, "en");
}

TEST_F(Terms, ATextFollowsTheLanguageEvenWhileHidden) {
    Localisation localisation = Launch();
    World world;
    Node& node = world.SceneRoot().AddChild("Label");
    node.Hide();
    const Text& text = node.Add<Text>();
    auto& localize = node.Add<Localize>("dog");
    EXPECT_EQ(text.text, "Dog");
    localisation.SetLanguage("es");
    EXPECT_EQ(text.text, "Perro");
    EXPECT_THAT([&] { localize.SetTerm("cat"); }, ThrowsMessage<AssetError>(HasSubstr("'cat'")));
}

TEST_F(Terms, AFaultyFileIsNamedWithItsTerm) {
    // The second file is rewritten for each case, beside the valid a.yaml. In the fifth, the
    // unquoted comma ends the text at "Hello", and YAML takes the following "cat" for another key.
    const std::pair<const char*, const char*> cases[] = {
        {"dog: {en: A, es: B}", "b.yaml: the term 'dog' is already in a.yaml"},
        {"cat: {en: A, es: B}\ncat: {en: A, es: B}", "b.yaml: the term 'cat' is already in b.yaml"},
        {"cat: {en: A}", "b.yaml: the term 'cat' has no text for es"},
        {"cat: A", "b.yaml: the term 'cat' has no text for en"},
        {"cat: {en: Hello, cat, es: B}", "b.yaml: the term 'cat' has an unknown language, or a comma"},
        {"cat: {en: A", "b.yaml: "},
    };
    for (const auto& [source, message] : cases) {
        WriteFileSafely(folder.Path() / "b.yaml", source);
        EXPECT_THAT([&] { Launch(); }, ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace pup
