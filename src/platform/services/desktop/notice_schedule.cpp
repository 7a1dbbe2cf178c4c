/*
 * Keeps one line of text for each notice identifier, read back at construction and written out
 * whole after a change.
 */
#include "platform/services/desktop/notice_schedule.h"

#include <algorithm>
#include <sstream>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/parse_number.h"

namespace pup::desktop {

NoticeSchedule::NoticeSchedule(std::filesystem::path scheduleFile) : file(std::move(scheduleFile)) {
    try {
        std::istringstream text(ReadFileIfPresent(file).value_or(""));
        for (std::string line; std::getline(text, line);) {
            // The identifier ends at the first tab. Lines that do not begin with a number are
            // dropped, and of two with the same one the later wins.
            if (const auto id = ParseNumber<int>(line.substr(0, line.find('\t')))) lines[*id] = line;
        }
    } catch (const FileError& error) {
        LogError("{}", error.what());
    }
}

void NoticeSchedule::Schedule(const Notice& notice) {
    // Creates the entry or reuses the old one, which is why Update can simply call this.
    std::string& line = lines[notice.id];
    line = fmt::format("{}\t{}\tevery {} h\t{}\t{}\t{}", notice.id, notice.fireTime.ToString(),
                       notice.repeatInterval.count(), notice.channel, notice.title, notice.text);
    // A line break in a title or text would split the notice in two when read back.
    std::ranges::replace(line, '\n', ' ');
    Store();
}

void NoticeSchedule::Cancel(int id) {
    if (lines.erase(id) > 0) Store();
}

// A failure must not keep the game from saving, which comes next.
void NoticeSchedule::Store() const {
    std::string text;
    for (const auto& [id, line] : lines) text += line + '\n';
    try {
        WriteFileSafely(file, text);
    } catch (const FileError& error) {
        LogError("{}", error.what());
    }
}

}  // namespace pup::desktop
