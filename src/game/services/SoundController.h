// Plays the game's sounds by name, from the table on the "SoundManager" template.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/AppStatic.h"
#include "engine/scene/Behaviour.h"

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hexward {

// A row of the table.
struct Sound : Playback {
    std::string name;
};

// Playing or preparing a name that the table lacks throws. A table that cannot be read is told of once, and the game
// plays on in silence.
class SoundController : public Behaviour {
public:
    static inline bool& muteState = AppStatic();
    // The table could not be read.
    static inline bool& silenced = AppStatic();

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
    AudioSource& CreateSource(std::string_view name);
    AudioSource& IdleSource(std::string_view name);
    AudioSource& FirstSource(std::string_view name);

    static inline Ref<SoundController> instance;

    std::vector<Sound> sounds;
    std::map<std::string, std::list<AudioSource>, std::less<>> activeSoundsManager;
    std::map<std::string, double, std::less<>> lastPlayManager;
};

}  // namespace hexward
