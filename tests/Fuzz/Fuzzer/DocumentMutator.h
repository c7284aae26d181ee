#pragma once

#include "Platform/Storage/Value.h"

#include <random>

namespace Fuzz {

/// Changes one value of a document and leaves it well-formed, so that the input gets past the parser.
void MutateOneValue(Platform::Value& document, std::minstd_rand& random);

} // namespace Fuzz
