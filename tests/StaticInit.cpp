// Uses the library from this program's own static initialisers, once more after them, and from a static
// destructor: the character classes are fully built and every operation works.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <Lum/CString.h>
#include <Lum/Platform.h>
#include <Lum/Transcoder.h>
#include <Lum/URI.h>

namespace {

bool Works() {
    const Lum::URI uri("HTTP://u:p%3A@Host/a b?x#y");
    std::string alpha = Lum::URI::URIalpha;
    gStrResTableInited = false;  // look in the files again
    CString text;
    char** const handle = NewHandle(5);
    const bool isLoaded = text.LoadString(12345) && text == u"12345" && GetHandleSize(handle) == 5 &&
                          Lum::Platform::OpenResourceFile("/none", false) == -1;
    DisposeHandle(handle);
    return isLoaded && uri == "http://u:p%3A@host/a b?x#y" && alpha.size() == 52 &&
           Lum::URI::URInonhierexcluded.size() == 48 && Lum::URI::controlchars[0] == 1 &&
           Lum::URI::VerifyAlpha(alpha) && Lum::URI::Escape("a b") == "a%20b" && Lum::URI::Resolve(uri) == uri &&
           Lum::Transcoder::asUTF8(Lum::Transcoder::asUTF16("\xC3\xA9")) == "\xC3\xA9";
}

/// Made ahead of the library's own objects where that is possible, and destroyed behind them.
struct UsesItLate {
    ~UsesItLate() {
        if (!Works()) {
            std::fputs("the library does not work from static destructors\n", stderr);
            std::_Exit(1);
        }
    }
} s_late;

const bool s_workedEarly = Works();

}  // namespace

int main() {
    if (!s_workedEarly || !Works()) {
        std::fputs("the library does not work from static initialisers\n", stderr);
        return 1;
    }
}
