#include "Foundation/Utility/Extensions/NumericUtilities.h"

#include <bit>
#include <stdexcept>

namespace Utility::Extensions {
namespace {

int CeilLog2(int value) {
    return value <= 1 ? 0 : int(std::bit_width(unsigned(value - 1)));
}

} // namespace

int NumericUtilities::CeilToPOT(int value) {
    if (value > 1 << 30)
        throw std::overflow_error("The next power of two does not fit into 32 bits");
    return 1 << CeilLog2(value);
}

Platform::Vec2i NumericUtilities::CeilToPOTRect(int area) {
    const int doublings = CeilLog2(area);
    return {1 << (doublings + 1) / 2, 1 << doublings / 2};
}

} // namespace Utility::Extensions
