#pragma once

#include "Drawing/RegionCutter.h"
#include "Pictures/Serialization/IDF/IDFImage.h"

// The interchange documents of a cut drawing: what the editors would save for it.
namespace ContentTool {

namespace IDF = ColoringBook::Serialization::IDF;

IDF::IDFImage PlainDocument(const CutPicture& picture);

/// In both, entry 0 of the palette is white and the drawing's colors follow in the order of the rainbow.
IDF::IDFImageWithNumbers NumberedDocument(const CutPicture& picture);
IDF::IDFImageWithMatch MatchedDocument(const CutPicture& picture);

} // namespace ContentTool
