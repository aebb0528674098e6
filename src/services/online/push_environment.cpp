/*
 * Strips the descriptor of white space, removes commented entries and then searches for the live
 * one.
 */
#include "services/online/push_environment.h"

namespace zelko {
namespace {

void eraseFirst(std::string& text, std::string_view what) {
    if (auto at = text.find(what); at != std::string::npos) text.erase(at, what.size());
}

}  // namespace

std::string pushEnvironment(std::string_view descriptor) {
    static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    std::string text;
    text.reserve(descriptor.size());
    for (size_t i = 0; i < descriptor.size(); ++i) {
        if (descriptor.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            // Skips two bytes here and the third by the loop's own step, as the ideographic space
            // takes three in UTF-8.
            i += kIdeographicSpace.size() - 1;
            continue;
        }
        const char c = descriptor[i];
        if (c != '\n' && c != '\r' && c != '\t' && c != ' ') text += c;
    }
    // Works only after the stripping, which also turns "<!-- <string>" into "<!--<string>".
    eraseFirst(text, "<!--<string>development</string>-->");
    eraseFirst(text, "<!--<string>production</string>-->");
    // Production wins if both entries are live.
    if (text.find("<string>production</string>") != std::string::npos) return "production";
    if (text.find("<string>development</string>") != std::string::npos) return "development";
    return "";
}

}  // namespace zelko
