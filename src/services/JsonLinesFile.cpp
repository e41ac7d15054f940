/*
 * Moves JSON lines from the callers of Append to a file through a queue that one writer thread
 * empties. Run swaps the whole queue out under the mutex, writes it unlocked, then raises
 * `written_`, which Flush compares with its snapshot of `appended_`. One condition variable serves
 * both the writer and Flush, so signals go to all waiters.
 */
#include "services/JsonLinesFile.h"

#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace drevomil {
namespace {

namespace fs = std::filesystem;

/// Lines that pile up behind a stalled disk beyond this are dropped.
constexpr std::size_t kMostQueued = 10'000;

}  // namespace

JsonLinesFile::JsonLinesFile(std::string path, std::uintmax_t capBytes)
    : path_(std::move(path)), cap_(capBytes) {}

JsonLinesFile::~JsonLinesFile() {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable()) return;
  thread_.request_stop();
  // The writer needs the mutex to finish the queue, so joining with it held would never end.
  lock.unlock();
  thread_.join();
}

void JsonLinesFile::Append(nlohmann::json line) {
  bool wake = false;
  {
    const std::scoped_lock lock(mutex_);
    if (queued_.size() >= kMostQueued) {
      // Warns once for each run of lost lines; the next accepted line resets the flag.
      if (!std::exchange(dropping_, true))
        Log::Warning("analytics: {} lags behind, and lines are lost", path_);
      return;
    }
    dropping_ = false;
    // The writer only ever waits for an empty queue to fill.
    wake = queued_.empty();
    queued_.push_back(std::move(line));
    ++appended_;
    // A file that is never written to needs no thread.
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
  }
  if (wake) changed_.notify_all();
}

void JsonLinesFile::Flush() {
  std::unique_lock lock(mutex_);
  // Lines appended after this point do not lengthen the wait, and dropped ones were never counted.
  const std::uint64_t target = appended_;
  changed_.wait(lock, [&] { return written_ >= target; });
}

void JsonLinesFile::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, stop, [this] { return !queued_.empty(); });
    // Stopping still writes what is queued.
    if (queued_.empty()) return;
    std::vector<nlohmann::json> lines = std::exchange(queued_, {});
    lock.unlock();
    Write(lines);
    lock.lock();
    // Lines that Write skipped or gave up on count too, or Flush would wait for them forever.
    written_ += lines.size();
    changed_.notify_all();
  }
}

void JsonLinesFile::Write(const std::vector<nlohmann::json>& lines) {
  std::error_code error;
  // Zero means not yet measured or just begun afresh; what an earlier run left in the file counts
  // toward the cap.
  if (size_ == 0) {
    fs::create_directories(fs::path(path_).parent_path(), error);
    const auto existing = fs::file_size(path_, error);
    size_ = error ? 0 : existing;
  }
  std::ofstream file;
  for (const nlohmann::json& value : lines) {
    // Made here rather than by the caller, to spare the frame.
    const std::string line = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::uintmax_t length = line.size() + 1;
    if (length > cap_) {
      Log::Warning("analytics: a line of {} bytes does not fit in {}", length, path_);
      continue;
    }
    // With a cap of 100 and 90 bytes used, a length of 10 still fits and 11 rotates.
    if (size_ + length > cap_) {
      file.close();
      Rotate();
    }
    if (!file.is_open()) file.open(path_, std::ios::binary | std::ios::app);
    file << line << '\n';
    if (!file) {
      if (!std::exchange(failed_, true)) Log::Warning("analytics: cannot write {}", path_);
      return;
    }
    size_ += length;
  }
}

void JsonLinesFile::Rotate() {
  std::error_code error;
  fs::rename(path_, path_ + ".old", error);
  // When the move fails the old lines are given up, to keep to the cap.
  if (error) fs::remove(path_, error);
  size_ = 0;
}

}  // namespace drevomil
