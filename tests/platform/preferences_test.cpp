#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/temporary_folder.h"

namespace pup {
namespace {

namespace fs = std::filesystem;
using testing::ExitedWithCode;

class FolderPreferencesTest : public testing::Test {
protected:
    FolderPreferencesTest() {
        preferences.Set("save", "old");
        EXPECT_TRUE(preferences.Flush());
    }

    std::optional<std::string> ValueAtNextLaunch() const { return FolderPreferences(folder).Get("save"); }

    // Makes the system stop the next flush part of the way through its value, as a full disk does.
    void SetValueTooBigForTheDisk() {
        const rlimit noCore{0, 0};
        const rlimit smallFiles{4096, 4096};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        preferences.Set("save", std::string(10'000, 'x'));
    }

    TemporaryFolder temporary;
    fs::path folder = temporary.Path() / "prefs";
    FolderPreferences preferences{folder};
};

TEST_F(FolderPreferencesTest, AValueReadsBackAtOnceAndIsStoredExactlyByAFlush) {
    const std::string value("caf\xc3\xa9\n\0end", 10);
    preferences.Set("save", value);
    EXPECT_EQ(preferences.Get("save"), value);
    EXPECT_EQ(preferences.Get("other"), std::nullopt);
    EXPECT_EQ(ValueAtNextLaunch(), "old");

    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(ReadFile(folder / "save"), value);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(FolderPreferencesTest, AKillInTheMiddleOfAFlushLeavesTheOldValue) {
    EXPECT_EXIT((SetValueTooBigForTheDisk(), preferences.Flush()), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ValueAtNextLaunch(), "old");

    preferences.Set("save", "new");
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(ValueAtNextLaunch(), "new") << "the half-written draft must not show through";
}

TEST_F(FolderPreferencesTest, AFullDiskIsReportedAndLeavesTheOldValue) {
    EXPECT_EXIT((std::signal(SIGXFSZ, SIG_IGN), SetValueTooBigForTheDisk(), _exit(preferences.Flush() ? 0 : 1)),
                ExitedWithCode(1), "cannot write .*prefs/save");
    EXPECT_EQ(ValueAtNextLaunch(), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(FolderPreferencesTest, AFailedFlushIsTriedAgainByTheNext) {
    // Permissions do not stop root, but a file where the folder should be does.
    fs::rename(folder, temporary.Path() / "aside");
    WriteFileSafely(folder, "");
    preferences.Set("save", "new");
    EXPECT_FALSE(preferences.Flush());

    fs::remove(folder);
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(ValueAtNextLaunch(), "new");
}

TEST_F(FolderPreferencesTest, AnUnreadableValueIsAnErrorRatherThanAbsent) {
    fs::create_directory(folder / "folder");
    fs::create_symlink("/nowhere/at/all", folder / "dangling");
    fs::create_symlink("loop", folder / "loop");
    for (const char* key : {"folder", "dangling", "loop"}) EXPECT_THROW(preferences.Get(key), FileError) << key;
}

TEST(DataFolder, IsHeldByOneCopyAtATime) {
    const TemporaryFolder temporary;
    const fs::path path = temporary.Path() / "not/yet/made";
    {
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    }
    EXPECT_NO_THROW(DataFolder again(path));
}

}  // namespace
}  // namespace pup
