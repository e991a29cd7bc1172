// Uses the library from this program's own static initialisers and once more after them: the
// character classes are fully built and every operation works.
#include <cstdio>
#include <string>

#include <Lum/URI.h>

namespace {

bool Works() {
    const Lum::URI uri("HTTP://u:p%3A@Host/a b?x#y");
    std::string alpha = Lum::URI::URIalpha;
    return uri == "http://u:p%3A@host/a b?x#y" && alpha.size() == 52 && Lum::URI::URInonhierexcluded.size() == 48 &&
           Lum::URI::controlchars[0] == 1 && Lum::URI::VerifyAlpha(alpha) && Lum::URI::Escape("a b") == "a%20b" &&
           Lum::URI::Resolve(uri) == uri;
}

const bool s_workedEarly = Works();

}  // namespace

int main() {
    if (!s_workedEarly || !Works()) {
        std::fputs("the library does not work from static initialisers\n", stderr);
        return 1;
    }
}
