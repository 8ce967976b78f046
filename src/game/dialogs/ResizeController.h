// The handle of a bottom sheet, which is its parent. Dragging it resizes the sheet, and pulling it down closes it.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "game/dialogs/Dialog.h"

namespace hexward {

enum class HideWhen { DROP, DRAG };

struct ResizeConfig {
    // The sheet's height at rest; 0 for the default.
    float fixedHeight = 0;
    HideWhen hideWhen = HideWhen::DROP;
};

class ResizeController : public Behaviour, public DragHandler, public DropHandler {
public:
    void SetConfig(ResizeConfig value) { config = value; }
    // Keeps the sheet from growing past its height at rest.
    void BlockUpResize() { blockUpResize = true; }

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override { OnEndDrag(event); }

private:
    // The player closes the sheet by it. Where the sheet stands, and how tall it is, the code decides as it opens.
    std::string Unusable() const override;
    void OnCreate() override;
    float FixedHeight() const { return config.fixedHeight != 0 ? config.fixedHeight : defaultFixedHeight; }

    Ref<UiRect> panel;
    Ref<UiRect> canvas;
    Ref<Dialog> dialog;
    float defaultFixedHeight = 0;
    bool blockUpResize = false;
    ResizeConfig config;
};

}  // namespace hexward
