// The share sheet, which passes a link on to someone else. The game loses the focus while it shows.
#pragma once

#include <functional>
#include <string>

namespace pup {

class ShareSheet {
public:
    struct Content {
        std::string link;
        std::string text;
        std::string subject;
        std::string title;
    };

    virtual ~ShareSheet() = default;

    virtual void Share(const Content& content, std::function<void(bool shared)> answer) = 0;
};

}  // namespace pup
