/*
 * Turns a sound's name into a playing source. `Load` fills the table, and requests look names up
 * there and draw on a list of sources kept per name, which grows when none in it will do. `Play`
 * may layer several sources of one sound, while `PlayOne` stays with the first and limits how
 * often it restarts. The shared flags `muteState` and `silenced` turn both away before any lookup.
 */
#include "game/services/SoundController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/model/GameEvents.h"

#include <algorithm>
#include <stdexcept>

namespace hexward {
namespace {

constexpr std::string_view kTemplate = "SoundManager";
// Every sound that the game asks for by name.
constexpr std::string_view kPlayedByTheGame[] = {
    "start_level",      "open_portal", "create_tower", "upgrade_tower", "explosion",  "hit",         "destroy1",
    "enemy_finish_map", "game_over",   "win",          "popup_show",    "popup_hide", "popup_open2",
};
constexpr double kRepeatSeconds = 0.1;

std::string NotFound(std::string_view name) {
    return "Sound " + std::string(name) + " not found!";
}

}  // namespace

void Parse(const Data& data, Sound& sound) {
    data.Require("name", sound.name);
    data.Require("clip", sound.clip);
    data.Read("volume", sound.volume);
    data.Read("pitch", sound.pitch);
    data.Read("loop", sound.loop);
    if (sound.volume < 0 || sound.volume > 1) data["volume"].Fail("must be from 0 to 1");
    if (sound.pitch < 0.1f || sound.pitch > 3) data["pitch"].Fail("must be from 0.1 to 3");
}

SoundController& SoundController::Instance() {
    if (instance) return *instance;
    SceneObject& root = Scenes::Get().Root();
    // After one failure `silenced` keeps later calls from trying the template again, so the
    // failure is logged once.
    if (!silenced) {
        try {
            return *(instance = Template::Load(kTemplate).Instantiate(root).Get<SoundController>());
        } catch (const DataError& failure) {
            LogFailure("Loading the sounds", failure);
            silenced = true;
        }
    }
    // Reached only when silenced: a bare controller joins the scene, so callers still get a valid
    // reference.
    return *(instance = root.AddChild(std::string(kTemplate)).Add<SoundController>());
}

void SoundController::Load(const Fields& fields) {
    fields.RequireFilled("sounds", sounds);
    // Set before the names are checked, since `TellMissing` uses it to name the table in its
    // message.
    table = fields.Find("sounds");
    for (const std::string_view name : kPlayedByTheGame) {
        if (!FindSound(name)) TellMissing(name);
    }
}

void SoundController::TellMissing(std::string_view name) const {
    if (!missing.emplace(name).second) return;
    const std::string problem = NotFound(name);
    Log::Error(table ? table->Told(problem) : problem);
}

void SoundController::Start() {
    // The flag only blocks later plays; this handler leaves sources already sounding alone.
    GameEvents::muteState.Subscribe(*this, [](bool muted) { muteState = muted; });
}

void SoundController::Play(std::string_view name) {
    if (muteState || silenced) return;
    if (AudioSource* source = IdleSource(name)) source->Play();
}

void SoundController::PlayOne(std::string_view name) {
    if (muteState || silenced) return;
    const double now = Clock::Get().Time();
    const auto last = lastPlayManager.find(name);
    // Measured from the last accepted request. With requests at 5.00, 5.06 and 5.12 seconds, the
    // second is dropped and the third plays, because a dropped one does not move the recorded
    // time.
    if (last != lastPlayManager.end() && now <= last->second + kRepeatSeconds) return;

    if (AudioSource* source = FirstSource(name)) source->Play();
    lastPlayManager[std::string(name)] = now;
}

void SoundController::Stop(std::string_view name) {
    if (silenced) return;
    if (!FindSound(name)) return Log::Warn(NotFound(name));
    for (AudioSource& source : activeSoundsManager[std::string(name)]) source.Stop();
}

bool SoundController::isPlayed(std::string_view name) const {
    const auto sources = activeSoundsManager.find(name);
    return sources != activeSoundsManager.end() && std::ranges::any_of(sources->second, &AudioSource::IsPlaying);
}

const Sound* SoundController::FindSound(std::string_view name) const {
    const auto sound = std::ranges::find(sounds, name, &Sound::name);
    return sound == sounds.end() ? nullptr : &*sound;
}

AudioSource* SoundController::CreateSource(std::string_view name) {
    const Sound* sound = FindSound(name);
    if (!sound) {
        TellMissing(name);
        return nullptr;
    }
    // A `std::list` never moves its elements as it grows, so pointers to earlier sources stay
    // valid.
    return &activeSoundsManager[sound->name].emplace_back(*sound);
}

AudioSource* SoundController::IdleSource(std::string_view name) {
    for (AudioSource& source : activeSoundsManager[std::string(name)]) {
        if (!source.IsPlaying()) return &source;
    }
    return CreateSource(name);
}

AudioSource* SoundController::FirstSource(std::string_view name) {
    auto& sources = activeSoundsManager[std::string(name)];
    return sources.empty() ? CreateSource(name) : &sources.front();
}

}  // namespace hexward
