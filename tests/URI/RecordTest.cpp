#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "tests/Allocations.h"
#include "tests/URI/Exposed.h"

namespace {

using Lum::URI;

constexpr const char* kFull = "http://user:pass@host:80/path?query#fragment";

TEST(Record, StartsInTheEmptyState) {
    const Exposed uri;
    EXPECT_EQ(uri.Record(), kEmptyState);
    EXPECT_FALSE(uri.IsValidURI());
    EXPECT_TRUE(uri.IsAbsolute());
    EXPECT_EQ(uri, "unknown:");
    EXPECT_EQ(Exposed(static_cast<const char*>(nullptr)).Record(), Exposed("").Record());
}

TEST(Record, AssignmentReplacesTheWholeContent) {
    Exposed uri(kFull);
    uri = std::string("a\\b");
    EXPECT_EQ(uri.Record(), kEmptyState);
    uri = "mailto:x";
    EXPECT_EQ(uri.Record(), "mailto||||||||x|v");
    EXPECT_TRUE(uri.ConstructURI(kFull));
    const Exposed copy = uri;
    uri = static_cast<const Exposed&>(uri);
    EXPECT_EQ(uri.Record(), copy.Record());
    Exposed moved = std::move(uri);
    EXPECT_EQ(moved.Record(), copy.Record());
    EXPECT_EQ(uri.Record(), kEmptyState);  // NOLINT(bugprone-use-after-move)
    uri = std::move(moved);
    EXPECT_EQ(uri.Record(), copy.Record());
    EXPECT_EQ(moved.Record(), kEmptyState);  // NOLINT(bugprone-use-after-move)
}

TEST(Record, TheHierarchicalStateDecidesWhichComponentsStay) {
    Exposed uri(kFull);
    uri.SetHierState(false);
    EXPECT_EQ(uri.Record(), "http||||||query|fragment||v");
    uri.SetHierState(true);
    EXPECT_EQ(uri.Record(), "http||||||query|fragment||h");
    Exposed empty;
    empty.SetHierState(true);
    EXPECT_EQ(empty.Record(), "unknown|||||||||rh");
    empty.SetHierState(false);
    EXPECT_EQ(empty.Record(), kEmptyState);
}

TEST(Record, AFailedAllocationLeavesTheEmptyState) {
    const std::string text =
        "http://u:a%20long-password-to-escape@a-rather-long-host-name/and-a-long-path/too?query-of-length";
    const Exposed source(text);
    bool succeeded = false;
    for (std::size_t allowed = 0; !succeeded; ++allowed) {
        for (const bool copies : {false, true}) {
            Exposed uri("ftp://h/p#f");
            Allocations::FailAfter(allowed);
            try {
                copies ? uri.CopyURI(source) : static_cast<void>(uri.ParseURI(text));
                succeeded = true;
            } catch (const std::bad_alloc&) {
                EXPECT_EQ(uri.Record(), kEmptyState) << allowed;
                succeeded = false;
            }
            Allocations::NeverFail();
        }
    }
    EXPECT_TRUE(succeeded);
}

TEST(Record, TheResolverStandsBetweenAUriAndItsTarget) {
    struct ToTarget : Lum::URIResolver {
        URI Resolve(const URI& uri) override { return uri == "xy:alias" ? URI("xy:target") : uri; }
    };
    EXPECT_EQ(URI::Resolve(URI("xy:alias")), "xy:alias");
    ToTarget resolver;
    EXPECT_EQ(URI::SetResolver(&resolver), nullptr);
    EXPECT_EQ(URI::Resolve(URI("xy:alias")), "xy:target");
    EXPECT_EQ(URI::Resolve(URI("xy:other")), "xy:other");
    EXPECT_EQ(URI::SetResolver(nullptr), &resolver);
    EXPECT_EQ(URI::Resolve(URI("xy:alias")), "xy:alias");
}

TEST(Record, ComparesHashesAndPrintsByItsText) {
    const URI uri("HTTP://Host/%7Ea");
    EXPECT_TRUE(uri == "http://host/%7Ea");
    EXPECT_TRUE("http://host/%7Ea" == uri);
    EXPECT_TRUE(uri == std::string("http://host/%7Ea"));
    EXPECT_TRUE(std::string("HTTP://Host/%7Ea") != uri);
    EXPECT_TRUE(uri != "http://host/~a");
    EXPECT_TRUE(uri == URI("http://host/%7Ea"));
    EXPECT_TRUE(uri < URI("http://host/%7Eb"));
    EXPECT_TRUE(uri > "http://host/%7E");
    EXPECT_EQ((std::unordered_set<URI>{uri, URI("http://HOST/%7Ea")}.size()), 1U);
    std::ostringstream out;
    out << uri << ' ' << URI::Escape(" ");
    EXPECT_EQ(out.str(), "http://host/%7Ea %20");
}

TEST(Record, ComparesTextsByUnsignedBytesThenByLength) {
    EXPECT_LT(URI::Compare("ab", "abc", true), 0);
    EXPECT_EQ(URI::Compare("ABC", "abc", false), 0);
    EXPECT_LT(URI::Compare("ABC", "abc", true), 0);
    EXPECT_GT(URI::Compare("\xE9", "z", true), 0);
    EXPECT_GT(URI::Compare("\xE9", "z", false), 0);
    EXPECT_NE(URI::Compare("\xC9", "\xE9", false), 0);
    EXPECT_EQ(URI::Compare("%2f", "%2F", false), 0);
    EXPECT_LT(URI::Compare("_", "a", false), 0);
    EXPECT_LT(URI::Compare("_", "A", false), 0);
}

TEST(Record, TextAdaptersReadBackWhatTheyWereGiven) {
    const std::string text("a\0b", 3);
    const URI::StringProxy proxy = text;
    const std::string& read = proxy;
    EXPECT_EQ(read, text);
    EXPECT_EQ(URI::StringProxy(std::string_view("view")), "view");
    EXPECT_EQ(URI::StringProxy("a"), URI::StringProxy(std::string("a")));
    std::string target;
    URI::StringRefProxy adapter = target;
    adapter = text;
    EXPECT_EQ(target, text);
}

}  // namespace
