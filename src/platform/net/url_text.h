#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Percent-encodes a URL component: ASCII letters, digits and the characters of `keep` stay as
// they are; every other byte of the UTF-8 text becomes "%" and two upper-case hex digits (a
// space is "%20"). The default keeps the unreserved characters of an address.
std::string urlEncode(std::string_view text, std::string_view keep = "-._~");

// Reads a URL-encoded reply "name=value&name=value". Names and values decode "%XX" and "+"
// (a space); a value may be empty and may hold "=". The whole reply fails (nullopt) on an
// empty text or pair, a pair without "=" or with an empty name, a bad escape, text that is
// not UTF-8 once decoded, or a name given twice.
std::optional<std::map<std::string, std::string>> parseUrlVariables(std::string_view text);

}  // namespace rt
