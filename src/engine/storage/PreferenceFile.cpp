#include "engine/storage/PreferenceFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>

namespace drevomil {
namespace {

/// How long to wait for another program, such as a backup, to let go of the file.
constexpr int kBusyMilliseconds = 500;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Closing it rolls back a transaction that was not committed.
class Database {
 public:
  Database(const std::string& path, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    handle_.reset(handle);
    Check(result);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
  }

  void Execute(const char* sql) { Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  /// Whether the statement gave a row.
  bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

  int Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* message = sqlite3_errmsg(handle_.get());
    // The statements are fixed, so a plain error means that the table is not as it was written.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
      throw DamagedFileError(message);
    }
    throw std::runtime_error(message);
  }

 private:
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

std::string TextAt(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

PreferenceValue ValueAt(const Statement& row, int column) {
  switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER:
      // Only a file written by something else holds more than an int; its lower bits would be no count.
      return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row.get(), column),
                                                        std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row.get(), column));
    case SQLITE_NULL:  // How SQLite keeps a NaN.
      return std::numeric_limits<float>::quiet_NaN();
    default:
      return TextAt(row, column);
  }
}

int Bind(const Statement& statement, int index, int value) {
  return sqlite3_bind_int(statement.get(), index, value);
}

int Bind(const Statement& statement, int index, float value) {
  return sqlite3_bind_double(statement.get(), index, value);
}

int Bind(const Statement& statement, int index, const std::string& text) {
  return sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void CheckIntegrity(Database& database) {
  const Statement check = database.Prepare("PRAGMA quick_check(1)");
  if (!database.Step(check) || TextAt(check, 0) != "ok") throw DamagedFileError("its pages do not add up");
}

}  // namespace

bool PreferenceFile::Exists() const { return std::filesystem::exists(path_); }

PreferenceValues PreferenceFile::Read() const {
  if (!Exists()) return {};
  // For writing where that is allowed, so that a flush that was cut short can be rolled back.
  Database database(path_, SQLITE_OPEN_READWRITE);
  CheckIntegrity(database);
  // A first flush that was cut short leaves a file without the table.
  if (!database.Step(database.Prepare("SELECT 1 FROM sqlite_master"))) return {};

  PreferenceValues values;
  const Statement row = database.Prepare("SELECT key, value FROM preferences");
  while (database.Step(row)) values.emplace(TextAt(row, 0), ValueAt(row, 1));
  return values;
}

void PreferenceFile::Write(const PreferenceValues& values) const {
  Database database(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  database.Execute(
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value);"
      "DELETE FROM preferences");
  const Statement insert = database.Prepare("INSERT INTO preferences (key, value) VALUES (?, ?)");
  for (const auto& [key, value] : values) {
    database.Check(Bind(insert, 1, key));
    database.Check(std::visit([&](const auto& held) { return Bind(insert, 2, held); }, value));
    database.Step(insert);
    sqlite3_reset(insert.get());
  }
  database.Execute("COMMIT");
}

std::string PreferenceFile::SetAside() const {
  std::string aside = path_ + ".damaged";
  for (int number = 2; std::filesystem::exists(aside); ++number) {
    aside = path_ + ".damaged-" + std::to_string(number);
  }
  std::filesystem::rename(path_, aside);
  const std::string journal = path_ + "-journal";
  if (std::filesystem::exists(journal)) std::filesystem::rename(journal, aside + "-journal");
  return aside;
}

}  // namespace drevomil
