/*
 * Closes a descriptor at most once, by setting the number to -1 before ::close() runs; closing
 * again reports success.
 */
#include "Platform/Storage/FileDescriptor.h"

#include <unistd.h>

namespace Platform {

bool FileDescriptor::Close() {
    return number < 0 || ::close(std::exchange(number, -1)) == 0;
}

} // namespace Platform
