#include "reliability/DamageByKind.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace hexward {
namespace {

using testing::ElementsAreArray;

std::vector<std::string> Described(const std::vector<Damage>& damages) {
    std::vector<std::string> described;
    for (const Damage& damage : damages) {
        described.push_back(std::string(KindName(damage.kind)) + " " + damage.path + " " +
                            (damage.kind == DamageKind::Missing
                                 ? ""
                                 : nlohmann::ordered_json::parse(damage.text, nullptr, false).dump()));
    }
    return described;
}

TEST(DamageByKindTest, ChangesEachFieldOnceForEachKindInTheOrderOfTheFile) {
    // Kind, path and the damaged text, read back.
    EXPECT_THAT(Described(DamageByKind(R"({"size": [2, 0.5], "name": "x"})")),
                ElementsAreArray({
                    R"(missing  )",
                    R"(empty  <discarded>)",
                    R"(cut short  <discarded>)",
                    R"(top of another type  "damaged")",
                    R"(top of another type  7)",
                    R"(top of another type  [])",
                    R"(top of another type  null)",
                    R"(removed size {"name":"x"})",
                    R"(removed size[0] {"size":[0.5],"name":"x"})",
                    R"(removed size[1] {"size":[2],"name":"x"})",
                    R"(removed name {"size":[2,0.5]})",
                    R"(of another type size {"size":"damaged","name":"x"})",
                    R"(of another type size {"size":7,"name":"x"})",
                    R"(of another type size {"size":{},"name":"x"})",
                    R"(of another type size {"size":true,"name":"x"})",
                    R"(of another type size {"size":null,"name":"x"})",
                    R"(of another type size[0] {"size":["damaged",0.5],"name":"x"})",
                    R"(of another type size[0] {"size":[{},0.5],"name":"x"})",
                    R"(of another type size[0] {"size":[[],0.5],"name":"x"})",
                    R"(of another type size[0] {"size":[true,0.5],"name":"x"})",
                    R"(of another type size[0] {"size":[null,0.5],"name":"x"})",
                    R"(of another type size[1] {"size":[2,"damaged"],"name":"x"})",
                    R"(of another type size[1] {"size":[2,{}],"name":"x"})",
                    R"(of another type size[1] {"size":[2,[]],"name":"x"})",
                    R"(of another type size[1] {"size":[2,true],"name":"x"})",
                    R"(of another type size[1] {"size":[2,null],"name":"x"})",
                    R"(of another type name {"size":[2,0.5],"name":7})",
                    R"(of another type name {"size":[2,0.5],"name":{}})",
                    R"(of another type name {"size":[2,0.5],"name":[]})",
                    R"(of another type name {"size":[2,0.5],"name":true})",
                    R"(of another type name {"size":[2,0.5],"name":null})",
                    R"(zero * {"size":[0,0.0],"name":"x"})",
                    R"(zero size[0] {"size":[0,0.5],"name":"x"})",
                    R"(zero size[1] {"size":[2,0.0],"name":"x"})",
                    R"(negative * {"size":[-1,-1.0],"name":"x"})",
                    R"(negative size[0] {"size":[-1,0.5],"name":"x"})",
                    R"(negative size[1] {"size":[2,-1.0],"name":"x"})",
                    R"(huge * {"size":[1000000000,1000000000.0],"name":"x"})",
                    R"(huge size[0] {"size":[1000000000,0.5],"name":"x"})",
                    R"(huge size[0] {"size":[2147483647,0.5],"name":"x"})",
                    R"(huge size[0] {"size":[1e+300,0.5],"name":"x"})",
                    R"(huge size[1] {"size":[2,1000000000.0],"name":"x"})",
                    R"(huge size[1] {"size":[2,1e+300],"name":"x"})",
                    R"(emptied  {})",
                    R"(emptied size {"size":[],"name":"x"})",
                }));
}

}  // namespace
}  // namespace hexward
