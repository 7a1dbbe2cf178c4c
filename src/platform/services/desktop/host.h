// What the desktop forms of the services need from the program around them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/service_screens.h"

namespace pup::desktop {

// The system's own; each says whether it worked.
bool OpenInBrowser(const std::string& address);
bool CopyToClipboard(const std::string& text);

struct Host {
    std::filesystem::path dataFolder;
    ServiceScreens& screens;
    // These two are called between frames, never from inside the game's own call.
    std::function<void()> takeFocus;
    std::function<void(bool paused)> setPaused;

    std::function<bool(const std::string&)> openInBrowser = OpenInBrowser;
    std::function<bool(const std::string&)> copyToClipboard = CopyToClipboard;
    // Told each event's name of the first analytics service. May be empty.
    std::function<void(const std::string&)> eventLogged;
};

}  // namespace pup::desktop
