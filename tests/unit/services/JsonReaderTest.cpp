#include <gtest/gtest.h>

#include "services/JsonReader.h"

namespace {

using services::JsonValue;
using services::ReadJson;

TEST(JsonReader, ReadsValuesAndKeepsWhereEachLies) {
    const std::string text = "\xEF\xBB\xBF { \"a\" : [1, -2.5e+3, true, null], \"b\": {\"c\": \"x\\u00e9\\ud83d\\ude00\\n\"} } ";
    const auto value = ReadJson(text);
    ASSERT_TRUE(value.has_value());
    ASSERT_EQ(value->type, JsonValue::Type::Object);
    const JsonValue* a = value->Member("a");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->elements.size(), 4u);
    EXPECT_EQ(a->elements[1].text, "-2.5e+3");
    EXPECT_TRUE(a->elements[2].boolean);
    EXPECT_EQ(a->elements[3].type, JsonValue::Type::Null);
    // The offsets count from the start of the input, byte-order mark included, and end is one past
    // the last character, so substr gives back the array exactly as written.
    EXPECT_EQ(text.substr(a->begin, a->end - a->begin), "[1, -2.5e+3, true, null]");
    const JsonValue* c = value->Member("b")->Member("c");
    EXPECT_EQ(c->text, "x\xC3\xA9\xF0\x9F\x98\x80\n");
    EXPECT_EQ(value->Member("missing"), nullptr);
    EXPECT_EQ(c->Member("c"), nullptr);
}

TEST(JsonReader, RefusesWhatIsNotJson) {
    const std::string damaged[] = {
        "", "{", "{\"a\":}", "{\"a\" 1}", "[1,]", "[1 2]", "{\"a\":1,}", "tru", "01a", "-", "1.", "1e",
        "\"open", "\"bad \\x escape\"", "\"\\ud800 lone\"", "\"\\udc00\"", "\"\\u12G4\"", "\"tab\there\"",
        "{} {}", "{a:1}", std::string(101, '[') + std::string(101, ']'),
    };
    for (const std::string& text : damaged) EXPECT_FALSE(ReadJson(text).has_value()) << text;
    EXPECT_TRUE(ReadJson(std::string(100, '[') + std::string(100, ']')).has_value());
}

}  // namespace
