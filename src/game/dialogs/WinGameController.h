// The dialog of a won level, with its score and how long it took.
#pragma once

#include "engine/ui/Label.h"
#include "game/dialogs/DialogBase.h"

namespace hexward {

class WinGameController : public DialogBase<std::string> {
public:
    void SetScores(int scores) { score->text = std::to_string(scores); }
    void SetGameTime(double seconds);

    // It stays on screen until the scene changes.
    void OnExit() { Answer("EXIT"); }

private:
    std::vector<std::string_view> NeededButtons() const override { return {"OnExit"}; }
    void Load(const Fields& fields) override;
    void Start() override;

    Ref<Label> score;
    Ref<Label> time;
};

}  // namespace hexward
