// Damage numbers as sprite digits.
#include "combat/HurtRenderer.h"

#include <algorithm>
#include <cmath>

#include <string>

#include "core/GamePoolManager.h"
#include "engine/Log.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace drevomil {

namespace {

// Both limits belong to the smaller size: 30 is small, 31 and 80 are medium, 81 is large.
constexpr int kSmallUpTo = 30;
constexpr int kMediumUpTo = 80;
constexpr int kLargeStyle = 2;
constexpr char kNegativeNumber[] = "Can not submit negative numbers! yet!";

}  // namespace

void SpriteNumber::Describe(Schema& schema) {
  schema.Field("signs", &SpriteNumber::signs).Required("numbers", &SpriteNumber::numbers);
}

// Reuses the object's renderer or adds one, and keeps its starting tint, which Show puts back with
// each sprite. The first digit sprite is shown at once, so Width has something to measure before a
// digit is chosen.
void SpriteNumber::Awake() {
  render = GetComponent<SpriteRenderer>();
  if (!render) render = Object().AddComponent<SpriteRenderer>();
  color = render->color;
  if (!numbers.empty()) Show(numbers[0]);
}

void SpriteNumber::Show(const Asset<Sprite>& sprite) {
  render->sprite = sprite;
  render->color = color;
}

// A digit with no sprite in the list is ignored, and the element keeps what it showed.
void SpriteNumber::SetNumber(int digit) {
  if (digit >= 0 && digit < static_cast<int>(numbers.size())) Show(numbers[digit]);
}

void SpriteNumber::SetSign() {
  if (!signs.empty()) Show(signs[0]);
}

// An explicit renderer size wins over the sprite's own, and 1 stands in when there is neither. The
// scale is taken without its sign, so a mirrored element still has a positive width.
float SpriteNumber::Width() const {
  if (!render) return 0;
  // The sprite's own width across the row; its bounds reach round every way it may turn, and would space
  // the digits by their diagonal.
  const float own = render->size ? render->size->x : render->sprite ? render->sprite->WorldSize().x : 1;
  return own * std::abs(render->Object().WorldScale().x);
}

void HurtRenderer::Describe(Schema& schema) {
  schema.Field("numberStyles", &HurtRenderer::numberStyles).Field("numberBg", &HurtRenderer::numberBg);
}

// RenderNumber indexes this list with the styles 0 to 2 that DrawHurtNumber picks, so all three
// must be present and set.
void HurtRenderer::Validate() const {
  bool complete = numberStyles.size() == 3;
  for (const Prefab& style : numberStyles) complete = complete && style;
  if (!complete) throw ContentError("numberStyles needs a small, a medium and a large digit");
}

void HurtRenderer::DrawHurtNumber(int number) {
  // A hit that healed or was fully absorbed still shows, as nothing lost.
  number = std::max(0, number);
  RenderNumber(number, number <= kSmallUpTo ? 0 : number <= kMediumUpTo ? 1 : kLargeStyle);
}

// A prefab without a SpriteNumber gets one added here, with empty sprite lists, so SetNumber and
// SetSign change nothing on it.
Ref<SpriteNumber> HurtRenderer::SpawnDigit(const Prefab& prefab, const Vector3& position) {
  Ref<SceneObject> element = GamePoolManager::instance->Spawn(prefab, position, kNoRotation);
  element->SetParent(&Object());
  Ref<SpriteNumber> digit = element->GetComponent<SpriteNumber>();
  return digit ? digit : element->AddComponent<SpriteNumber>();
}

void HurtRenderer::ReturnDigits() {
  for (const Ref<SpriteNumber>& element : numbers) {
    if (element) GamePoolManager::instance->Despawn(&element->Object(), 0);
  }
  numbers.clear();
}

void HurtRenderer::RenderNumber(int aNum, int styleIdx) {
  // A pooled tip keeps its last digits; a refused number must not leave them showing.
  ReturnDigits();
  if (aNum < 0) {
    if (bg) bg->SetActive(false);
    return Log::Error(kNegativeNumber);
  }
  // An index outside the list throws, after the old digits have already gone back.
  const Prefab& style = numberStyles.at(styleIdx);
  const Vector3 origin = Object().Position();
  // The plate is spawned at the first large number and then kept; smaller numbers only switch it
  // off.
  if (styleIdx == kLargeStyle) {
    if (!bg && numberBg) {
      bg = GamePoolManager::instance->Spawn(numberBg, origin, kNoRotation);
      bg->SetParent(&Object());
    }
    if (bg) bg->SetActive(true);
  } else if (bg) {
    bg->SetActive(false);
  }
  const std::string text = std::to_string(aNum);
  // One element more than the digits, for the sign in front: 125 gives a count of 4.
  const int count = static_cast<int>(text.size()) + 1;
  numbers.push_back(SpawnDigit(style, origin));
  float total = 0;
  for (int i = 0; i < count; ++i) {
    // Each new element stands 0.8 of its neighbour's width to the right of it. Widths are taken
    // before SetSign and SetNumber run below, so the spacing follows what the elements show when
    // spawned.
    if (static_cast<int>(numbers.size()) < count) {
      const Ref<SpriteNumber>& last = numbers.back();
      const Vector3 at = last->Object().Position() + Vector3(kSpacing * last->Width(), 0, 0);
      numbers.push_back(SpawnDigit(style, at));
    }
    total += kSpacing * numbers[i]->Width();
  }
  // Half the summed advance centres the plate. With 125 and elements of width 1, the total is 4 *
  // 0.8 = 3.2 and the plate moves 1.6 to the right.
  if (bg && bg->IsActiveSelf()) bg->SetPosition(origin + Vector3(0.5f * total, 0, 0));
  numbers[0]->SetSign();
  // Element 0 holds the sign, so element k shows character k - 1.
  for (int k = 1; k < count; ++k) numbers[k]->SetNumber(text[k - 1] - '0');
}

void NumberRenderer::Describe(Schema& schema) {
  schema.Required("genaricNumber", &NumberRenderer::genaricNumber);
}

void NumberRenderer::RenderNumber(int aNum) {
  // Refused before anything is touched, so the previous number stays on show.
  if (aNum < 0) return Log::Error(kNegativeNumber);
  const std::string text = std::to_string(aNum);
  const std::size_t count = text.size();
  const auto spawn = [this](const Vector3& at) {
    Ref<SceneObject> element = GamePoolManager::instance->Spawn(genaricNumber, at, kNoRotation);
    element->SetParent(&Object());
    Ref<SpriteNumber> digit = element->GetComponent<SpriteNumber>();
    numbers.push_back(digit ? digit : element->AddComponent<SpriteNumber>());
  };
  if (numbers.empty()) spawn(Object().Position());
  // Elements stay where they were first placed; only the missing ones are added at the right, a
  // full width apart.
  while (numbers.size() < count) {
    const Ref<SpriteNumber>& last = numbers.back();
    spawn(last->Object().Position() + Vector3(last->Width(), 0, 0));
  }
  // Surplus elements leave from the right end: going from 120 to 45 despawns the third and
  // rewrites the first two.
  while (numbers.size() > count) {
    if (numbers.back()) GamePoolManager::instance->Despawn(&numbers.back()->Object(), 0);
    numbers.pop_back();
  }
  for (std::size_t k = 0; k < count; ++k) numbers[k]->SetNumber(text[k] - '0');
}

void ParticlesAutoDestroy::Start() { ps = GetComponent<ParticleSystem>(); }

void ParticlesAutoDestroy::Update() {
  // Without a particle system the object is left alone.
  if (ps && !ps->IsAlive()) Destroy(Ref<SceneObject>(&Object()));
}

}  // namespace drevomil
