// Asks before a tower is sold, and carries the sale out. It is always in the scene, and hides by shrinking to nothing.
#pragma once

#include "engine/scene/HexMap.h"
#include "engine/ui/Label.h"
#include "game/model/Records.h"

namespace hexward {

class DeleteDialog : public Behaviour {
public:
    void OnDelete();
    void OnCancel() { Hide(); }

private:
    void Load(const Fields& fields) override;
    void Start() override;
    void Offer(Entity offered);
    void Hide();
    int Refund() const;

    // Takes the sold tower's place.
    TilePtr empty;
    Ref<Label> question;

    // On offer while the question shows, and null otherwise.
    Entity tower;
    // As it was when the question was asked, so the refund is the one that was promised.
    TowerInfo towerInfo;
};

}  // namespace hexward
