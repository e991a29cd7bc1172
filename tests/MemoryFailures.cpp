// Fails each allocation of every public operation in turn, once and from then on, on the level of malloc, which
// ICU and the C library use too: the operation then gives what it gives otherwise or throws std::bad_alloc,
// leaves what it works on as its header says, and works the next time, on another thread, so that a lock that is
// still held shows. Nothing is leaked, and locale and open files are as before.
//
// Every attempt is a process of its own, so that whatever a first use builds is built in each. libplist 2.2 does
// not look at what its allocations give; they are left out, see SECURITY.md.
#include <dlfcn.h>
#include <locale.h>
#include <malloc.h>
#include <plist/plist.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <Lum/Lum.h>
#include <Lum/ResourceFile.h>
#include <Lum/lum.h>

#include "tests/Resources/Files.h"
#include "tests/URI/Exposed.h"

namespace {

enum class Mode { kNone, kOne, kAllFrom };

constinit Mode s_mode = Mode::kNone;
constinit std::size_t s_left = 0;
constinit bool s_hasFailed = false;
constinit bool s_isInLibplist = false;
constinit long s_blocks = 0;

bool MayAllocate() {
    if (s_mode == Mode::kNone || s_isInLibplist || (s_mode == Mode::kOne && s_hasFailed) ||
        (s_left > 1 && s_left-- != 0)) {
        return true;
    }
    s_hasFailed = true;
    return false;
}

void* Counted(void* block) {
    s_blocks += block != nullptr ? 1 : 0;
    return block;
}

/// While it lives, every allocation is libplist's.
struct InLibplist {
    InLibplist() { s_isInLibplist = true; }
    ~InLibplist() { s_isInLibplist = false; }
};

/// The function that the one of the same name below hides.
template <class Function>
Function* Hidden(Function* /*hiding*/, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// NOLINTBEGIN: the C library's and libplist's names
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) { return MayAllocate() ? Counted(__libc_malloc(size)) : nullptr; }
void* calloc(std::size_t count, std::size_t size) {
    return MayAllocate() ? Counted(__libc_calloc(count, size)) : nullptr;
}
void* realloc(void* block, std::size_t size) {
    if (!MayAllocate()) {
        return nullptr;
    }
    void* const moved = __libc_realloc(block, size);
    return block == nullptr ? Counted(moved) : moved;
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return MayAllocate() ? Counted(__libc_memalign(alignment, size)) : nullptr;
}
void free(void* block) {
    s_blocks -= block != nullptr ? 1 : 0;
    __libc_free(block);
}

auto plist_from_xml(const char* bytes, uint32_t size, plist_t* list) -> decltype(plist_from_xml(bytes, size, list)) {
    const InLibplist here;
    return Hidden(plist_from_xml, "plist_from_xml")(bytes, size, list);
}
auto plist_from_bin(const char* bytes, uint32_t size, plist_t* list) -> decltype(plist_from_bin(bytes, size, list)) {
    const InLibplist here;
    return Hidden(plist_from_bin, "plist_from_bin")(bytes, size, list);
}
void plist_dict_new_iter(plist_t node, plist_dict_iter* iterator) {
    const InLibplist here;
    Hidden(plist_dict_new_iter, "plist_dict_new_iter")(node, iterator);
}
}
// NOLINTEND

namespace {

using namespace Lum::Platform;
using namespace std::string_literals;
using Lum::Transcoder;
using Lum::URI;

constexpr unsigned long kText = 0x54455854;  // 'TEXT'

const Files::Folder folder;
short file = -1;
locale_t locale{};

// Components too long for the storage inside of a std::string.
const std::string kUri =
    "http://a-long-user-name:a%20long-password@a-rather-long-host-name:8080/a%20long-path-to/a/file-name.extension"
    "?a-long-key=a%20long-value-here&b-long-key=2#a-fragment-of-some-length";
const std::string kOther = "http://a-rather-long-host-name:8080/a%20long-path-to/other/places-of-some-length.txt";
const std::string kFile = "file:///a-volume-of-a-long-name/a-folder-of-a-long-name/file";
const std::string kReference = "../another-folder-of-a-long-name/./a%20file-of-a-long-name?query=longer-than-that";
const std::string kLong = "a text, longer than what a string holds inside";

template <class... Ts>
std::string Joined(const Ts&... parts) {
    return (static_cast<const std::string&>(parts) + ...);
}

/// What operations work on; what it shows must be the same behind a failure as before, or as the row says.
struct Subject {
    Exposed uri{kUri};
    Exposed local{kFile};
    const URI other{kOther};
    CString text{std::u16string(300, u'x') + u" , a:b:c" + std::u16string(300, u'y')};
    CString sharer{text};  ///< Makes a write copy the text.
    std::string bytes{kLong};
    std::u16string wide{u"as yet unwritten"};
    char** handle = NewHandle(3);
    int number = 0;
    std::ostringstream out{};
    std::map<std::string, std::string> pairs{};
    std::vector<std::string> segments{};
    HFSUniStr255 name{};
    unsigned char pascal[256]{};

    ~Subject() {
        DisposeHandle(handle);
        text.LockBuffer();
    }

    [[nodiscard]] std::string Shown(bool withSettings) const {
        std::string shown = withSettings ? Transcoder::PlatformEncoding() + ExplainStringTable("") +
                                               Joined(URI("file://localhost/").ToLocalPathMac())
                                         : std::string();
        shown += uri.Record() + local.Record() + bytes + Transcoder::asUTF8(wide) + text.ToUTF8();
        for (const ResourceEntry& entry : ListResources(file)) {
            shown += entry.name + entry.bytes;
        }
        return shown + ' ' + std::to_string(number) + ' ' + std::to_string(GetHandleSize(handle));
    }
};

/// What a failed operation leaves.
enum Left {
    kSame,      ///< Everything as it was.
    kEmptied,   ///< The URI as it was, or in the empty state.
    kUsable,    ///< Something that later operations can work on.
    kSettings,  ///< Everything as it was, and so are the answers that depend on settings of the host.
};

struct Operation {
    const char* name;
    Left left;
    std::function<void(Subject& s)> run;
};

/// Looks a number up in the tables of a folder for the first time.
void LoadFrom(Subject& s, const char* bundle) {
    SetMainBundle(folder / bundle);
    gStrResTableInited = false;
    s.text.LoadString(10U);
}

template <class Value>
Value Check(Value value) {
    return value ? value : throw std::bad_alloc();
}

using Owned = std::unique_ptr<const void, void (*)(CFTypeRef)>;

void CallFromC(Subject& s) {
    char text[99] = "";
    lum_uri* uri = nullptr;
    const lum_status created = lum_uri_create(kUri.data(), kUri.size(), &uri);
    const lum_status converted =
        lum_convert("日", LUM_NUL_TERMINATED, "utf-8", "gb18030", text, sizeof text, nullptr, nullptr);
    lum_uri_free(uri);
    Check(created != LUM_NO_MEMORY && converted != LUM_NO_MEMORY);
    s.bytes = text;
}

void ConvertAStream(Subject& s) {
    char block[64];
    Lum::StreamConverter converter("iso-2022-jp", "hz-gb-2312");
    std::size_t written = 0;
    try {
        written = converter.Convert("\x1B$B$\"\x1B(B", block).written;
        written += converter.Finish(std::span(block).subspan(written)).written;
    } catch (const std::bad_alloc&) {
        const Mode mode = std::exchange(s_mode, Mode::kNone);
        converter.Clear();
        if (converter.Convert("abc", block).written != 3) {
            std::terminate();
        }
        s_mode = mode;
        throw;
    }
    s.bytes.assign(block, written);
}

void UseHostStrings(Subject& s) {
    char buffer[64];
    const Owned string(CFStringCreateWithLPCSTR(kLong.c_str(), 0, 0x08000100), CFRelease);
    const Owned units(CFStringCreateWithLPCWSTRNoCopy(u"units", 2, 0), CFRelease);
    CFStringGetLPSTR(static_cast<CFStringRef>(units.get()), buffer, 64, 0x0201);
    s.text.ReleaseCFStringRef(s.text.GetCFStringRef(0));
    s.text.SetFromCFStringRef(static_cast<CFStringRef>(string.get()), 0);
}

void OpenANewFile() {
    static const std::filesystem::path s_path = folder / "new";
    const short reference = OpenResourceFile(s_path, true);
    Check(reference > 0 && CloseResourceFile(reference) && std::filesystem::remove(s_path));
}

const Operation kOperations[] = {
#define ROW(name, left, ...) {name, left, []([[maybe_unused]] Subject& s) { __VA_ARGS__; }},
#include "tests/MemoryFailures.h"
};

/// With those that differ in nothing but the name of a member.
std::vector<Operation> Operations() {
    std::vector<Operation> operations(std::begin(kOperations), std::end(kOperations));
    for (const auto set : {&URI::SetScheme, &URI::SetUsername, &URI::SetPassword, &URI::SetAuthority,
                           &URI::SetServerPort, &URI::SetPath, &URI::SetFragment, &URI::SetNonHierarchical}) {
        operations.push_back({"a setter", kSame, [set](Subject& s) { (s.uri.*set)(kLong + kLong); }});
    }
    for (const auto set : {&URI::LocalPathToURI, &URI::LocalPathToURIUnix, &URI::LocalPathToURIWin}) {
        operations.push_back({"LocalPathToURI...", kUsable, [set](Subject& s) { (s.uri.*set)("\\\\" + kLong); }});
    }
    for (const auto change : {&CString::MakeReverse, &CString::MakeUpper, &CString::MakeLower, &CString::Empty,
                              &CString::FreeExtra, &CString::CopyBeforeWrite}) {
        operations.push_back({"a change of the text", kSame, [change](Subject& s) { (s.text.*change)(); }});
    }
    return operations;
}

void SetUp() {
    Files::Write(folder / "Localizable.strings", "10 = ten;");
    Files::Write(folder / "More.strings", "11 = eleven;");
    Files::Write(folder / "xml" / "Localizable.strings", "<plist><dict><key>10</key><string>x</string></dict></plist>");
    Files::Write(folder / "bin" / "Localizable.strings",
                 "bplist00\xD1\1\2\x52"
                 "10\x51x\10\13\16\0\0\0\0\0\0\1\1\0\0\0\0\0\0\0\3\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\20"s);
    Files::Write(folder / "file", Files::Fork({{"STRm", 0, "\0\7\0\1"s},
                                               {"STR#", 200, Files::List({"a", "bb"})},
                                               {"STR ", 9, Files::Pascal("nine")},
                                               {"TEXT", 128, "old", "Name"}}));
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    SetApplicationTextEncoding(0x08000100);
    SetMainBundle(folder.Path());
    file = OpenResourceFile(folder / "file", true);
    locale = newlocale(LC_ALL_MASK, "C.UTF-8", {});
    uselocale(locale);
}

std::ptrdiff_t CountFiles() {
    using Entries = std::filesystem::directory_iterator;
    return std::distance(Entries("/proc/self/fd"), {}) + std::distance(Entries(folder.Path()), {});
}

/// Shared by the processes.
struct Outcome {
    bool hasFailed;
    long blocks;           ///< What two attempts leave where nothing fails: a string's buffer stays by design.
    std::size_t expected;  ///< The hash of what the operation leaves where nothing fails.
};

/// In a process of its own.
void Attempt(const Operation& operation, std::size_t allocation, Mode mode, Outcome& outcome) {
    const auto expect = [&](bool holds, const char* what, const std::string& result = "") {
        if (!holds) {
            std::printf("%s, with allocation %zu%s failing: %s %s\n", operation.name, allocation,
                        mode == Mode::kAllFrom ? " and all behind it" : "", what, result.c_str());
            std::fflush(stdout);
            _exit(1);
        }
    };
    const auto shown = [&](const Subject& s) { return s.Shown(operation.left == kSettings); };
    alarm(60);
    const std::ptrdiff_t files = CountFiles();
    const long blocks = s_blocks;
    {
        Subject subject;
        const std::string before = shown(subject);
        try {
            s_left = allocation;
            s_mode = mode;
            operation.run(subject);
            s_mode = Mode::kNone;
            const std::string result = shown(subject);
            outcome.expected = mode == Mode::kNone ? std::hash<std::string>()(result) : outcome.expected;
            expect(std::hash<std::string>()(result) == outcome.expected, "gives, and throws nothing:", result);
        } catch (const std::bad_alloc&) {
            s_mode = Mode::kNone;
            const std::string after = shown(subject);
            expect(operation.left == kUsable || after == before ||
                       (operation.left == kEmptied && subject.uri.Record() == kEmptyState),
                   "changes what it works on:", after);
            subject.uri = kUri;
            expect(subject.uri.Record() == Exposed(kUri).Record(), "leaves a URI that cannot be used");
        }
    }
    outcome.hasFailed = s_hasFailed;
    expect(uselocale(locale_t{}) == locale, "leaves the locale changed");
    expect(CountFiles() == files, "leaves a file behind");
    std::thread([&] {
        Subject subject;
        operation.run(subject);
        const std::string result = shown(subject);
        expect(std::hash<std::string>()(result) == outcome.expected, "gives the next time:", result);
    }).join();
    const long left = s_blocks - blocks;
    outcome.blocks = mode == Mode::kNone ? left : outcome.blocks;
    expect(left <= outcome.blocks, "leaks", std::to_string(left - outcome.blocks));
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);  // so that no process prints what another one has written
    mallopt(M_PERTURB, 0x5A);                       // so that what is used behind its end shows
    SetUp();
    auto& outcome = *static_cast<Outcome*>(
        mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    int failures = 0, faults = 0;
    for (const Operation& operation : Operations()) {
        for (const Mode mode : {Mode::kNone, Mode::kOne, Mode::kAllFrom}) {
            outcome.hasFailed = true;
            for (std::size_t allocation = 1; outcome.hasFailed; ++allocation) {
                outcome.hasFailed = false;
                if (fork() == 0) {
                    Attempt(operation, allocation, mode, outcome);
                    _exit(0);
                }
                int status = 0;
                wait(&status);
                if (status != 0) {
                    std::printf("%s, with allocation %zu failing, ends with status %x\n", operation.name, allocation,
                                static_cast<unsigned>(status));
                    ++faults;
                }
                failures += outcome.hasFailed ? 1 : 0;
            }
        }
    }
    std::printf("figure: %d failed allocations, %d faults\n", failures, faults);
    return faults == 0 ? 0 : 1;
}
