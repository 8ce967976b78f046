// The difficulty chooser. It stays open beneath the list of a difficulty's levels.
#pragma once

#include "engine/ui/Button.h"
#include "game/dialogs/DialogBase.h"

namespace hexward {

class LevelsBasicModeController : public DialogBase<std::string> {
public:
    void OnSelectEasy() { LoadMode("Easy"); }
    void OnSelectMedium() { LoadMode("Medium"); }
    void OnSelectHard() { LoadMode("Hard"); }
    void OnExit() { AnswerAndHide("EXIT"); }

    void LoadMode(const std::string& mode);

private:
    std::vector<std::string_view> NeededButtons() const override {
        return {"OnSelectEasy", "OnSelectMedium", "OnSelectHard", "OnExit"};
    }
    void Load(const Fields& fields) override;
    void Start() override;

    Ref<Button> close;
    Ref<SceneObject> canvasDialog;
};

}  // namespace hexward
