// Lets authored data name the canvas and everything that goes on one.
#pragma once

namespace hexward {

class BehaviourTypes;

void RegisterUiTypes(BehaviourTypes& types);

}  // namespace hexward
