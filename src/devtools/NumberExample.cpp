#include "devtools/NumberExample.h"

#include "core/GamePoolManager.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void NumberExample::Describe(Schema& schema) {
  schema.Required("theScore", &NumberExample::theScore)
      .Field("score", &NumberExample::score)
      .Operation("ChangeScore", &NumberExample::ChangeScore);
}

void NumberExample::ChangeScore(int amount) {
  if (score + amount >= 0) score += amount;
}

void NumberExample::Start() {
  // The digits come from the game's pool, which a scene outside the game's flow has to start itself.
  if (!GamePoolManager::instance->IsStarted()) GamePoolManager::instance->Initial();
  theScore->RenderNumber(0);
}

void NumberExample::Update() { theScore->RenderNumber(score); }

}  // namespace drevomil
