#pragma once
// The maker's information page: one META NAME="tag" CONTENT="value" line per
// value, read as servers really write HTML (any letter case, single, double
// or no quotes, other attributes and blanks in between).
#include <string>
#include <string_view>

namespace app {

struct UpdateInfo {
    std::wstring author;          // mxAuthor
    std::wstring email;           // mxEmail
    std::wstring clientSideName;  // mxClientSideName: the download's file name
    std::wstring download;        // mxDownload: the download's address
    std::wstring product;         // mxProduct
    std::wstring redirection;     // mxRedirection: the page that replaces this one
    std::wstring runParameters;   // mxRunParameters: read, never passed on (the page comes unauthenticated)
    std::wstring version;         // mxVersion
};

// The first value of each tag counts; unknown tags are ignored.
UpdateInfo ParseUpdateInfo(std::string_view page);

// The page as plain text for reading: tags, scripts and styles left out,
// entities decoded, lines kept.
std::wstring PageText(std::string_view page);

}  // namespace app
