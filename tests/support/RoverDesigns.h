#pragma once

#include <string>
#include <vector>

#include <json/value.h>

#include "framework/data/RoverRecord.h"

namespace marevane::test {

/// An oval about the editor's centre. Each wheel sits on the underside, at a fraction from -1 to 1 of the
/// half-width.
RoverRecord ovalRover(engine::Size size, const std::vector<float>& wheels, float wheelSize);

/// What a first-time player might draw: an oval with four wheels spread along its underside.
RoverRecord plainRover();
/// Long, low and on large wheels.
RoverRecord goodRover();
/// Tall, on two small wheels close together.
RoverRecord badRover();

/// An entry of the backend's user lists whose only and best rover is the given one.
Json::Value userWith(const std::string& id, const Json::Value& rover, int cups = 0, int level = 1);

}  // namespace marevane::test
