// Lum::URI: a URI taken apart, edited by its parts, and put together again.
//
// A URI holds nine strings and three flags. A hierarchical URI has up to eight of the strings; one like "mailto:"
// has the ninth in the place of five of them:
//
//     http://user:secret@example.com:8080/dir/file.txt?key=value#part
//     \__/   \__/ \____/ \_________/ \__/\___________/ \_______/ \__/
//    scheme  user password  host     port    path        query  fragment
//
//     mailto:someone@example.com?subject=Hello#part
//     \____/ \_________________/ \___________/ \__/
//     scheme non-hierarchical part    query   fragment
//
// The strings are in escaped form, as they are in the text. The getters unescape and the setters escape, each
// component by its own character class after RFC 2396 (with the square brackets of RFC 2732). Reading is lenient:
// the parser splits at fixed delimiters and refuses only what is named at ValidateURI. Not meant for resolving web
// addresses as browsers do: nothing is normalised but what ParseURI names.
//
// A URI is a plain value. Copies are independent and cost a copy of every non-empty component; a
// move leaves the source in the empty state. Text goes in and out as bytes, UTF-8 where it is not
// ASCII; any bytes are accepted, NUL included. No locale changes a result.
//
// Threads: one URI is used by one thread at a time; different URIs are independent. Every static
// string and operation here may be used from an application's own static initialisers and destructors.
//
// Failure: nothing here throws but std::bad_alloc. A parse, copy or assignment interrupted by it leaves
// the empty state, or the URI as it was if not even the text could be copied (one given as a pointer,
// or one of the URI's own components). A single setter leaves the URI as it was. An operation that
// changes several components may leave some of them changed.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <Lum/Export.h>
#include <Lum/URIProblem.h>

class CString;

namespace Lum {

class URI;

/// Maps a URI to the one it stands for, an alias to its target, say. Implemented by the application
/// and installed with URI::SetResolver; never created, owned or deleted by the library.
class LUM_API URIResolver {
public:
    virtual ~URIResolver();
    /// The URI to use in the place of `uri`.
    virtual URI Resolve(const URI& uri) = 0;
};

/// What one URI is to another; see URI::GetRelation.
enum RelationCode {
    kRelationNone = 0,    ///< Unrelated, or not comparable.
    kRelationChild = 1,   ///< Strictly below the other.
    kRelationSame = 2,    ///< The same location.
    kRelationParent = 3,  ///< Strictly above the other.
};

/// See the head of this file. The empty state is what a default-constructed URI and a failed parse
/// hold: scheme "unknown", every other component empty, every flag false. It therefore answers
/// IsAbsolute() with true; ask IsValidURI() first.
class LUM_API URI {
public:
    class StringProxy;
    class StringRefProxy;

    // ---- Construction and assignment ------------------------------------------------------------

    /// The empty state.
    URI();
    /// The parse of `text`; the empty state where it is not valid.
    URI(StringProxy text);
    /// The same for a NUL-terminated text; a null pointer counts as "".
    URI(const char* text);
    URI(const URI& other);
    URI(URI&& other) noexcept;
    /// Releases the components.
    virtual ~URI();

    /// Copies; assigning a URI to itself changes nothing.
    URI& operator=(const URI& other);
    URI& operator=(URI&& other) noexcept;
    /// Replaces the content by the parse of `text`; the empty state where it is not valid.
    URI& operator=(StringProxy text);
    URI& operator=(const char* text);

    /// As ParseURI.
    bool ConstructURI(const std::string& text);
    /// Takes over every component and flag of `other`.
    void CopyURI(const URI& other);
    /// Returns to the empty state. Keeps the components' storage for later use.
    void Initialize() noexcept;

    // ---- Parsing and validation -----------------------------------------------------------------

    /// Replaces the whole content by the parse of `text` and returns whether it is valid; where it
    /// is not, the empty state is left.
    ///
    /// The fragment follows the last "#", the query the last "?" before that, the scheme precedes
    /// the first ":" that comes before any "/". Without a scheme the rest is the path of a relative
    /// reference. A scheme without "//" behind it makes a non-hierarchical URI. Otherwise the
    /// authority reaches to the next "/", user information to its last "@", the host to its first
    /// ":" or to the end of an IPv6 literal (see IsIPv6), which is stored in brackets: "http://a:b:c" has
    /// the host "[a:b:c]" and no port. Four and more slashes behind the scheme count as two. Scheme and
    /// host are lower-cased, the password is escaped afresh, and "/C:" at the head of a "file" path
    /// becomes "/C|".
    ///
    /// `text` may be one of this object's own components, which costs a copy of it. Linear in its
    /// length. Allocates nothing where the components, as written and as stored, fit the storage that
    /// they have.
    bool ParseURI(const std::string& text);
    /// Whether the present content is well formed. An absolute URI needs a scheme of two or more
    /// ASCII letters; path and non-hierarchical part hold no "\"; a hierarchical absolute URI has a
    /// scheme other than "unknown". Nothing else is checked, so that the empty state passes. Changes nothing.
    [[nodiscard]] bool ValidateURI() const;
    /// The well-known port of the scheme as text: "80" for "http", "21" for "ftp", "22" for "sftp",
    /// otherwise "". It is never stored, printed or dropped by itself.
    [[nodiscard]] std::string GetDefaultPort() const;

    // ---- Operations that a derived class may replace ---------------------------------------------
    // The order of declaration is the order in the dispatch table. The library asks these questions
    // through it, so that an override changes the library's own answers. Three places look at the flags
    // themselves instead: ValidateURI at the hierarchical one, ToString at the relative one, the
    // relations at both.

    /// The valid flag: whether the last parse found a well-formed URI, or what SetHierState, which some
    /// setters call, has made of the flag since.
    [[nodiscard]] virtual bool IsValidURI() const;
    /// The negation of the relative flag; true for the empty state.
    [[nodiscard]] virtual bool IsAbsolute() const;
    /// The relative flag: whether the last parse or SetHierState found no usable scheme.
    [[nodiscard]] virtual bool IsRelative() const;
    /// Whether the stored path ends with "/".
    [[nodiscard]] virtual bool IsDirectory() const;
    /// Whether host, port, user information and path are in use, and not the non-hierarchical part.
    [[nodiscard]] virtual bool IsHierarchical() const;
    /// Whether the scheme is `scheme`, ASCII case ignored. A ":" is not stripped from the argument.
    [[nodiscard]] virtual bool IsOfType(StringProxy scheme) const;
    /// Whether the extension is `type`, ASCII case ignored: "txt", ".txt" and "name.txt" all ask for
    /// "txt". Never true without an extension.
    [[nodiscard]] virtual bool IsOfFileType(StringProxy type) const;
    /// The URI as text: the components as stored, or with `unescaped` each of them unescaped.
    /// A relative reference prints path, query and fragment only; "//" and what belongs to it are
    /// printed where there is a host or the scheme is "file"; a password only behind a user name;
    /// the port as stored in both forms. Unescaped, an IPv6 host loses its brackets.
    [[nodiscard]] virtual std::string ToString(bool unescaped) const;
    /// ToString(false) with the escapes of bytes 0x80 to 0xFF decoded and all others kept.
    [[nodiscard]] virtual std::string ToStringUTF8() const;
    /// ToString(false) with every byte from 0x80 to 0xFF escaped and nothing else changed.
    [[nodiscard]] virtual std::string ToStringUTF8Escaped() const;
    /// Replaces the content by the parse of `text`, which is in `encoding`, a name that Lum::Transcoder
    /// knows, and whose escapes stand for bytes of it: "ftp://h/a%82%A0" in "shift_jis" has the path of
    /// the UTF-8 bytes of the character that the two bytes are. Escapes are decoded before the setters
    /// escape again, so that "%2F" in a path becomes "/". False, and the empty state, where
    /// NormalizeEncoding answers false for a component; true otherwise, also for a text that is no valid
    /// URI. Compatibility: text that can be converted only in part becomes what Lum::Transcoder gives for it:
    /// "http://h/ab\xFF" in "utf-8" has the path "/abhttp%3A//h/ab", and any text in an encoding without
    /// a converter gives an empty relative reference. To read strictly, ask Lum::ConvertText of
    /// <Lum/Transcoder.h> first; see NormalizeEncoding.
    virtual bool FromEncodedString(StringProxy text, StringProxy encoding);
    /// ToStringUTF8() in `encoding`, as far as Lum::Transcoder converts it; Lum::ConvertText tells how
    /// far that is. Not const, and overrides count: for a constant URI copy it, or take
    /// Transcoder::UTF8ToEncoding(uri.ToStringUTF8(), encoding).
    [[nodiscard]] virtual StringProxy ToEncodedString(StringProxy encoding);
    /// Makes a relative reference absolute against `base`, by ChDir. Returns whether this URI was
    /// changed: false, without a change, if it is absolute already or `base` is relative.
    virtual bool MakeAbsoluteURI(const URI& base);
    /// Makes this URI the shortest relative reference that leads to it from `base`; query and
    /// fragment stay, escaped afresh. From "http://h/a/d", "http://h/a/b/c?q" becomes "b/c?q". Returns
    /// whether it is relative now (it may have been before); false, without a change, if `base` is
    /// relative or scheme, host or port differ. `caseSensitive` is about path segments. User
    /// information stays, unprinted. Empty segments of the path are left out.
    /// Some references lead elsewhere. Of two non-hierarchical URIs it gives "./". A target named like a
    /// directory above the base, "http://h/a" from "http://h/a/b", is led to as that directory, "./".
    /// A base without a path counts as one at the root: "http://h/a" from "http://h" becomes "a", which
    /// ChDir puts behind the host ("http://ha"). "." and ".." in the path stay, and ChDir resolves them.
    virtual bool MakeRelativeURI(const URI& base, bool caseSensitive);
    /// Applies a reference as "cd" applies its argument, after RFC 2396, section 5.2; with `escape`
    /// the text is escaped first. "c" at "http://h/a/b" gives "http://h/a/c", ".." "http://h/", and
    /// "?q" "http://h/a/?q" (a query replaces the last segment). ".." at the root is dropped; a
    /// relative URI keeps it. "." and ".." in a reference that begins with "/" stay.
    /// Paths are unescaped before: "%2F" divides segments, "%2E%2E" is "..", and "e" at "http://h/a/c%2Fd" gives
    /// "http://h/a/c/e".
    /// An absolute reference replaces the URI; one that is not valid leaves the empty state, and ""
    /// changes nothing. A base path that does not begin with "/" gives one that does not either
    /// ("c" at "http://h" is "http://hc"), and a non-hierarchical URI becomes hierarchical unless the
    /// reference is a mere fragment. Returns true always. Linear in both lengths.
    virtual bool ChDir(StringProxy reference, bool escape);
    /// The local path in the style that the library was built for, Mac by default; "" if none.
    [[nodiscard]] virtual StringProxy ToLocalPath() const;
    /// The path with ":" between names, from the volume on: "Disk:Folder:File" for
    /// "file:///Disk/Folder/File". A "file" URI of the host "localhost" names a POSIX path, which is
    /// on the start-up volume or below "/Volumes"; of any other host it gives "". A relative
    /// reference begins with ":". Other URIs give "". Where the host is asked (here for "localhost",
    /// always for the POSIX form) a NUL ends the path, and a path that is not UTF-8 gives "".
    [[nodiscard]] virtual StringProxy ToLocalPathMac() const;
    /// The POSIX path of what ToLocalPathMac names: "/Volumes/Disk/x" for "file:///Disk/x" unless
    /// "Disk" is the start-up volume. "" for a "file" URI with a host, "localhost" included. A
    /// relative reference gives its path.
    [[nodiscard]] virtual StringProxy ToLocalPathUnix() const;
    /// The path with backslashes and drive letters: "C:", backslash, "x" for "file:///C|/x"; two
    /// backslashes, the host and the path where there is a host. A relative reference gives its path
    /// with backslashes.
    [[nodiscard]] virtual StringProxy ToLocalPathWin() const;
    /// Makes this the "file" URI of a path in the library's own style; see ToLocalPath. As with
    /// SetParts, on which these four rest, user information stays: start from a fresh URI.
    virtual void LocalPathToURI(StringProxy path);
    /// From a path with ":" between names: each becomes "/", the volume the first segment.
    virtual void LocalPathToURIMac(StringProxy path);
    /// From a POSIX path; a "/" is put in front where there is none.
    virtual void LocalPathToURIUnix(StringProxy path);
    /// From a drive or UNC path, with slashes or backslashes: "C:/x" gives the path "/C|/x", "//server/x"
    /// the host "server" and the path "/x". Every ":" of the path becomes "|", which SetPath then escapes
    /// but for a drive's: "C:/x:y" gives "/C|/x%7Cy", and "C:" alone "/C%7C". Device paths are UNC paths
    /// here: "//?/C:/x" has the host "?", "//./pipe/x" the host ".", and ToLocalPathWin gives them back.
    virtual void LocalPathToURIWin(StringProxy path);

    // ---- Setters ---------------------------------------------------------------------------------
    // They take raw text and escape it for its place; no value is refused or checked. SetAuthority,
    // SetServerPort, SetPath and SetParts make the URI hierarchical (see SetHierState),
    // SetNonHierarchical the opposite; the others leave the flags alone. An argument may be, or be
    // part of, this object's own text.

    /// Escapes and lower-cases. A relative reference stays relative until a later setter, such as
    /// SetPath, brings the flags up to date.
    void SetScheme(StringProxy scheme);
    /// Sets the user name. It prints where "//" does, see ToString.
    void SetUsername(StringProxy username);
    /// Sets the password. It prints only behind a user name.
    void SetPassword(StringProxy password);
    /// Sets the host. An IPv6 literal (see IsIPv6) is lower-cased and kept in brackets, unescaped, but
    /// "::" without; any other text is lower-cased and escaped, ":" included: no port is split off.
    void SetAuthority(StringProxy host);
    /// Sets the port's text; it need not be a number.
    void SetServerPort(StringProxy port);
    /// Sets the path. Of a "file" path of four or more bytes whose third is "|", the first three are
    /// stored as they are, for a drive as in "/C|/x". Nothing else is asked of them: "%4|/x" is stored so
    /// and reads as the byte 0x04 and "/x", whereas "%4|" alone is escaped and reads as it was set.
    /// No "/" is put before it: behind a host, a path without one prints as part of the host's name.
    /// A scheme "unknown" becomes empty, so that a URI built from nothing is a relative reference.
    void SetPath(StringProxy path);
    /// Sets the query, escaping it only if `escape` is true.
    void SetQuery(StringProxy query, bool escape);
    /// Sets the fragment, without its "#".
    void SetFragment(StringProxy fragment);
    /// Sets the non-hierarchical part ("@" stays literal) and drops host, port, user information
    /// and path.
    void SetNonHierarchical(StringProxy part);
    /// Sets six components, escaping each, and makes the URI hierarchical. User information stays.
    void SetParts(StringProxy scheme, StringProxy host, StringProxy port, StringProxy path, StringProxy query,
                  StringProxy fragment);
    /// Makes the URI hierarchical or not and recomputes the three flags from the components.
    /// True drops the non-hierarchical part; the URI is then relative if its scheme is empty or
    /// "unknown", and valid if host or path is not empty. False drops host, port, user information
    /// and path; the URI is then absolute, and valid if its scheme is neither empty nor "unknown".
    void SetHierState(bool hierarchical);

    // ---- Getters ---------------------------------------------------------------------------------
    // Each gives its component unescaped, as Unescape(component, false) does.

    /// The scheme, lower case, without its ":".
    [[nodiscard]] std::string GetScheme() const;
    /// The user name.
    [[nodiscard]] std::string GetUsername() const;
    /// The password.
    [[nodiscard]] std::string GetPassword() const;
    /// The host; an IPv6 literal without its brackets and not unescaped.
    [[nodiscard]] std::string GetAuthority() const;
    /// The port as written, "" where none is; see GetDefaultPort.
    [[nodiscard]] std::string GetServerPort() const;
    /// The path. An escaped "/" looks like one that divides segments; see <Lum/PathView.h>.
    [[nodiscard]] std::string GetPath() const;
    /// The query, as stored if `unescape` is false.
    [[nodiscard]] std::string GetQuery(bool unescape) const;
    /// The fragment, without its "#".
    [[nodiscard]] std::string GetFragment() const;
    /// The non-hierarchical part; "" for a hierarchical URI.
    [[nodiscard]] std::string GetNonHierarchical() const;
    /// Hands back scheme, host, port, path, query and fragment, assigned in this order.
    void GetParts(StringRefProxy scheme, StringRefProxy host, StringRefProxy port, StringRefProxy path,
                  StringRefProxy query, StringRefProxy fragment) const;

    // ---- Comparison ------------------------------------------------------------------------------
    // By the text that ToString(false) gives, byte for byte: "HTTP://h" as text differs from the URI
    // parsed from it, which prints "http://h".

    /// Whether the text is the same.
    [[nodiscard]] bool operator==(const char* text) const;
    [[nodiscard]] bool operator==(StringProxy text) const;
    [[nodiscard]] bool operator==(const URI& other) const;
    /// The order of the texts, byte by byte.
    [[nodiscard]] std::strong_ordering operator<=>(const char* text) const;
    [[nodiscard]] std::strong_ordering operator<=>(StringProxy text) const;
    [[nodiscard]] std::strong_ordering operator<=>(const URI& other) const;

    /// Less than, equal to or greater than 0 as `a` is before, the same as or after `b`: by the
    /// first byte that differs, taken unsigned, otherwise by length. Without `caseSensitive` both
    /// are compared in ASCII lower case. Compare("ab", "abc", true) is negative.
    [[nodiscard]] static int Compare(const std::string& a, const std::string& b, bool caseSensitive);

    // ---- Relations -------------------------------------------------------------------------------
    // Both URIs go through Resolve first. `caseSensitive` is about paths; all else compares exactly.

    /// What this URI is to `other`, a RelationCode. Two hierarchical URIs of the same scheme, host and
    /// port (a default port counts where none is written) relate by the segments of their unescaped
    /// paths; user information, query and fragment take no part. "/a/b" is below "/a"; "/" and ""
    /// are the same, but "/a" and "/a/" are unrelated. Non-hierarchical URIs are the same or
    /// unrelated, relative ones unrelated.
    [[nodiscard]] int GetRelation(const URI& other, bool caseSensitive) const;
    /// The same of two texts, with case; each goes through Resolve once more.
    [[nodiscard]] static int GetRelationByString(StringProxy a, StringProxy b);
    /// The nearest directory that is, or is above, the directories of both; "http://h/a/" for
    /// "http://h/a/b/c" and "http://h/a/d". If nothing is above both, the root of this URI. The
    /// empty URI if either is relative. Linear without a resolver.
    [[nodiscard]] URI GetCommonParent(const URI& other, bool caseSensitive) const;
    /// The same of two texts.
    [[nodiscard]] static URI GetCommonParentByString(StringProxy a, StringProxy b, bool caseSensitive);
    /// Whether the URIs of two texts have the same host and port. No default port counts: "http://h" and
    /// "http://h:80" differ.
    [[nodiscard]] static bool CompareAuthority(StringProxy a, StringProxy b);
    /// Whether a segment of the path, the last one included, is `name`, unescaped and with case.
    [[nodiscard]] bool IsUnderDirectory(StringProxy name) const;

    // ---- The last path component -------------------------------------------------------------------
    // Taken from the unescaped path, so that "%2F" ends a name as "/" does. A path that ends with "/" has
    // no file name.

    /// The text behind the last "/"; `withoutExtension` cuts it at its last ".", a leading one too.
    [[nodiscard]] StringProxy GetFilename(bool withoutExtension) const;
    /// From the file name's last "." on, or behind it; "" if that is the first character or missing.
    [[nodiscard]] StringProxy GetExtension(bool withoutDot) const;
    /// The file name, or a directory's own name: "b" for "/a/b" and "/a/b/"; "" at the root and behind
    /// "//".
    [[nodiscard]] StringProxy GetLastPathComponent() const;
    /// Goes up to the directory that holds the last component, and returns that component. Query and
    /// fragment are cleared.
    StringProxy RemoveLastPathComponent();

    // ---- Queries as maps ---------------------------------------------------------------------------
    // "key=value&key=value", where "+" reads as a space. Keys and values in a map are unescaped.

    /// Escapes the bytes of URIqueryexcluded, "&", "=" and "+" among them.
    [[nodiscard]] static StringProxy QueryEscape(StringProxy text);
    /// Reads "+" as a space, then decodes escapes ("%2B" is a "+").
    [[nodiscard]] static StringProxy QueryUnescape(StringProxy text);
    /// Fills `out` with the query's pairs, and with nothing else. A pair without "=" has an empty
    /// value, and nothing between two "&" is a pair with an empty key; of pairs with one key the last
    /// counts.
    void GetQueryByMap(std::map<std::string, std::string>& out) const;
    /// Replaces the query by the pairs of `in`, in the map's order: {a: "1", b: ""} is "a=1&b=".
    void SetQueryByMap(const std::map<std::string, std::string>& in);
    /// Writes the value of `key` to `value` and returns true, or returns false and writes nothing.
    // NOLINTNEXTLINE(modernize-use-nodiscard): a caller may ask for the value alone.
    bool GetQueryValue(StringProxy key, StringRefProxy value) const;
    /// Sets one pair and writes the whole query anew as SetQueryByMap does: sorted by key, a key once.
    void SetQueryValue(StringProxy key, StringProxy value);

    // ---- Paths as lists of segments ----------------------------------------------------------------
    // Nothing is unescaped, and "." and ".." are not resolved.

    /// Appends the non-empty segments of `path` to `segments` and tells whether a slash begins it and
    /// whether another one ends it. "/a//b/" gives "a", "b", true, true; "/" nothing, true, false.
    static void SplitPath(const std::string& path, std::vector<std::string>& segments, bool& leadingSlash,
                          bool& trailingSlash);
    static void SplitPath(const std::string& path, std::vector<std::string>& segments);
    /// The inverse. Without segments it is "/" if there is a leading slash, otherwise "".
    [[nodiscard]] static std::string JoinPath(const std::vector<std::string>& segments, bool leadingSlash,
                                              bool trailingSlash);

    // ---- Escaping --------------------------------------------------------------------------------
    // Escapes are written as "%" and two upper-case hexadecimal digits and read leniently.

    /// Escapes the bytes of URIexcluded: controls, space, delimiters ("%", ":", "?" and "@" among
    /// them) and unwise characters. NUL and bytes from 0x80 stay. Escape("a b%") is "a%20b%25".
    [[nodiscard]] static StringProxy Escape(StringProxy text);
    /// Escapes NUL, the other controls, and every byte that occurs in `chars`.
    [[nodiscard]] static StringProxy EscapeChars(StringProxy text, StringProxy chars);
    /// Decodes escapes; with `highBytesOnly` only those of bytes 0x80 to 0xFF. What is no escape
    /// stays: Unescape("%41%4", false) is "A%4". The bytes decoded need not be UTF-8.
    [[nodiscard]] static StringProxy Unescape(StringProxy text, bool highBytesOnly);
    /// Reads one escape from the three bytes of `triple`, writes the byte it stands for to `out` and
    /// returns how many bytes it took: 3, or 1 where there is no escape, `out` being then the first
    /// byte (NUL if there is none). A text of more or fewer bytes is no escape.
    ///
    /// Spaces are squeezed out first, the last bytes keeping their places ("% 4" is read as "%44").
    /// The two digits are read as sscanf's "%x" reads them: white space, a sign and "0x" may come
    /// first, and one digit is enough ("%4G" is 0x04). Where nothing but white space is left, or a
    /// NUL follows the "%", the byte is 0 and the count 3.
    static int ParseHex(const std::string& triple, char& out);
    /// Lower-cases ASCII letters in place.
    static void MakeLower(std::string& text);
    /// Whether every byte is an ASCII letter; true for "".
    [[nodiscard]] static bool VerifyAlpha(StringProxy text);
    /// Whether a host text is an IPv6 literal: in square brackets, or with two or more ":".
    [[nodiscard]] static bool IsIPv6(const std::string& host);

    /// Decodes the escapes of `text`, which stand for bytes in `encoding`, and the rest of it, which is
    /// UTF-8, to UTF-8: "%82%A0" in "shift_jis" becomes "\xE3\x81\x82". False, without a change, if of a
    /// piece between escapes nothing can be converted to `encoding`.
    /// Compatibility: text that can be converted only in part becomes what Lum::Transcoder gives for it, and
    /// the result is true: "ab\xC3\xA9" in "us-ascii" becomes "abab", "x%E9" in "utf-8" "xx", and "%E9" in
    /// "utf-8" "". To lose nothing, ask Lum::ConvertText(bytes, from, to) of <Lum/Transcoder.h> first,
    /// which tells whether, and up to where, all of a text can be converted.
    static bool NormalizeEncoding(std::string& text, const std::string& encoding);
    /// Gives every component the escapes that its setter would: those that are not needed are decoded,
    /// and what needs one gets one, with upper-case digits. User name and password stay as they are.
    /// The flags become what SetHierState makes of them: "?q", which has no path, is not valid then.
    void ForceEscape();

    // ---- Resolver --------------------------------------------------------------------------------

    /// Installs `resolver` (null for none) for the whole process and returns the one before it.
    /// Not synchronised: install it before any other thread uses a URI.
    static URIResolver* SetResolver(URIResolver* resolver);
    /// What the installed resolver answers for `uri`; without one, a copy of it.
    [[nodiscard]] static URI Resolve(const URI& uri);

    // ---- Character classes (RFC 2396, appendix A) --------------------------------------------------
    // Each lists its members; a byte may be listed twice. Compatibility: two differ from the RFC, because
    // stored URIs have these characters escaped. URIdelims adds ":", "?" and "@", and URInonhierdelims ":"
    // and "?".

    static const std::string URIlowalpha;         ///< "a" to "z".
    static const std::string URIupalpha;          ///< "A" to "Z".
    static const std::string URIalpha;            ///< Letters.
    static const std::string URIdigit;            ///< "0" to "9".
    static const std::string URIalphanum;         ///< Letters and digits.
    static const std::string URIreserved;         ///< What divides components.
    static const std::string URImark;             ///< Signs that need no escape.
    static const std::string URIunreserved;       ///< What never needs one.
    static const std::string URIuric;             ///< What a component may hold unescaped.
    static const std::string URIhex;              ///< Hexadecimal digits of either case.
    static const std::string URIescaped;          ///< The form of an escape, "%xx"; not a set.
    static const std::string URIspace;            ///< The space.
    static const std::string URIdelims_real;      ///< The RFC's delimiters.
    static const std::string URIdelims;           ///< Those, ":", "?" and "@".
    static const std::string URInonhierdelims;    ///< Those, ":" and "?".
    static const std::string URIunwise;           ///< What other systems change.
    static const std::string URIcontrol;          ///< 0x01 to 0x1F and 0x7F.
    static const std::string URIexcluded;         ///< What Escape and most setters escape.
    static const std::string URIqueryreserved;    ///< What divides a query.
    static const std::string URIqueryexcluded;    ///< What QueryEscape escapes.
    static const std::string URInonhierexcluded;  ///< What SetNonHierarchical escapes.
    /// 0x01 to 0x1F and 0x7F, NUL-terminated.
    static constexpr char controlchars[] =
        "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10"
        "\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F\x7F";

protected:
    // In escaped form. What holds between them and the flags is stated once, at CheckInvariants.
    std::string m_Scheme;           ///< Lower case; "unknown" in the empty state, empty as parsed from a relative one.
    std::string m_Authority;        ///< Host only, lower case; an IPv6 literal in its brackets.
    std::string m_ServerPort;       ///< As written; never filled in from a default.
    std::string m_Path;             ///< Of a relative reference, all before query and fragment.
    std::string m_Query;            ///< Without its "?".
    std::string m_Fragment;         ///< Without its "#".
    std::string m_Username;         ///< Before the first ":" of the user information.
    std::string m_Password;         ///< Behind that ":", always in the one form SetPassword gives.
    std::string m_NonHierarchical;  ///< What follows the scheme's ":" where no "//" does.
    bool m_IsValid;
    bool m_IsRelative;
    bool m_IsHierarchical;

private:
    struct LUM_HIDDEN Access;

    LUM_HIDDEN static URIResolver* m_Resolver;
};

/// Text on its way into or out of an operation: holds one narrow string. Made without ceremony from
/// whatever text the caller has, read back as `const std::string&`, compared with text and printed.
class LUM_API URI::StringProxy {
public:
    /// From a NUL-terminated text; a null pointer counts as "".
    StringProxy(const char* text) : m_Text(text == nullptr ? "" : text) {}
    StringProxy(const std::string& text) : m_Text(text) {}
    StringProxy(std::string&& text) noexcept : m_Text(std::move(text)) {}
    StringProxy(std::string_view text) : m_Text(text) {}

    /// The text, as long as the proxy lives.
    operator const std::string&() const noexcept { return m_Text; }
    /// The text, UTF-8, as Lum::Transcoder::asUTF16 converts it, up to the first 0 unit. For its use
    /// include <Lum/CString.h>.
    operator CString() const;

    /// Whether the bytes are the same.
    friend bool operator==(const StringProxy& a, const StringProxy& b) noexcept { return a.m_Text == b.m_Text; }
    template <std::convertible_to<std::string_view> Text>
    friend bool operator==(const StringProxy& a, const Text& b) {
        return std::string_view(a.m_Text) == std::string_view(b);
    }
    /// Prints the text.
    friend LUM_API std::ostream& operator<<(std::ostream& out, const StringProxy& text);

private:
    friend class URI;
    std::string m_Text;
};

/// Where an operation puts a text that it hands back through an argument: the caller's string.
/// Does not own it; the string must outlive the adapter.
class LUM_API URI::StringRefProxy {
public:
    StringRefProxy(std::string& target) noexcept : m_Narrow(&target) {}
    /// For the text as UTF-16, converted from UTF-8 by Lum::Transcoder::asUTF16.
    StringRefProxy(std::u16string& target) noexcept : m_Selector(1), m_Wide(&target) {}

    /// Writes `text` to the caller's string.
    void operator=(const std::string& text);

private:
    std::uint32_t m_Selector = 0;  // 0: the narrow target is written, otherwise the wide one.
    std::string* m_Narrow = nullptr;
    std::u16string* m_Wide = nullptr;
};

/// Prints ToString(false).
LUM_API std::ostream& operator<<(std::ostream& out, const URI& uri);

}  // namespace Lum

/// @cond
/// Equal URIs, that is those that print the same text, have equal hashes.
template <>
struct std::hash<Lum::URI> {
    [[nodiscard]] std::size_t operator()(const Lum::URI& uri) const {
        return std::hash<std::string>{}(uri.ToString(false));
    }
};
/// @endcond
