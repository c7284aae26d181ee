/*
 * Takes over the log's sink on construction and gives the former one back on destruction. Entries
 * in between are held in order of arrival, and the destructor judges and prints what is left of
 * them.
 */
#include "Support/Platform/CapturedLog.h"

#include "Platform/Runtime/Strings.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Testing {

using namespace Platform;

CapturedLog::CapturedLog() {
    previous =
        Log::SetSink([this](LogLevel level, std::string_view text) { entries.push_back({level, std::string(text)}); });
}

CapturedLog::~CapturedLog() {
    // The former sink must be back first: with this one in place, the Log::Write calls below would
    // append to the entries that the loop is reading.
    Log::SetSink(previous);
    EXPECT_THAT(Lines(LogLevel::Exception), testing::IsEmpty()) << "Exceptions were logged";
    constexpr std::size_t LINES_SHOWN = 40;
    // HasFailure also sees the expectation above. Of 100 entries, 60 to 99 are printed; of 10,
    // all, since the minimum keeps the unsigned subtraction from wrapping.
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0)
        for (std::size_t i = entries.size() - std::min(entries.size(), LINES_SHOWN); i < entries.size(); ++i)
            Log::Write(entries[i].level, entries[i].text);
}

std::vector<std::string> CapturedLog::Lines() const {
    std::vector<std::string> lines;
    for (const Entry& entry : entries)
        lines.push_back(entry.text);
    return lines;
}

std::vector<std::string> CapturedLog::Lines(LogLevel level) const {
    std::vector<std::string> lines;
    for (const Entry& entry : entries)
        if (entry.level == level)
            lines.push_back(entry.text);
    return lines;
}

int CapturedLog::Count(std::string_view text) const {
    return int(std::ranges::count_if(entries, [&](const Entry& entry) { return Contains(entry.text, text); }));
}

std::vector<std::string> CapturedLog::TakeExceptions() {
    std::vector<std::string> exceptions = Lines(LogLevel::Exception);
    std::erase_if(entries, [](const Entry& entry) { return entry.level == LogLevel::Exception; });
    return exceptions;
}

void CapturedLog::Clear() {
    // Exceptions stay, so that clearing cannot hide them from the destructor's check.
    std::erase_if(entries, [](const Entry& entry) { return entry.level != LogLevel::Exception; });
}

} // namespace Testing
