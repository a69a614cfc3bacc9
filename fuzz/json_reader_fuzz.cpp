// Any bytes as Chromium's "Local State": the reader must neither crash nor
// read out of bounds, every value must lie inside its parent, and a value's
// own bytes must read back as a value of the same kind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/JsonReader.h"

namespace {

void Check(std::string_view text, const services::JsonValue& value, std::size_t begin, std::size_t end) {
    if (value.begin < begin || value.end > end || value.begin >= value.end) std::abort();
    const auto again = services::ReadJson(text.substr(value.begin, value.end - value.begin));
    if (!again || again->type != value.type) std::abort();
    for (const auto& element : value.elements) Check(text, element, value.begin, value.end);
    for (const auto& member : value.members) Check(text, member, value.begin, value.end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = services::ReadJson(text)) Check(text, *value, 0, text.size());
    return 0;
}
