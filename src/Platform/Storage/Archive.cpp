/*
 * Moves fields to or from a tree of Values, with the same Transfer() calls serving both
 * directions. An archive is a cursor on one Value: Member() and Entry() make child cursors that
 * point back to their parent, from which Location() builds the path for error messages.
 * BeginObject() or BeginList() must come before the members or entries, as it creates the
 * container when writing and checks its type when reading. Fail() throws, so code after it can
 * rely on the checked condition.
 */
#include "Platform/Storage/Archive.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace Platform {

// The archive keeps a pointer to the source, which must outlive it.
Archive Archive::Reading(const Value& source, std::string_view format, SpriteLinks* bundle) {
    Archive archive;
    archive.source = &source;
    archive.bundle = bundle;
    archive.name = format;
    if (source.IsNull())
        archive.Fail("the document is null");
    return archive;
}

Archive Archive::Writing(Value& target, SpriteLinks* bundle) {
    Archive archive;
    archive.target = &target;
    archive.bundle = bundle;
    return archive;
}

void Archive::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Location(), problem));
}

// Builds the path from the root down. For the format "save", entry 2 of the member "items" and its
// member "x", this gives "save at items[2].x": " at " follows the root only, and a dot stands
// before names below the first level.
std::string Archive::Location() const {
    if (!parent)
        return std::string(name);
    const std::string outer = parent->Location() + (parent->parent ? "" : " at ");
    if (index)
        return fmt::format("{}[{}]", outer, *index);
    return fmt::format("{}{}{}", outer, parent->parent ? "." : "", name);
}

// When reading, a missing value and a null one both give no child, which lets the caller keep what
// its field already holds. When writing there is always a child. It points to this archive, which
// must stay in place while the child is in use.
std::optional<Archive> Archive::Child(const Value* childSource, Value* childTarget) const {
    if (IsReading() && (!childSource || childSource->IsNull()))
        return std::nullopt;
    Archive child;
    child.source = childSource;
    child.target = childTarget;
    child.bundle = bundle;
    child.parent = this;
    return child;
}

std::optional<Archive> Archive::Member(std::string_view key) {
    auto member = IsReading() ? Child(source->Find(key), nullptr) : Child(nullptr, &target->Add(key));
    if (member)
        member->name = key;
    return member;
}

// The list type and the position are not checked here: BeginList() must have succeeded, and the
// position must be below the count it returned.
std::optional<Archive> Archive::Entry(std::size_t position) {
    auto entry = IsReading() ? Child(&(*source->As<Value::List>())[position], nullptr)
                             : Child(nullptr, &(*target->As<Value::List>())[position]);
    if (entry)
        entry->index = position;
    return entry;
}

void Archive::BeginObject() {
    if (!IsReading())
        *target = Value::Object();
    else if (!source->As<Value::Object>())
        Fail("expected an object");
}

std::size_t Archive::BeginList(std::size_t writtenCount) {
    // The list gets its full size at once, so entries are filled in place and pointers to them are
    // not upset by growth.
    if (!IsReading()) {
        *target = Value::List(writtenCount);
        return writtenCount;
    }
    const auto* list = source->As<Value::List>();
    if (!list)
        Fail("expected a list");
    return list->size();
}

// The range applies to reading only. With limits of 0 and 255, a stored 256 or a value that is no
// whole number fails, while writing stores the field as it is.
std::int64_t Archive::TransferInteger(std::int64_t field, std::int64_t min, std::int64_t max) {
    if (!IsReading()) {
        *target = field;
        return field;
    }
    const auto number = source->Integer();
    if (!number || *number < min || *number > max)
        Fail(fmt::format("expected a whole number from {} to {}", min, max));
    return *number;
}

void Archive::Transfer(bool& field) {
    if (!IsReading())
        *target = field;
    else if (const auto* flag = source->As<bool>())
        field = *flag;
    else if (const auto number = source->Integer())
        field = *number != 0;
    else
        Fail("expected true or false");
}

void Archive::Transfer(double& field) {
    if (!IsReading())
        *target = field;
    else if (const auto number = source->Number(); !number)
        Fail("expected a number");
    else if (std::isfinite(*number))
        field = *number;
}

void Archive::Transfer(float& field) {
    if (!IsReading()) {
        *target = field;
        return;
    }
    // Starting from the field's own value keeps it when the source holds a number that is not
    // finite. The check after the cast catches doubles beyond the range of a float: 1e39 is finite
    // as a double but becomes infinite.
    double number = field;
    Transfer(number);
    if (!std::isfinite(static_cast<float>(number)))
        Fail("the number is too large");
    field = static_cast<float>(number);
}

void Archive::Transfer(std::string& field) {
    if (!IsReading())
        *target = field;
    else if (const auto* text = source->As<std::string>())
        field = *text;
    else if (const auto* number = source->As<std::int64_t>())
        field = std::to_string(*number);
    else
        Fail("expected text");
}

void Archive::Transfer(Bytes& field) {
    if (!IsReading())
        *target = field;
    else if (const auto* binary = source->As<Value::Binary>())
        field = binary->bytes;
    else
        TransferList(field);
}

void Archive::Transfer(Value& field) {
    if (IsReading())
        field = *source;
    else
        *target = field;
}

void Archive::Transfer(Vec2& field) {
    BeginObject();
    (*this)("x", field.x);
    (*this)("y", field.y);
}

void Archive::Transfer(Vec3& field) {
    BeginObject();
    (*this)("x", field.x);
    (*this)("y", field.y);
    (*this)("z", field.z);
}

void Archive::Transfer(Vec2i& field) {
    BeginObject();
    (*this)("x", field.x);
    (*this)("y", field.y);
}

void Archive::Transfer(Rect& field) {
    BeginObject();
    (*this)("x", field.x);
    (*this)("y", field.y);
    (*this)("width", field.width);
    (*this)("height", field.height);
}

template <class AnyColor>
void Archive::TransferChannels(AnyColor& color) {
    BeginObject();
    (*this)("r", color.r);
    (*this)("g", color.g);
    (*this)("b", color.b);
    (*this)("a", color.a);
}

void Archive::Transfer(Color& field) {
    TransferChannels(field);
}

void Archive::Transfer(Color32& field) {
    TransferChannels(field);
}

void Archive::Transfer(std::vector<bool>& field) {
    field.resize(BeginList(field.size()));
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The elements of a vector<bool> are not real bools that a reference could bind to, so
        // each goes through a local flag. When reading, the flag starts as false, which is what a
        // null entry becomes.
        bool flag = !IsReading() && field[i];
        if (std::optional<Archive> entry = Entry(i))
            entry->Transfer(flag);
        field[i] = flag;
    }
}

// With a bundle, the list is one block holding the raw memory of its elements; without one, it is
// an ordinary list. A block must divide evenly: for 4-byte integers, 12 bytes give three entries
// and 10 bytes fail.
template <class T>
void Archive::TransferPacked(std::vector<T>& list) {
    static_assert(std::endian::native == std::endian::little, "Packed blocks are little-endian");
    if (!bundle)
        return TransferList(list);

    if (!IsReading()) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(list.data());
        *target = Bytes(first, first + list.size() * sizeof(T));
        return;
    }
    const auto* block = source->As<Value::Binary>();
    if (!block || block->bytes.size() % sizeof(T) != 0)
        Fail(fmt::format("expected a block of {}-byte entries", sizeof(T)));
    list.resize(block->bytes.size() / sizeof(T));
    std::ranges::copy(block->bytes, reinterpret_cast<std::uint8_t*>(list.data()));

    // Raw bytes can encode infinity or NaN, which the element-wise path would have filtered out,
    // so every coordinate is tested. Integers have no such values.
    if constexpr (!std::integral<T>)
        for (const T& point : list)
            for (int axis = 0; axis < T::length(); ++axis)
                if (!std::isfinite(point[axis]))
                    Fail("a coordinate is not a number");
}

void Archive::Transfer(std::vector<int>& field) {
    TransferPacked(field);
}

void Archive::Transfer(std::vector<Vec2>& field) {
    TransferPacked(field);
}

void Archive::Transfer(std::vector<Vec3>& field) {
    TransferPacked(field);
}

// A sprite is stored as a name that the bundle links to the object. Without a bundle nothing is
// transferred, and a null sprite is not written.
void Archive::Transfer(std::shared_ptr<Sprite>& field) {
    if (!bundle || (!IsReading() && !field))
        return;
    std::string spriteName;
    if (IsReading())
        Transfer(spriteName);
    // Reading needs the name before the link, while writing gets it from the link, hence the
    // transfers on either side.
    bundle->Link(spriteName, field);
    if (!IsReading())
        Transfer(spriteName);
}

} // namespace Platform
