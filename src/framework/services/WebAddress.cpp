/*
 * Accepts an address by its scheme in either case; comparing bytes as unsigned lets UTF-8 above
 * 127 pass, and an empty address fails.
 */
#include "framework/services/WebAddress.h"

#include <algorithm>

#include "framework/services/Utils.h"

namespace marevane {

bool isWebAddress(std::string_view address) {
    const std::string lower = Utils::toLower(std::string(address));
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(address, [](unsigned char byte) { return byte <= ' '; });
}

}  // namespace marevane
