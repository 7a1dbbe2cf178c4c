#include "platform/settings.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/temporary_folder.h"

namespace pup {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Settings Load(const char* yaml, const std::vector<std::string>& overrides = {}) {
    const TemporaryFolder folder;
    WriteFileSafely(folder.Path() / "settings.yaml", yaml);
    return Settings::Load(folder.Path() / "settings.yaml", overrides);
}

TEST(Settings, OverridesLieOverTheFileInOrder) {
    const Settings settings = Load("xmas: 1\nhack: true\nlanguage: es", {"hack=false", "language=en", "language=fr"});
    EXPECT_EQ(settings.xmas, 1);
    EXPECT_FALSE(settings.hack);
    EXPECT_EQ(settings.language, "fr");
}

TEST(Settings, ABadOverrideIsAUsageErrorThatNamesItsKey) {
    for (const std::string bad : {"colour=red", "xmas", "xmas=", "xmas=2", "xmas=1x", "hack=maybe", "videos=some"}) {
        EXPECT_THAT([&] { Load("xmas: 0", {bad}); }, ThrowsMessage<UsageError>(HasSubstr(bad.substr(0, 4)))) << bad;
    }
}

TEST(Settings, AMalformedFileIsNamedInOneLine) {
    for (const char* yaml : {"xmas: 7", "colour: red", "xmas: [", "- a list"}) {
        EXPECT_THAT([&] { Load(yaml); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.yaml"), Not(HasSubstr("\n")))));
    }
}

}  // namespace
}  // namespace pup
