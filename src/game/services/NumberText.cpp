/*
 * Builds display text from whole numbers.
 */
#include "game/services/NumberText.h"

namespace hexward {

std::string WithThousands(int number) {
    std::string text = std::to_string(number);
    const std::size_t signLength = number < 0 ? 1 : 0;
    // From the right: in "-1234567" commas go in at 5, then at 2; the sign is no digit.
    for (std::size_t end = text.size(); end > signLength + 3;) text.insert(end -= 3, 1, ',');
    return text;
}

std::string MoneyText(int amount) {
    return std::to_string(amount) + " $";
}

}  // namespace hexward
