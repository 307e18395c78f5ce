#pragma once

#include <span>
#include <string_view>

// Enciphers or deciphers in place, from the start of the key stream. The key must not be empty.
void Rc4Crypt(std::span<char> buffer, std::string_view key);
