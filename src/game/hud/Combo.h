// The score multiplier: kills fill its timer and raise it, and a lull lowers it again.
#pragma once

namespace hexward {

class Combo {
public:
    // The full time of a multiplier, in seconds, and the kills that it takes to fill it.
    static int getTimer(int index);
    static int getEnemiesCount(int index);

    void AddKill();
    void Advance(float dt);

    // 0 before the first kill, and at least 1 from then on.
    int Multiple() const { return multiple; }
    // The timer has run out, and the multiplier is about to drop.
    bool IsInGrace() const { return inGrace; }
    // What is left of the timer or of the grace period, as a share of the full time.
    float Fill() const;

private:
    void Rearm(int newMultiple);

    int multiple = 0;
    float timer = 0;
    float timePerOneEnemie = 0;
    float allTime = 0;
    float extraTime = 0;
    bool inGrace = false;
};

}  // namespace hexward
