// The stored form of the save: one line of JSON in pure ASCII, its members named and ordered as in SaveData.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/save_data.h"

namespace pup {

struct SaveTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws SaveTextError for a number that JSON cannot hold.
std::string WriteSaveText(const SaveData& save);

// Members that the text lacks keep their first values, which for dates is `now`; members it has in excess are skipped.
// Throws SaveTextError when the text is not JSON or a value does not fit its member.
SaveData ReadSaveText(std::string_view text, DateTime now);

}  // namespace pup
