// The libFuzzer entry points. tools/fuzz runs this as `fuzzer --target=NAME --seeds=FOLDER [libFuzzer's arguments]`.

#include "Fuzz/Fuzzer/DocumentMutator.h"
#include "Fuzz/Targets/FuzzTarget.h"
#include "Platform/Storage/Bson.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

#include <gtest/gtest.h>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

using namespace Platform;

namespace {

// Set once by LLVMFuzzerInitialize, which libFuzzer calls before the other entry points; they all
// read it.
Fuzz::FuzzTarget target;

// The result points into the argument itself. A missing option and one with nothing after the
// prefix both give an empty view.
std::string_view Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments)
        if (argument.starts_with(prefix))
            return argument.substr(prefix.size());
    return {};
}

void WriteSeeds(const std::filesystem::path& folder) {
    for (int variant = 0; variant < target.variants; ++variant) {
        Bytes input = target.seed(variant);
        // Puts the variant in front, as FuzzTarget::Run expects it: with four variants, byte 2
        // gives 2 % 4 = 2, so each seed reaches its own variant.
        input.insert(input.begin(), std::uint8_t(variant));
        Files::Write(folder / fmt::format("seed-{}", variant), input);
    }
}

// Gives nothing if the file does not parse, and the caller falls back to plain byte mutation.
std::optional<Bytes> MutateDocument(ByteView file, std::minstd_rand& random) try {
    const bool isJson = target.format == Fuzz::Format::Json;
    Value document = isJson ? ParseJson(AsText(file)) : ParseBson(file);
    Fuzz::MutateOneValue(document, random);
    return isJson ? ToBytes(PrintJson(document)) : PrintBson(document);
} catch (const DataError&) {
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, *argc);
    const auto targets = Fuzz::AllTargets();
    // Without the option the name is empty, which matches no target, so the program stops here
    // too.
    const auto found = std::ranges::find(targets, Option(arguments, "--target="), &Fuzz::FuzzTarget::name);
    if (found == targets.end()) {
        fmt::print(stderr, "fuzzer: --target= names no target\n");
        std::exit(EXIT_FAILURE);
    }
    target = *found;
    if (const std::string_view folder = Option(arguments, "--seeds="); !folder.empty())
        WriteSeeds(folder);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    // Four times in five a document is changed as a tree. The first byte is the variant and stays
    // as it is, so the size must exceed 1, and the new file must be shorter than maxSize: with a
    // limit of 100 it may have 99 bytes.
    if (target.format != Fuzz::Format::Bytes && size > 1 && random() % 5 != 0)
        if (const auto file = MutateDocument({data + 1, size - 1}, random); file && file->size() < maxSize)
            return std::ranges::copy(*file, data + 1).out - data;
    // Works on the whole input, so it can also change the variant byte.
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target.Run({data, size});
    // A failed expectation does not end the process by itself. Aborting makes libFuzzer treat the
    // input as a crash and keep it.
    if (testing::Test::HasFailure())
        std::abort();
    return 0;
}
