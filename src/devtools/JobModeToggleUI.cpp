/*
 * SetJobModeEnabled sets the two groups to opposite states, and Awake calls it to begin on the
 * plain one.
 */
#include "devtools/JobModeToggleUI.h"

#include "engine/assets/Schema.h"

namespace drevomil {

void JobModeToggleUI::Describe(Schema& schema) {
  schema.Required("JobBundle", &JobModeToggleUI::JobBundle)
      .Required("BasicBundle", &JobModeToggleUI::BasicBundle)
      .Required("jobModeToggle", &JobModeToggleUI::jobModeToggle)
      .Operation("SetJobModeEnabled", &JobModeToggleUI::SetJobModeEnabled);
}

void JobModeToggleUI::Awake() {
  SetJobModeEnabled(false);
  jobModeToggle->interactable = false;
  // Set silently, as the groups have been switched already.
  jobModeToggle->SetOnSilently(false);
}

void JobModeToggleUI::SetJobModeEnabled(bool enabled) {
  // Each group is checked alone, so one that is gone does not stop the other from switching.
  if (JobBundle) JobBundle->SetActive(enabled);
  if (BasicBundle) BasicBundle->SetActive(!enabled);
}

}  // namespace drevomil
