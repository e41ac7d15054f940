/// A log file of one JSON text a line, written in the background and kept to a size.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace drevomil {

/// Appends lines on a thread of its own, so that no frame waits on the disk. When a line would take the
/// file past its cap, the file is moved aside to `<path>.old`, replacing the one before, and begun afresh:
/// the two never hold more than twice the cap.
class JsonLinesFile {
 public:
  JsonLinesFile(std::string path, std::uintmax_t capBytes);
  /// Writes everything that is queued before it returns.
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  /// From any thread. Text that is not UTF-8 is written with replacement characters.
  void Append(nlohmann::json line);
  /// Waits until every line appended so far is in the file.
  void Flush();
  const std::string& Path() const { return path_; }

 private:
  void Run(std::stop_token stop);
  void Write(const std::vector<nlohmann::json>& lines);
  void Rotate();

  std::string path_;
  std::uintmax_t cap_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::vector<nlohmann::json> queued_;
  std::uint64_t appended_ = 0;
  std::uint64_t written_ = 0;
  bool dropping_ = false;
  /// Only the writer's.
  std::uintmax_t size_ = 0;
  bool failed_ = false;
  std::jthread thread_;
};

}  // namespace drevomil
