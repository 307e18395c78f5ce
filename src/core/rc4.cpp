#include "core/rc4.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

namespace {

// Indexes are bytes, so that they wrap around the state by themselves.
using Rc4State = std::array<std::uint8_t, UINT8_MAX + 1>;

Rc4State Rc4SetKey(std::string_view key)
{
    Rc4State state;
    std::iota(state.begin(), state.end(), std::uint8_t{0});
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }
    return state;
}

void Rc4Xor(Rc4State state, std::span<char> buffer)
{
    std::uint8_t i = 0;
    std::uint8_t j = 0;
    for (char& byte : buffer) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<std::uint8_t>(state[i] + state[j])];
    }
}

} // namespace

void Rc4Crypt(std::span<char> buffer, std::string_view key)
{
    Rc4Xor(Rc4SetKey(key), buffer);
}
