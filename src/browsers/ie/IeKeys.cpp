/*
 * Turns HiveKeys into save or restore registry steps and builds the "Settings" item's sequence of
 * steps.
 */
#include "browsers/ie/IeKeys.h"

namespace browsers::ie {

app::RegistryStep KeyStep(const HiveKey& key, KeyDirection direction) {
    if (direction == KeyDirection::Save) return app::SaveKey{key.key, key.file};
    return app::RestoreKey{key.key, key.file};
}

std::vector<app::RegistryStep> SettingsSteps(KeyDirection direction) {
    const auto step = [direction](const HiveKey& key) { return KeyStep(key, direction); };
    // Ten steps for seven keys in a fixed order, so the restore walks the keys in the same order
    // the save wrote them.
    return {step(kMain),          step(kSettings),       kPause, step(kSecurity),         step(kDownload), kPause,
            step(kInternational), step(kPhishingFilter), kPause, step(kUserPreferences)};
}

}  // namespace browsers::ie
