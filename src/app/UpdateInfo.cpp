/*
 * Pulls the update values out of an HTML page by scanning its bytes for META tags, and also turns
 * the same page into readable text. ParseUpdateInfo finds each "<meta" whatever its letter case.
 * ReadAttributes hands it every name and value pair up to the tag's '>'. ParseUpdateInfo then
 * files a decoded content value under the member that kTags pairs with that name. PageText drops
 * everything between '<' and '>', and drops whole script and style blocks. Both functions pass
 * their result through DecodeEntities and then convert it from UTF-8 to wide text.
 */
#include "app/UpdateInfo.h"

#include <cstddef>

#include "platform/Text.h"

namespace app {
namespace {

struct Tag {
    std::string_view name;
    // A pointer to member, so one table both matches a tag's name and picks the field its value
    // goes into.
    std::wstring UpdateInfo::*value;
};

constexpr Tag kTags[] = {
    {"mxAuthor", &UpdateInfo::author},          {"mxEmail", &UpdateInfo::email},
    {"mxClientSideName", &UpdateInfo::clientSideName}, {"mxDownload", &UpdateInfo::download},
    {"mxProduct", &UpdateInfo::product},        {"mxRedirection", &UpdateInfo::redirection},
    {"mxRunParameters", &UpdateInfo::runParameters}, {"mxVersion", &UpdateInfo::version},
};

// Folds ASCII letters only; bytes of UTF-8 sequences pass through unchanged, so case is ignored
// just for plain-letter tag and attribute names.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Returns npos when from is already past the last place what could start.
std::size_t FindIgnoringCase(std::string_view text, std::string_view what, std::size_t from) {
    for (std::size_t i = from; i + what.size() <= text.size(); ++i)
        if (SameIgnoringCase(text.substr(i, what.size()), what)) return i;
    return std::string_view::npos;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// &amp; &lt; &gt; &quot; &apos; and numeric references; anything else stays as written.
std::string DecodeEntities(std::string_view text) {
    static constexpr struct {
        std::string_view name;
        char value;
    } kNamed[] = {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::string_view rest = text.substr(i + 1);
        bool decoded = false;
        for (const auto& named : kNamed)
            if (rest.substr(0, named.name.size()) == named.name) {
                out += named.value;
                // Leaves i on the name's ';' so the loop's ++i resumes after it; what follows is
                // never decoded again, so "&amp;lt;" yields "&lt;", not "<".
                i += named.name.size();
                decoded = true;
                break;
            }
        if (!decoded && rest.size() > 1 && rest[0] == '#') {
            std::size_t end = 1;
            char32_t code = 0;
            // Reads decimal digits only, at most seven: "&#233;" becomes é encoded as UTF-8, while
            // "&#x41;" stops at the 'x' and stays as written.
            while (end < rest.size() && end < 8 && rest[end] >= '0' && rest[end] <= '9')
                code = code * 10 + static_cast<char32_t>(rest[end++] - '0');
            if (end > 1 && end < rest.size() && rest[end] == ';' && code > 0 && code < 0x110000 &&
                (code < 0xD800 || code > 0xDFFF)) {
                std::wstring wide;
                platform::AppendCodePoint(wide, code);
                out += platform::ToUtf8(wide);
                // As with the names, i lands on the ';' and the loop's ++i steps past it.
                i += end + 1;
                decoded = true;
            }
        }
        if (!decoded) out += '&';
    }
    return out;
}

// Reads the attributes of one tag from just after its name up to its closing
// '>', calling found(name, value) for each.
template <typename Found>
std::size_t ReadAttributes(std::string_view page, std::size_t at, Found found) {
    const std::size_t n = page.size();
    for (;;) {
        while (at < n && (IsBlank(page[at]) || page[at] == '/')) ++at;
        // Returns the index of the tag's '>' or the page's end, which is where the caller goes on
        // searching.
        if (at >= n || page[at] == '>') return at;
        const std::size_t nameStart = at;
        while (at < n && !IsBlank(page[at]) && page[at] != '=' && page[at] != '>' && page[at] != '/') ++at;
        const std::string_view name = page.substr(nameStart, at - nameStart);
        while (at < n && IsBlank(page[at])) ++at;
        std::string_view value;
        if (at < n && page[at] == '=') {
            ++at;
            while (at < n && IsBlank(page[at])) ++at;
            if (at < n && (page[at] == '"' || page[at] == '\'')) {
                const char quote = page[at++];
                const std::size_t end = page.find(quote, at);
                const std::size_t stop = end == std::string_view::npos ? n : end;
                value = page.substr(at, stop - at);
                // An unclosed quote takes the rest of the page as the value.
                at = end == std::string_view::npos ? n : end + 1;
            } else {
                const std::size_t start = at;
                while (at < n && !IsBlank(page[at]) && page[at] != '>') ++at;
                value = page.substr(start, at - start);
            }
        }
        found(name, value);
    }
}

}  // namespace

UpdateInfo ParseUpdateInfo(std::string_view page) {
    UpdateInfo info;
    std::size_t at = 0;
    while ((at = FindIgnoringCase(page, "<meta", at)) != std::string_view::npos) {
        at += 5;
        // The letters after "<meta" must end the tag's name here; at the page's very end the tag
        // still counts and simply has no attributes.
        if (at < page.size() && !IsBlank(page[at]) && page[at] != '/' && page[at] != '>') continue;  // <metadata>
        std::string_view name, content;
        // Kept apart from content, so CONTENT="" still counts as present.
        bool hasContent = false;
        at = ReadAttributes(page, at, [&](std::string_view attribute, std::string_view value) {
            if (SameIgnoringCase(attribute, "name") && name.empty()) name = value;
            if (SameIgnoringCase(attribute, "content") && !hasContent) {
                content = value;
                hasContent = true;
            }
        });
        if (!hasContent) continue;
        for (const Tag& tag : kTags) {
            std::wstring& value = info.*tag.value;
            // A field is filled only while it is empty, so an empty first value lets a later tag
            // of the same name fill it: for mxVersion, CONTENT="" and then CONTENT="2.0" give
            // "2.0".
            if (SameIgnoringCase(name, tag.name) && value.empty()) value = platform::FromUtf8(DecodeEntities(content));
        }
    }
    return info;
}

std::wstring PageText(std::string_view page) {
    std::string text;
    std::size_t at = 0;
    while (at < page.size()) {
        // Text before each '<' is copied as it stands, line breaks included.
        const std::size_t open = page.find('<', at);
        text += page.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at);
        if (open == std::string_view::npos) break;
        std::size_t close = page.find('>', open);
        // A '<' with no '>' after it ends the text there.
        if (close == std::string_view::npos) break;
        // A script or style block is code, not text.
        for (std::string_view hidden : {"script", "style"}) {
            // Matches any tag name that begins with these letters; the block then runs to the '>'
            // after the next "</script" or "</style", or to the page's end.
            if (!SameIgnoringCase(page.substr(open + 1, hidden.size()), hidden)) continue;
            const std::size_t end = FindIgnoringCase(page, std::string("</").append(hidden), close);
            close = end == std::string_view::npos ? page.size() - 1 : page.find('>', end);
            if (close == std::string_view::npos) close = page.size() - 1;
        }
        at = close + 1;
    }
    // Entities are decoded only after the tags are gone, so "&lt;b&gt;" shows as "<b>" rather than
    // being dropped.
    return platform::FromUtf8(DecodeEntities(text));
}

}  // namespace app
