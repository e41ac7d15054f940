// The parts of the check that read the code: its literals, for paths and texts, and the statistics that it
// reports.
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/ContentCheckParts.h"
#include "data/TableEnums.h"
#include "engine/assets/JsonNode.h"
#include "engine/assets/Resources.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/RichText.h"

namespace drevomil::ContentCheck {
namespace {

/// A report of a statistic.
const std::regex kReport(R"(OnQuestEvent\(\s*CompleteType::(\w+))");

/// The string literals of a line of C++, outside comments and character literals.
std::vector<std::string> LiteralsOf(const std::string& line) {
  std::vector<std::string> literals;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Tested only between literals, since the loops below each consume a whole one, so the slashes
    // in "a//b" do not cut the text short.
    if (line.compare(i, 2, "//") == 0) break;
    if (line[i] == '\'') {
      for (++i; i < line.size() && line[i] != '\''; ++i) {
        // Steps over an escaped quote, so that '\'' does not end early and leave its last quote to
        // open another literal.
        if (line[i] == '\\') ++i;
      }
    } else if (line[i] == '"') {
      std::string text;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // The backslash is dropped and the character after it kept, so \" adds a quote instead of
        // ending the literal.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        text += line[i];
      }
      literals.push_back(std::move(text));
    }
  }
  return literals;
}

std::filesystem::path SourceRoot() { return DREVOMIL_SOURCE_DIR; }

std::vector<std::filesystem::path> SourceFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot())) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(entry.path());
  }
  // The directory iterator promises no order. Sorting keeps the findings, and the first place
  // named for a character, the same from run to run.
  std::ranges::sort(files);
  return files;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::vector<SourceLiteral> GameLiterals() {
  std::vector<SourceLiteral> literals;
  for (const std::filesystem::path& file : SourceFiles()) {
    const std::string name = std::filesystem::relative(file, SourceRoot()).string();
    // The engine's literals are left out here, whereas ReportedKinds() searches its files too.
    if (name.starts_with("engine/")) continue;
    std::istringstream lines(ReadFile(file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      for (std::string& text : LiteralsOf(line)) literals.push_back({"src/" + name, number, std::move(text)});
    }
  }
  return literals;
}

// QuestFaults() and Play() treat a condition of a kind missing from this set as one that cannot be
// met. The search goes line by line, so a call and its CompleteType must share a line to be found.
std::set<CompleteType> ReportedKinds() {
  std::set<CompleteType> kinds;
  for (const std::filesystem::path& file : SourceFiles()) {
    std::istringstream lines(ReadFile(file));
    std::string line;
    while (std::getline(lines, line)) {
      // An example in a comment reports nothing.
      const std::string code = line.substr(0, line.find("//"));
      std::smatch match;
      if (!std::regex_search(code, match, kReport)) continue;
      // For OnQuestEvent(CompleteType::Kill the group holds Kill. A name that matches no table
      // value adds nothing.
      if (const auto kind = TableEnumByName<CompleteType>(match[1].str())) kinds.insert(*kind);
    }
  }
  return kinds;
}

namespace {

/// Each character once, with the first place that uses it.
class CharacterLedger {
 public:
  void Read(std::string_view text, const std::string& where) {
    for (const char32_t code : DecodeUtf8(text)) {
      // Skips control characters such as line breaks. try_emplace keeps the first place when a
      // character comes again.
      if (code >= U' ') first_.try_emplace(code, where);
    }
  }
  Findings Missing() const {
    Findings findings;
    for (const auto& [code, where] : first_) {
      if (!Font::HasCharacter(code)) {
        findings.push_back(
            fmt::format("{}: U+{:04X} is not in the font", where, static_cast<unsigned>(code)));
      }
    }
    return findings;
  }

 private:
  std::map<char32_t, std::string> first_;
};

// Walks the tree down to its strings. Keys are not read, and numbers, booleans and nulls add
// nothing.
void ReadJsonTexts(const JsonNode& node, CharacterLedger& ledger) {
  if (node.IsString()) {
    ledger.Read(node.String(), node.Place());
  } else if (node.IsArray()) {
    for (const JsonNode& item : node.Items()) ReadJsonTexts(item, ledger);
  } else if (node.IsObject()) {
    for (const auto& [key, value] : node.Members()) ReadJsonTexts(value, ledger);
  }
}

}  // namespace

// The order of the three sources decides which place is named: a character used both in a JSON
// file and in the code is reported at the JSON file.
Findings MissingCharacters() {
  CharacterLedger ledger;
  for (const std::string& path : Resources::List("", ".json")) {
    ReadJsonTexts(Resources::Require(path, ".json").ReadJson(), ledger);
  }
  for (const std::string& path : Resources::List("Datas", ".txt")) {
    // Listed paths carry no extension, so it is put back for the finding.
    ledger.Read(Resources::Require(path, ".txt").Read(), path + ".txt");
  }
  for (const SourceLiteral& literal : GameLiterals()) {
    ledger.Read(literal.text, fmt::format("{}:{}", literal.file, literal.line));
  }
  return ledger.Missing();
}

}  // namespace drevomil::ContentCheck
