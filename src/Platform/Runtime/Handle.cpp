/*
 * Throws for Handle::operator* out of line, so its header needs no <stdexcept>.
 */
#include "Platform/Runtime/Handle.h"

#include <stdexcept>

namespace Platform {

void ThrowEmptyHandle() {
    throw std::logic_error("An empty handle was used: its target was never set, or is gone.");
}

} // namespace Platform
