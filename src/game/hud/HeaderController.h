// Centres the header between the top of the safe area and the top of the board.
#pragma once

#include "engine/ui/UiRect.h"

namespace hexward {

class HeaderController : public Behaviour {
public:
    static inline Ref<HeaderController> Instance;

private:
    void Start() override;
    void PlaceAboveBoard();

    Ref<UiRect> rectTransform;
};

}  // namespace hexward
