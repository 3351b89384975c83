#pragma once

#include <string>
#include <string_view>

namespace marevane::server {

/// The "authToken" of a request or an answer, in lower-case hexadecimal.
std::string signature(std::string_view key, std::string_view timestamp, std::string_view body);

/// Ignores the token's letter case, and takes the same time wherever it is wrong.
bool isSignatureValid(std::string_view key, std::string_view timestamp, std::string_view body,
                      std::string token);

/// The public id of whoever holds this social access token. The token cannot be had back from it.
std::string socialUserId(std::string_view accessToken);

/// What is stored in place of a device id, which opens its account.
std::string deviceHash(std::string_view deviceId);

/// 37 printable characters from the system's secure random source.
std::string newSigningKey();

}  // namespace marevane::server
