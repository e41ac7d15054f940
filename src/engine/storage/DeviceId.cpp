/*
 * Reads the installation's id from a file in the data folder, or draws a new one when no
 * well-formed id is found there, and tries to store it for the next run.
 */
#include "engine/storage/DeviceId.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PerRun.h"

namespace drevomil {
namespace {

constexpr std::size_t kDigits = 32;

bool IsWellFormed(const std::string& id) {
  return id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// Not from the run's random numbers: a seed must neither fix the id nor be disturbed by it.
std::string DrawId() {
  std::random_device source;
  // Padding each 32-bit draw to eight digits keeps the length at `kDigits`: 0x2a gives 0000002a. A
  // shorter id would be rejected when read back.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

struct Installation {
  Installation() {
    const std::string path = Application::DataDir() + "/device-id";
    // A missing file leaves `id` empty, which fails the check below just as a spoiled one does.
    std::ifstream(path) >> id;
    if (IsWellFormed(id)) return;

    id = DrawId();
    std::error_code ignored;
    std::filesystem::create_directories(Application::DataDir(), ignored);
    // `std::endl` flushes, so a failed write shows in this condition.
    if (!(std::ofstream(path) << id << std::endl)) Log::Warning("Cannot keep the device id in {}", path);
  }

  std::string id;
};

constexpr PerRun<Installation> ThisInstallation;

}  // namespace

const std::string& DeviceId() { return ThisInstallation->id; }

}  // namespace drevomil
