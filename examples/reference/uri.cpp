// A link from making to printing: its components, its flags, its forms as text, and how it compares.
#include <functional>
#include <iostream>
#include <string>
#include <utility>

#include <Lum/CString.h>
#include <Lum/URI.h>
#include <Lum/URILiteral.h>

namespace {

// What a link dialog shows.
void ShowParts(const Lum::URI& uri) {
    std::cout << "  scheme " << uri.GetScheme() << ", user " << uri.GetUsername() << ", password " << uri.GetPassword()
              << ", host " << uri.GetAuthority() << ", port " << uri.GetServerPort() << "\n  path " << uri.GetPath()
              << ", query " << uri.GetQuery(true) << " (stored: " << uri.GetQuery(false) << "), fragment "
              << uri.GetFragment() << '\n';
}

// Takes apart and reports.
void Parse() {
    Lum::URI uri("ftp://me:a%20b@Example.org:2121/pub/file%20one.txt?v=1%202#part");
    std::cout << "A link and its parts:\n";
    ShowParts(uri);
    std::cout << "  default port " << uri.GetDefaultPort() << ", type ftp " << uri.IsOfType("FTP") << ", text file "
              << uri.IsOfFileType("txt") << ", directory " << uri.IsDirectory() << '\n';

    // One object takes one text after the other in the memory that it has.
    for (const char* text : {"mailto:me@example.org?subject=Hi", "../up", "http://h/a\\b"}) {
        const bool isValid = uri.ParseURI(text);
        std::cout << text << ": " << (isValid ? "valid" : "not valid") << ", " << uri.IsValidURI() << uri.ValidateURI()
                  << uri.IsAbsolute() << uri.IsRelative() << uri.IsHierarchical() << ' ' << uri.GetNonHierarchical()
                  << '\n';
    }
    std::cout << uri.ConstructURI("http://h/") << ' ' << uri << '\n';
    uri.Initialize();
    std::cout << "emptied: " << uri << '\n';
}

// Builds a link from raw texts; each setter escapes for its place.
void Build() {
    Lum::URI uri;
    uri.SetScheme("HTTP");
    uri.SetAuthority("::1");
    uri.SetServerPort("8080");
    uri.SetUsername("a:b");
    uri.SetPassword("100%");
    uri.SetPath("/50% off/a?b");
    uri.SetQuery("q=a b", true);
    uri.SetFragment("part 2");
    std::cout << "Built: " << uri << '\n';

    Lum::URI mail;
    mail.SetScheme("mailto");
    mail.SetNonHierarchical("some one@example.org");
    std::cout << mail << ' ' << mail.IsHierarchical() << '\n';
    mail.SetHierState(true);  // Drops what only an opaque URI has, and asks all flags anew.
    std::cout << mail << ' ' << mail.IsValidURI() << '\n';

    Lum::URI moved;
    moved.SetParts("https", "example.org", "", "/new", "", "");
    std::string scheme, port, path, query, fragment;
    std::u16string host;  // A part that comes as UTF-16.
    moved.GetParts(scheme, host, port, path, query, fragment);
    std::cout << scheme << ' ' << host.size() << " units of host, " << path << '\n';
}

// The same URI as text for links, for people, and for what takes ASCII only.
void Print() {
    const Lum::URI uri("http://h/caf%C3%A9 %20%41");
    std::cout << "Forms:\n  " << uri.ToString(false) << "\n  " << uri.ToString(true) << "\n  " << uri.ToStringUTF8()
              << "\n  " << uri.ToStringUTF8Escaped() << '\n';
    Lum::URI escaped(uri);
    escaped.ForceEscape();  // Two texts of one place become equal where only escapes differed.
    std::cout << "  " << escaped << '\n';
}

void Compare() {
    using namespace Lum::Literals;
    const Lum::URI home = "http://example.org/"_uri;  // Would not compile if it were not valid.
    Lum::URI other = home;
    other.CopyURI(Lum::URI("http://example.org/b"));
    std::cout << "Compared: " << (home == other) << (home < other) << (home == "http://example.org/")
              << (std::hash<Lum::URI>{}(home) == std::hash<Lum::URI>{}(other)) << ' '
              << Lum::URI::Compare("ReadMe", "readme", false) << '\n';
    const Lum::URI taken = std::move(other);
    other = "http://example.org/c";
    std::cout << taken << ' ' << other << '\n';
}

// A text on its way into an operation, whatever it was, and one on its way out.
void Proxies() {
    const Lum::URI::StringProxy text = std::string("caf\xC3\xA9");
    const CString wide = text;
    std::string narrow;
    Lum::URI::StringRefProxy target(narrow);
    target = "written";
    std::cout << text << ' ' << wide.GetLength() << " units, " << (text == "caf\xC3\xA9") << ' ' << narrow << '\n';
}

}  // namespace

int main() {
    Parse();
    Build();
    Print();
    Compare();
    Proxies();
}
