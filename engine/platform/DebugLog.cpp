#include "engine/platform/DebugLog.h"

#include <iostream>

namespace wd {

DebugLog::DebugLog(const std::filesystem::path& file) : file_(file, std::ios::app | std::ios::binary) {
  if (!file_) {
    std::cerr << "debug log: cannot open " << file.string() << "; logging to stderr only\n";
  }
}

void DebugLog::Write(const std::string& line) {
  if (echoToStderr_) {
    std::cerr << line << '\n';
  }
  if (file_.is_open()) {
    file_ << line << '\n' << std::flush;
  }
  if (listener_) {
    listener_(line);
  }
}

}  // namespace wd
