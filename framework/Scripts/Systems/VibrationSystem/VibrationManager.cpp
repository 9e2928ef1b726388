/*
 * Keeps the haptics switch in memory, saves each setting of it, and lets presets through while it
 * is on.
 */
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"

#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"

namespace Brantel::Scripts::Systems::VibrationSystem {

// A fresh install has haptics on.
void VibrationManager::Initialize() {
    canVibrate = SaveManager::Load(BrantelSaveKeys::IsVibrationOn, true);
}

void VibrationManager::SetCanVibrate(bool value) {
    canVibrate = value;
    // The field is set before the signal goes out, because listeners such as UIManager read it
    // back through CanVibrate.
    OnVibrationStateChange();
    SaveManager::Save(BrantelSaveKeys::IsVibrationOn, canVibrate);
}

void VibrationManager::Vibrate(HapticPreset preset) {
    if (canVibrate)
        Haptics::Current().Play(preset);
}

void VibrationManager::AndroidManifestTrigger() {
    Haptics::Current().Vibrate();
}

} // namespace Brantel::Scripts::Systems::VibrationSystem
