// Missing or malformed data. Its message is one line that names the file and what is wrong in it.
#pragma once

#include <stdexcept>
#include <string>

namespace pup {

class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& problem) : std::runtime_error(file + ": " + problem) {}
};

}  // namespace pup
