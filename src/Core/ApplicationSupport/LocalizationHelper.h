#pragma once

#include <string>

namespace Platform {
class Archive;
}

namespace ApplicationSupport {

struct StringCollection {
    void Fields(Platform::Archive& field);

    std::string hintPerVideoDescription; ///< Takes the number of items as {0}.
    std::string fillsPerVideoDescription;
};

/// The texts of the resource "Localization/en", which is read on first use.
struct LocalizationHelper {
    static const StringCollection& Strings();
    static const std::string& GetHintDescriptionVideo() { return Strings().hintPerVideoDescription; }
    static const std::string& GetFillDescriptionVideo() { return Strings().fillsPerVideoDescription; }
};

} // namespace ApplicationSupport
