/*
 * Derives a kit's two colours and its pattern from the remainders of one number.
 */
#include "devserver/pictures/Kit.h"

namespace devserver {

Kit KitOf(unsigned number) {
    static constexpr std::pair<QRgb, QRgb> Colours[]{
        {0xd9302f, 0x96151c}, {0x2478d4, 0xf6b91f}, {0x1f9a55, 0xbfe36b}, {0xf08a1c, 0x27303f},
        {0x6d3fb5, 0xf2c94c}, {0x19a7b5, 0x12405e}, {0x8c1d3f, 0x79c3ee}, {0xf4c21b, 0x1d7a45},
        {0x1c3468, 0xe8453c}, {0x2a303b, 0xb9c4d0}, {0x58b2ec, 0x1d5fa8},
    };
    const auto [main, second] = Colours[number % std::size(Colours)];
    // Rays must stay the last pattern for this count to hold. Number 12 gives the second colour
    // pair and Quarters.
    return {main, second, Pattern(number % (unsigned(Pattern::Rays) + 1))};
}

} // namespace devserver
