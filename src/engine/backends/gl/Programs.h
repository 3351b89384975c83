#pragma once

#include <array>

namespace engine::gl {

/// What each shader makes of a vertex's `coordinates` is said beside it.
enum class Shader {
    Flat,     ///< Nothing.
    Picture,  ///< x, y: the place in the texture.
    Cutout,   ///< As `Picture`, but it only drops the pixels that are less than half covered.
    Capsule,  ///< Pixels. x, y: along and across from the middle; z: half the length; w: the radius.
};

enum Attribute : unsigned { kPosition, kCoordinates, kColor };

/// Links a program with the attributes `position`, `coordinates` and `color`. Throws `std::runtime_error`
/// when the driver refuses it.
unsigned linkProgram(const char* vertexSource, const char* fragmentSource);

/// The shaders' programs, each built when first used.
class Programs {
public:
    Programs() = default;
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    void use(Shader shader);

private:
    std::array<unsigned, 4> programs_{};
};

}  // namespace engine::gl
