#pragma once
// Reads JSON text as Chromium writes its "Local State": objects, arrays,
// strings, numbers, true, false and null. Every value keeps where it lies in
// the text, so a part of a file can be saved or replaced byte for byte.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct JsonValue {
    enum class Type { Null, Boolean, Number, String, Array, Object };

    Type type = Type::Null;
    bool boolean = false;
    std::string text;  // a string's value in UTF-8; a number as written
    std::vector<JsonValue> elements;
    std::vector<JsonValue> members;  // an object's, in file order, each with its name
    std::string name;                // the member's name in its object
    std::size_t begin = 0;  // the value's bytes in the text read: [begin, end)
    std::size_t end = 0;

    // The first member of that name of an object; null for any other value or a missing name.
    const JsonValue* Member(std::string_view name) const;
    // The string's value, or fallback for any other value.
    std::string StringOr(std::string fallback) const { return type == Type::String ? text : fallback; }
};

// The value the whole text holds, blanks around it allowed; none for text that
// is not JSON, nests deeper than 100 levels or holds a string with a broken
// escape.
std::optional<JsonValue> ReadJson(std::string_view text);

}  // namespace services
