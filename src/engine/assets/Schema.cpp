/*
 * Fills fields from JSON and copies them, by following the lists that a Describe has built. Read
 * matches each member of a node to a field by name and lets that field's Member do the parsing,
 * which for simple values ends in the ReadPlain overloads and for enumerations in ReadChoice. Copy
 * runs over all the fields with a CopyMap, which redirects references that lead into the template.
 * Colours may also be named in a palette, which comes from a settings file.
 */
#include "engine/assets/Schema.h"

#include <map>

#include "engine/PerRun.h"

namespace drevomil {
namespace {

struct Palette {
  // A missing file, or an entry that is no colour, throws ContentError from here, and so out of
  // the read that needed the palette.
  Palette() {
    const JsonNode file = Resources::Require("Settings/Palette", ".json").ReadJson();
    for (const auto& [name, html] : file.Members()) {
      const std::optional<Color> color = Color::Parse(html.String());
      if (!color) html.Fail("expected a colour");
      colors[name] = *color;
    }
  }

  // The transparent comparison lets a string_view be looked up without making a string.
  std::map<std::string, Color, std::less<>> colors;
};
constexpr PerRun<Palette> palette;

template <glm::length_t N, class T>
void ReadVector(const JsonNode& node, glm::vec<N, T>& vector) {
  // A single number stands for all the parts: 2 read as a Vector3 gives (2, 2, 2).
  const std::vector<JsonNode> parts = node.IsNumber() ? std::vector(N, node) : node.Items();
  if (parts.size() != N) node.Fail(fmt::format("expected {} numbers", N));
  for (int i = 0; i < N; ++i) ReadPlain(parts[i], vector[i]);
}

}  // namespace

// Null stays null, and an entity that was not copied comes back as itself, so references out of
// the template keep their target.
Entity* CopyMap::Find(Entity* original) const {
  if (!original) return nullptr;
  const auto found = std::ranges::find(pairs_, original, &decltype(pairs_)::value_type::first);
  return found == pairs_.end() ? original : found->second;
}

Schema& Schema::AddField(std::string_view name, std::unique_ptr<Member> member, bool required) {
  fields_.push_back({name, std::move(member), required});
  return *this;
}

Schema& Schema::AddOperation(OperationEntry operation) {
  operations_.push_back(std::move(operation));
  return *this;
}

void Schema::Read(const JsonNode& node, void* subject, const ReadContext& context) const {
  // Fields are set in the order of the file, not of the schema.
  for (const auto& [name, value] : node.Members()) ReadField(name, value, subject, context);
}

void Schema::ReadField(std::string_view name, const JsonNode& node, void* subject,
                       const ReadContext& context) const {
  // An unknown name is an error and not skipped, so a misspelt field cannot pass unnoticed.
  const auto field = std::ranges::find(fields_, name, &FieldEntry::name);
  if (field == fields_.end()) node.Fail("there is no such field");
  field->member->Read(node, subject, context);
}

void Schema::Copy(const void* from, void* to, const CopyMap& map) const {
  for (const FieldEntry& field : fields_) field.member->Copy(from, to, map);
}

void Schema::CheckRequired(const void* subject) const {
  for (const FieldEntry& field : fields_) {
    if (field.required && field.member->IsEmpty(subject)) {
      throw ContentError(fmt::format("\"{}\" must be set", field.name));
    }
  }
}

// The result points into the list, so adding another operation may make it invalid.
const Schema::OperationEntry* Schema::FindOperation(std::string_view name) const {
  const auto found = std::ranges::find(operations_, name, &OperationEntry::name);
  return found == operations_.end() ? nullptr : &*found;
}

void ReadPlain(const JsonNode& node, bool& value) { value = node.Bool(); }
void ReadPlain(const JsonNode& node, int& value) { value = node.Int(); }
void ReadPlain(const JsonNode& node, float& value) { value = node.Float(); }
void ReadPlain(const JsonNode& node, std::string& value) { value = node.String(); }
void ReadPlain(const JsonNode& node, Vector2& value) { ReadVector(node, value); }
void ReadPlain(const JsonNode& node, Vector2Int& value) { ReadVector(node, value); }
void ReadPlain(const JsonNode& node, Vector3& value) { ReadVector(node, value); }
void ReadPlain(const JsonNode& node, Vector4& value) { ReadVector(node, value); }

// The three numbers are angles in degrees, not the quaternion's own parts.
void ReadPlain(const JsonNode& node, Quaternion& value) {
  Vector3 degrees;
  ReadVector(node, degrees);
  value = Euler(degrees);
}

// The form is a colour and an optional alpha, such as "name/0.5". A palette name comes before what
// Color::Parse would make of the same text.
void ReadPlain(const JsonNode& node, Color& value) {
  const std::string_view text = node.String();
  const std::size_t slash = text.find('/');
  const std::string_view name = text.substr(0, slash);
  const auto named = palette->colors.find(name);
  const std::optional<Color> color = named != palette->colors.end() ? named->second : Color::Parse(name);
  if (!color) node.Fail(fmt::format("there is no colour {}", name));
  value = *color;
  // Without a slash the colour keeps the alpha it came with.
  if (slash == text.npos) return;
  // Read as JSON, so "0.5" is accepted but ".5" is not.
  value.a = JsonNode::Parse(text.substr(slash + 1), node.Place()).Float();
  if (value.a < 0 || value.a > 1) node.Fail("an alpha lies between 0 and 1");
}

void ReadPlain(const JsonNode& node, Curve& value) {
  std::vector<Curve::Key> keys;
  if (node.IsNumber()) {
    // A plain number becomes a curve with a single key, at time 0.
    keys.push_back({0, node.Float()});
  } else {
    if (node.Items().empty()) node.Fail("a curve needs a key at least");
    for (const JsonNode& item : node.Items()) {
      const std::vector<JsonNode> parts = item.Items();
      if (parts.size() != 2 && parts.size() != 3) item.Fail("expected [time, value] or [time, value, slope]");
      // Equal times are refused too: in [[0, 1], [0, 2]] the second key fails.
      if (!keys.empty() && parts[0].Float() <= keys.back().time) item.Fail("the times must rise");
      keys.push_back({parts[0].Float(), parts[1].Float()});
      // A key of two numbers keeps the slope that Key starts with.
      if (parts.size() == 3) keys.back().slope = parts[2].Float();
    }
  }
  value = Curve(std::move(keys));
}

int ReadChoice(const JsonNode& node, std::span<const std::string_view> names) {
  std::string choices;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // An empty name marks a value without an enumerator. It is left out, but still counts in the
    // index, which the caller turns back into the value.
    if (names[i].empty()) continue;
    if (node.IsString() && names[i] == node.String()) return static_cast<int>(i);
    // The list is gathered on the way and used only if nothing matches, so by then it holds every
    // name.
    choices.append(choices.empty() ? "" : ", ").append(names[i]);
  }
  node.Fail("expected one of " + choices);
}

}  // namespace drevomil
