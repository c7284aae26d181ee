#pragma once

namespace Content {

/// The four kinds of picture. The numbers are stored.
enum class PageType { Common = 1, Numbers = 2, Match = 3, Pixel = 4 };

} // namespace Content
