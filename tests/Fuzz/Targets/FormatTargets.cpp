#include "Fuzz/Targets/FuzzTarget.h"

#include "Drawing/RegionCutter.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Support/Platform/DeepPng.h"

#include <stdexcept>

namespace Fuzz {

using namespace Platform;

namespace {

/// PNG images of 16 bits a sample, interlaced: libpng's simplified reader alone gets them wrong.
constexpr Testing::DeepPng::Colors PNG_COLORS[] = {Testing::DeepPng::Gray, Testing::DeepPng::GrayAlpha,
                                                   Testing::DeepPng::Rgb, Testing::DeepPng::Rgba};

Bytes SeedImage(int variant) {
    return Testing::DeepPng{.colors = PNG_COLORS[variant], .interlaced = true, .gamma = variant % 2 ? 1.0 : 0}.Encode();
}

void RunImage(int, ByteView file) {
    if (const auto bitmap = DecodeImage(file)) {
        EXPECT_THAT(bitmap->width, testing::AllOf(testing::Gt(0), testing::Le(MAX_IMAGE_SIDE)));
        EXPECT_EQ(bitmap->pixels.size(), std::size_t(bitmap->width) * bitmap->height);
    }
}

/// Rounded corners given by one radius or both, arcs with each pair of flags, and the rest of what the tool reads.
constexpr std::string_view DRAWING = R"svg(<svg viewBox="0 0 400 400" fill="none" stroke="#222" stroke-width="4">
  <defs><rect id="tile" width="60" height="40" ry="12" fill="#fc8"/></defs>
  <clipPath id="left"><rect width="200" height="400"/></clipPath>
  <rect x="20" y="20" width="360" height="360" rx="40" fill="#ffe"/>
  <rect x="40" y="40" width="120" height="80" rx="70" ry="10" fill="#8cf"/>
  <g clip-path="url(#left)" transform="translate(40 200) rotate(10)">
    <path d="M0 0a50 30 0 0 1 100 0a50 30 0 1 0 -100 0zm20 10A10 10 0 0 0 40 10a10 10 0 11-20 0z" fill="#9e9"/>
  </g>
  <use href="#tile" x="240" y="60"/>
  <circle cx="280" cy="280" r="50" fill="currentColor" color="#e99"/>
  <polygon points="200,330 230,370 170,370" fill="#99e"/>
</svg>)svg";

Bytes SeedDrawing(int) {
    return ToBytes(DRAWING);
}

void RunDrawing(int, ByteView file) {
    try {
        ContentTool::CutRegions(ContentTool::Drawing::FromSvg(std::string(AsText(file))));
    } catch (const std::runtime_error&) {
        // The tool refuses a drawing that it cannot read, naming the line.
    }
}

} // namespace

std::vector<FuzzTarget> FormatTargets() {
    return {
        {"image", Format::Bytes, int(std::size(PNG_COLORS)), SeedImage, RunImage},
        {"drawing", Format::Bytes, 1, SeedDrawing, RunDrawing},
    };
}

} // namespace Fuzz
