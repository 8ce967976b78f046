// Numbers as the player reads them.
#pragma once

#include <string>

namespace hexward {

// 12345 reads "12,345".
std::string WithThousands(int number);

// A price or a balance: 120 reads "120 $".
std::string MoneyText(int amount);

}  // namespace hexward
