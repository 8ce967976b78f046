// Lets authored data name the behaviours and components that draw.
#pragma once

namespace hexward {

class Bakers;
class BehaviourTypes;

void RegisterGraphicsTypes(BehaviourTypes& types, Bakers& bakers);

}  // namespace hexward
