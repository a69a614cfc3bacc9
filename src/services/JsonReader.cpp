/*
 * Parses JSON by recursive descent over a string_view. ReadJson skips a leading byte-order mark
 * and hands the starting offset to a Reader, whose Document reads one value and then requires that
 * only blanks remain. Value picks Object, Array, String, Word or Number by the first character.
 * Each of these moves the shared cursor at_ past what it consumed, so every JsonValue can record
 * its [begin, end) byte span in the original text. Nesting is bounded by kMaxDepth, and any
 * malformed input makes the whole read return no value rather than a partial tree.
 */
#include "services/JsonReader.h"

#include <cstdint>

namespace services {

namespace {

// The top-level value is at depth 0 and each object or array adds one level. A value reached at
// depth 100 is refused, so deeply nested input cannot exhaust the stack through recursion.
constexpr int kMaxDepth = 100;

class Reader {
public:
    Reader(std::string_view text, std::size_t start) : text_(text), at_(start) {}

    // Text after the first complete value, as in "1 2", makes the whole document fail.
    std::optional<JsonValue> Document() {
        JsonValue value;
        if (!Value(value, 0)) return std::nullopt;
        SkipBlanks();
        if (at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    // begin is taken after leading blanks and end after the value, so the span covers only the
    // value's own bytes. For a member, the name and the colon lie outside it.
    bool Value(JsonValue& value, int depth) {
        if (depth >= kMaxDepth) return false;
        SkipBlanks();
        if (at_ >= text_.size()) return false;
        value.begin = at_;
        bool read = false;
        // Any character that opens no other kind falls to Number, which rejects it unless it is
        // '-' or a digit.
        switch (text_[at_]) {
            case '{': read = Object(value, depth); break;
            case '[': read = Array(value, depth); break;
            case '"': value.type = JsonValue::Type::String; read = String(value.text); break;
            case 't': value.type = JsonValue::Type::Boolean; value.boolean = true; read = Word("true"); break;
            case 'f': value.type = JsonValue::Type::Boolean; read = Word("false"); break;
            // null needs no assignment, because a JsonValue's type starts as Null.
            case 'n': read = Word("null"); break;
            default: value.type = JsonValue::Type::Number; read = Number(value.text); break;
        }
        value.end = at_;
        return read;
    }

    // Members keep file order and duplicate names alike, and Member later returns the first of a
    // name. After a ',' the loop requires a '"', so "{"a":1,}" fails.
    bool Object(JsonValue& value, int depth) {
        value.type = JsonValue::Type::Object;
        ++at_;
        SkipBlanks();
        if (Take('}')) return true;
        do {
            SkipBlanks();
            std::string name;
            if (at_ >= text_.size() || text_[at_] != '"' || !String(name)) return false;
            SkipBlanks();
            if (!Take(':')) return false;
            JsonValue member;
            if (!Value(member, depth + 1)) return false;
            member.name = std::move(name);
            value.members.push_back(std::move(member));
            SkipBlanks();
        } while (Take(','));
        // Fails both for a missing '}' and for any separator other than ','.
        return Take('}');
    }

    // "[1,]" fails because Value after the comma meets ']', which Number rejects.
    bool Array(JsonValue& value, int depth) {
        value.type = JsonValue::Type::Array;
        ++at_;
        SkipBlanks();
        if (Take(']')) return true;
        do {
            JsonValue element;
            if (!Value(element, depth + 1)) return false;
            value.elements.push_back(std::move(element));
            SkipBlanks();
        } while (Take(','));
        return Take(']');
    }

    // Called with at_ on the opening quote; on success at_ is past the closing quote and out holds
    // the decoded bytes. Bytes above 0x7F are copied unchanged, so UTF-8 text passes through as
    // is. Unescaped characters below 0x20 fail, and so does reaching the end of the text without a
    // closing quote.
    bool String(std::string& out) {
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return false;
            const char escape = text_[at_++];
            switch (escape) {
                case '"': case '\\': case '/': out += escape; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': if (!Unicode(out)) return false; break;
                default: return false;
            }
        }
        return false;
    }

    // "\uXXXX", a surrogate pair as two of them; a lone surrogate is broken.
    bool Unicode(std::string& out) {
        std::uint32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        return true;
    }

    bool Hex4(std::uint32_t& code) {
        // at_ never passes text_.size(), so the subtraction cannot wrap. With fewer than four
        // characters left, this fails before reading any.
        if (text_.size() - at_ < 4) return false;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            // Digits accumulate most significant first, so "00e9" gives 0xE9; callers pass code as
            // 0.
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    // Encodes one code point, at most 0x10FFFF, as one to four UTF-8 bytes chosen by range. For
    // example, 0xE9 is below 0x800, so it becomes 0xC0|0x03 = 0xC3 followed by 0x80|0x29 = 0xA9.
    static void AppendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // -?digits(.digits)?([eE][+-]?digits)?, kept as written.
    bool Number(std::string& out) {
        // The text is kept as written, not converted, so "1.50" keeps its trailing zero and a
        // large integer loses no precision.
        const std::size_t start = at_;
        Take('-');
        if (!Digits()) return false;
        // A '.' must be followed by digits, so "1." fails.
        if (Take('.') && !Digits()) return false;
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            // At most one sign may follow the exponent letter.
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        out.assign(text_.substr(start, at_ - start));
        return true;
    }

    bool Digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }

    bool Word(std::string_view word) {
        // substr stops at the end of the text, so a truncated "tru" compares unequal. Only the
        // letters are checked: "trueX" passes here and fails later, at Document or at the
        // enclosing separator check.
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool Take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    // Only the four JSON whitespace characters are skipped; any other character stops the scan.
    void SkipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

// A linear scan in file order, so the first member of a duplicated name wins.
const JsonValue* JsonValue::Member(std::string_view name) const {
    for (const JsonValue& member : members)
        if (member.name == name) return &member;
    return nullptr;
}

std::optional<JsonValue> ReadJson(std::string_view text) {
    // A byte-order mark some writers put first is no part of the value.
    return Reader(text, text.starts_with("\xEF\xBB\xBF") ? 3 : 0).Document();
}

}  // namespace services
