// Any words as a command line (NUL-separated UTF-8): the reader must neither
// crash nor accept a browser or item it does not know, and every refusal
// must say something.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "cli/CommandBrowsers.h"
#include "cli/CommandLine.h"
#include "platform/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::wstring> words;
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        words.push_back(platform::FromUtf8(bytes.substr(start, end - start)));
        start = end + 1;
    }
    const cli::ParsedCommandLine parsed = cli::ParseCommandLine(words);
    if (!parsed.ok) {
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    const cli::Command& command = parsed.command;
    const bool job = command.verb == cli::Verb::Backup || command.verb == cli::Verb::Restore;
    const cli::CommandBrowser* browser = cli::FindCommandBrowser(command.browser);
    if (job && (!browser || command.folder.empty())) std::abort();
    for (const std::wstring& item : command.items)
        if (!browser || !cli::FindItem(*browser, item)) std::abort();
    return 0;
}
