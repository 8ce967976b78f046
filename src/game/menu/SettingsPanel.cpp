/*
 * Start sets both toggles from Game::IsOn, and each toggle's handler writes its own setting back
 * at once, so there is no separate step for saving.
 */
#include "game/menu/SettingsPanel.h"

#include "engine/prefs/Preferences.h"
#include "game/model/Enums.h"
#include "game/model/Game.h"

namespace hexward {
namespace {

void Restore(GameSetting setting, Toggle& toggle) {
    toggle.SetOn(Game::IsOn(setting));
}

void Store(GameSetting setting, const Toggle& toggle) {
    // Kept as 1 or 0 under the setting's name, so renaming a setting loses sight of its stored
    // value.
    Preferences::Get().SetInt(NameOf(setting), toggle.IsOn() ? 1 : 0);
}

}  // namespace

void SettingsPanel::Load(const Fields& fields) {
    fields.Require("fps", fps);
    fields.Require("meshDeform", meshDeform);
}

void SettingsPanel::Start() {
    Restore(GameSetting::FPS, *fps);
    Restore(GameSetting::MESH_DEFORM, *meshDeform);
}

void SettingsPanel::OnToggleFps() {
    Store(GameSetting::FPS, *fps);
}

void SettingsPanel::OnMeshDeform() {
    Store(GameSetting::MESH_DEFORM, *meshDeform);
}

}  // namespace hexward
