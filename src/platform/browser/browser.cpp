/*
 * Checks web addresses, hands them to an installed opener or to xdg-open, and starts other
 * programs without waiting for them. Started processes go into one shared list, which is swept
 * without blocking by the next spawn or by pollOpeners. A sweep only queues the addresses whose
 * xdg-open failed; pollOpeners then passes them to the failure handler, so it has to be called
 * repeatedly for late failures to be heard.
 */
#include "platform/browser/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/base/trace.h"

extern char** environ;

namespace rt {

namespace {

// Only `s` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// A started program not yet reaped; `url` is set for an `xdg-open` whose failure counts.
struct Child {
    int pid;
    std::string url;
};

std::vector<Child>& livingChildren() {
    static std::vector<Child> children;
    return children;
}

// Addresses whose `xdg-open` failed, kept until pollOpeners() reports them.
std::vector<std::string>& failedOpens() {
    static std::vector<std::string> urls;
    return urls;
}

void reapEnded() {
    std::erase_if(livingChildren(), [](const Child& c) {
        int status = 0;
        // With WNOHANG, 0 means still running, so the entry stays. An error such as no such child
        // drops the entry without counting as a failed open.
        const int ended = waitpid(c.pid, &status, WNOHANG);
        if (ended == 0) return false;
        // A death by signal counts as a failure too, since WIFEXITED is then false.
        if (ended == c.pid && !c.url.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            failedOpens().push_back(c.url);
        return true;
    });
}

int spawn(const std::string& program, const std::vector<std::string>& args, const std::string& watchedUrl) {
    reapEnded();
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    storage.push_back(program);
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of `storage`, so `storage` must not change or go away before
    // the spawn call.
    for (auto& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    livingChildren().push_back({pid, watchedUrl});
    return pid;
}

bool xdgOpen(const std::string& url) { return spawn("xdg-open", {url}, url) > 0; }

OpenFailureHandler& failureHandler() {
    static OpenFailureHandler h;
    return h;
}

void reportFailure(const std::string& url) {
    trace("browser: the system browser could not be started");
    if (failureHandler()) failureHandler()(url);
}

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
    const bool ok = opener() ? opener()(url) : xdgOpen(url);
    if (!ok) reportFailure(url);
    return ok;
}

UrlOpener setUrlOpener(UrlOpener o) {
    UrlOpener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

OpenFailureHandler setOpenFailureHandler(OpenFailureHandler h) { return std::exchange(failureHandler(), std::move(h)); }

void pollOpeners() {
    reapEnded();
    // The queue is emptied before any handler runs: a handler that calls openUrl may cause another
    // sweep, which appends to the queue and would upset a loop over it.
    for (const auto& url : std::exchange(failedOpens(), {})) reportFailure(url);
}

bool openersRunning() {
    return std::any_of(livingChildren().begin(), livingChildren().end(), [](const Child& c) { return !c.url.empty(); });
}

int spawnProgram(const std::string& program, const std::vector<std::string>& args) { return spawn(program, args, {}); }

}  // namespace rt
