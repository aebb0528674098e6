#include "platform/browser/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "platform/base/trace.h"

extern char** environ;

namespace rt {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

std::vector<int>& livingChildren() {
    static std::vector<int> pids;
    return pids;
}

void reapEnded() {
    auto& pids = livingChildren();
    pids.erase(std::remove_if(pids.begin(), pids.end(),
                              [](int pid) {
                                  int status = 0;
                                  return waitpid(pid, &status, WNOHANG) != 0;
                              }),
               pids.end());
}

bool xdgOpen(const std::string& url) { return spawnProgram("xdg-open", {url}) > 0; }

UrlOpener& opener() {
    static UrlOpener o;
    return o;
}

}  // namespace

bool isWebUrl(std::string_view url) {
    size_t rest;
    if (startsWithNoCase(url, "http://"))
        rest = 7;
    else if (startsWithNoCase(url, "https://"))
        rest = 8;
    else
        return false;
    if (rest >= url.size() || url[rest] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool openUrl(const std::string& url) {
    if (!isWebUrl(url)) {
        trace("browser: refused to open an address that is not http or https");
        return false;
    }
    bool ok = opener() ? opener()(url) : xdgOpen(url);
    if (!ok) trace("browser: the system browser could not be started");
    return ok;
}

UrlOpener setUrlOpener(UrlOpener o) {
    UrlOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

int spawnProgram(const std::string& program, const std::vector<std::string>& args) {
    reapEnded();
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    storage.push_back(program);
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    livingChildren().push_back(pid);
    return pid;
}

}  // namespace rt
