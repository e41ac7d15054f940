/*
 * Turns vectors and colours into JSON objects and back, one key for each component, so what
 * `Write` produces `Read` takes in by the same keys.
 */
#include "data/TableFields.h"

namespace drevomil {
namespace {

// A missing key gives 0, so a colour without "a" reads with alpha 0.
float Part(const JsonNode& node, std::string_view key) {
  const std::optional<JsonNode> part = node.Find(key);
  return part ? part->Float() : 0;
}

}  // namespace

void TableCodec<Vector3>::Read(const JsonNode& node, Vector3& value) {
  value = {Part(node, "x"), Part(node, "y"), Part(node, "z")};
}

TableJson TableCodec<Vector3>::Write(const Vector3& value) {
  return {{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

void TableCodec<Color>::Read(const JsonNode& node, Color& value) {
  value = {Part(node, "r"), Part(node, "g"), Part(node, "b"), Part(node, "a")};
}

TableJson TableCodec<Color>::Write(const Color& value) {
  return {{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
}

}  // namespace drevomil
