// The level list: a sheet with a row for each level, which answers the one that is tapped.
#pragma once

#include "engine/scene/Template.h"
#include "game/dialogs/DialogBase.h"
#include "game/model/ScriptableLevel.h"

namespace hexward {

class LevelStudioController : public DialogBase<LevelPtr> {
public:
    // Builds the rows and begins to show. Called once, before the first frame.
    void SetLevels(const std::vector<LevelPtr>& levels);
    void OnClick(LevelPtr level) { AnswerAndHide(std::move(level)); }
    void OnClose() { StartHide(); }

    static bool isLevelCompleat(const ScriptableLevel& level);

private:
    std::vector<std::string_view> NeededButtons() const override { return {"OnClose"}; }
    // The sheet is as tall as its rows ask: at every height that it can take, the player must be able to close it and
    // to reach its rows.
    std::string Unusable() const override;
    void Load(const Fields& fields) override;
    void Start() override { audioHide.clear(); }
    void AddRow(const LevelPtr& level);
    void startAnimation(int count);

    Ref<UiRect> contentScroll;
    Template levelButton;
    Template padding;
};

}  // namespace hexward
