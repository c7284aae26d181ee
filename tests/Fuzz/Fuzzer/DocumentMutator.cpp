/*
 * Makes one random change in a parsed document, for the fuzzer's custom mutator. All values of the
 * tree are gathered into a flat list, one is picked, and its type decides what happens to it.
 * Strings and binary data go through libFuzzer's own byte mutator, while containers lose or repeat
 * an entry. The random generator comes from the caller, so a seed repeats the same choices here.
 */
#include "Fuzz/Fuzzer/DocumentMutator.h"

#include <cstdint>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Fuzz {

using namespace Platform;

namespace {

void CollectValues(Value& value, std::vector<Value*>& all) {
    // The value itself goes in before its children, so the list is never empty and its first entry
    // is the root. The pointers hold only until the tree changes, which is why one call makes one
    // change.
    all.push_back(&value);
    if (auto* list = value.As<Value::List>())
        for (Value& entry : *list)
            CollectValues(entry, all);
    if (auto* object = value.As<Value::Object>())
        for (auto& [key, member] : *object)
            CollectValues(member, all);
}

template <class List>
void MutateBytes(List& bytes) {
    const std::size_t size = bytes.size();
    // The 16 extra bytes give the mutator room to grow the data, even from empty. It returns the
    // new length, to which the buffer is then cut.
    bytes.resize(size + 16);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
}

template <class List>
void DropOrRepeatEntry(List& list, std::minstd_rand& random) {
    if (list.empty())
        return;
    const auto entry = list.begin() + random() % list.size();
    // Repeating an entry of an object yields two members with the same key.
    if (random() % 2)
        list.erase(entry);
    else
        list.push_back(typename List::value_type(*entry));
}

Value AwkwardNumber(std::minstd_rand& random) {
    // Limits of the integer types and their neighbors, fractions, and numbers that strain a float:
    // 1e-40 is below its normal range and 1e300 is beyond its largest value.
    const Value numbers[] = {
        0,         1,          -1,        2,         7,   -1001, 255, 65536, INT32_MAX, INT32_MAX - 1,
        INT32_MIN, UINT32_MAX, INT64_MAX, INT64_MIN, 0.5, 1e-40, 1e9, -1e30, 3e38,      1e300};
    return numbers[random() % std::size(numbers)];
}

Value AwkwardValue(std::minstd_rand& random) {
    const Value values[] = {Value(),
                            true,
                            false,
                            Value::List(),
                            Value::Object(),
                            Value::List{Value()},
                            "",
                            " ",
                            "#",
                            "{0}{9",
                            "/",
                            "../../x",
                            "file:///dev/zero",
                            "https://packaged.invalid/UserPalette.json",
                            "99991231",
                            "00010101",
                            "10675198"};
    return values[random() % std::size(values)];
}

} // namespace

void MutateOneValue(Value& document, std::minstd_rand& random) {
    std::vector<Value*> all;
    CollectValues(document, all);
    Value& value = *all[random() % all.size()];

    // One pick in four replaces the value whatever its type: two times in three by an awkward
    // value, otherwise by a copy of one from the same document. The root is exempt, so an object
    // at the top stays an object.
    if (random() % 4 == 0 && &value != &document)
        value = random() % 3 ? AwkwardValue(random) : *all[random() % all.size()];
    else if (auto* text = value.As<std::string>())
        MutateBytes(*text);
    else if (auto* binary = value.As<Value::Binary>())
        MutateBytes(binary->bytes);
    else if (auto* list = value.As<Value::List>())
        DropOrRepeatEntry(*list, random);
    else if (auto* object = value.As<Value::Object>())
        DropOrRepeatEntry(*object, random);
    else
        value = AwkwardNumber(random);
}

} // namespace Fuzz
