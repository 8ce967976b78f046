// The settings of the advertisements, from "Settings/AdSettings".
#pragma once

#include "engine/data/Resources.h"

#include <string>

namespace hexward {

struct AdSettings {
    // Empty switches the advertisements off.
    std::string adUnitId;
    std::string keyword;

    static AdSettings Load() {
        const Data data = Resources::Get().LoadData("Settings/AdSettings");
        AdSettings settings;
        data.Read("adUnitId", settings.adUnitId);
        data.Read("keyword", settings.keyword);
        return settings;
    }
};

}  // namespace hexward
