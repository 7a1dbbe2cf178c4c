// Opens web pages in the system browser, which takes the focus from the game.
#pragma once

#include <string>

namespace pup {

class Links {
public:
    virtual ~Links() = default;

    virtual void Open(const std::string& address) = 0;
};

}  // namespace pup
