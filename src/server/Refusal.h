#pragma once

#include <stdexcept>
#include <string>

namespace marevane::server {

/// The "code" of an answer's "errors" entry. The game acts only on `LoginDeactivated`.
enum class ErrorCode {
    Internal = 100,
    BadSignature = 101,
    Malformed = 102,
    TooLarge = 103,
    UnknownRequest = 104,
    BadSocialToken = 105,
    UnknownLogin = 106,
    LoginDeactivated = 107,
};

/// Ends a request with an error and rolls back its changes. The message is sent to the client, and never
/// quotes the request: nobody gets to choose what the server signs.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}

    ErrorCode code() const { return code_; }

private:
    ErrorCode code_;
};

}  // namespace marevane::server
