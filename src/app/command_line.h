#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/launch_options.h"

namespace CLI {
class App;
}

namespace pup {

// The options that the game and the bot share, and the way both report a failure: one line on standard error.
class CommandLine {
public:
    CommandLine(std::string program, std::string description);
    ~CommandLine();

    // A name without dashes is a positional argument. The variable must outlive Run.
    void AddOption(std::string name, std::string valueName, std::string& value, std::string help);
    void AddFlag(std::string name, bool& value, std::string help);

    // Parses the arguments and runs the program. Gives the exit status: 2 for bad usage, 1 when the program throws.
    int Run(int argumentCount, char** arguments, const std::function<void(LaunchOptions)>& program);

private:
    std::unique_ptr<CLI::App> parser;
    bool verbose = false;
    std::string dataFolder;
    std::string size = "720x1280";
    std::vector<std::string> settings;
};

}  // namespace pup
