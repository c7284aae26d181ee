/*
 * Checks that addresses are brought to one normal form on construction, that text which is not an
 * absolute address throws, and that conversions can be undone. File paths must survive the trip
 * into a file address and back, and relative links must lead to their target and be found again
 * from it.
 */
#include "Platform/Network/Uri.h"

#include <gmock/gmock.h>

namespace {

using Platform::Uri;

// Dot segments are resolved even when written as %2e, and cannot climb above the root. A backslash
// is escaped and separates nothing. A bare path is taken literally, so its percent sign is escaped
// too: a%20b becomes a%2520b.
TEST(Uri, TakesNormalForm) {
    for (const auto& [text, normal] : std::initializer_list<std::pair<const char*, const char*>>{
             {" HTTP://Example.COM ", "http://example.com/"},
             {"https://h:8080/a b/ü%20?q=a b#top", "https://h:8080/a%20b/%C3%BC%20?q=a%20b#top"},
             {"http://h/a/./b/../c/..", "http://h/a/"},
             {"http://h/../%2e%2E/.%2e/x", "http://h/x"},
             {"http://h/a\\..\\b", "http://h/a%5C..%5Cb"},
             {"http://[::1]:80/", "http://[::1]:80/"},
             {"market://details?id=a.b", "market://details?id=a.b"},
             {"/data/a%20b #?.png", "file:///data/a%2520b%20%23%3F.png"},
         })
        EXPECT_EQ(Uri(text).ToString(), normal);
    // What stands before the @ is user information, so the host is the name after it, in lower
    // case.
    EXPECT_EQ(Uri("https://packaged.invalid@Other.example:1/").Host(), "other.example");
}

TEST(Uri, RefusesWhatIsNotAbsolute) {
    for (const char* text : {"", "  ", "img/pic.png", "://h", "1a://h", "http:", "http:///x", "http://a b/",
                             "http://h:99999/", "http://h\\@x y/", "--help"})
        EXPECT_THROW(Uri{text}, Platform::UriFormatError) << text;
}

TEST(Uri, PathSurvivesItsFileUri) {
    for (const char* path : {"/data/a%20b.png", "/data/..%2Fsecret", "/a b/#1?/100%", "/trailing "})
        EXPECT_EQ(Uri(Uri::FromPath(path).ToString()).LocalPath(), path);
    // Only a percent sign followed by two hex digits is decoded; a broken sequence stays as it is.
    EXPECT_EQ(Uri::Unescape("%41%4%zz%"), "A%4%zz%");
}

TEST(Uri, RelativeReferenceLeadsBackToItsTarget) {
    // Links start from the folder /a/bc/, as the file name and the query of the base do not count.
    // So ../bd/pic.png leads to /a/bd/pic.png.
    const Uri base("http://h/a/bc/doc.json?x");
    for (const auto& [link, target] : std::initializer_list<std::pair<const char*, const char*>>{
             {"pic.png", "http://h/a/bc/pic.png"},
             {"../bd/pic.png?v=1", "http://h/a/bd/pic.png?v=1"},
             {"../../top", "http://h/top"},
             {"./", "http://h/a/bc/"},
             {"https://other/x", "https://other/x"},
         }) {
        EXPECT_EQ(base.Resolve(link).ToString(), target);
        EXPECT_EQ(base.RelativeReferenceTo(Uri(target)), link);
    }
}

} // namespace
