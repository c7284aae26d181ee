#pragma once

#include "Platform/Storage/Bytes.h"

#include <memory>
#include <string>
#include <string_view>

struct zip;
struct zip_source;

namespace Platform {

/// A zip file in memory, to read or to write. Equal writes give equal bytes. Every failure throws DataError.
class Zip {
public:
    /// The bytes must outlive the object.
    static Zip Open(ByteView bytes);
    static Zip Create();

    [[nodiscard]] std::string_view Comment() const;
    [[nodiscard]] std::size_t Count() const;
    [[nodiscard]] std::string_view Path(std::size_t index) const;
    /// Fails if the entry is damaged or longer than the limit.
    [[nodiscard]] Bytes Read(std::size_t index, std::size_t limit) const;

    void SetComment(std::string_view comment);
    /// The content must stay until Finish().
    void Add(const std::string& path, ByteView content, bool compress);
    Bytes Finish() &&;

private:
    Zip(ByteView bytes, int flags);
    void Check(bool succeeded) const;

    std::unique_ptr<zip_source, void (*)(zip_source*)> memory;
    std::unique_ptr<zip, void (*)(zip*)> archive;
};

} // namespace Platform
