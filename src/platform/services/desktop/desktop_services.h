// The desktop form of every outside service. None claims what it did not do, and nothing leaves the machine unless a
// setting names an address.
#pragma once

#include <memory>

#include "platform/services/desktop/host.h"
#include "platform/services/services.h"

namespace pup {

struct Settings;

class DesktopServices {
public:
    DesktopServices(const Settings& settings, desktop::Host host);
    ~DesktopServices();

    Services All() const;

private:
    struct Forms;

    std::unique_ptr<Forms> forms;
};

}  // namespace pup
