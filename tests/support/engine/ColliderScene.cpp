/*
 * Fills the scene with random colliders and later jostles them. Both steps draw from the one
 * seeded generator, so an added, removed or reordered draw changes all that come after it, and
 * with them the scene that a seed stands for.
 */
#include "support/engine/ColliderScene.h"

namespace drevomil {

ColliderScene::ColliderScene(std::uint64_t seed, int count, float extent) : random(seed), extent(extent) {
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> object = SceneObject::Create("Solid");
    object->SetPositionAndRotation(RandomPoint(),
                                   Euler(random.Range(0.f, 360.f), random.Range(0.f, 360.f), 0));
    object->SetLayer(kLayers[random.Range(0, static_cast<int>(std::size(kLayers)))]);
    Ref<Collider> collider;
    switch (random.Range(0, 3)) {
      case 0: {
        const Ref<SphereCollider> sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(random.Range(0.2f, 1.5f));
        collider = sphere;
        break;
      }
      case 1: {
        const Ref<CapsuleCollider> capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetRadius(random.Range(0.2f, 0.8f));
        // The height may be less than twice the radius, such as 0.5 against 0.8, so very short
        // capsules occur too.
        capsule->SetHeight(random.Range(0.f, 4.f));
        collider = capsule;
        break;
      }
      default: {
        const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
        box->SetSize({random.Range(0.2f, 3.f), random.Range(0.2f, 3.f), random.Range(0.2f, 3.f)});
        collider = box;
      }
    }
    collider->SetCenter(Vector3(random.Range(-0.5f, 0.5f), 0, 0));
    collider->SetTrigger(random.Value() < 0.2f);
    if (random.Value() < 0.1f) object->SetActive(false);
    if (random.Value() < 0.05f) collider->SetEnabled(false);
    // Inactive objects and disabled colliders are listed as well, so a walk over the list has to
    // check for them.
    colliders.push_back(collider);
  }
}

void ColliderScene::Stir(float distance) {
  for (const Ref<Collider>& collider : colliders) {
    SceneObject& object = collider->Object();
    // The random vector is at most 1 long, so the scaled step is at most `distance`.
    object.Translate(random.InsideUnitSphere() * distance);
    object.Rotate({random.Range(-10.f, 10.f), random.Range(-10.f, 10.f), 0});
  }
}

}  // namespace drevomil
