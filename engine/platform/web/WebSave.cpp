/*
 * Passes copy requests to the page's Module.wdSave object, and decides when one is due by
 * comparing a text that describes the folder's files with the text kept from the last look.
 */
#include "engine/platform/web/WebSave.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

// clang-format off
EM_JS(void, wd_save_flush, (), { Module.wdSave.flush(); });
EM_JS(char*, wd_save_restore_problem, (), { return wdNewCString(Module.wdSave.problem); });
// clang-format on

namespace wd {

std::string WebSave::RestoreProblem() {
    // The C string is released with free on return, after the returned std::string has taken its
    // own copy.
    std::unique_ptr<char, decltype(&std::free)> problem(wd_save_restore_problem(), &std::free);
    return problem ? problem.get() : "";
}

void WebSave::Flush() { wd_save_flush(); }

void WebSave::FlushIfChanged() {
    std::string now = Signature();
    // lastSignature_ starts empty, so the first look at a folder with files in it starts a copy.
    if (now == lastSignature_) return;
    lastSignature_ = std::move(now);
    Flush();
}

std::string WebSave::Signature() const {
    namespace fs = std::filesystem;
    std::string signature;
    std::error_code error;
    // Given an error code, a folder that cannot be opened yields no entries, hence an empty
    // signature.
    for (const fs::directory_entry& entry : fs::directory_iterator(kFolder, error)) {
        unsigned long long size = entry.is_regular_file(error) ? entry.file_size(error) : 0;
        long long time = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             entry.last_write_time(error).time_since_epoch())
                             .count();
        signature += entry.path().filename().string() + ":" + std::to_string(size) + ":" +
                     std::to_string(time) + ";";
    }
    return signature;
}

}  // namespace wd
