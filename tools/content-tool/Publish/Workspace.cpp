/*
 * Reads and writes a build's files, with all output going through Write, which skips files that
 * would not change.
 */
#include "Publish/Workspace.h"

#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

#include <algorithm>

namespace ContentTool {

using namespace Platform;

Value Workspace::ReadDocument(const Path& file) const {
    // The address is put in before parsing, so it must not contain characters that JSON would need
    // escaped.
    return ParseJson(ReplaceAll(Files::ReadText(file), "${SITE}", baseUrl));
}

void Workspace::Write(const Path& file, ByteView content) const {
    const Path destination = out / file;
    // Leaving an equal file untouched also keeps its modification time.
    if (Files::Exists(destination) && std::ranges::equal(Files::ReadBytes(destination), content))
        return;
    Files::CreateFolderFor(destination);
    Files::Write(destination, content);
}

void Workspace::WriteDocument(const Path& file, const Value& document) const {
    Write(file, AsBytes(PrintJson(document)));
}

} // namespace ContentTool
