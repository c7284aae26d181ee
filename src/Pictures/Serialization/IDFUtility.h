#pragma once

#include "Pictures/Serialization/IDF/IDFImage.h"
#include "Pictures/Serialization/ImageData.h"

#include <memory>

namespace ColoringBook::Serialization {

/// Converts between interchange documents and picture data.
///
/// Only outlines, regions, their numbers or targets, and palettes are carried over. A document's version, contour,
/// scale, metadata and raw image are not, nor are the texture ids of its palette: an editor that saves what it opened
/// takes those from the document as it was read.
struct IDFUtility {
    static void FillImageDataFromIDF(IImageAssetWithMesh& asset, const IDF::IDFImage& idf);

    static std::shared_ptr<ImageData> IDF2ImageData(const IDF::IDFImage& idf);
    /// These two ignore entries beyond the last region, and throw std::invalid_argument for bad color text.
    /// The numbers of a numbered document are read only in authoring mode.
    static std::shared_ptr<ImageDataNumbered> IDF2ImageDataNumbered(const IDF::IDFImageWithNumbers& idf);
    static std::shared_ptr<ImageDataMatched> IDF2ImageDataMatched(const IDF::IDFImageWithMatch& idf);

    static IDF::IDFImage ImageData2IDF(const ImageAsset& asset);
    static IDF::IDFImageWithNumbers ImageDataNumbered2IDF(const ImageAssetWithNumbers& asset);
    static IDF::IDFImageWithMatch ImageDataMatched2IDF(const ImageAssetMatch& asset);

    static IDF::IDFImage IDFNumbers2IDF(const IDF::IDFImageWithNumbers& idf);
    static IDF::IDFImageWithNumbers IDF2IDFNumbers(const IDF::IDFImage& idf);
};

} // namespace ColoringBook::Serialization
