/*
 * Packs the free flags into 64-bit words and finds the lowest set bit from a remembered word
 * onwards.
 */
#include "game/effects/EffectPool.h"

#include <algorithm>
#include <bit>

namespace hexward {
namespace {

constexpr std::size_t kWordBits = 64;

}  // namespace

void FreePlaces::Set(std::size_t place, bool free) {
    // Place 70 is bit 6 of word 1.
    const std::size_t word = place / kWordBits;
    const std::uint64_t bit = std::uint64_t{1} << (place % kWordBits);
    if (word >= words.size()) words.resize(word + 1);
    words[word] = free ? words[word] | bit : words[word] & ~bit;
    if (free) firstWord = std::min(firstWord, word);
}

// Only looks, and leaves the place free until Set marks it busy.
std::optional<std::size_t> FreePlaces::First() {
    while (firstWord < words.size() && words[firstWord] == 0) ++firstWord;
    if (firstWord == words.size()) return std::nullopt;
    return firstWord * kWordBits + static_cast<std::size_t>(std::countr_zero(words[firstWord]));
}

}  // namespace hexward
