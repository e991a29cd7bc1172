#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "tests/URI/Exposed.h"

namespace {

using Lum::URI;

TEST(Record, AssignmentReplacesTheWholeContent) {
    Exposed uri;
    EXPECT_EQ(uri.Record(), kEmptyState);
    EXPECT_TRUE(uri.IsAbsolute() && !uri.IsValidURI());
    EXPECT_EQ(Exposed(static_cast<const char*>(nullptr)).Record(), Exposed("").Record());
    EXPECT_TRUE(uri.ConstructURI("http://user:pass@host:80/path?query#fragment"));
    const Exposed copy = uri;
    uri = static_cast<const Exposed&>(uri);
    EXPECT_EQ(uri.Record(), copy.Record());
    Exposed moved = std::move(uri);
    EXPECT_EQ(moved.Record(), copy.Record());
    EXPECT_EQ(uri.Record(), kEmptyState);  // NOLINT(bugprone-use-after-move)
    uri = std::move(moved);
    EXPECT_EQ(uri.Record(), copy.Record());
    EXPECT_EQ(moved.Record(), kEmptyState);  // NOLINT(bugprone-use-after-move)
    moved = uri;
    EXPECT_EQ(moved.Record(), copy.Record());
    uri = std::string("a\\b");
    EXPECT_EQ(uri.Record(), kEmptyState);
}

TEST(Components, SettersEscapeForTheirPlaceAndSomeUpdateTheFlags) {
    const std::tuple<const char*, std::function<void(Exposed&)>, const char*> rows[] = {
        {"http://h", [](Exposed& u) { u.SetScheme("H t/P"); }, "h%20t/p|||h||||||vh"},
        {"http://h", [](Exposed& u) { u.SetUsername("a:/;@\xE9"); }, "http|a%3A%2F%3B%40\xE9||h||||||vh"},
        {"http://h", [](Exposed& u) { u.SetPassword("a%41/:"); }, "http||a%2541%2F%3A|h||||||vh"},
        {"http://h:1", [](Exposed& u) { u.SetAuthority("MyHost:80"); }, "http|||myhost%3A80|1|||||vh"},
        {"http://h", [](Exposed& u) { u.SetAuthority("FE80::%41"); }, "http|||[fe80::%41]||||||vh"},
        {"http://h", [](Exposed& u) { u.SetAuthority("[::A]"); }, "http|||[::a]||||||vh"},
        {"http://h", [](Exposed& u) { u.SetAuthority("a]"); }, "http|||a%5D||||||vh"},
        {"http://h", [](Exposed& u) { u.SetServerPort("8 0/"); }, "http|||h|8%200/|||||vh"},
        {"http://h", [](Exposed& u) { u.SetQuery("a=b&c d", false); }, "http|||h|||a=b&c d|||vh"},
        {"http://h", [](Exposed& u) { u.SetFragment("x#y"); }, "http|||h||||x%23y||vh"},
        {"ab:c", [](Exposed& u) { u.SetNonHierarchical("a@b:c/"); }, "ab||||||||a@b%3Ac/|v"},
        {"ftp://u:p@h", [](Exposed& u) { u.SetParts("HTTP", "Host", "80", "/a b", "1 2", "f"); },
         "http|u|p|host|80|/a%20b|1%202|f||vh"},
        // Only the drive of a "file" path keeps its bar.
        {"file:///", [](Exposed& u) { u.SetPath("/C|/a b"); }, "file|||||/C|/a%20b||||vh"},
        {"file:///", [](Exposed& u) { u.SetPath("/C|"); }, "file|||||/C%7C||||vh"},
        {"file:///", [](Exposed& u) { u.SetPath("/C:/a"); }, "file|||||/C%3A/a||||vh"},
        {"file:///", [](Exposed& u) { u.SetPath("%4|/x"); }, "file|||||%4|/x||||vh"},
        {"file:///", [](Exposed& u) { u.SetPath("%4|"); }, "file|||||%254%7C||||vh"},
        {"http://h", [](Exposed& u) { u.SetPath("/C|/a"); }, "http|||h||/C%7C/a||||vh"},
        // The flags; ":" gives the empty state.
        {"a/b", [](Exposed& u) { u.SetScheme("HTTP"); }, "http|||||a/b||||vrh"},
        {"a/b", [](Exposed& u) { u.SetScheme("http"), u.SetPath("c"); }, "http|||||c||||vh"},
        {":", [](Exposed& u) { u.SetAuthority("h"); }, "unknown|||h||||||vrh"},
        {":", [](Exposed& u) { u.SetUsername("u"), u.SetQuery("q", true); }, "unknown|u|||||q|||"},
        {"mailto:x?q", [](Exposed& u) { u.SetServerPort("1"); }, "mailto||||1||q|||h"},
        {"http://u:p@h:1/p?q#f", [](Exposed& u) { u.SetNonHierarchical("x"); }, "http||||||q|f|x|v"},
        {"http:x?q#f", [](Exposed& u) { u.SetHierState(true); }, "http||||||q|f||h"},
        {":", [](Exposed& u) { u.SetHierState(true); }, "unknown|||||||||rh"},
        {":", [](Exposed& u) { u.SetHierState(false); }, kEmptyState},
        // A setter takes the object's own text.
        {"http://h/a%20path-long-enough-for-the-heap", [](Exposed& u) { u.SetPath(u.m_Path); },
         "http|||h||/a%2520path-long-enough-for-the-heap||||vh"},
        {"http://h/a%20path-long-enough-for-the-heap", [](Exposed& u) { u.SetNonHierarchical(u.m_Path); },
         "http||||||||/a%2520path-long-enough-for-the-heap|v"},
    };
    for (const auto& [start, edit, record] : rows) {
        Exposed uri(start);
        edit(uri);
        EXPECT_EQ(uri.Record(), record) << start;
    }
}

TEST(Components, AreReadUnescaped) {
    std::string scheme, host, port, path, query, fragment;
    URI uri("http://%55:%20@[::1]:8%30/%41?%42#%43");
    uri.GetParts(scheme, host, port, path, query, fragment);
    EXPECT_EQ(scheme + '|' + host + '|' + port + '|' + path + '|' + query + '|' + fragment, "http|::1|80|/A|B|C");
    EXPECT_EQ(uri.GetUsername() + uri.GetPassword() + uri.GetQuery(false), "U %42");
    EXPECT_EQ(URI("http://%48").GetAuthority() + URI("xy:%41").GetNonHierarchical(), "HA");
    uri.SetAuthority("::");
    EXPECT_EQ(uri.GetAuthority(), "::");
    EXPECT_TRUE(uri.IsOfType("HTTP") && !uri.IsOfType("http:"));
    EXPECT_EQ(URI("HTTP://h:1").GetDefaultPort() + URI("ftp://h").GetDefaultPort(), "8021");
    EXPECT_EQ(URI("sftp://h").GetDefaultPort() + URI("https://h").GetDefaultPort(), "22");
}

TEST(Components, ThePathNamesAFileOrADirectory) {
    const std::tuple<const char*, const char*, const char*, const char*, const char*> rows[] = {
        {"/a/b.tar.gz", "b.tar", ".gz", "b.tar.gz", "/a/"},
        {"/a/.profile", "", "", ".profile", "/a/"},
        {"/a/b.", "b", ".", "b.", "/a/"},
        {"/a.b/c", "c", "", "c", "/a.b/"},
        {"/a/b%20c%2Fd.x", "d", ".x", "d.x", "/a/b%20c/"},
        {"/a/b%4/z", "b\x04z", "", "b\x04z", "/a/"},  // the escape takes the "/"
        {"/a/b/", "", "", "b", "/a/"},
        {"/a%2F", "", "", "", "/a/"},
        {"/", "", "", "", "/"},
    };
    for (const auto& [path, stem, extension, component, afterRemoval] : rows) {
        URI uri(std::string("http://h") + path + "?q#f");
        EXPECT_EQ(uri.GetFilename(false), uri.IsDirectory() ? "" : component) << path;
        EXPECT_EQ(uri.GetFilename(true), stem) << path;
        EXPECT_EQ(uri.GetExtension(false), extension) << path;
        EXPECT_EQ(uri.GetExtension(true), extension + (extension[0] == '.' ? 1 : 0)) << path;
        EXPECT_EQ(uri.RemoveLastPathComponent(), component) << path;
        EXPECT_EQ(uri, std::string("http://h") + afterRemoval) << path;
    }
    for (const char* type : {"txt", ".TXT", "name.Txt", "a.b.txt"}) {
        EXPECT_TRUE(URI("http://h/b.txt").IsOfFileType(type) && !URI("http://h/b.txt/").IsOfFileType(type)) << type;
    }
    EXPECT_FALSE(URI("http://h/b").IsOfFileType("") || URI("http://h/b.").IsOfFileType("."));
}

TEST(Components, TheQueryIsReadAndWrittenAsPairs) {
    const std::tuple<const char*, std::map<std::string, std::string>, const char*> rows[] = {
        {"b=2&a=1&b=3", {{"a", "1"}, {"b", "3"}}, "a=1&b=3"},
        {"q=a+b%2Bc=d", {{"q", "a b+c=d"}}, "q=a%20b%2Bc%3Dd"},
        {"&a=1&", {{"", ""}, {"a", "1"}}, "=&a=1"},
        {"=v&%4", {{"", "v"}, {"%4", ""}}, "=v&%254="},
    };
    for (const auto& [query, pairs, written] : rows) {
        URI uri("http://h");
        uri.SetQuery(query, false);
        std::map<std::string, std::string> read{{"old", "pair"}};
        uri.GetQueryByMap(read);
        EXPECT_EQ(read, pairs) << query;
        uri.SetQueryByMap(read);
        EXPECT_EQ(uri.GetQuery(false), written) << query;
    }
    URI uri("http://h?%6B=1&k=2&K=3");
    std::string value = "untouched";
    EXPECT_FALSE(uri.GetQueryValue("kk", value));
    EXPECT_EQ(value, "untouched");
    EXPECT_TRUE(uri.GetQueryValue("k", value));
    EXPECT_EQ(value, "2");
    uri.SetQueryValue("k", "v w&x");
    EXPECT_EQ(uri, "http://h?K=3&k=v%20w%26x");
    EXPECT_EQ(URI::QueryEscape("/;a+"), "%2F;a%2B");
    EXPECT_EQ(URI::QueryUnescape("%2B+"), "+ ");
}

}  // namespace
