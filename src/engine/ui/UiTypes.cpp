/*
 * Ties the engine's interface behaviours to the names that authored data uses for them, in the
 * registry that the caller passes in. A name is a string apart from its class, so renaming the
 * class leaves data that uses the old string working.
 */
#include "engine/ui/UiTypes.h"

#include "engine/scene/BehaviourTypes.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerDown.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace hexward {

void RegisterUiTypes(BehaviourTypes& types) {
    types.Add<Animator>("Animator");
    types.Add<Button>("Button");
    types.Add<Canvas>("Canvas");
    // Layout itself gets no name here, though UiRect looks for one.
    types.Add<GridLayout>("GridLayout");
    types.Add<Image>("Image");
    types.Add<Label>("Label");
    types.Add<LayoutElement>("LayoutElement");
    types.Add<PointerDown>("PointerDown");
    types.Add<SafeArea>("SafeArea");
    types.Add<ScrollView>("ScrollView");
    types.Add<Toggle>("Toggle");
    types.Add<UiRect>("UiRect");
    types.Add<VerticalLayout>("VerticalLayout");
}

}  // namespace hexward
