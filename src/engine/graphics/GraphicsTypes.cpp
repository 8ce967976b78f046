/*
 * Registers seven drawing behaviours with BehaviourTypes and the EntitySprite component with
 * Bakers, each under a fixed name.
 */
#include "engine/graphics/GraphicsTypes.h"

#include "engine/ecs/Bakers.h"
#include "engine/graphics/Backdrop.h"
#include "engine/graphics/EntityGraphics.h"
#include "engine/graphics/HexMapView.h"
#include "engine/graphics/LatticeMesh.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/VisualEffect.h"
#include "engine/scene/BehaviourTypes.h"

namespace hexward {

// The strings are separate from the C++ names: a class can be renamed freely, but changing its
// string breaks data that uses the old one.
void RegisterGraphicsTypes(BehaviourTypes& types, Bakers& bakers) {
    types.Add<Backdrop>("Backdrop");
    types.Add<HexMapView>("HexMapView");
    types.Add<LatticeMesh>("LatticeMesh");
    types.Add<LineRenderer>("LineRenderer");
    types.Add<ParticleSystem>("ParticleSystem");
    types.Add<SpriteRenderer>("SpriteRenderer");
    types.Add<VisualEffect>("VisualEffect");

    bakers.Add<EntitySprite>("EntitySprite");
}

}  // namespace hexward
