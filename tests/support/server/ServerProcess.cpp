/*
 * Starts the server program, with the signing key passed through its environment, and waits for
 * the line that tells its address.
 */
#include "support/server/ServerProcess.h"

namespace marevane::test {

ServerProcess::ServerProcess(const std::vector<std::string>& arguments, const std::string& signingKey)
    : ChildProcess(SERVER_PROGRAM, arguments,
                   signingKey.empty() ? std::vector<std::string>{}
                                      : std::vector{"MAREVANE_SIGNING_KEY=" + signingKey}),
      firstLine_(readLine().value_or("")) {}

}  // namespace marevane::test
