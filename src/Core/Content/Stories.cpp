/*
 * Archives a story series and turns its stored end into a date.
 */
#include "Core/Content/Stories.h"

#include "Foundation/Utility/Time.h"
#include "Platform/Storage/Archive.h"

namespace Content {

using Platform::DateTime;

DateTime Stories::Expiration() const {
    const auto asSeconds = [](DateTime date) {
        return (date - DateTime::UnixEpoch()).Ticks() / Platform::TimeSpan::TICKS_PER_SECOND;
    };
    // Tested in seconds before any conversion, so a huge value never reaches the date arithmetic.
    if (expiration == 0 || expiration > asSeconds(DateTime::Max()))
        return DateTime::Max();
    // A value before the smallest date is raised to it.
    return Utility::Time::ParseLocalUnixTime(std::max(expiration, asSeconds(DateTime::Min())));
}

void Stories::Fields(Platform::Archive& field) {
    field("id", id);
    field("name", name);
    field("pages", pages);
    field("expiration", expiration);
}

} // namespace Content
