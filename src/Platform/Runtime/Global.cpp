#include "Platform/Runtime/Global.h"

#include <vector>

namespace Platform::Globals {

namespace {

std::vector<void (*)()>& Releases() {
    static std::vector<void (*)()> releases;
    return releases;
}

} // namespace

void Register(void (*release)()) {
    Releases().push_back(release);
}

void TearDown() {
    // A destructor may bring another global back; it then goes too.
    while (!Releases().empty()) {
        const auto release = Releases().back();
        Releases().pop_back();
        release();
    }
}

} // namespace Platform::Globals
