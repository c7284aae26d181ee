#pragma once

#include "Analytics/EventParameters.h"

namespace Game::Analytics {

struct EventReporterEvents {
    static constexpr std::string_view PICTURE_SELECT_EVENT = "PICTURE_SELECT";
    static constexpr std::string_view GET_MORE_PRESSED_EVENT = "GET_MORE_PRESSED";
    static constexpr std::string_view APP_DOWNLOAD_SELECT_EVENT = "APP_DOWNLOAD_SELECT";
};

/// The older reporter, which has no service behind it: it accepts events and sends nothing.
struct EventReporter {
    static void ReportEvent(std::string_view /*message*/, const ::Analytics::EventParameters& /*parameters*/ = {}) {}
    static void ReportEvent(std::string_view message, int parameter) {
        ReportEvent(message, {{"parameter", parameter}});
    }
};

} // namespace Game::Analytics
