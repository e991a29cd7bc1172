#include "Source/URI/CommonForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Source/URI/Cutter.h"
#include "tests/Allocations.h"
#include "tests/Generated.h"
#include "tests/URI/Exposed.h"

namespace {

using Lum::ExplainURI;
using Lum::URIProblemCode;
using namespace std::string_literals;

TEST(Parser, CutsAtFixedDelimiters) {
    struct Row {
        std::string text;
        std::string record;
    };
    const std::vector<Row> rows{
        {"", "|||||||||vrh"},
        {"HTTP://User:Pa:ss@MyHost:8080/A?b#c", "http|User|Pa%3Ass|myhost|8080|/A|b|c||vh"},
        {"a?b?c", "|||||a?b|c|||vrh"},
        {"a#b#c", "|||||a#b||c||vrh"},
        {"a#b?c", "|||||a||b?c||vrh"},
        {"a?#", "|||||a||||vrh"},
        {"//host/path", "|||||//host/path||||vrh"},
        {"/a:b", "|||||/a:b||||vrh"},
        {"?a:b", "||||||a:b|||vrh"},
        {"mailto:a@b?subject=x", "mailto||||||subject=x||a@b|v"},
        {"ab:c/d", "ab||||||||c/d|v"},
        {"unknown:x", "unknown||||||||x|v"},
        // Slashes before the host: one is the path's, more are none.
        {"http://h", "http|||h||||||vh"},
        {"http:///p", "http|||||/p||||vh"},
        {"http:////h/p", "http|||h||/p||||vh"},
        {"file://///server/share", "file|||server||/share||||vh"},
        {"http:////", "http|||||||||vh"},
        // Drives.
        {"file:///C:/dir", "file|||||/C|/dir||||vh"},
        {"FILE:///c:", "file|||||/c|||||vh"},
        {"file:///1:/dir", "file|||||/1:/dir||||vh"},
        {"http:///C:/dir", "http|||||/C:/dir||||vh"},
        {"file:/C:/dir", "file||||||||/C:/dir|v"},
        // User information ends at the last "@", divides at the first ":".
        {"ftp://a@b@c/", "ftp|a@b||c||/||||vh"},
        {"ftp://:p@h/", "ftp||p|h||/||||vh"},
        {"ftp://u:%41%20/@h/", "ftp|||u|%41%20|/@h/||||vh"},
        {"ftp://u:%41%20;@h/", "ftp|u|A%20%3B|h||/||||vh"},
        // Ports and IPv6 literals.
        {"http://h:abc/", "http|||h|abc|/||||vh"},
        {"http://h:/", "http|||h||/||||vh"},
        {"http://[::1]:8080/", "http|||[::1]|8080|/||||vh"},
        {"http://[::A]/", "http|||[::a]||/||||vh"},
        {"http://[a]:b:c/", "http|||[a]|b:c|/||||vh"},
        {"http://[::1/", "http|||[::1||/||||vh"},
        {"http://1:2:3:4:5:6:7:8/", "http|||[1:2:3:4:5:6:7:8]||/||||vh"},
        {"http://1:2:3:4:5:6:7:8:90/", "http|||[1:2:3:4:5:6:7:8]|90|/||||vh"},
        {"http://1:2:3:4:5:6:7:8:/", "http|||[1:2:3:4:5:6:7:8]||/||||vh"},
        {"http://1:2:3:4:5:6:7:8: +9/", "http|||[1:2:3:4:5:6:7:8]| +9|/||||vh"},
        {"http://1:2:3:4:5:6:7:8:9a/", "http|||[1:2:3:4:5:6:7:8:9a]||/||||vh"},
        {"http://1:2:3:4:5:6:7:8:9:10/", "http|||[1:2:3:4:5:6:7:8:9:10]||/||||vh"},
        // A backslash outside the path does no harm.
        {"http://a\\b/c?d\\e#f\\g", "http|||a\\b||/c|d\\e|f\\g||vh"},
        {"http://h/a\0b?\0"s, "http|||h||/a\0b|\0|||vh"s},
    };
    for (const Row& row : rows) {
        Exposed uri;
        EXPECT_TRUE(uri.ParseURI(row.text)) << row.text;
        EXPECT_EQ(uri.Record(), row.record) << row.text;
    }
}

TEST(Parser, RefusesWithTheFirstFaultAndItsPlace) {
    struct Row {
        const char* text;
        URIProblemCode code;
        std::size_t offset, length;
    };
    const std::vector<Row> rows{
        {"foo\\bar", URIProblemCode::kBackslashInPath, 3, 1},
        {"http://a\\b/c\\d", URIProblemCode::kBackslashInPath, 12, 1},
        {"a:\\b", URIProblemCode::kSchemeTooShort, 0, 1},
        {":", URIProblemCode::kSchemeTooShort, 0, 0},
        {"x-y:z", URIProblemCode::kSchemeNotLetters, 1, 1},
        {"h2:\\", URIProblemCode::kSchemeNotLetters, 1, 1},
        {"h\xE4:z", URIProblemCode::kSchemeNotLetters, 1, 1},
        {"ab:c\\d\\", URIProblemCode::kBackslashInNonHierarchical, 4, 1},
        {"UnKnown://h/", URIProblemCode::kSchemeUnknown, 0, 7},
        {"unknown://h/\\", URIProblemCode::kBackslashInPath, 12, 1},
    };
    for (const Row& row : rows) {
        Exposed uri("ftp://u:p@h:1/p?q#f");
        EXPECT_FALSE(uri.ParseURI(row.text)) << row.text;
        EXPECT_EQ(uri.Record(), kEmptyState) << row.text;
        EXPECT_EQ(ExplainURI(row.text), (Lum::URIProblem{row.code, row.offset, row.length})) << row.text;
    }
    static_assert(ExplainURI("http://h/a\\b") == Lum::URIProblem{URIProblemCode::kBackslashInPath, 10, 1});
    static_assert(ExplainURI("a/b") == Lum::URIProblem{});
}

// What the record must hold after a parse, from the definition of how a text is cut.
std::string RecordFromDefinition(std::string_view text) {
    const Lum::Cuts cuts = Lum::Cut(text);
    if (ExplainURI(text).code != URIProblemCode::kValid) {
        return kEmptyState;
    }
    const auto lower = [](std::string_view piece) {
        std::string lowered(piece);
        Lum::URI::MakeLower(lowered);
        return lowered;
    };
    Exposed uri;
    uri.m_Scheme = lower(cuts.scheme);
    uri.m_Username = cuts.authority.username;
    uri.SetPassword(Lum::URI::Unescape(cuts.authority.password, false));
    const std::string host = lower(cuts.authority.host);
    uri.m_Authority = cuts.authority.hostNeedsBrackets ? '[' + host + ']' : host;
    uri.m_ServerPort = cuts.authority.port;
    (cuts.isHierarchical ? uri.m_Path : uri.m_NonHierarchical) = cuts.rest.path;
    std::string& path = uri.m_Path;
    if (uri.m_Scheme == "file" && path.size() > 2 && path[0] == '/' && std::isalpha(path[1]) != 0 && path[2] == ':') {
        path[2] = '|';
    }
    uri.m_Query = cuts.rest.query;
    uri.m_Fragment = cuts.rest.fragment;
    uri.m_IsValid = true;
    uri.m_IsRelative = !cuts.hasScheme;
    uri.m_IsHierarchical = cuts.isHierarchical;
    return uri.Record();
}

// Checks the record and, where the text has each delimiter once and all of it is printed, that it
// parses to the same record again.
void CheckText(const std::string& text, Exposed& reused) {
    const bool isValid = reused.ParseURI(text);
    ASSERT_EQ(isValid, ExplainURI(text).code == URIProblemCode::kValid) << text;
    ASSERT_EQ(reused.Record(), RecordFromDefinition(text)) << text;
    ASSERT_TRUE(reused.ValidateURI()) << text;
    const bool printsAll = !reused.m_IsHierarchical || reused.m_IsRelative ||
                           (!reused.m_Authority.empty() && (reused.m_Password.empty() || !reused.m_Username.empty()));
    // A host that was put into brackets with a "]:" inside ends there when it is read again.
    const bool endsWhereItDid = reused.m_Authority.find("]:") == std::string::npos;
    if (isValid && printsAll && endsWhereItDid && std::count(text.begin(), text.end(), '?') <= 1 &&
        std::count(text.begin(), text.end(), '#') <= 1) {
        ASSERT_EQ(Exposed(reused.ToString(false)).Record(), reused.Record()) << text;
    }
}

TEST(Parser, EveryShortTextIsCutByTheDefinition) {
    Exposed reused;
    Generated::EveryText("a/:?#@\\", 6, [&](const std::string& text) { CheckText(text, reused); });
    Generated::EveryText("/:[]@a", 4, [&](const std::string& text) {
        CheckText("ab://" + text, reused);
        CheckText("File://" + text + "/C:", reused);
    });
}

TEST(Parser, LongTextsAreCutByTheDefinition) {
    std::mt19937 random(3);
    Exposed reused;
    const std::vector<std::string> heads{"",        "http://",   "Unknown://", "averyveryverylongscheme://",
                                         "mailto:", "file:///C:"};
    for (int round = 0; round < 40000; ++round) {
        const std::string_view alphabet = round % 2 == 0 ? "abcdefghijklmnoP/" : "aB1/:?#@[]%\\ .\xE9";
        const std::string text = heads[random() % heads.size()] + Generated::Text(random, alphabet, 100);
        CheckText(text, reused);
    }
}

TEST(Parser, ATextOfTheObjectItselfIsReadAsACopyWouldBe) {
    for (const char* text : {"http://h/ftp://other/long-enough-for-the-heap?q", "http://h/a", "http://h/b\\c"}) {
        Exposed uri(text);
        const std::string copy = uri.m_Path;
        uri.ParseURI(uri.m_Path);
        EXPECT_EQ(uri.Record(), Exposed(copy).Record());
        uri = "mailto:http://inner-host/path-of-some-length";
        uri = uri.m_NonHierarchical.c_str();
        EXPECT_EQ(uri, "http://inner-host/path-of-some-length");
    }
}

TEST(Parser, AllocatesOnlyWhatTheComponentsNeed) {
    const std::string text = "http://user:password@a-host-of-some-length.example:80/a/path/of/length?and-a-long-query";
    const std::string plain = "http://a-host-of-some-length.example/a/path/of/length?and-a-long-query";
    const std::string relative = "relative/path/without/more";
    const std::string invalid = "c:\\not-a-uri-but-a-local-path";
    Exposed uri;
    std::size_t before = Allocations::Count();
    uri.ParseURI(plain);
    EXPECT_EQ(Allocations::Count() - before, 3U);
    uri.ParseURI(text);
    before = Allocations::Count();
    uri.ParseURI(plain);
    uri.ParseURI("http://user:password-without-escapes@h/");
    const std::string secret = "http://user:password-without-escapes@h/";
    const std::size_t beforeSecret = Allocations::Count();
    uri.ParseURI(secret);
    EXPECT_EQ(Allocations::Count() - beforeSecret, 0U);
    before = Allocations::Count();
    uri.ParseURI(relative);
    uri.ParseURI(invalid);
    EXPECT_EQ(Allocations::Count() - before, 0U);
}

TEST(Parser, AsksTheFlagsThroughTheInterface) {
    struct NeverAbsolute : Lum::URI {
        [[nodiscard]] bool IsAbsolute() const override { return false; }
        [[nodiscard]] bool IsRelative() const override { return true; }
    };
    NeverAbsolute uri;
    EXPECT_TRUE(uri.ParseURI("c:/dir"));
    EXPECT_TRUE(uri.ParseURI("unknown://h"));
}

TEST(Parser, KnowsTheDefaultPorts) {
    for (const auto& [text, port] : std::vector<std::pair<const char*, const char*>>{{"HTTP://h:1", "80"},
                                                                                     {"ftp://h", "21"},
                                                                                     {"sftp://h", "22"},
                                                                                     {"file:///", ""},
                                                                                     {"https://h", ""},
                                                                                     {"", ""}}) {
        EXPECT_EQ(Lum::URI(text).GetDefaultPort(), port) << text;
    }
}

}  // namespace
