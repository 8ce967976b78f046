// Plays the game's sounds by name, from the table on the "SoundManager" template.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/AppStatic.h"
#include "engine/data/Data.h"
#include "engine/scene/Behaviour.h"

#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hexward {

// A row of the table.
struct Sound : Playback {
    std::string name;
};

// A sound that the table lacks is told of once, naming the table and the sound, and the game plays on without it: the
// sounds that the game plays are looked for as the table loads. A table that cannot be read is told of once, and the
// game plays on in silence.
class SoundController : public Behaviour {
public:
    static inline bool& muteState = AppStatic();
    // The table could not be read.
    static inline bool& silenced = AppStatic();
    // The sounds that the table lacks, each told of once in the run.
    static inline std::set<std::string, std::less<>>& missing = AppStatic();

    // The scene's player, which the first request creates.
    static SoundController& Instance();

    // On top of whatever is playing, this same sound included.
    void Play(std::string_view name);
    // For sounds that come in bursts: restarts a single source, and ignores a repeat that comes too soon.
    void PlayOne(std::string_view name);
    // Makes a source ready ahead of the first play.
    void Prepare(std::string_view name) {
        if (!silenced) IdleSource(name);
    }
    void Stop(std::string_view name);
    bool isPlayed(std::string_view name) const;

private:
    void Load(const Fields& fields) override;
    void Start() override;

    const Sound* FindSound(std::string_view name) const;
    // Null for a sound that the table lacks.
    AudioSource* CreateSource(std::string_view name);
    AudioSource* IdleSource(std::string_view name);
    AudioSource* FirstSource(std::string_view name);
    void TellMissing(std::string_view name) const;

    static inline Ref<SoundController> instance;

    std::vector<Sound> sounds;
    std::optional<Data> table;
    std::map<std::string, std::list<AudioSource>, std::less<>> activeSoundsManager;
    std::map<std::string, double, std::less<>> lastPlayManager;
};

}  // namespace hexward
