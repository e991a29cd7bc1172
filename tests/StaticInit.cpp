// Uses the library from this program's own static initialisers, once more after them, and from a static
// destructor: the character classes are fully built and every operation works. The program ends with 1, 2 or 3
// if it is not so early, in between, or late.
#include <cstdlib>
#include <string>

#include <Lum/Lum.h>
#include <Lum/Platform.h>

namespace {

/// Long enough to stand on the heap.
constexpr const char* kVolume = "A start-up volume with a long name";

bool UrisWork() {
    const Lum::URI uri("HTTP://u:p%3A@Host/a b?x#y");
    Lum::URI local;
    local.LocalPathToURIMac(kVolume + std::string(":x"));
    std::string alpha = Lum::URI::URIalpha;
    return uri == "http://u:p%3A@host/a b?x#y" && alpha.size() == 52 && Lum::URI::URInonhierexcluded.size() == 48 &&
           Lum::URI::controlchars[0] == 1 && Lum::URI::VerifyAlpha(alpha) && Lum::URI::Escape("a b") == "a%20b" &&
           Lum::URI::Resolve(uri) == uri && uri.GetCommonParent(uri, true) == "http://u:p%3A@host/" &&
           local.ToEncodedString("shift_jis") == local && local.ToLocalPathUnix() == "/x" &&
           Lum::URI("file://localhost/").ToLocalPathMac() == kVolume;
}

bool StringsWork() {
    gStrResTableInited = false;  // look in the files again
    CString text;
    CString formatted;
    formatted.Format(u"%d %.2Lf", 1, 2.0L);
    char** const handle = NewHandle(5);
    const bool isLoaded = text.LoadString(12345) && text == u"12345" && GetHandleSize(handle) == 5 &&
                          Lum::Platform::OpenResourceFile("/none", false) == -1;
    DisposeHandle(handle);
    return isLoaded && formatted == u"1 2.00" && formatted.Find(u"2.") == 2;
}

bool ConversionsAndTimesWork() {
    char bytes[16];
    Lum::StreamConverter stream(Lum::Transcoder::DefaultChannelEncoding(), "utf-8");
    return Lum::Transcoder::asUTF8(Lum::Transcoder::asUTF16("\xC3\xA9")) == "\xC3\xA9" &&
           stream.Convert("ab", bytes).written == 2 && !Lum::KnownEncodings().empty() &&
           Lum::TimeStamp(2008, 2, 29, 12, 30, 45, 0).ToW3DTF() == "2008-02-29T12:30:45Z";
}

bool Works() {
    Lum::Platform::SetStartupVolumeName(kVolume);
    return UrisWork() && StringsWork() && ConversionsAndTimesWork();
}

/// Made ahead of the library's own objects where that is possible, and destroyed behind them.
struct UsesItLate {
    ~UsesItLate() {
        if (!Works()) {
            std::_Exit(3);
        }
    }
} s_late;

const bool s_workedEarly = Works();

}  // namespace

int main() { return !s_workedEarly ? 1 : !Works() ? 2 : 0; }
