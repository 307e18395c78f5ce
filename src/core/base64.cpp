#include "core/base64.h"

#include <array>

namespace {

constexpr std::size_t kGroupUnits = 4;
constexpr std::size_t kGroupBytes = 3;

constexpr auto kValues = [] {
    constexpr CQN_NarrowView alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<std::uint8_t, 128> values;
    values.fill(0xFF);
    for (std::size_t value = 0; value < alphabet.size(); ++value)
        values[alphabet[value]] = value;
    return values;
}();

// A lone last unit still gives a byte.
std::size_t DecodedLength(std::size_t units)
{
    constexpr std::size_t bytesOfRest[kGroupUnits] = {0, 1, 1, 2};
    return units / kGroupUnits * kGroupBytes + bytesOfRest[units % kGroupUnits];
}

} // namespace

int CQN_B64Decoder::Decode(CQN_WideView text, CQN_NarrowStr& bytes) const
{
    while (text.ends_with(m_pad))
        text.remove_suffix(1);
    const int length = DecodedLength(text.size());
    char* const out = length > 0 ? bytes.GetBuffer(length) : nullptr;
    if (!out)
        return 0;

    const auto valueAt = [&](std::size_t unit) {
        return unit < text.size() ? kValues[text[unit] % kValues.size()] : 0;
    };
    for (int index = 0; index < length; ++index) {
        // Each byte is the rest of one unit's six bits followed by the start of the next one's.
        const std::size_t place = index % kGroupBytes;
        const std::size_t unit = index / kGroupBytes * kGroupUnits + place;
        out[index] = valueAt(unit) << (2 + 2 * place) | valueAt(unit + 1) >> (4 - 2 * place);
    }
    bytes.ReleaseBuffer(length);
    return length;
}
