#pragma once

#include <string>
#include <string_view>

namespace marevane::server {

/// Avatars differ only in colour.
inline constexpr int kAvatarCount = 8;

int avatarOf(std::string_view socialId);

/// A head and shoulders, 100 x 100 pixels.
std::string avatarPng(int avatar);

}  // namespace marevane::server
