#pragma once

#include "Core/Content/Repository/AbstractRepository.h"
#include "Core/Content/Stories.h"

#include <unordered_map>

namespace Content {

/// The story series, and which of them each page belongs to. Only Add() maps pages, not FromFile(): a page is an
/// episode only while the server still lists its series.
class StoriesRepository : public Repository::AbstractRepository<Stories> {
public:
    /// Maps the pages even if the series is known already.
    void Add(const Item& series) override {
        AbstractRepository::Add(series);
        for (const std::uint32_t pageId : series->pages)
            seriesByPage[pageId] = series->id;
    }

    [[nodiscard]] bool PageIsStories(std::uint32_t pageId) const { return seriesByPage.contains(pageId); }

    [[nodiscard]] Item GetStoriesFromPageId(std::uint32_t pageId) const {
        return PageIsStories(pageId) ? Get(seriesByPage.at(pageId)) : nullptr;
    }

    /// The series with the highest id.
    [[nodiscard]] Item GetLast() const { return Storage().empty() ? nullptr : Storage().rbegin()->second; }

private:
    std::unordered_map<std::uint32_t, std::uint32_t> seriesByPage;
};

} // namespace Content
