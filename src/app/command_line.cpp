/*
 * Binds the shared options to the members, parses the arguments into them and turns the outcome of
 * a run into an exit status. Options join the parser in the constructor and through AddOption and
 * AddFlag, before Run is called. Run parses, builds the LaunchOptions from the members and calls
 * the program; exceptions thrown on the way end in its handlers.
 */
#include "app/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "platform/log.h"
#include "platform/parse_number.h"
#include "platform/settings.h"

namespace pup {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 4096;

glm::ivec2 ParseSize(const std::string& text) {
    const auto size = ParsePair<int>(text, 'x');
    // Both limits are allowed themselves: 64x4096 passes, while 63x1280 fails on its shorter side.
    if (!size || std::min(size->x, size->y) < kShortestSide || std::max(size->x, size->y) > kLongestSide) {
        throw UsageError(fmt::format("--size needs WIDTHxHEIGHT, each from {} to {}, not \"{}\"", kShortestSide,
                                     kLongestSide, text));
    }
    return *size;
}

int Report(const std::exception& error, int status) {
    LogError("{}", error.what());
    return status;
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string description)
    : parser(std::make_unique<CLI::App>(std::move(description), program)) {
    SetProgramName(program);
    parser->set_version_flag("--version", program + " " PUPCAST_VERSION);
    AddFlag("--verbose", verbose, "Show the diagnostic log");
    AddOption("--data-dir", "DIR", dataFolder, "The folder of the save and the photos");
    AddOption("--size", "WxH", size, "The screen's size in pixels (" + size + ")");
    // A list option would otherwise also take the arguments that follow its value; this way each
    // --set takes one KEY=VALUE.
    parser->add_option("--set", settings, "Override a value of settings.yaml; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
}

// Defined where CLI::App is complete, as the unique_ptr needs in order to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(std::string name, std::string valueName, std::string& value, std::string help) {
    parser->add_option(std::move(name), value, std::move(help))->type_name(std::move(valueName));
}

void CommandLine::AddFlag(std::string name, bool& value, std::string help) {
    parser->add_flag(std::move(name), value, std::move(help));
}

int CommandLine::Run(int argumentCount, char** arguments, const std::function<void(LaunchOptions)>& program) {
    try {
        parser->parse(argumentCount, arguments);
        SetVerbose(verbose);
        program({.dataFolder = dataFolder, .screenSize = ParseSize(size), .settings = settings});
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version come as exceptions derived from CLI::Error, so this handler has to
        // stand before the next one, which would report them as bad usage.
        return parser->exit(helpOrVersion);
    } catch (const CLI::Error& error) {
        return Report(error, kUsageStatus);
    } catch (const UsageError& error) {
        return Report(error, kUsageStatus);
    } catch (const std::exception& error) {
        return Report(error, EXIT_FAILURE);
    }
}

}  // namespace pup
