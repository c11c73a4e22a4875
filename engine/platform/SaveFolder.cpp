#include "engine/platform/SaveFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace wd {

namespace {

constexpr const char* kFolderName = "whiskerdrift";

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::filesystem::path SaveFolder::Resolve(const std::string& saveDirOption) {
  if (!saveDirOption.empty()) {
    return std::filesystem::path(saveDirOption);
  }
  const std::filesystem::path xdg = EnvOrEmpty("XDG_DATA_HOME");
  if (xdg.is_absolute()) {
    return xdg / kFolderName;
  }
  const std::string home = EnvOrEmpty("HOME");
  if (home.empty()) {
    throw Error("save folder: neither XDG_DATA_HOME nor HOME is set; give one with --save-dir");
  }
  return std::filesystem::path(home) / ".local" / "share" / kFolderName;
}

SaveFolder::SaveFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
  std::error_code error;
  std::filesystem::create_directories(dir_, error);
  if (error) {
    throw Error("save folder " + dir_.string() + ": cannot create it: " + error.message());
  }
  if (!std::filesystem::is_directory(dir_, error)) {
    throw Error("save folder " + dir_.string() + ": exists but is not a folder");
  }
  if (::access(dir_.c_str(), W_OK | X_OK) != 0) {
    throw Error("save folder " + dir_.string() + ": cannot write in it: " + std::strerror(errno));
  }
}

}  // namespace wd
