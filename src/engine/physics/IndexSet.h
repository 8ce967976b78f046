// A set of small numbers, a bit for each. Reading it gives them in order, which is far cheaper than sorting.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace hexward {

class IndexSet {
public:
    // Makes room for the numbers below `limit`.
    void Resize(std::size_t limit) { words.resize((limit + kWordBits - 1) / kWordBits); }

    // No branch, for conditions that are as good as random.
    void InsertIf(bool condition, std::uint32_t index) {
        words[index / kWordBits] |= std::uint64_t{condition} << index % kWordBits;
    }
    void Erase(std::uint32_t index) { words[index / kWordBits] &= ~(std::uint64_t{1} << index % kWordBits); }

    // Visits the numbers from the smallest up, and leaves the set empty.
    template <class Visit>
    void Drain(Visit visit) {
        std::size_t first = 0;
        for (std::uint64_t& word : words) {
            for (std::uint64_t bits = std::exchange(word, 0); bits != 0; bits &= bits - 1) {
                visit(first + std::countr_zero(bits));
            }
            first += kWordBits;
        }
    }

private:
    static constexpr std::uint32_t kWordBits = 64;

    std::vector<std::uint64_t> words;
};

}  // namespace hexward
