#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Content {
class Book;
class Page;
} // namespace Content

namespace Progression {

/// The books that have pages, less those that merely collect the pages of others.
std::vector<std::shared_ptr<Content::Book>> CategoryBooks();

/// The page that is being colored, or null.
std::shared_ptr<Content::Page> SelectedPage();
/// A key that marks that page.
std::string SelectedPageKey(std::string_view prefix);

} // namespace Progression
