#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace pup {

// One string for each key. A value that was set reads back at once, and outlives the run once it is flushed.
class Preferences {
public:
    virtual ~Preferences() = default;

    // Empty only when the key has no value. A value that exists but cannot be read throws FileError.
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, std::string value) = 0;
    // False when a value could not be stored. Its old value then stays whole, and the next flush tries again.
    virtual bool Flush() = 0;
};

// Keeps each value as a file, named after its key, that holds exactly the value. Failed flushes are logged.
class FolderPreferences final : public Preferences {
public:
    explicit FolderPreferences(std::filesystem::path folder);

    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, std::string value) override;
    bool Flush() override;

private:
    std::filesystem::path FileOf(const std::string& key) const;
    bool Store(const std::string& key, const std::string& value) const;

    std::filesystem::path folder;
    std::map<std::string, std::string> unflushed;
};

// Preferences for tests, which can look at what a flush has stored.
class MemoryPreferences final : public Preferences {
public:
    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, std::string value) override;
    bool Flush() override;

    std::map<std::string, std::string> stored;
    std::map<std::string, std::string> unflushed;
    bool failFlushes = false;
};

}  // namespace pup
